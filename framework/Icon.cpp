#include "framework/Icon.h"

#include "framework/core/IconLayout.h"
#include "framework/IconView.h"

Icon::Icon() : SensitiveRec(nullptr, nullptr) {}

Icon::Icon(Iconable *model, IconView *view) : SensitiveRec(model, view), view(view)
{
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

void Icon::setPosition(short px, short py)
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
    IconLayout::place(l, px, py, gap, view && view->getOneRow());
    width = l.width;
    height = l.height;
    picture->setPosition(l.pictureX, l.pictureY);
    if (name)
        name->setPosition(l.nameX, l.nameY);
}

char Icon::isIn(short px, short py)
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

void Icon::edit(short, short, char on)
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

char Icon::isBefore(short px, short py)
{
    return px <= x && py >= y;
}

void Icon::highlightBefore(char on)
{
    if (!widget || !XtWindow(widget))
        return;
    XDrawLine(XtDisplay(widget), XtWindow(widget), on ? foregroundGC : backgroundGC, x - 5, y, x - 5,
              y + getHeight());
}
