#include "codegen/Ltmpl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/RegularFile.h"

namespace {

char *copyOf(const char *s)
{
    std::size_t n = std::strlen(s) + 1;
    char *c = static_cast<char *>(std::malloc(n));
    std::memcpy(c, s, n);
    return c;
}

// Reads the whole stream into a heap text; the text ends at a NUL byte of
// the file, as every later operation treats it as a C string. False on a
// read error (a folder, for one).
bool readAll(FILE *f, char *&text, std::size_t &length)
{
    std::size_t capacity = 4096, used = 0;
    char *buffer = static_cast<char *>(std::malloc(capacity));
    for (;;) {
        used += std::fread(buffer + used, 1, capacity - used - 1, f);
        if (used < capacity - 1)
            break;
        capacity *= 2;
        buffer = static_cast<char *>(std::realloc(buffer, capacity));
    }
    buffer[used] = '\0';
    if (std::ferror(f)) {
        std::free(buffer);
        return false;
    }
    text = buffer;
    length = std::strlen(buffer);
    return true;
}

// Copies code without its escaping backslashes to out; returns the end.
char *unescape(const char *code, const char *end, char *out)
{
    for (const char *p = code; p < end; ++p) {
        if (*p == '\\' && p + 1 < end)
            ++p;
        *out++ = *p;
    }
    return out;
}

std::size_t unescapedLength(const char *code, const char *end)
{
    std::size_t n = 0;
    for (const char *p = code; p < end; ++p, ++n)
        if (*p == '\\' && p + 1 < end)
            ++p;
    return n;
}

}  // namespace

Ltmpl::Ltmpl(const char *file)
    : text(nullptr), length(0), capacity(0), path(copyOf(file ? file : "")), read(false)
{
    int err = 0;
    if (FILE *f = RegularFile::open(file, err)) {
        read = readAll(f, text, length);
        std::fclose(f);
    }
    if (!read)
        text = copyOf("");
    capacity = length;
}

Ltmpl::Ltmpl(const Ltmpl &other)
    : text(static_cast<char *>(std::malloc(other.length + 1))),
      length(other.length),
      capacity(other.length),
      path(copyOf(other.path)),
      read(other.read)
{
    std::memcpy(text, other.text, length + 1);
}

Ltmpl::Ltmpl(Ltmpl &&other) noexcept
    : text(other.text), length(other.length), capacity(other.capacity), path(other.path), read(other.read)
{
    other.text = copyOf("");
    other.length = other.capacity = 0;
    other.path = copyOf("");
}

Ltmpl::~Ltmpl()
{
    std::free(text);
    std::free(path);
}

void Ltmpl::assign(const Ltmpl &other)
{
    if (&other == this)
        return;
    reserve(other.length);
    std::memcpy(text, other.text, other.length + 1);
    length = other.length;
}

void Ltmpl::replaceText(char *newText, std::size_t newLength)
{
    std::free(text);
    text = newText;
    length = capacity = newLength;
}

void Ltmpl::reserve(std::size_t newLength)
{
    if (newLength <= capacity)
        return;
    capacity = newLength > 2 * capacity ? newLength : 2 * capacity;
    text = static_cast<char *>(std::realloc(text, capacity + 1));
}

// After a '$' without '(' the search goes on two characters behind the '$';
// after "$(" without the name three behind it; after "$(" and the name
// without the separator three behind it for a value key and one behind the
// name for the others. So $$(NAME) and $($(NAME) hold no key NAME.
const char *Ltmpl::findKey(const char *from, const char *name, std::size_t nameLength,
                           char separator) const
{
    const char *end = text + length;
    const char *p = from;
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '$', end - p));
        if (!p)
            return nullptr;
        std::size_t rest = end - p;
        if (rest < 2 || p[1] != '(') {
            p += rest < 2 ? rest : 2;
            continue;
        }
        if (rest - 2 < nameLength || std::memcmp(p + 2, name, nameLength) != 0) {
            p += rest < 3 ? rest : 3;
            continue;
        }
        if (rest - 2 - nameLength >= 1 && p[2 + nameLength] == separator)
            return p;
        std::size_t skip = separator == ')' ? 3 : nameLength + 3;
        p += rest < skip ? rest : skip;
    }
    return nullptr;
}

