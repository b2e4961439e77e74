#include "YWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int failure()
{
    return errno ? errno : EIO;
}

int put(FILE *f, const char *s, size_t n)
{
    if (n > 0 && fwrite_unlocked(s, 1, n, f) != n)
        return failure();
    return 0;
}

int put(FILE *f, const char *s)
{
    return put(f, s, strlen(s));
}

// Writes s with every double quote as backslash-quote, the format's only escape.
int putEscaped(FILE *f, const char *s)
{
    if (!s)
        return 0;
    for (const char *q; (q = strchr(s, '"')) != nullptr; s = q + 1) {
        if (int e = put(f, s, q - s))
            return e;
        if (int e = put(f, "\\\"", 2))
            return e;
    }
    return put(f, s);
}

// indent KEYWORD "value"\n
int putLine(FILE *f, const char *indent, const char *keyword, const char *value)
{
    int e = put(f, indent);
    if (!e)
        e = put(f, keyword);
    if (!e)
        e = put(f, " \"", 2);
    if (!e)
        e = putEscaped(f, value);
    if (!e)
        e = put(f, "\"\n", 2);
    return e;
}

// Recursion follows the children only, so the depth of the stack is the depth
// of the tree; the indentation grows with it without a limit.
int writeWidgets(FILE *f, _YWidget *w, std::string &indent)
{
    for (; w; w = w->next) {
        size_t outer = indent.size();
        int e = put(f, indent.c_str(), outer);
        if (!e)
            e = put(f, "WIDGET {\n");
        indent += "  ";
        const char *inner = indent.c_str();
        char helpid[16];
        snprintf(helpid, sizeof helpid, "%d", w->helpid);
        if (!e)
            e = putLine(f, inner, "NAME", w->name);
        if (!e)
            e = putLine(f, inner, "CLASS", w->className);
        if (!e)
            e = putLine(f, inner, "MANAGED", w->managed);
        if (!e)
            e = putLine(f, inner, "QUICKHELP", w->quickhelp);
        if (!e)
            e = putLine(f, inner, "HELPID", helpid);
        if (!e)
            e = putLine(f, inner, "VIEWDATA", w->viewdata);
        if (!e)
            e = writeResource(f, w->resources, inner);
        if (!e)
            e = writeWidgets(f, w->child, indent);
        indent.resize(outer);
        if (!e)
            e = put(f, indent.c_str(), outer);
        if (!e)
            e = put(f, "}\n", 2);
        if (e)
            return e;
    }
    return 0;
}

int writeProjectLine(FILE *f, const char *keyword, const char *value)
{
    return value[0] ? putLine(f, "", keyword, value) : 0;
}

int writeRecords(FILE *f, _YResult *r)
{
    int e = 0;
    if (r->root)
        e = writeWidget(f, r->root, "");
    if (!e)
        e = writeMethod(f, r->methods);
    if (!e)
        e = writeProjectLine(f, "PALETTE", r->palette);
    if (!e)
        e = writeInterface(f, r->interfaces);
    if (!e)
        e = writeModule(f, r->modules);
    if (!e)
        e = writeProjectLine(f, "LANG", r->lang);
    if (!e)
        e = writeProjectLine(f, "STARTUP", r->startup);
    if (!e)
        e = writeProjectLine(f, "HELPFILE", r->helpfile);
    if (!e)
        e = writeProjectLine(f, "SOURCEDIR", r->sourcedir);
    return e;
}

// The file that writing to path would change: a symbolic link is followed so
// that the file it names is replaced, not the link.
std::string targetOf(const char *path)
{
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char *real = realpath(path, nullptr)) {
            std::string target = real;
            free(real);
            return target;
        }
    }
    return path;
}

std::string tempTemplate(const std::string &target)
{
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.size() > 200)
        base.resize(200);
    return dir + (dir == "." ? "/." : ".") + base + ".XXXXXX";
}

}  // namespace

int writeWidget(FILE *f, _YWidget *w, const char *indent)
{
    std::string inner = indent ? indent : "";
    return writeWidgets(f, w, inner);
}

int writeResource(FILE *f, _YResource *r, const char *indent)
{
    for (; r; r = r->next) {
        int e = put(f, indent);
        if (!e)
            e = put(f, r->name);
        if (!e)
            e = put(f, " \"", 2);
        if (!e)
            e = putEscaped(f, r->value);
        if (!e)
            e = put(f, "\" ", 2);
        if (!e)
            e = put(f, r->type);
        if (!e)
            e = put(f, "\n", 1);
        if (e)
            return e;
    }
    return 0;
}

int writeMethod(FILE *f, _YMethod *m)
{
    for (; m; m = m->next) {
        int e = put(f, "METHOD\n\"");
        if (!e)
            e = putEscaped(f, m->name);
        if (!e)
            e = put(f, "\"\n\"");
        if (!e)
            e = putEscaped(f, m->text);
        if (!e)
            e = put(f, "\"\n");
        if (e)
            return e;
    }
    return 0;
}

int writeInterface(FILE *f, _YInterface *i)
{
    for (; i; i = i->next)
        if (int e = putLine(f, "", "INTERFACE", i->name))
            return e;
    return 0;
}

int writeModule(FILE *f, _YModule *m)
{
    for (; m; m = m->next)
        if (int e = putLine(f, "", "MODULE", m->name))
            return e;
    return 0;
}

int writeFile(const char *path, _YResult *r)
{
    if (!path || !r)
        return EINVAL;

    std::string target = targetOf(path);
    struct stat st;
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return EISDIR;
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }

    // Written beside the target and renamed over it once complete, so that a
    // failure at any point leaves the old file as it was.
    std::string temp = tempTemplate(target);
    int fd = mkstemp(&temp[0]);
    if (fd < 0)
        return errno;
    FILE *f = nullptr;
    int e = 0;
    if (fchmod(fd, mode) != 0 || (f = fdopen(fd, "w")) == nullptr) {
        e = errno;
        close(fd);
    } else {
        e = writeRecords(f, r);
        if (!e && (fflush(f) != 0 || fsync(fileno(f)) != 0))
            e = failure();
        if (fclose(f) != 0 && !e)
            e = failure();
        if (!e && rename(temp.c_str(), target.c_str()) != 0)
            e = errno;
    }
    if (e)
        unlink(temp.c_str());
    return e;
}
