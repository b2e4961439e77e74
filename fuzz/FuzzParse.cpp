// Feeds arbitrary texts to the reader. A text that parses must also survive a
// write and a second parse, from the written file, unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "tests/support/TempDir.h"

namespace {

// The written files go into one fresh folder, removed at exit.
std::string scratch()
{
    // Static, so the whole run shares one folder; an empty path means it could not be made, and
    // the run stops.
    static TempDir dir;
    if (dir.path().empty())
        abort();
    // Each input overwrites the same file.
    return dir.file("out");
}

// abort rather than a return, so that the fuzzer records the input as a crash.
void check(bool ok, const char *what)
{
    if (!ok) {
        fprintf(stderr, "fuzz_parse: %s differs after writing and reading again\n", what);
        abort();
    }
}

bool same(const char *a, const char *b)
{
    // A null field and an empty one count as the same.
    return strcmp(a ? a : "", b ? b : "") == 0;
}

void compareWidgets(const _YWidget *a, const _YWidget *b)
{
    // Walks both sibling lists together; when one list ends early, check(a && b) aborts before a
    // null is read.
    for (; a || b; a = a->next, b = b->next) {
        check(a && b, "widget list");
        check(same(a->name, b->name) && same(a->className, b->className) &&
                  same(a->managed, b->managed) && same(a->quickhelp, b->quickhelp) &&
                  a->helpid == b->helpid && same(a->viewdata, b->viewdata),
              "widget");
        const _YResource *ra = a->resources, *rb = b->resources;
        for (; ra || rb; ra = ra->next, rb = rb->next) {
            check(ra && rb, "resource list");
            check(same(ra->name, rb->name) && same(ra->value, rb->value) && same(ra->type, rb->type),
                  "resource");
        }
        compareWidgets(a->child, b->child);
    }
}

void compare(const _YResult *a, const _YResult *b)
{
    // Widgets first, then methods, interfaces and modules, then the project's single entries; the
    // order inside each list must match.
    compareWidgets(a->root, b->root);
    const _YMethod *ma = a->methods, *mb = b->methods;
    for (; ma || mb; ma = ma->next, mb = mb->next)
        check(ma && mb && same(ma->name, mb->name) && same(ma->text, mb->text), "method");
    const _YInterface *ia = a->interfaces, *ib = b->interfaces;
    for (; ia || ib; ia = ia->next, ib = ib->next)
        check(ia && ib && same(ia->name, ib->name), "interface");
    const _YModule *oa = a->modules, *ob = b->modules;
    for (; oa || ob; oa = oa->next, ob = ob->next)
        check(oa && ob && same(oa->name, ob->name), "module");
    check(same(a->palette, b->palette) && same(a->lang, b->lang) && same(a->startup, b->startup) &&
              same(a->helpfile, b->helpfile) && same(a->sourcedir, b->sourcedir),
          "project entry");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    _YResult *r = parseBuffer(reinterpret_cast<const char *>(data), size);
    // Even a refused text must give a result record, since its error fields are read next.
    check(r != nullptr, "result");
    // Only a text read without error is written back; a refused text ends here.
    if (r->error == 0 && r->parseError[0] == '\0') {
        std::string out = scratch();
        check(writeFile(out.c_str(), r) == 0, "write result");
        // Read from the file, not from a buffer, so the check covers parse() as well as
        // parseBuffer().
        _YResult *back = parse(out.c_str());
        // The written text must itself read cleanly before the two trees are compared.
        check(back->error == 0 && back->parseError[0] == '\0', "parse result");
        compare(r, back);
        free_YResult(back);
    }
    free_YResult(r);
    return 0;
}
