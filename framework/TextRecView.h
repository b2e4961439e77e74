#ifndef QUORVEL_TEXTRECVIEW_H
#define QUORVEL_TEXTRECVIEW_H

#include <X11/Intrinsic.h>

#include "framework/core/Iconable.h"
#include "framework/core/RecView.h"
#include "framework/WidgetRef.h"

class SensitiveContainer;
class SensitiveRec;

// The name part of an item, renamed in place in a text field.
class TextRecView : public RecView {
public:
    TextRecView(Iconable *model, SensitiveRec *owner);
    ~TextRecView() override;
    // The item deletes its parts.
    bool destroyFromModel() override { return false; }

    // Starts or ends the renaming; ending hands the text to the model,
    // which may refuse it (the bell rings and the old name stays).
    void setEditable(char on);
    Widget getTextWidget() { return textWidget; }

    // While editing: the text field's size.
    unsigned short getWidth() override;
    unsigned short getHeight() override;
    void setPosition(int px, int py) override;
    void update(unsigned long flags) override;
    void draw(char inverse) override;

protected:
    void measure();
    // The field's activate callback: Return ends the renaming.
    static void returnPressed(Widget, XtPointer part, XtPointer);

    Iconable *iconable;
    SensitiveRec *owner;
    SensitiveContainer *container;
    Widget widget = nullptr;  // the canvas's drawing area
    // Dies with the drawing area when the canvas goes first.
    WidgetRef textWidget;
    char editing = 0;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    unsigned short margin = 3;
    unsigned short width = 0;
    unsigned short height = 0;
};

#endif
