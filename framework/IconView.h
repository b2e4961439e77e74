#ifndef QUORVEL_ICONVIEW_H
#define QUORVEL_ICONVIEW_H

#include <vector>

#include "framework/Icon.h"
#include "framework/core/IconLayout.h"
#include "framework/SensitiveContainer.h"

// The item canvas of a flat container: every element an icon, in a grid of
// equal cells that wraps at the visible width, or one per line.
class IconView : public SensitiveContainer {
public:
    // A null prototype means plain Icons. The owner manages the scrolled
    // window.
    IconView(ContainerBase *container, Widget parent, Icon *prototype);
    ~IconView() override;

    // CHANGE_CHILDREN of the container rebuilds the icons.
    void update(unsigned long flags) override;
    void act(const char *) override {}
    // Lays the icons out, sizes the drawing area and redraws.
    void configure() override;

    // The layout alone.
    void calculate();
    // The width the grid wraps at.
    unsigned short getParentWidth();
    // The cell width; places every icon at the margin to measure it.
    unsigned short getMinWidth();

    void setOneRow(char on);
    void setSpacing(unsigned short s);
    // Applies to the icons made at the next rebuild.
    void setNames(char on);
    // Kept and reported; nothing is drawn from it.
    void setShadow(unsigned short s);
    char getOneRow() { return oneRow; }
    unsigned short getSpacing() { return spacing; }
    unsigned short getShadow() { return shadow; }
    char withNames() { return names; }
    Icon *getPrototype() { return prototype; }

protected:
    // Every icon at the margin, which sizes it.
    void measureAtMargin();
    // The icons' places and sizes, in canvas order.
    std::vector<IconLayout::Slot> geometry();

    unsigned short spacing = 10;
    unsigned short shadow = 2;
    char names = 1;
    char oneRow = 0;
    Ref<Icon> prototype;  // owned
};

#endif
