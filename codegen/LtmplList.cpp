#include "codegen/LtmplList.h"

#include <cstdlib>
#include <cstring>

LtmplList::LtmplList(const char *path) : Ltmpl(path) {}

LtmplList::LtmplList(const Ltmpl &sub) : Ltmpl(sub) {}

LtmplList::~LtmplList()
{
    std::free(result);
}

Ltmpl *LtmplList::add()
{
    Ltmpl *copy = new Ltmpl(static_cast<const Ltmpl &>(*this));
    copies.add(copy);
    return copy;
}

const char *LtmplList::getResult()
{
    std::size_t total = 0;
    for (const Ltmpl *c : copies)
        total += c->getLength();
    std::free(result);
    result = static_cast<char *>(std::malloc(total + 1));
    char *o = result;
    for (const Ltmpl *c : copies) {
        std::memcpy(o, c->getText(), c->getLength());
        o += c->getLength();
    }
    *o = '\0';
    return result;
}
