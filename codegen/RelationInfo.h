#ifndef QUORVEL_RELATIONINFO_H
#define QUORVEL_RELATIONINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// One widget-valued resource naming a widget of the same interface (a form
// attachment, a cascade's pulldown, a dialog's default button), set once all
// widgets exist. Keys SOURCE_ISLINK, DESTINATION_ISLINK (conditionals),
// SOURCEWIDGET, DESTINATIONWIDGET, RESOURCENAME, MACRO (how code names the
// resource). The texts are borrowed.
class RelationInfo {
public:
    RelationInfo(const char *source, bool sourceIsLink, const char *resourceName,
                 const char *destination, bool destinationIsLink);

    void fillout(Ltmpl &t) const;

private:
    const char *sourceWidget;
    const char *resourceName;
    std::string macro;
    const char *destinationWidget;
    bool sourceIsLink;
    bool destinationIsLink;
};

#endif
