/*
 * Callback resources hold a method or widget name and give live widgets a one-entry callback list
 * whose client data is the resource itself. setString creates that list with the first non-empty
 * text and keeps it until destruction, setting the value to its address, or to 0 for empty text.
 * accepts and acceptsAs check text before it is set; acceptsAs treats the manage attribute's text
 * as a widget name of the owner's interface. testCallback, called from live widgets, acts on the
 * current attribute.
 */
#include "model/LresCallback.h"

#include <cstdio>
#include <cstring>

#include "framework/MsgCat.h"
#include "model/Linterface.h"
#include "model/LiveHooks.h"
#include "model/Lwidget.h"
#include "model/WidgetNaming.h"

LresCallback::LresCallback(const XtResource &r, Lwidget *w) : Lresource(r), owner(w) {}

LresCallback::~LresCallback()
{
    delete[] callbacks;
}

const LresAttribute *const *LresCallback::offered() const
{
    static const LresAttribute *const list[] = {&LresAttribute::attrMethod, &LresAttribute::attrManage, nullptr};
    return list;
}

void LresCallback::setString(const char *newText)
{
    if (!copyText(text, TEXT_SIZE, newText))
        return;
    // Because the list points at this resource, testCallback sees whatever text and attribute are
    // current when it runs, and the list survives the text becoming empty.
    if (!text.empty() && !callbacks)
        callbacks = new XtCallbackRec[2]{{testCallback, this}, {nullptr, nullptr}};
    setValue(!text.empty() ? reinterpret_cast<long>(callbacks) : 0);
}

bool LresCallback::accepts(const char *newText, std::string &why)
{
    if (!textFits(newText, TEXT_SIZE, why))
        return false;
    if (!*newText || WidgetNaming::acceptableMethod(newText))
        return true;
    why = unusableMethod(newText);
    return false;
}

bool LresCallback::acceptsAs(const char *attribute, const char *newText, std::string &why)
{
    if (std::strcmp(attribute, LresAttribute::attrManage.getName()) != 0)
        return accepts(newText, why);
    Linterface *interface = owner ? owner->getInterface() : nullptr;
    // With no owner, or an owner outside any interface, any text that fits is accepted.
    if (!*newText || !interface || interface->existNamedWidget(newText))
        return textFits(newText, TEXT_SIZE, why);
    why = std::string("'") + newText + "' is no widget of the interface";
    return false;
}

std::string LresCallback::unusableMethod(const char *method)
{
    return std::string("the callback method '") + method + "' cannot be used in generated code; rename it";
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
    msgCat->getMsg(line, "SAY_CALLBACK_CALLED", self->text.get(), XtName(w));
    std::printf("%s\n", line);
    std::fflush(stdout);
}
