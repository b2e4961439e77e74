/*
 * Fills one copy of a sub-template per list element and joins the filled copies, in order, into
 * one growing result buffer; a single copy object is reused for every element.
 */
#include "codegen/LtmplList.h"

#include <cstdlib>
#include <cstring>

// The result starts as an empty one-byte string, so getResult has a valid text before any add().
LtmplList::LtmplList(const char *path) : Ltmpl(path), result(static_cast<char *>(std::calloc(1, 1))) {}

LtmplList::LtmplList(const Ltmpl &sub) : Ltmpl(sub), result(static_cast<char *>(std::calloc(1, 1))) {}

LtmplList::~LtmplList()
{
    delete copy;
    std::free(result);
}

void LtmplList::joinCopy()
{
    if (!copyPending)
        return;
    copyPending = false;
    std::size_t n = copy->getLength();
    if (resultLength + n > resultCapacity) {
        // Grows to the larger of the need and double: 10 held with capacity 16 and a 20-character
        // copy gives 32.
        resultCapacity = resultLength + n > 2 * resultCapacity ? resultLength + n : 2 * resultCapacity;
        result = static_cast<char *>(std::realloc(result, resultCapacity + 1));
    }
    std::memcpy(result + resultLength, copy->getText(), n + 1);
    resultLength += n;
}

Ltmpl *LtmplList::add()
{
    joinCopy();
    // The copy's storage is reused for the next element.
    if (copy)
        copy->assign(*this);
    else
        copy = new Ltmpl(static_cast<const Ltmpl &>(*this));
    copyPending = true;
    return copy;
}

char *LtmplList::takeResult(std::size_t &length)
{
    joinCopy();
    char *taken = result;
    length = resultLength;
    result = static_cast<char *>(std::calloc(1, 1));
    resultLength = resultCapacity = 0;
    return taken;
}

const char *LtmplList::getResult()
{
    joinCopy();
    return result;
}
