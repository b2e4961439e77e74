#ifndef QUORVEL_RESOURCEFILEINFO_H
#define QUORVEL_RESOURCEFILEINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// The text of an interface's X resource file: the public resource values
// and quick-help texts of its widgets, one line each. Key RESOURCEFILE.
class ResourceFileInfo {
public:
    // interface is borrowed.
    explicit ResourceFileInfo(const char *interface) : interface(interface) {}

    // Appends "*<interface>*<widget>.<resource>: <value>", or without the
    // widget part for the widget named like the interface; a newline of the
    // value becomes backslash and n.
    void addLine(const char *widgetName, const char *resourceName, const char *value);
    void fillout(Ltmpl &t) const;
    bool hasLines() const { return !text.empty(); }
    const std::string &getText() const { return text; }

private:
    const char *interface;
    std::string text;
};

#endif
