#ifndef QUORVEL_CALLBACKINFO_H
#define QUORVEL_CALLBACKINFO_H

#include <string>
#include <string_view>
#include <unordered_set>

#include "codegen/Ltmpl.h"

// One callback set on a widget: a call of a user method, or, for a value
// "$<widget>", the managing of that widget (a button that opens a dialog).
// Keys IS_LINK, IS_MANAGE_CB, IS_LINK_TO_MANAGE (conditionals), NAME, MACRO
// (how code names the callback resource), WIDGET_IDENTIFIER, METHOD,
// WIDGET_TO_MANAGE.
class CallbackInfo {
public:
    // widget and callbackName are borrowed; value is copied. links names the
    // interface's link widgets, complete by the time of fillout: the widget
    // to manage may come later in the tree.
    CallbackInfo(const char *widget, bool widgetIsLink, const char *callbackName, const char *value,
                 const std::unordered_set<std::string_view> &links);

    void fillout(Ltmpl &t) const;
    bool isManage() const { return isManageCb; }
    const char *getMethod() const { return method.c_str(); }

private:
    bool isManageCb;
    std::string widgetToManage;
    const char *widgetIdentifier;
    const char *name;
    std::string macro;
    std::string method;
    bool isLink;
    const std::unordered_set<std::string_view> &links;
};

#endif
