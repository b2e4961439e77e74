#include "model/LresCallback.h"

#include <cstdio>
#include <cstring>

#include "framework/MsgCat.h"
#include "model/LiveHooks.h"

LresCallback::LresCallback(const XtResource &r)
    : Lresource(r), callbacks{{testCallback, this}, {nullptr, nullptr}}
{
    offer(LresAttribute::attrMethod);
    offer(LresAttribute::attrManage);
}

void LresCallback::setString(const char *newText)
{
    if (!copyText(text, sizeof text, newText))
        return;
    setValue(text[0] ? reinterpret_cast<long>(callbacks) : 0);
}

char *LresCallback::getString(char *buf, unsigned &len)
{
    return giveText(text, buf, len);
}

char LresCallback::isValid(const char *typeName)
{
    return std::strcmp(typeName, "Callback") == 0;
}

void LresCallback::testCallback(Widget w, XtPointer resource, XtPointer)
{
    auto *self = static_cast<LresCallback *>(resource);
    if (self->getAttribute() == &LresAttribute::attrManage) {
        LiveHooks::get().manageNamed(w, self->text);
        return;
    }
    if (self->getAttribute() != &LresAttribute::attrMethod || !msgCat)
        return;
    char line[512];
    msgCat->getMsg(line, "SAY_CALLBACK_CALLED", self->text, XtName(w));
    std::printf("%s\n", line);
    std::fflush(stdout);
}
