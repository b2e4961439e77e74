/*
 * Colour resources recognise the Pixel and SelectColor type names.
 */
#include "model/LresPixel.h"

char LresPixel::isValid(const char *typeName)
{
    static const char *const types[] = {"Pixel", "SelectColor", nullptr};
    return typeIn(typeName, types);
}
