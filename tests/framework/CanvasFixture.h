/*
 * Builds a Motif shell holding a RowCanvas that shows the three Node models as NodeItems. Each
 * NodeItem is the node's text, with an icon stacked above it when the node has a pixmap. The
 * canvas places its items at fixed x positions on one row and rebuilds them when its container
 * reports CHANGE_CHILDREN. It gives each item a LogController, which appends the model's name to
 * the canvas's log on a default action. SetUp makes the shell and fills the container, and tests
 * then call build, which creates and shows the canvas. TearDown deletes the canvas before it
 * destroys the shell.
 */
#ifndef QUORVEL_TEST_CANVASFIXTURE_H
#define QUORVEL_TEST_CANVASFIXTURE_H

#include "tests/support/XFixture.h"

#include <X11/Shell.h>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/PixmapRecView.h"
#include "framework/SensitiveContainer.h"
#include "framework/TextRecView.h"

// A model for the canvases: renamable unless it refuses, with an optional
// picture.
class Node : public Iconable {
public:
    // With accepts false, setName refuses every rename. nameChangeable still reports renamable, so
    // a node can claim to be renamable and still refuse.
    explicit Node(const char *name, bool accepts = true) : name(name), accepts(accepts) {}
    // While nameless is set, getName returns null, but the stored name is kept for when it is
    // cleared.
    const char *getName() override { return nameless ? nullptr : name.c_str(); }
    const char *getDescription() override
    {
        // The text is rebuilt into a member on each call so the returned pointer stays valid until
        // the next call; "alpha" gives "about alpha".
        about = "about " + name;
        return about.c_str();
    }
    const char *getClassName() override { return "CanvasNode"; }
    const char *getPixmapFile() override { return pixmap; }
    // Returns 0 and leaves the name alone when refusing. Otherwise it stores the text first and
    // only then calls renamed, so the callback already sees the new name.
    char setName(const char *text) override
    {
        if (!accepts)
            return 0;
        name = text;
        if (renamed)
            renamed();
        return 1;
    }
    char nameChangeable() override { return renamable; }
    std::string name, about;
    bool accepts;
    bool renamable = true;
    bool nameless = false;
    const char *pixmap = nullptr;
    std::function<void()> renamed;  // after a rename that was taken
};

// An item drawn as its name, with the icon above it when the model has one.
class NodeItem : public SensitiveRec {
public:
    // Whether an icon is made is decided here, once, so a pixmap given to the node later does not
    // add one; set it before build.
    NodeItem(Node *node, SensitiveContainer *canvas) : SensitiveRec(node, canvas)
    {
        text = new TextRecView(node, this);
        if (node->getPixmapFile())
            icon = new PixmapRecView(node, this);
    }
    // icon is null for items without a pixmap, and deleting null does nothing.
    ~NodeItem() override
    {
        delete text;
        delete icon;
    }
    // The item is as wide as its wider part: text 40 and icon 32 give 40, icon 48 gives 48.
    unsigned short getWidth() override
    {
        unsigned short w = text->getWidth();
        return icon && icon->getWidth() > w ? icon->getWidth() : w;
    }
    // The icon and the text are stacked, so the heights add.
    unsigned short getHeight() override { return text->getHeight() + (icon ? icon->getHeight() : 0); }
    // The icon takes the item's corner and the text sits below it; an item at (10, 10) with a
    // 16-high icon puts its text at (10, 26).
    void setPosition(int px, int py) override
    {
        SensitiveRec::setPosition(px, py);
        if (icon)
            icon->setPosition(px, py);
        text->setPosition(px, py + (icon ? icon->getHeight() : 0));
    }
    // Re-places both parts at the stored position, for example after their sizes changed.
    void configure() override { setPosition(x, y); }
    void draw(char inverse) override
    {
        if (icon)
            icon->draw(inverse);
        text->draw(inverse);
    }
    // Only the text can be edited; the position of the click is ignored.
    void edit(int, int, char on) override { text->setEditable(on); }
    // Always 0, so no point on this item counts as an insertion point before it.
    char isBefore(int, int) override { return 0; }
    void highlightBefore(char) override {}
    TextRecView *text;
    PixmapRecView *icon = nullptr;
};

