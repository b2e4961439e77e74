#ifndef QUORVEL_RESOURCEINFO_H
#define QUORVEL_RESOURCEINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// Where a designed resource value goes in generated code.
enum class ResourceAttribute {
    Code,     // set in the code that creates the widget
    Public,   // only in the interface's resource file
    Include,  // a pixmap compiled into the program: set in code, its file included
};

// What the model tells about one designed resource value. The texts are
// borrowed and must outlive the records.
struct ResourceInput {
    const char *name;  // the Xt resource name
    const char *type;  // the Xt resource type name
    ResourceAttribute attribute;
    const char *text;     // the value's text: a resource-file value, an included pixmap's file
    const char *code;     // the value as a code expression; null or empty when it has none
    const char *literal;  // the text escaped as the body of a C string literal
};

// One resource value set in the code that creates a widget: keys
// RESOURCENAME, MACRO (how code names the resource: XmNwidth, XtNurgency)
// and RESOURCEVALUE.
class ResourceInfo {
public:
    // The value is the code expression, or else RES_CONVERT of the type and
    // the escaped text.
    explicit ResourceInfo(const ResourceInput &r);

    void fillout(Ltmpl &t) const;
    const char *getValue() const { return value.c_str(); }
    // Whether the value is converted from its text when the program runs.
    bool converts() const { return converted; }

private:
    const char *name;
    const char *type;
    std::string macro;
    std::string value;
    bool converted;
};

#endif
