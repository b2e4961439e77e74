#include "framework/TextRecView.h"

#include <Xm/Text.h>
#include <cstring>
#include <string>

#include "framework/SensitiveContainer.h"
#include "framework/core/TextImport.h"

TextRecView::TextRecView(Iconable *model, SensitiveRec *owner)
    : RecView(model), iconable(model), owner(owner), container(owner ? owner->getContainer() : nullptr)
{
    if (container) {
        widget = container->getWidget();
        foregroundGC = container->getForegroundGC();
        backgroundGC = container->getBackgroundGC();
    }
    measure();
}

TextRecView::~TextRecView()
{
    if (Widget text = textWidget)
        XtDestroyWidget(text);
}

void TextRecView::measure()
{
    const char *name = iconable->getName();
    if (!name || !widget || !foregroundGC)
        return;
    if (XFontSet set = container->getFontSet()) {
        // A name of bytes the locale cannot decode (a help section's title
        // written in another encoding) would end at the first of them.
        std::string shown = TextImport(name).getText();
        XRectangle ink, logical;
        XmbTextExtents(set, shown.c_str(), (int)shown.size(), &ink, &logical);
        width = (unsigned short)(2 * ink.x + ink.width + 2 * margin);  // lbearing + rbearing
        XmbTextExtents(set, "W", 1, &ink, &logical);
        height = (unsigned short)(ink.height + 2 * margin);
        return;
    }
    // Measured here from the canvas's font, not by the server: a tree of
    // thousands of rows would wait for thousands of replies.
    XFontStruct *font = container->getFont();
    if (!font)
        return;
    int direction, ascent, descent;
    XCharStruct overall;
    XTextExtents(font, name, (int)strlen(name), &direction, &ascent, &descent, &overall);
    width = (unsigned short)(overall.lbearing + overall.rbearing + 2 * margin);
    XTextExtents(font, "W", 1, &direction, &ascent, &descent, &overall);
    height = (unsigned short)(overall.ascent + overall.descent + 2 * margin);
}

unsigned short TextRecView::getWidth()
{
    if (editing && (Widget)textWidget) {
        Dimension w = 0;
        XtVaGetValues(textWidget, XmNwidth, &w, nullptr);
        return w;
    }
    return width;
}

unsigned short TextRecView::getHeight()
{
    if (editing && (Widget)textWidget) {
        Dimension h = 0;
        XtVaGetValues(textWidget, XmNheight, &h, nullptr);
        return h;
    }
    return height;
}

void TextRecView::setPosition(int px, int py)
{
    RecView::setPosition(px, py);
    if (editing && (Widget)textWidget)
        XtVaSetValues(textWidget, XmNx, (Position)container->windowX(px), XmNy, (Position)container->windowY(py),
                      nullptr);
}

void TextRecView::update(unsigned long flags)
{
    if (flags & CHANGE_NAME) {
        measure();
        owner->configure();
    }
    if (flags & CHANGE_SELECT)
        owner->expose();
}

void TextRecView::draw(char inverse)
{
    const char *name = iconable->getName();
    if (!name || !widget || !XtWindow(widget) || editing)
        return;
    Display *display = XtDisplay(widget);
    Window window = XtWindow(widget);
    bool dark = iconable->isSelected() || inverse;
    short left = container->windowX(x), top = container->windowY(y);
    XFillRectangle(display, window, dark ? foregroundGC : backgroundGC, left, top, width + 1, height + 1);
    GC ink = dark ? backgroundGC : foregroundGC;
    if (XFontSet set = container->getFontSet()) {
        std::string shown = TextImport(name).getText();
        XmbDrawString(display, window, set, ink, left + margin, top + height - margin, shown.c_str(),
                      (int)shown.size());
    } else
        XDrawString(display, window, ink, left + margin, top + height - margin, name, (int)strlen(name));
}

void TextRecView::returnPressed(Widget, XtPointer part, XtPointer)
{
    TextRecView *self = (TextRecView *)part;
    // Through the canvas, which forgets the item it edits; the news of the
    // name may delete this part.
    self->container->edit(self->owner, self->x, self->y, 0);
}

void TextRecView::setEditable(char on)
{
    if (on == editing || !iconable->nameChangeable() || !widget)
        return;
    editing = on;
    if (on) {
        // Several lines: a name may hold line breaks, and a single-line
        // field would ignore the rows given below.
        if (!(Widget)textWidget) {
            textWidget = XtVaCreateManagedWidget("TextEdit", xmTextWidgetClass, widget, XmNx,
                                                 (Position)container->windowX(x), XmNy,
                                                 (Position)container->windowY(y), XmNmappedWhenManaged, False, XmNeditMode,
                                                 XmMULTI_LINE_EDIT, nullptr);
            // Return ends the renaming with the text typed, as a press on
            // an item does, instead of adding a line.
            static XtTranslations keys = XtParseTranslationTable("<Key>Return: activate()\n<Key>KP_Enter: activate()");
            XtOverrideTranslations(textWidget, keys);
            XtAddCallback(textWidget, XmNactivateCallback, returnPressed, this);
        }
        Widget text = textWidget;
        const char *name = iconable->getName();
        size_t length = name ? strlen(name) : 0;
        if (name) {
            short rows = 2;
            for (const char *p = name; *p; p++)
                if (*p == '\n')
                    rows++;
            XtVaSetValues(text, XmNcolumns, (short)(length ? length : 10), XmNrows, rows, XmNx,
                          (Position)container->windowX(x), XmNy, (Position)container->windowY(y), nullptr);
            XmTextSetString(text, (char *)name);
        }
        if (XtIsRealized(text))
            XtMapWidget(text);
        owner->configure();
        XmProcessTraversal(text, XmTRAVERSE_CURRENT);
        if (length)
            XmTextSetSelection(text, 0, (XmTextPosition)length, XtLastTimestampProcessed(XtDisplay(text)));
        return;
    }
    Widget text = textWidget;
    if (!text)
        return;
    // The field goes before the model hears of the name: the news, which
    // may come from setName itself, may rebuild the items, this part among
    // them; nothing of this part is read after that.
    char *value = XmTextGetString(text);
    XtDestroyWidget(text);
    textWidget = nullptr;
    Display *display = XtDisplay(widget);
    Iconable *model = iconable;
    Ref<TextRecView> alive(this);
    if (model->setName(value)) {
        model->changed(CHANGE_NAME);
    } else {
        XBell(display, 100);
        if (alive)
            owner->configure();
    }
    XtFree(value);
}
