#ifndef QUORVEL_BOOLEANRESVIEW_H
#define QUORVEL_BOOLEANRESVIEW_H

#include "editor/resources/ResView.h"

// The row of a Boolean resource: a toggle button "true".
class BooleanResView : public ResView {
public:
    BooleanResView(Lresource *r, Widget parent, LresEditor *e);

    // "0" or "1" as the toggle is (size 2).
    void getStringValue(char *buf, unsigned &len) override;

protected:
    void showValue() override;

private:
    Widget toggle = nullptr;
};

#endif
