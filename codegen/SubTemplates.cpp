/*
 * Caches sub-templates by file name, reading each from the data folder on first request.
 */
#include "codegen/SubTemplates.h"

#include "codegen/ListExpansion.h"

const Ltmpl &SubTemplates::get(const char *file)
{
    std::unique_ptr<Ltmpl> &t = read[file];
    if (!t)
        t.reset(new Ltmpl(joinPath(folder.c_str(), file).c_str()));
    return *t;
}
