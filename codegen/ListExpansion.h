#ifndef QUORVEL_LISTEXPANSION_H
#define QUORVEL_LISTEXPANSION_H

#include <string>

#include "codegen/Ltmpl.h"
#include "codegen/LtmplList.h"
#include "codegen/RecordList.h"
#include "codegen/SubTemplates.h"

// folder and name joined by one '/' (none added when folder ends in one).
std::string joinPath(const char *folder, const char *name);

// Expands every list key $(key,file) of t with the elements: each element
// fills its own copy of the sub-template file (elem->fillout), and the
// joined copies replace $(key). An empty list or a missing sub-template
// makes the key disappear. A sub-template must not hold its own list key with
// a file name: the search starts at the beginning of the text each time.
template <class E>
void expandList(Ltmpl &t, const char *key, SubTemplates &subTemplates, const RecordList<E> &elements)
{
    char file[Ltmpl::FileNameSize];
    while (t.cutFilenameVariable(key, file, sizeof file)) {
        LtmplList list(subTemplates.get(file));
        for (E *e : elements)
            e->fillout(*list.add());
        std::size_t length;
        char *result = list.takeResult(length);
        t.insertTaking(key, result, length);
    }
}

#endif