// Logs the default actions of its model.
class LogController : public Controller {
public:
    // The log is held by reference and must outlive the controller; RowCanvas passes its own log.
    LogController(Iconable *model, View *view, std::vector<std::string> &log) : Controller(model, view), log(log) {}
    void defaultAction() override { log.push_back(getModel()->getName()); }
    std::vector<std::string> &log;
};

// A canvas with its items in one row at the given places.
class RowCanvas : public SensitiveContainer {
public:
    // xs is the x of each item in container order, and y0 is the row's y for all of them. The
    // items are made at once.
    RowCanvas(Container<Node> *nodes, Widget parent, std::vector<short> xs, short y0 = 10)
        : SensitiveContainer(nodes, parent), nodes(nodes), xs(std::move(xs)), y0(y0)
    {
        fill();
    }
    // Like the layouts, a new list of nodes makes the items anew.
    void update(unsigned long flags) override
    {
        // Updates other than a change of the children leave the items as they are.
        if (!(flags & CHANGE_CHILDREN))
            return;
        // Each pass deletes items[0], so the loop ends only because an item's destruction takes it
        // out of items.
        while (items.getSize())
            delete (SensitiveRec *)items[0];
        fill();
    }
    void fill()
    {
        // One NodeItem per node, in container order.
        for (unsigned i = 0; i < nodes->getSize(); i++)
            items.add(new NodeItem((*nodes)[i], this));
        configure();
    }
    void configure() override
    {
        // Only as many items as there are x positions are placed; with four nodes and three
        // positions, the fourth keeps its old place.
        for (unsigned i = 0; i < items.getSize() && i < xs.size(); i++)
            items[i]->setPosition(xs[i], y0);
        // The canvas area is the fixed areaWidth by areaHeight, 600 x 200, whatever the items
        // need.
        setArea(areaWidth, areaHeight);
    }
    void act(const char *) override {}
    Controller *getController(SensitiveRec *item) override
    {
        // Each call makes a new LogController on the item's model, writing to this canvas's log.
        return new LogController(item->getModel(), item, log);
    }
    // The cast holds because fill is the only place that adds items, and it adds NodeItems.
    NodeItem *item(unsigned i) { return static_cast<NodeItem *>((SensitiveRec *)items[i]); }
    Container<Node> *nodes;
    std::vector<short> xs;
    short y0;
    unsigned areaWidth = 600, areaHeight = 200;
    std::vector<std::string> log;
};

// A shell holding one RowCanvas over three nodes "alpha", "beta", "gamma".
class CanvasFixture : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        // A known font for the measured sizes.
        XrmDatabase db = XtDatabase(display);
        // The resource must be in the database before the canvas widgets are made, or they would
        // not pick it up.
        XrmPutLineResource(&db, "*SensitiveContainer.labelFontList: fixed");
        for (Node *n : {&alpha, &beta, &gamma})
            nodes.add(n);
        // The shell sits at (0, 0), shellWidth wide and 250 high.
        shell = XtVaAppCreateShell("canvas", "QuorvelTest", applicationShellWidgetClass, display, XmNx, 0, XmNy, 0,
                                   XmNwidth, shellWidth, XmNheight, 250, nullptr);
    }
    void build(std::vector<short> xs = {10, 110, 210})
    {
        // The canvas is built over the container filled in SetUp, so nodes must be set up before
        // this call.
        canvas = new RowCanvas(&nodes, shell, xs);
        XtManageChild(canvas->getTop());
        XtRealizeWidget(shell);
        // Waits until the canvas widget is realized and has a viewport width. A timeout fails the
        // expectation but the test goes on.
        EXPECT_TRUE(runUntil(
            [this] { return XtIsRealized(canvas->getWidget()) && canvas->getViewport().width > 0; }, 10000))
            << "the canvas never showed";
        processPending();
    }
    void TearDown() override
    {
        // Deleted before the shell is destroyed because the canvas's widgets live in it; canvas is
        // null when build was never called.
        delete canvas;
        XtDestroyWidget(shell);
        processPending();
    }
    // A point 2 pixels inside the item's top-left corner, used to hit the item.
    short midX(unsigned i) { return canvas->item(i)->getX() + 2; }
    short midY(unsigned i) { return canvas->item(i)->getY() + 2; }

    Node alpha{"alpha"}, beta{"beta"}, gamma{"gamma"};
    Container<Node> nodes;
    Widget shell = nullptr;
    Dimension shellWidth = 500;
    RowCanvas *canvas = nullptr;
};

#endif
