#ifndef QUORVEL_LTMPLLIST_H
#define QUORVEL_LTMPLLIST_H

#include "codegen/Ltmpl.h"
#include "codegen/RecordList.h"

// One filled copy of a sub-template per element of a list. Its own text is
// the unfilled sub-template; add() hands out fresh copies for the caller to
// fill, and getResult() joins them in the order they were added.
class LtmplList : public Ltmpl {
public:
    explicit LtmplList(const char *path);
    explicit LtmplList(const Ltmpl &sub);
    ~LtmplList() override;

    // A new copy of the unfilled sub-template, owned by the list.
    Ltmpl *add();
    // The copies' texts joined, the empty text when there are none. The
    // text belongs to the list and is replaced by the next call.
    const char *getResult();

private:
    RecordList<Ltmpl> copies;
    char *result = nullptr;
};

#endif
