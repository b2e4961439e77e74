#ifndef QUORVEL_LRESFONTLIST_H
#define QUORVEL_LRESFONTLIST_H

#include <Xm/Xm.h>

#include "model/LresNamed.h"

// A font list or render table resource: the text is the font's name.
class LresFontList : public LresNamed {
public:
    explicit LresFontList(const XtResource &r) : LresNamed(r) {}

    const char *getClassName() override { return "LresFontList"; }

    static char isValid(const char *typeName);
    // Whether every X font that the table names exists on display: the
    // toolkit loads a fallback font in place of a missing one and reports
    // no failure. Xft fonts are not X font names: not checked.
    static bool fontsExist(Display *display, XmRenderTable table);

protected:
    // Every font named must exist on the test display (see fontsExist).
    bool usable(long value) const override;
    const char *whatIsNamed() const override { return "font"; }
};

#endif
