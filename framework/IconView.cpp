/*
 * Keeps one Icon per non-null container element, each copied from a prototype, and lays them out
 * through IconLayout. Every icon is first placed at the margin so it can size itself; the measured
 * slots are then arranged to the drawing area's width, and the icons are moved to the results.
 * Changing spacing, one-row mode or names lays out again at once; a children change rebuilds the
 * icons first.
 */
#include "framework/IconView.h"


IconView::IconView(ContainerBase *container, Widget parent, Icon *prototype)
    : SensitiveContainer(container, parent), prototype(prototype ? prototype : new Icon())
{
    update(CHANGE_CHILDREN);
}

IconView::~IconView()
{
    delete (Icon *)prototype;
}

void IconView::update(unsigned long flags)
{
    if (!(flags & CHANGE_CHILDREN))
        return;
    while (items.getSize())
        delete (SensitiveRec *)items[0];  // the array drops the cell
    if (ContainerBase *c = container)
        for (unsigned i = 0; i < c->getSize(); i++)
            if (Iconable *element = c->at(i))
                items.add(prototype->copy(element, this));
    if (Widget area = widget)
        if (XtWindow(area))
            XClearWindow(display, XtWindow(area));
    configure();
}

unsigned short IconView::getParentWidth()
{
    Dimension width = 0;
    XtVaGetValues(widget, XmNwidth, &width, nullptr);
    return width;
}

void IconView::measureAtMargin()
{
    for (unsigned i = 0; i < items.getSize(); i++)
        items[i]->setPosition(spacing, spacing);
}

std::vector<IconLayout::Slot> IconView::geometry()
{
    std::vector<IconLayout::Slot> slots(items.getSize());
    for (unsigned i = 0; i < items.getSize(); i++) {
        slots[i].x = items[i]->getX();
        slots[i].y = items[i]->getY();
        slots[i].width = items[i]->getWidth();
        slots[i].height = items[i]->getHeight();
    }
    return slots;
}

unsigned short IconView::getMinWidth()
{
    measureAtMargin();
    return IconLayout::cellWidth(geometry(), spacing);
}

void IconView::calculate()
{
    measureAtMargin();
    std::vector<IconLayout::Slot> slots = geometry();
    // Arranging needs the sizes measured at the margin, which is why calculate always measures
    // first.
    IconLayout::arrange(slots, spacing, getParentWidth(), oneRow);
    for (unsigned i = 0; i < items.getSize(); i++)
        items[i]->setPosition(slots[i].x, slots[i].y);
}

void IconView::configure()
{
    calculate();
    unsigned width = 1, height = 1;
    IconLayout::areaSize(geometry(), spacing, width, height);
    setArea(width, height);
    Widget area = widget;
    // Before the window exists, the area is only sized and nothing is cleared or drawn.
    if (!XtWindow(area))
        return;
    XClearWindow(display, XtWindow(area));
    for (unsigned i = 0; i < items.getSize(); i++)
        items[i]->expose();
}

void IconView::setOneRow(char on)
{
    oneRow = on;
    configure();
}

void IconView::setSpacing(unsigned short s)
{
    spacing = s;
    configure();
}

void IconView::setNames(char on)
{
    names = on;
    configure();
}

void IconView::setShadow(unsigned short s)
{
    shadow = s;
    update(CHANGE_CHILDREN);
}
