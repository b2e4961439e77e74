#ifndef QUORVEL_LTMPLLIST_H
#define QUORVEL_LTMPLLIST_H

#include <cstddef>

#include "codegen/Ltmpl.h"

// One filled copy of a sub-template per element of a list. Its own text is
// the unfilled sub-template; add() hands out a fresh copy for the caller to
// fill, and getResult() gives the copies' texts joined in the order they
// were added. A list key may have one element per widget, so each copy is
// joined to the result when the next one is asked for, in one storage that
// grows geometrically, and its storage serves the next copy.
class LtmplList : public Ltmpl {
public:
    explicit LtmplList(const char *path);
    explicit LtmplList(const Ltmpl &sub);
    ~LtmplList() override;

    // A fresh copy of the unfilled sub-template, owned by the list and
    // valid until the next add() or getResult().
    Ltmpl *add();
    // The copies' texts joined, the empty text when there are none. The
    // text belongs to the list and is replaced by the next call.
    const char *getResult();
    // The joined text, handed over to the caller (to free), with its
    // length; the list starts a new empty result.
    char *takeResult(std::size_t &length);

private:
    // Appends the filled copy, if any, to the result.
    void joinCopy();

    Ltmpl *copy = nullptr;
    bool copyPending = false;
    char *result;
    std::size_t resultLength = 0;
    std::size_t resultCapacity = 0;
};

#endif
