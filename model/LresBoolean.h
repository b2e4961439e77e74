#ifndef QUORVEL_LRESBOOLEAN_H
#define QUORVEL_LRESBOOLEAN_H

#include "model/LresNumber.h"

// A Boolean or Bool resource: a number whose value is kept as a signed 8-bit
// number ("0" or "1" in text and code).
class LresBoolean : public LresNumber {
public:
    explicit LresBoolean(const XtResource &r) : LresNumber(r) {}

    // Keeps the low 8 bits, signed.
    void setValue(long v) override;
    const char *getClassName() override { return "LresBoolean"; }

    static char isValid(const char *typeName);
};

#endif
