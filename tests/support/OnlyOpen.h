#ifndef QUORVEL_TEST_ONLYOPEN_H
#define QUORVEL_TEST_ONLYOPEN_H

#include "framework/KivView.h"
#include "framework/core/RefArray.h"

// The one open window of class T, or null when none or several are open.
template <class T>
T *onlyOpen()
{
    T *found = nullptr;
    int count = 0;
    RefArray<KivView> views = KivView::getOpenViews();
    for (unsigned i = 0; i < views.getSize(); i++)
        if (T *t = dynamic_cast<T *>((KivView *)views[i])) {
            found = t;
            count++;
        }
    return count == 1 ? found : nullptr;
}

#endif
