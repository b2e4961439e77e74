#ifndef QUORVEL_LRESPIXEL_H
#define QUORVEL_LRESPIXEL_H

#include "model/LresNamed.h"

// A colour resource (Pixel, SelectColor): the text is the colour's name.
class LresPixel : public LresNamed {
public:
    explicit LresPixel(const XtResource &r) : LresNamed(r) {}

    const char *getClassName() override { return "LresPixel"; }

    static char isValid(const char *typeName);

protected:
    const char *whatIsNamed() const override { return "color"; }
};

#endif
