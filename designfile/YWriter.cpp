#include "designfile/YWriter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/AtomicFile.h"

namespace {

// Collects the output and hands it to stdio in large pieces; the first
// failing write is kept and everything after it is dropped.
class Out {
public:
    explicit Out(FILE *f) : f(f) {}
    Out(const Out &) = delete;
    Out &operator=(const Out &) = delete;

    void put(const char *s, size_t n)
    {
        if (n > sizeof buf - used) {
            flush();
            if (n > sizeof buf) {
                write(s, n);
                return;
            }
        }
        memcpy(buf + used, s, n);
        used += n;
    }
    void text(const char *s) { put(s, strlen(s)); }
    // A string literal, its length known here.
    template <size_t N>
    void literal(const char (&s)[N])
    {
        put(s, N - 1);
    }

    // s with every double quote as backslash-quote, the format's only escape;
    // one pass over s.
    void escaped(const char *s)
    {
        if (!s)
            return;
        for (;;) {
            const char *q = strchrnul(s, '"');
            put(s, q - s);
            if (!*q)
                return;
            literal("\\\"");
            s = q + 1;
        }
    }

    // indent KEYWORD "value"\n
    template <size_t N>
    void line(const std::string &indent, const char (&keyword)[N], const char *value)
    {
        put(indent.data(), indent.size());
        literal(keyword);
        literal(" \"");
        escaped(value);
        literal("\"\n");
    }

    // Hands over what is left; 0 or the errno value of the first failure.
    int finish()
    {
        flush();
        return error;
    }

    int error = 0;

private:
    void flush()
    {
        write(buf, used);
        used = 0;
    }
    void write(const char *s, size_t n)
    {
        if (!error && n > 0 && fwrite_unlocked(s, 1, n, f) != n)
            error = errno ? errno : EIO;
    }

    FILE *f;
    size_t used = 0;
    char buf[1 << 16];
};

// n in decimal, as %d writes it; buf holds at least 12 bytes.
void decimal(char *buf, int n)
{
    char digits[12];
    int count = 0;
    unsigned int u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[count++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0)
        *buf++ = '-';
    while (count)
        *buf++ = digits[--count];
    *buf = '\0';
}

void resources(Out &out, _YResource *r, const std::string &indent)
{
    for (; r && !out.error; r = r->next) {
        out.put(indent.data(), indent.size());
        out.text(r->name);
        out.literal(" \"");
        out.escaped(r->value);
        out.literal("\" ");
        out.text(r->type);
        out.literal("\n");
    }
}

// Whether the trees of w and its following siblings nest at most levels
// deep; walks without recursion, and stops below levels.
bool withinDepth(const _YWidget *w, int levels)
{
    std::vector<std::pair<const _YWidget *, int>> open;
    if (w)
        open.emplace_back(w, 1);
    while (!open.empty()) {
        auto [widget, level] = open.back();
        open.pop_back();
        if (level > levels)
            return false;
        if (widget->next)
            open.emplace_back(widget->next, level);
        if (widget->child)
            open.emplace_back(widget->child, level + 1);
    }
    return true;
}

// Recursion follows the children only, so the depth of the stack is the depth
// of the tree, which the callers hold to Y_MAX_DEPTH.
void widgets(Out &out, _YWidget *w, std::string &indent)
{
    for (; w && !out.error; w = w->next) {
        size_t outer = indent.size();
        out.put(indent.data(), outer);
        out.literal("WIDGET {\n");
        indent += "  ";
        char helpid[16];
        decimal(helpid, w->helpid);
        out.line(indent, "NAME", w->name);
        out.line(indent, "CLASS", w->className);
        out.line(indent, "MANAGED", w->managed);
        out.line(indent, "QUICKHELP", w->quickhelp);
        out.line(indent, "HELPID", helpid);
        out.line(indent, "VIEWDATA", w->viewdata);
        resources(out, w->resources, indent);
        widgets(out, w->child, indent);
        indent.resize(outer);
        out.put(indent.data(), outer);
        out.literal("}\n");
    }
}

void methods(Out &out, _YMethod *m)
{
    for (; m && !out.error; m = m->next) {
        out.literal("METHOD\n\"");
        out.escaped(m->name);
        out.literal("\"\n\"");
        out.escaped(m->text);
        out.literal("\"\n");
    }
}

void interfaces(Out &out, _YInterface *i)
{
    for (; i && !out.error; i = i->next)
        out.line("", "INTERFACE", i->name);
}

void modules(Out &out, _YModule *m)
{
    for (; m && !out.error; m = m->next)
        out.line("", "MODULE", m->name);
}

template <size_t N>
void projectLine(Out &out, const char (&keyword)[N], const char *value)
{
    if (value[0])
        out.line("", keyword, value);
}

int writeRecords(FILE *f, _YResult *r)
{
    if (!withinDepth(r->root, Y_MAX_DEPTH))
        return EOVERFLOW;
    Out out(f);
    std::string indent;
    widgets(out, r->root, indent);
    methods(out, r->methods);
    projectLine(out, "PALETTE", r->palette);
    interfaces(out, r->interfaces);
    modules(out, r->modules);
    projectLine(out, "LANG", r->lang);
    projectLine(out, "STARTUP", r->startup);
    projectLine(out, "HELPFILE", r->helpfile);
    projectLine(out, "SOURCEDIR", r->sourcedir);
    return out.finish();
}

}  // namespace

int writeWidget(FILE *f, _YWidget *w, const char *indent)
{
    if (!withinDepth(w, Y_MAX_DEPTH))
        return EOVERFLOW;
    Out out(f);
    std::string inner = indent ? indent : "";
    widgets(out, w, inner);
    return out.finish();
}

int writeResource(FILE *f, _YResource *r, const char *indent)
{
    Out out(f);
    resources(out, r, indent ? indent : "");
    return out.finish();
}

int writeMethod(FILE *f, _YMethod *m)
{
    Out out(f);
    methods(out, m);
    return out.finish();
}

int writeInterface(FILE *f, _YInterface *i)
{
    Out out(f);
    interfaces(out, i);
    return out.finish();
}

int writeModule(FILE *f, _YModule *m)
{
    Out out(f);
    modules(out, m);
    return out.finish();
}

bool writesBack(const char *text)
{
    size_t length = text ? strlen(text) : 0;
    return length == 0 || text[length - 1] != '\\';
}

int writeFile(const char *path, _YResult *r)
{
    if (!path || !r)
        return EINVAL;
    return AtomicFile::write(path, [r](FILE *f) { return writeRecords(f, r); });
}
