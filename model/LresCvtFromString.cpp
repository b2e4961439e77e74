#include "model/LresCvtFromString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

LresCvtFromString::LresCvtFromString(const XtResource &r) : Lresource(r) {}

LresCvtFromString::~LresCvtFromString()
{
    std::free(text);
}

void LresCvtFromString::setString(const char *newText)
{
    long result;
    if (!convertText(newText, &result)) {
        std::printf("Can't convert %s to %s.\n", newText, getType());
        std::fflush(stdout);
        return;
    }
    char *copy = strdup(newText);
    std::free(text);
    text = copy;
    setValue(result);
}

bool LresCvtFromString::accepts(const char *newText, std::string &why)
{
    long result;
    if (convertText(newText, &result))
        return true;
    why = std::string("\"") + newText + "\" is no " + getType();
    return false;
}

char *LresCvtFromString::getString(char *buf, unsigned &len)
{
    return giveText(text ? text : "", buf, len);
}

char LresCvtFromString::isValid(const char *typeName)
{
    static const char *const types[] = {"KeySym", "AcceleratorTable", "XmStringTable",
                                        "TranslationTable", nullptr};
    return typeIn(typeName, types);
}
