#include "model/LresNumber.h"

#include <cstdlib>
#include <string>

namespace {

const char *const numberTypes[] = {
    "ShellVertDim", "ShellHorizDim", "ShellHorizPos", "ShellVertPos", "HorizontalPosition",
    "VerticalPosition", "HorizontalDimension", "VerticalDimension", "Dimension", "Int",
    "Cardinal", "Short", "BooleanDimension", "TextPosition", "TopItemPosition", "VerticalInt",
    "HorizontalInt", nullptr};

// Types whose values are unsigned: a width of 40000 must not read as negative.
const char *const unsignedTypes[] = {
    "ShellVertDim", "ShellHorizDim", "HorizontalDimension", "VerticalDimension", "Dimension",
    "BooleanDimension", "Cardinal", nullptr};

}  // namespace

LresNumber::LresNumber(const XtResource &r)
    : Lresource(r), isSigned(!typeIn(r.resource_type, unsignedTypes))
{
    offer(LresAttribute::attrPrivate);
    offer(LresAttribute::attrPublic);
}

void *LresNumber::getAddrOfValue()
{
    scratch = 0;
    return &scratch;
}

void LresNumber::applyToValue()
{
    setAsDefault(readSized(&scratch, getSize(), isSigned));
}

void LresNumber::setString(const char *text)
{
    setValue(std::strtol(text, nullptr, 10));
}

char *LresNumber::getString(char *buf, unsigned &len)
{
    return giveText(std::to_string(value), buf, len);
}

char *LresNumber::getCodeString(char *buf, unsigned &len)
{
    return getString(buf, len);
}

char LresNumber::isValid(const char *typeName)
{
    return typeIn(typeName, numberTypes);
}
