#ifndef QUORVEL_LRESFONTLIST_H
#define QUORVEL_LRESFONTLIST_H

#include "model/LresNamed.h"

// A font list or render table resource: the text is the font's name.
class LresFontList : public LresNamed {
public:
    explicit LresFontList(const XtResource &r) : LresNamed(r) {}

    const char *getClassName() override { return "LresFontList"; }

    static char isValid(const char *typeName);

protected:
    // The toolkit puts a fallback font in place of one it cannot load and
    // still reports success: every font named must exist on the display.
    bool usable(long value) const override;
    const char *whatIsNamed() const override { return "font"; }
};

#endif
