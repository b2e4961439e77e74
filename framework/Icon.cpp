/*
 * Lays out and draws one icon as a picture part with an optional name part, both owned by the icon
 * and placed by IconLayout::place. Hit tests, drawing and editing go to those parts, while the
 * icon itself keeps only the outer size the layout yields.
 */
#include "framework/Icon.h"

#include "framework/core/IconLayout.h"
#include "framework/IconView.h"

Icon::Icon() : SensitiveRec(nullptr, nullptr) {}

Icon::Icon(Iconable *model, IconView *view) : SensitiveRec(model, view), view(view)
{
    // Whether names show is read once here, so changing the view's setting later affects only
    // icons made after it.
    if (view->withNames())
        textView = new TextRecView(model, this);
    pixmapView = new PixmapRecView(model, this);
}

Icon::~Icon()
{
    delete (TextRecView *)textView;
    delete (PixmapRecView *)pixmapView;
}

Icon *Icon::copy(Iconable *model, IconView *view)
{
    return new Icon(model, view);
}

void Icon::update(unsigned long flags)
{
    if ((flags & CHANGE_SELECT) && !textView && pixmapView)
        expose();
}

void Icon::setPosition(int px, int py)
{
    RecView::setPosition(px, py);
    PixmapRecView *picture = pixmapView;
    if (!picture)
        return;
    TextRecView *name = textView;
    IconLayout::IconParts l;
    l.pictureWidth = picture->getWidth();
    l.pictureHeight = picture->getHeight();
    l.named = name != nullptr;
    if (name) {
        l.nameWidth = name->getWidth();
        l.nameHeight = name->getHeight();
    }
    // The parts are placed around px, py with a 2-pixel gap; the layout also gives the icon's
    // outer width and height, which getWidth and getHeight report.
    IconLayout::place(l, px, py, gap, view && view->getOneRow());
    width = l.width;
    height = l.height;
    picture->setPosition(l.pictureX, l.pictureY);
    if (name)
        name->setPosition(l.nameX, l.nameY);
}

char Icon::isIn(int px, int py)
{
    return (textView && textView->isIn(px, py)) || (pixmapView && pixmapView->isIn(px, py));
}

void Icon::draw(char inverse)
{
    if (pixmapView)
        pixmapView->draw(inverse);
    if (textView)
        textView->draw(inverse);
}

void Icon::edit(int, int, char on)
{
    if (textView)
        textView->setEditable(on);
}

void Icon::configure()
{
    setPosition(x, y);
    if (view)
        view->configure();
}

char Icon::isBefore(int px, int py)
{
    return px <= x && py >= y;
}

void Icon::highlightBefore(char on)
{
    if (!widget || !XtWindow(widget))
        return;
    // The marker is drawn 5 pixels left of the icon in window coordinates; drawing it with the
    // background GC erases it.
    short lineX = view->windowX(x - 5);
    XDrawLine(XtDisplay(widget), XtWindow(widget), on ? foregroundGC : backgroundGC, lineX, view->windowY(y), lineX,
              view->windowY(y + getHeight()));
}
