#include "codegen/CallbackInfo.h"

#include "codegen/RecordKey.h"

CallbackInfo::CallbackInfo(const char *widget, bool widgetIsLink, const char *callbackName,
                           const char *value)
    : isManageCb(value[0] == '$'),
      widgetToManage(isManageCb ? value + 1 : ""),
      widgetIdentifier(widget),
      name(callbackName),
      method(isManageCb ? "" : value),
      isLink(widgetIsLink)
{
}

void CallbackInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<CallbackInfo> keys[] = {
        {"IS_LINK", nullptr, [](const CallbackInfo &c) { return c.isLink; }},
        {"IS_MANAGE_CB", nullptr, [](const CallbackInfo &c) { return c.isManageCb; }},
        {"NAME", [](const CallbackInfo &c) { return c.name; }, nullptr},
        {"WIDGET_IDENTIFIER", [](const CallbackInfo &c) { return c.widgetIdentifier; }, nullptr},
        {"METHOD", [](const CallbackInfo &c) { return c.method.c_str(); }, nullptr},
        {"WIDGET_TO_MANAGE", [](const CallbackInfo &c) { return c.widgetToManage.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
