#include "designfile/YReader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "designfile/YReaderState.h"
#include "designfile/YScanner.h"

_YResult *parse(const char *path)
{
    _YResult *r = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    if (!r)
        return nullptr;
    struct stat st;
    if (!path) {
        r->error = EINVAL;
        return r;
    }
    if (stat(path, &st) != 0) {
        r->error = errno;
        return r;
    }
    if (S_ISDIR(st.st_mode)) {
        r->error = EISDIR;
        return r;
    }
    FILE *file = fopen(path, "r");
    if (!file) {
        r->error = errno;
        return r;
    }

    using namespace yreader;
    reset();
    scanFile(file);
    if (fclose(file) != 0)
        r->error = errno;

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
    // The records now belong to r.
    reset();
    return r;
}
