/*
 * Boolean resources keep their values as a signed byte.
 */
#include "model/LresBoolean.h"

void LresBoolean::setValue(long v)
{
    // The value is cut to a signed byte, so 257 becomes 1 and 255 becomes -1.
    LresNumber::setValue(static_cast<signed char>(v));
}

char LresBoolean::isValid(const char *typeName)
{
    static const char *const types[] = {"Boolean", "Bool", nullptr};
    return typeIn(typeName, types);
}
