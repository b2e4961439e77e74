#include "designfile/YReader.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "YParser.h"
#include "designfile/YReaderState.h"
#include "designfile/YScanner.h"
#include "framework/core/RegularFile.h"

namespace {

YScanner *scanner;

_YResult *newResult() { return static_cast<_YResult *>(calloc(1, sizeof(_YResult))); }

// Runs the parser over text; the reader state must have been reset. The
// line of the error that stopped it, 0 when none did.
int parseText(const char *text, size_t size)
{
    YScanner s(text, size);
    scanner = &s;
    qvdfparse();
    scanner = nullptr;
    return yreader::parseError[0] ? int(s.line()) : 0;
}

// Moves what the parse built into r and leaves the reader state empty.
void collect(_YResult *r)
{
    using namespace yreader;
    r->root = root_widget;
    r->methods = first_method;
    r->interfaces = first_interface;
    r->modules = first_module;
    memcpy(r->palette, palette, sizeof palette);
    memcpy(r->lang, lang, sizeof lang);
    memcpy(r->startup, startup, sizeof startup);
    memcpy(r->helpfile, helpfile, sizeof helpfile);
    memcpy(r->parseError, parseError, sizeof parseError);
    memcpy(r->sourcedir, sourcedir, sizeof sourcedir);
    reset();
}

// Doubles the buffer; false, with the buffer freed, when memory runs out.
bool grow(char *&text, size_t &capacity)
{
    char *grown = capacity <= SIZE_MAX / 2 ? static_cast<char *>(realloc(text, capacity * 2)) : nullptr;
    if (!grown)
        free(text);
    text = grown;
    capacity *= 2;
    return grown != nullptr;
}

// Reads file to its end into one heap buffer (expected: a first guess of its
// size) and parses it. A failing read ends the text where it failed.
void readAndParse(_YResult *r, FILE *file, size_t expected)
{
    yreader::reset();
    // One byte more than expected, so that a file of the expected size is
    // seen to end without growing the buffer.
    size_t capacity = expected < 65536 ? 65536 : expected + 1;
    size_t size = 0;
    char *text = static_cast<char *>(malloc(capacity));
    while (text) {
        size_t wanted = capacity - size;
        size_t n = fread_unlocked(text + size, 1, wanted, file);
        size += n;
        if (n < wanted && !ferror(file))
            break;
        if (n < wanted && errno != EINTR) {
            yreader::reportError("input in flex scanner failed");
            break;
        }
        clearerr(file);
        if (size == capacity && !grow(text, capacity))
            break;
    }
    int line = 0;
    if (text)
        line = parseText(text, size);
    else
        yreader::reportError("fatal error - scanner input buffer overflow");
    free(text);
    collect(r);
    r->errorLine = line;
}

}  // namespace

int qvdflex() { return scanner->next(); }

_YResult *parse(const char *path)
{
    _YResult *r = newResult();
    if (!r)
        return nullptr;
    off_t size = 0;
    FILE *file = RegularFile::open(path, r->error, &size);
    if (!file)
        return r;
    readAndParse(r, file, size_t(size));
    if (fclose(file) != 0)
        r->error = errno;
    return r;
}

_YResult *parseStream(FILE *file)
{
    _YResult *r = newResult();
    if (!r)
        return nullptr;
    if (!file)
        r->error = EINVAL;
    else
        readAndParse(r, file, 0);
    return r;
}

_YResult *parseBuffer(const char *data, size_t size)
{
    _YResult *r = newResult();
    if (!r)
        return nullptr;
    yreader::reset();
    int line = parseText(data ? data : "", data ? size : 0);
    collect(r);
    r->errorLine = line;
    return r;
}
