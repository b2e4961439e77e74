/*
 * Builds the template record of one callback on a widget and fills its keys into a template. The
 * constructor decides from the value's first character whether the callback manages a widget or
 * calls a method, and fillout hands fillKeys a static table that maps each key to a getter on the
 * record.
 */
#include "codegen/CallbackInfo.h"

#include "codegen/RecordKey.h"
#include "codegen/XtResourceNames.h"

// The value must be non-null. Members initialize in declaration order, so isManageCb is set before
// widgetToManage and method read it: "$dialog" gives widgetToManage "dialog" and an empty method,
// while "onOk" gives method "onOk".
CallbackInfo::CallbackInfo(const char *widget, bool widgetIsLink, const char *callbackName,
                           const char *value, const std::unordered_set<std::string_view> &linkNames)
    : isManageCb(value[0] == '$'),
      widgetToManage(isManageCb ? value + 1 : ""),
      widgetIdentifier(widget),
      name(callbackName),
      macro(XtResourceNames::macro(callbackName)),
      method(isManageCb ? "" : value),
      isLink(widgetIsLink),
      links(linkNames)
{
}

void CallbackInfo::fillout(Ltmpl &t) const
{
    // Each entry has a text getter or a conditional getter, the other null. IS_LINK_TO_MANAGE
    // looks up links only now, so a link widget added after construction still counts.
    static const RecordKey<CallbackInfo> keys[] = {
        {"IS_LINK", nullptr, [](const CallbackInfo &c) { return c.isLink; }},
        {"IS_MANAGE_CB", nullptr, [](const CallbackInfo &c) { return c.isManageCb; }},
        {"IS_LINK_TO_MANAGE", nullptr, [](const CallbackInfo &c) { return c.links.count(c.widgetToManage) > 0; }},
        {"NAME", [](const CallbackInfo &c) { return c.name; }, nullptr},
        {"MACRO", [](const CallbackInfo &c) { return c.macro.c_str(); }, nullptr},
        {"WIDGET_IDENTIFIER", [](const CallbackInfo &c) { return c.widgetIdentifier; }, nullptr},
        {"METHOD", [](const CallbackInfo &c) { return c.method.c_str(); }, nullptr},
        {"WIDGET_TO_MANAGE", [](const CallbackInfo &c) { return c.widgetToManage.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
