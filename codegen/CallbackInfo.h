#ifndef QUORVEL_CALLBACKINFO_H
#define QUORVEL_CALLBACKINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// One callback set on a widget: a call of a user method, or, for a value
// "$<widget>", the managing of that widget (a button that opens a dialog).
// Keys IS_LINK, IS_MANAGE_CB (conditionals), NAME, WIDGET_IDENTIFIER,
// METHOD, WIDGET_TO_MANAGE.
class CallbackInfo {
public:
    // widget and callbackName are borrowed; value is copied.
    CallbackInfo(const char *widget, bool widgetIsLink, const char *callbackName, const char *value);

    void fillout(Ltmpl &t) const;
    bool isManage() const { return isManageCb; }
    const char *getMethod() const { return method.c_str(); }

private:
    bool isManageCb;
    std::string widgetToManage;
    const char *widgetIdentifier;
    const char *name;
    std::string method;
    bool isLink;
};

#endif