int Ltmpl::insertVariable(const char *name, const char *value)
{
    std::size_t nameLength = std::strlen(name);
    std::size_t keyLength = nameLength + 3;
    // Kept between calls: most texts here are small and filled many times.
    thread_local std::vector<std::size_t> keys;
    keys.clear();
    for (const char *p = findKey(text, name, nameLength, ')'); p;
         p = findKey(p + keyLength, name, nameLength, ')'))
        keys.push_back(p - text);
    if (keys.empty())
        return 1;

    // Replaced in place: a large text is moved within its own storage,
    // which only grows at its end, rather than copied to fresh memory.
    std::string own;
    if (!value)
        value = "";
    else if (value >= text && value <= text + length)
        value = (own = value).c_str();
    std::size_t valueLength = std::strlen(value);
    std::size_t count = keys.size();
    std::size_t newLength = length - count * keyLength + count * valueLength;
    if (valueLength > keyLength) {
        reserve(newLength);
        // From the right, so that every part moves before it is overwritten.
        std::size_t growth = valueLength - keyLength, end = length;
        for (std::size_t i = count; i-- > 0;) {
            std::size_t rest = keys[i] + keyLength;
            std::memmove(text + rest + (i + 1) * growth, text + rest, end - rest);
            std::memcpy(text + keys[i] + i * growth, value, valueLength);
            end = keys[i];
        }
    } else {
        // From the left, for the same reason.
        std::size_t shrink = keyLength - valueLength;
        for (std::size_t i = 0; i < count; i++) {
            std::size_t at = keys[i] - i * shrink, rest = keys[i] + keyLength;
            std::size_t next = i + 1 < count ? keys[i + 1] : length;
            std::memcpy(text + at, value, valueLength);
            std::memmove(text + at + valueLength, text + rest, next - rest);
        }
    }
    length = newLength;
    text[length] = '\0';
    return 1;
}

int Ltmpl::insertTaking(const char *name, char *value, std::size_t valueLength)
{
    std::size_t nameLength = std::strlen(name);
    const char *key = findKey(text, name, nameLength, ')');
    std::size_t keyLength = nameLength + 3;
    bool once = key && !findKey(key + keyLength, name, nameLength, ')');
    if (!once || valueLength <= length) {
        insertVariable(name, value);
        std::free(value);
        return 1;
    }
    // The text around the one key goes around the value, in its storage.
    std::size_t before = key - text, after = length - before - keyLength;
    std::size_t newLength = before + valueLength + after;
    value = static_cast<char *>(std::realloc(value, newLength + 1));
    std::memmove(value + before, value, valueLength);
    std::memcpy(value, text, before);
    std::memcpy(value + before + valueLength, text + before + keyLength, after + 1);
    replaceText(value, newLength);
    return 1;
}

const char *Ltmpl::nextChar(const char *s, char c)
{
    int depth = 0;
    for (; *s; ++s) {
        if (*s == '\\') {
            if (!*++s)
                return nullptr;
            continue;
        }
        if (*s == c && depth == 0)
            return s;
        if (*s == '(')
            ++depth;
        else if (*s == ')')
            --depth;
    }
    return nullptr;
}

int Ltmpl::doConditional(const char *name, unsigned char condition)
{
    struct Occurrence {
        const char *start, *end;  // "$(" and behind the closing ')'
        const char *code, *codeEnd;
    };
    std::size_t nameLength = std::strlen(name);
    std::vector<Occurrence> found;
    std::size_t newLength = length;
    for (const char *p = findKey(text, name, nameLength, ','); p;) {
        const char *code1 = p + nameLength + 3;
        if (!*code1)
            break;
        // The key's own ')' before the second ',' means there is none: the
        // first code never runs past its key into the text behind it.
        const char *comma = nextChar(code1, ',');
        const char *close = nextChar(code1, ')');
        if (!comma || (close && close < comma) || !comma[1])
            break;
        const char *code2 = comma + 1;
        close = nextChar(code2, ')');
        if (!close)
            break;
        Occurrence o{p, close + 1, condition ? code1 : code2, condition ? comma : close};
        newLength -= o.end - o.start;
        newLength += unescapedLength(o.code, o.codeEnd);
        found.push_back(o);
        p = findKey(o.end, name, nameLength, ',');
    }
    if (found.empty())
        return 1;

    char *out = static_cast<char *>(std::malloc(newLength + 1));
    char *o = out;
    const char *from = text;
    for (const Occurrence &f : found) {
        std::memcpy(o, from, f.start - from);
        o = unescape(f.code, f.codeEnd, o + (f.start - from));
        from = f.end;
    }
    std::memcpy(o, from, text + length - from + 1);
    replaceText(out, newLength);
    return 1;
}

int Ltmpl::cutFilenameVariable(const char *name, char *fileName, std::size_t size)
{
    std::size_t nameLength = std::strlen(name);
    const char *key = findKey(text, name, nameLength, ',');
    if (!key)
        return 0;
    const char *comma = key + 2 + nameLength;
    const char *close = std::strchr(comma + 1, ')');
    if (!close)
        return 0;
    std::size_t fileLength = close - comma - 1;
    if (fileLength >= size) {
        std::fprintf(stderr, "Error: the file name of the key $(%s,...) in %s is longer than %zu characters.\n",
                     name, path, size - 1);
        return 0;
    }
    std::memcpy(fileName, comma + 1, fileLength);
    fileName[fileLength] = '\0';

    // The text only shrinks: the rest moves up in place.
    std::memmove(text + (comma - text), close, text + length - close + 1);
    length -= fileLength + 1;
    return 1;
}
