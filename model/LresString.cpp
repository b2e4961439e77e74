/*
 * Keeps a String resource's text as a malloc'd copy whose address is the value. For a fetched
 * default, the toolkit writes the widget's pointer into scratch (getAddrOfValue), and applyToValue
 * makes it the value. For the names whose text the toolkit hands out as its own copy, that copy is
 * kept in fetched and freed at the next fetch, a new text or the end.
 */
#include "model/LresString.h"

#include <cstdlib>
#include <cstring>

#include "model/CSourceText.h"

LresString::LresString(const XtResource &r) : Lresource(r) {}

LresString::~LresString()
{
    std::free(text);
    XtFree(fetched);
}

void LresString::setString(const char *newText)
{
    // Copied before the old text is freed, so newText may point into it.
    char *copy = strdup(newText);
    std::free(text);
    text = copy;
    setValue(reinterpret_cast<long>(text));
    // A set text replaces the fetched value, so the toolkit's copy is no longer needed.
    XtFree(fetched);
    fetched = nullptr;
}

bool LresString::accepts(const char *newText, std::string &why)
{
    // The toolkit parses each key of an accelerator (a menu's too), and the
    // event that posts a menu, into 100 bytes.
    enum { PARSED_SIZE = 101 };
    static const char *const parsed[] = {"accelerator", "menuAccelerator", "menuPost", nullptr};
    return !typeIn(getName(), parsed) || textFits(newText, PARSED_SIZE, why);
}

char *LresString::getString(char *buf, unsigned &len)
{
    return giveText(text ? text : "", buf, len);
}

char *LresString::getCodeString(char *buf, unsigned &len)
{
    return giveText(cStringLiteral(text ? text : ""), buf, len);
}

void *LresString::getAddrOfValue()
{
    scratch = 0;
    return &scratch;
}

void LresString::applyToValue()
{
    static const char *const copied[] = {"value", "accelerator", "mnemonicCharSet", "menuAccelerator"};
    // The previous copy is freed only after setAsDefault has put the new value in place.
    char *previous = fetched;
    fetched = nullptr;
    for (const char *name : copied)
        if (std::strcmp(getName(), name) == 0)
            fetched = reinterpret_cast<char *>(scratch);
    setAsDefault(scratch);
    XtFree(previous);
}

char LresString::isValid(const char *typeName)
{
    return std::strcmp(typeName, "String") == 0;
}
