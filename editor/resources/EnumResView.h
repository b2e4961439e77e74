#ifndef QUORVEL_ENUMRESVIEW_H
#define QUORVEL_ENUMRESVIEW_H

#include "editor/resources/ResView.h"

// The row of an enumerated resource: an option menu "ResourceMenu" over a
// pane "Options" with one button per identifier of the resource's type,
// named by it.
class EnumResView : public ResView {
public:
    EnumResView(Lresource *r, Widget parent, LresEditor *e);

    // The chosen identifier.
    void getStringValue(char *buf, unsigned &len) override;

protected:
    // Shows the resource's identifier; one the menu lacks is reported on
    // standard error.
    void showValue() override;

private:
    Widget menu = nullptr;
    Widget options = nullptr;
};

#endif
