#include "model/LresRelation.h"

#include <cstring>

LresRelation::LresRelation(const XtResource &r, Lwidget *owner) : Lresource(r), owner(owner)
{
    offer(LresAttribute::attrPrivate);
}

void LresRelation::setString(const char *newText)
{
    if (!copyText(text, sizeof text, newText))
        return;
    markSet();
}

char *LresRelation::getString(char *buf, unsigned &len)
{
    return giveText(text, buf, len);
}

char *LresRelation::getCodeString(char *buf, unsigned &len)
{
    return getString(buf, len);
}

void LresRelation::changeNameTo(const char *name)
{
    if (!copyText(text, sizeof text, name))
        return;
    changed(CHANGE_VALUE);
}

char LresRelation::isValid(const char *typeName)
{
    static const char *const types[] = {"Widget", "MenuWidget", nullptr};
    return typeIn(typeName, types);
}
