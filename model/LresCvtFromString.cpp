/*
 * Resources converted from text by the toolkit keep the last text that converted and take its
 * result as the value. setString and accepts both go through convertText, and tableEntries reuses
 * it to count the entries of an XmStringTable.
 */
#include "model/LresCvtFromString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <Xm/Xm.h>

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
    // The new text is copied before the old one is freed, so newText stays readable even when it
    // is the current text.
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

long LresCvtFromString::tableEntries(const char *text) const
{
    long table = 0;
    // Only XmStringTable values are tables; if conversion fails, table stays 0 and 0 is returned.
    if (std::strcmp(getType(), XmRXmStringTable) != 0 || !convertText(text, &table))
        return 0;
    return entriesOf(table);
}

long LresCvtFromString::entriesOf(long value)
{
    const XmString *table = reinterpret_cast<const XmString *>(value);
    long n = 0;
    // Counts entries up to the null terminator; a null table gives 0.
    while (table && table[n])
        n++;
    return n;
}

char LresCvtFromString::isValid(const char *typeName)
{
    static const char *const types[] = {"KeySym", "AcceleratorTable", "XmStringTable",
                                        "TranslationTable", nullptr};
    return typeIn(typeName, types);
}
