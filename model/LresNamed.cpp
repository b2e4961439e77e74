/*
 * Named resources convert text on the test display. They commit text and value together, and only
 * when the conversion succeeds and the subclass finds the result usable.
 */
#include "model/LresNamed.h"

#include <cstdio>
#include <cstring>

LresNamed::LresNamed(const XtResource &r) : Lresource(r) {}

void LresNamed::setString(const char *newText)
{
    // The bounded copy refuses over-long text before any conversion is tried.
    char checked[TEXT_SIZE];
    if (!copyText(checked, sizeof checked, newText))
        return;
    long result;
    if (!convertText(checked, &result) || !usable(result)) {
        std::printf("Can't convert %s %s.\n", whatIsNamed(), checked);
        std::fflush(stdout);
        return;
    }
    // Text is stored only after a successful conversion, so a failure leaves the previous text and
    // value in place.
    text.set(checked);
    setValue(result);
}

bool LresNamed::accepts(const char *newText, std::string &why)
{
    if (!textFits(newText, TEXT_SIZE, why))
        return false;
    long result;
    if (convertText(newText, &result) && usable(result))
        return true;
    why = std::string("no ") + whatIsNamed() + " \"" + newText + "\"";
    return false;
}

char *LresNamed::getString(char *buf, unsigned &len)
{
    return giveText(text, buf, len);
}
