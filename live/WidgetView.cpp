#include "live/WidgetView.h"

#include <cstring>
#include <vector>

#include <X11/IntrinsicP.h>  // being_destroyed
#include <Xm/BulletinBP.h>  // the buttons a bulletin board keeps
#include <Xm/Container.h>
#include <Xm/DialogS.h>
#include <Xm/DragDrop.h>
#include <Xm/Xm.h>

#include "framework/core/Selectable.h"
#include "live/InterfaceView.h"
#include "live/NamedViews.h"
#include "live/WidgetDragDrop.h"
#include "live/WidgetDrop.h"
#include "live/WidgetGestures.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

char WidgetView::testMode = 0;
char WidgetView::optimalRefresh = 1;
WidgetView::Button1Mode WidgetView::button1Mode = 0;

RefArray<WidgetView> &WidgetView::allViews()
{
    // Lives as long as the process: views dying at exit still leave it.
    static RefArray<WidgetView> *views = new RefArray<WidgetView>;
    return *views;
}

XContext WidgetView::getContext()
{
    static XContext context = XUniqueContext();
    return context;
}

WidgetView::WidgetView(Lwidget *w, WidgetView *parent) : WinView(w), lwidget(w), parentView(parent)
{
    editable = !w->isLinked() && (!parent || parent->editable);
    if (!parent || parent->widget)
        createWidget(0);
    allViews().add(this);
    makeChildViews();
}

WidgetView::~WidgetView()
{
    destroyWidget();
    deleteChildViews();
    if (gc)
        XFreeGC(gcDisplay, gc);
}

bool WidgetView::ownsModel() const
{
    return !parentView || parentView->editable;
}

bool WidgetView::isDialog()
{
    Lcreator *cls = lwidget->getClass();
    return cls && cls->isDialog();
}

bool WidgetView::isShell()
{
    Lcreator *cls = lwidget->getClass();
    return cls && cls->isShell();
}

char WidgetView::showDialog(char absentValue)
{
    char value = absentValue;
    lwidget->getVDBoolean(this, "showDialog", value);
    return value;
}

WidgetView *WidgetView::getHandlerTarget()
{
    WidgetView *v = this;
    while (v->parentView && !v->parentView->editable)
        v = v->parentView;
    return v;
}

WidgetView *WidgetView::findTop()
{
    WidgetView *v = this;
    while (v->parentView && !v->parentView->lwidget->isLinked())
        v = v->parentView;
    return v;
}

WidgetView *WidgetView::root()
{
    WidgetView *v = this;
    while (v->parentView)
        v = v->parentView;
    return v;
}

WidgetView *WidgetView::findWidget(Widget w)
{
    if (!w)
        return nullptr;
    XPointer found = nullptr;
    if (XtWindow(w) && XFindContext(XtDisplay(w), XtWindow(w), getContext(), &found) == 0)
        return (WidgetView *)found;
    RefArray<WidgetView> &all = allViews();
    for (unsigned i = 0; i < all.getSize(); i++)
        if (all[i]->widget == w)
            return all[i];
    return nullptr;
}

WidgetView *WidgetView::findWidget(Lwidget *w)
{
    RefArray<WidgetView> &all = allViews();
    for (unsigned i = 0; i < all.getSize(); i++)
        if (all[i]->lwidget == w && all[i]->ownsModel())
            return all[i];
    return nullptr;
}

Widget WidgetView::findNamedWidget(const char *name)
{
    if (name && std::strcmp(lwidget->getName(), name) == 0)
        return widget;
    for (unsigned i = 0; i < children.getSize(); i++)
        if (Widget found = children[i]->findNamedWidget(name))
            return found;
    return nullptr;
}

Lwidget *WidgetView::linkedTop()
{
    const char *name = lwidget->getNameOfLinkedInterface();
    Lproject *project = Lproject::current();
    Linterface *linked = name && project ? project->getInterface(name) : nullptr;
    if (!linked)
        return nullptr;
    // Each view further out shows one interface: a link inside a link, or
    // the top view's own.
    for (WidgetView *v = parentView; v; v = v->parentView) {
        const char *shown = v->lwidget->isLinked() ? v->lwidget->getNameOfLinkedInterface()
                                                   : (v->parentView ? nullptr : v->lwidget->getName());
        if (shown && std::strcmp(shown, name) == 0)
            return nullptr;
    }
    return linked->getShell();
}

void WidgetView::makeChildViews()
{
    if (!lwidget->isLinked()) {
        for (unsigned i = 0; i < lwidget->getSize(); i++)
            if (Lwidget *c = (*lwidget)[i])
                children.add(new WidgetView(c, this));
        shownChildren = children.getSize();
        return;
    }
    Lwidget *top = linkedTop();
    linkShown = top != nullptr;
    if (top && top->getSize() > 0 && (*top)[0])
        children.add(new WidgetView((*top)[0], this));
}

bool WidgetView::dropLostChildren()
{
    // A class made anew with its children, a link's content and a shell
    // (its window takes the size of what it holds) are built anew.
    Lcreator *cls = lwidget->getClass();
    if (!widget || lwidget->isLinked() || isShell() || !cls || cls->getUpdatePolicy() <= 1 || updateFrom() != this)
        return false;
    std::vector<Lwidget *> now;
    for (unsigned i = 0; i < lwidget->getSize(); i++)
        if (Lwidget *c = (*lwidget)[i])
            now.push_back(c);
    // The views left must show the children in order: a lost child's view
    // is gone with it or shows a widget moved elsewhere.
    std::vector<WidgetView *> moved;
    size_t next = 0;
    for (unsigned i = 0; i < children.getSize(); i++) {
        WidgetView *v = children[i];
        if (next < now.size() && now[next] == v->lwidget)
            next++;
        else if (v->lwidget->getParent() != lwidget)
            moved.push_back(v);
        else
            return false;  // reordered
    }
    bool lost = !moved.empty() || children.getSize() < shownChildren;
    if (next != now.size() || !lost)
        return false;  // a child came, or a rebuild was asked for
    for (WidgetView *v : moved)
        delete v;
    shownChildren = children.getSize();
    // References to a moved widget name it where it is now.
    if (!moved.empty())
        root()->setRelation();
    return true;
}

void WidgetView::deleteChildViews()
{
    while (children.getSize() > 0)
        delete children[0];  // the array drops the cell
}

void WidgetView::createWidget(char recursive)
{
    Lcreator *cls = lwidget->getClass();
    Lproperty *props = lwidget->getProperties();
    Widget parentWidget = parentView ? parentView->widget : nullptr;
    if (!widget && cls && (parentWidget || !parentView)) {
        Arg args[MAX_ARGS];
        unsigned n = MAX_ARGS;
        if (props)
            props->getArgList(args, n);
        else
            n = 0;
        widget = cls->createWidget(parentWidget, lwidget->getName(), args, n);
        if (widget) {
            if (props)
                props->fillWithDefaults(widget);
            bool sized = props && props->hasSpecSize();
            XtVaSetValues(widget, XmNresizePolicy, sized ? XmRESIZE_NONE : XmRESIZE_ANY, nullptr);
            attach();
        }
    }
    // The children's drop sites reach the shell's database in one update.
    // Only a widget that is a drop site itself has the database exist for
    // the whole update; a new shell has no window yet, where they cost
    // nothing.
    bool batched = recursive && widget && editable && !isShell() && children.getSize() > 0;
    if (batched)
        WidgetDragDrop::startUpdate(widget);
    if (recursive)
        for (unsigned i = 0; i < children.getSize(); i++)
            children[i]->createWidget(1);
    if (batched)
        WidgetDragDrop::endUpdate(widget);
    if (widget && parentView)
        manage();
}

void WidgetView::manage()
{
    Lcreator *cls = lwidget->getClass();
    // A dialog follows its "showDialog" setting, which the Visibility
    // command and a close of the dialog set; without one, its manage flag.
    // An XmContainer lays its children out in cells the size of its largest
    // child and divides by that size, counting the children it does not
    // show too: a child of no width or height (an empty manager of a loaded
    // file) gets one pixel, in pixels whatever its unit type.
    if (XmIsContainer(XtParent(widget))) {
        Dimension w = widget->core.width, h = widget->core.height;
        if (!w || !h)
            XtResizeWidget(widget, w ? w : 1, h ? h : 1, widget->core.border_width);
    }
    bool shown = isDialog() ? showDialog(lwidget->toManage()) : cls->getManagePolicy() != 0 && lwidget->toManage();
    if (!shown)
        return;
    XtManageChild(widget);
}

void WidgetView::attach()
{
    WidgetView *target = getHandlerTarget();
    WidgetGestures::attach(widget, target);
    XtInsertEventHandler(widget, StructureNotifyMask, True, ConfigureEvent, this, XtListTail);
    XtInsertEventHandler(widget, ExposureMask, False, ExposeEvent, this, XtListTail);
    XtAddCallback(widget, XmNdestroyCallback, widgetGone, this);
    if (hasHelpCallback())
        XtAddCallback(widget, XmNhelpCallback, helpCallback, this);
    if (isDialog() && XmIsDialogShell(XtParent(widget))) {
        XtVaSetValues(XtParent(widget), XmNallowShellResize, False, nullptr);
        XtAddCallback(XtParent(widget), XmNpopdownCallback, dialogPopdown, this);
    }
    if (editable && !isShell())
        WidgetDragDrop::registerDropSite(widget);
    else if (!editable)
        WidgetDragDrop::unregisterDropSite(widget);
    // The parts a Motif manager makes itself (scroll bars, buttons, texts)
    // pass their clicks to the editor too.
    if (XtIsConstraint(widget)) {
        CompositeWidget c = (CompositeWidget)widget;
        for (Cardinal i = 0; i < c->composite.num_children; i++) {
            Widget child = c->composite.children[i];
            if (XtIsWidget(child) && !child->core.being_destroyed)
                WidgetGestures::attach(child, target);
        }
    }
}

void WidgetView::detach()
{
    WidgetView *target = getHandlerTarget();
    WidgetGestures::detach(widget, target);
    if (XtIsConstraint(widget)) {
        CompositeWidget c = (CompositeWidget)widget;
        for (Cardinal i = 0; i < c->composite.num_children; i++)
            if (XtIsWidget(c->composite.children[i]))
                WidgetGestures::detach(c->composite.children[i], target);
    }
    XtRemoveEventHandler(widget, StructureNotifyMask, True, ConfigureEvent, this);
    XtRemoveEventHandler(widget, ExposureMask, False, ExposeEvent, this);
    XtRemoveCallback(widget, XmNdestroyCallback, widgetGone, this);
    if (hasHelpCallback())
        XtRemoveCallback(widget, XmNhelpCallback, helpCallback, this);
    // The widget may be going with its model: the class is not asked.
    if (XtParent(widget) && XmIsDialogShell(XtParent(widget)))
        XtRemoveCallback(XtParent(widget), XmNpopdownCallback, dialogPopdown, this);
    // The drop site goes with the widget: its procedures find no view for
    // it once the context entry is gone, and taking it off here would
    // leave the toolkit's own sites below it (a scrolled window's)
    // without their parent.
    if (XtWindow(widget))
        XDeleteContext(XtDisplay(widget), XtWindow(widget), getContext());
}

void WidgetView::widgetDestroyed()
{
    for (unsigned i = 0; i < children.getSize(); i++)
        children[i]->widgetDestroyed();
    if (widget)
        detach();
    widget = nullptr;
}

void WidgetView::widgetGone(Widget, XtPointer view, XtPointer)
{
    // Xt destroyed the widget without us (with an ancestor made elsewhere).
    WidgetView *v = (WidgetView *)view;
    if (XtWindow(v->widget))
        XDeleteContext(XtDisplay(v->widget), XtWindow(v->widget), getContext());
    v->widget = nullptr;
}

namespace {

bool isInside(Widget w, Widget ancestor)
{
    for (; w; w = XtParent(w))
        if (w == ancestor)
            return true;
    return false;
}

}  // namespace

Widget WidgetView::outerWidget()
{
    // A pulldown's menu shell hangs under the shell of the menu it is in,
    // not under that menu: the climb ends at any ancestor of the parent
    // view's widget.
    Widget parentWidget = parentView ? parentView->widget : nullptr;
    Widget outer = widget;
    while (outer && parentWidget && XtParent(outer) && !isInside(parentWidget, XtParent(outer)))
        outer = XtParent(outer);
    return outer;
}

void WidgetView::destroyWidget()
{
    Widget outer = outerWidget();
    widgetDestroyed();
    if (outer && !outer->core.being_destroyed) {
        root()->dropReferencesInto(outer);
        WidgetDragDrop::destroy(outer);
    }
}

void WidgetView::dropReferencesInto(Widget dying)
{
    // A toolkit widget keeps a widget it was given without watching it die
    // (a form's default button inside a row column): it must not follow the
    // dead one. The model may be dying too: only the names kept are read.
    if (widget && !givenRelations.empty()) {
        std::vector<Widget> values(givenRelations.size(), nullptr);
        std::vector<Arg> args(givenRelations.size());
        for (size_t i = 0; i < givenRelations.size(); i++)
            XtSetArg(args[i], (String)givenRelations[i].c_str(), &values[i]);
        XtGetValues(widget, args.data(), (Cardinal)args.size());
        for (size_t i = 0; i < givenRelations.size(); i++)
            if (isInside(values[i], dying))
                XtVaSetValues(widget, givenRelations[i].c_str(), (XtArgVal) nullptr, nullptr);
    }
    // A bulletin board also keeps the buttons it last showed as default and
    // cancel while the focus moved, and forgets them only when they are its
    // own children: when the focus leaves a dying widget it would redraw
    // one that is gone.
    if (widget && XmIsBulletinBoard(widget))
        for (Widget *kept : {&BB_DynamicDefaultButton(widget), &BB_DynamicCancelButton(widget)})
            if (isInside(*kept, dying))
                *kept = nullptr;
    for (unsigned i = 0; i < children.getSize(); i++)
        children[i]->dropReferencesInto(dying);
}

WidgetView *WidgetView::updateFrom()
{
    // A dialog shell takes one child only, and inside an event dispatch the
    // toolkit destroys the old child only when the dispatch ends: the new
    // one would be the second. The shell is made anew with its child, as a
    // dialog made by a convenience function is.
    if (parentView && parentView->widget && XmIsDialogShell(parentView->widget))
        return parentView->updateFrom();
    if (optimalRefresh && parentView &&
        (parentView->lwidget->isLinked() ||
         (parentView->lwidget->getClass() && parentView->lwidget->getClass()->getUpdatePolicy() <= 1)))
        return parentView->updateFrom();
    return this;
}

void WidgetView::update(unsigned long flags)
{
    if ((flags & CHANGE_CHILDREN) && !dropLostChildren()) {
        rebuild(updateFrom(), true);
    } else if (flags & (CHANGE_NAME | CHANGE_VALUE)) {
        WidgetView *from = updateFrom();
        // A direct child of the shell that moved or changed size: the shell
        // takes a new size only when it is made anew.
        if ((flags & CHANGE_GEOMETRY) && from->parentView && !from->parentView->parentView)
            from = from->parentView;
        rebuild(from, false);
    }
    if (flags & CHANGE_SELECT)
        showSelection();
    if ((flags & CHANGE_DIALOG) && isDialog() && widget) {
        if (showDialog(1))
            XtManageChild(widget);
        else
            XtUnmanageChild(widget);
    }
}

void WidgetView::rebuild(WidgetView *from, bool newChildViews)
{
    from->destroyWidget();
    if (newChildViews) {
        deleteChildViews();
        makeChildViews();
    }
    from->createWidget(1);
    if (!from->parentView) {
        // The interface adopts the new shell and puts it where it was.
        if (Linterface *ifc = from->lwidget->getInterface()) {
            if (auto *window = dynamic_cast<InterfaceView *>(ifc->getView()))
                window->newPopupShell(from->widget);
            ifc->show();
        }
    }
    WidgetView *top = from->root();
    top->setRelation();
    top->manageDialogs();
}

void WidgetView::setRelation()
{
    // Every name this subtree's references may look for is under the
    // parent view, named in one walk.
    setRelation(NamedViews(parentView ? parentView : this));
}

void WidgetView::setRelation(const NamedViews &views)
{
    givenRelations.clear();
    if (Lproperty *props = lwidget->getProperties()) {
        LresRelation::NamedWidgets named;
        if (parentView)
            named = [this, &views](const char *name) { return views.find(parentView, name); };
        props->setRelation(widget, named);
        if (widget)
            for (Lresource *r : props->withoutCallbacks())
                if (r->isRelation() && !r->isDefault())
                    givenRelations.emplace_back(r->getName());
    }
    for (unsigned i = 0; i < children.getSize(); i++)
        children[i]->setRelation(views);
}

void WidgetView::manageDialogs()
{
    if (widget && isDialog() && !XtIsManaged(widget) && showDialog(1))
        XtManageChild(widget);
    for (unsigned i = 0; i < children.getSize(); i++)
        children[i]->manageDialogs();
}

void WidgetView::raiseDialogs()
{
    if (widget && isDialog() && XmIsDialogShell(XtParent(widget)) && XtWindow(XtParent(widget)))
        XRaiseWindow(XtDisplay(widget), XtWindow(XtParent(widget)));
    for (unsigned i = 0; i < children.getSize(); i++)
        children[i]->raiseDialogs();
}

void WidgetView::dialogPopdown(Widget, XtPointer view, XtPointer)
{
    WidgetView *v = (WidgetView *)view;
    v->lwidget->setVDBoolean(v, "showDialog", 0);
    v->lwidget->changed(CHANGE_DIALOG);
}

// Shells have no help callback.
bool WidgetView::hasHelpCallback()
{
    return XtHasCallbacks(widget, XmNhelpCallback) != XtCallbackNoList;
}

// The section of the widget, else of its nearest parent that has one, else
// the top of the project's help: help on any widget reaches the project's
// help, also before a widget has a section of its own.
void WidgetView::helpCallback(Widget, XtPointer view, XtPointer)
{
    WidgetView *v = (WidgetView *)view;
    HelpNode *node = nullptr;
    for (Lwidget *w = v->lwidget; w && !node; w = w->getParent())
        node = w->getHelpNode();
    if (Lproject::current())
        Lproject::current()->getHelp(node ? (int)node->getId() : 0);
}

void WidgetView::SetTestMode(char on)
{
    testMode = on;
    const char *cls = Selectable::getCurrentClass();
    if (!cls || std::strcmp(cls, "Lwidget") != 0)
        return;
    RefArray<Selectable> selected = Selectable::getSelection();
    for (unsigned i = 0; i < selected.getSize(); i++)
        if (Selectable *s = selected[i])
            s->changed(CHANGE_SELECT);
}

void WidgetView::showSelection()
{
    RefArray<Selectable> selected = Selectable::getSelection();
    for (unsigned i = 0; i < selected.getSize(); i++)
        if (WidgetView *v = findWidget(dynamic_cast<Lwidget *>((Selectable *)selected[i])))
            v->refresh();
    if (!lwidget->isSelected())
        refresh();
}

void WidgetView::refresh()
{
    if (gc && widget && XtWindow(widget))
        clearWindow(XtWindow(widget));
}

void WidgetView::clearWindow(Window w)
{
    Window rootWindow, parentWindow, *kids = nullptr;
    unsigned int count = 0;
    if (XQueryTree(gcDisplay, w, &rootWindow, &parentWindow, &kids, &count)) {
        for (unsigned int i = 0; i < count; i++)
            clearWindow(kids[i]);
        if (kids)
            XFree(kids);
    }
    XClearArea(gcDisplay, w, 0, 0, 0, 0, True);
}

Rec WidgetView::getWindowRec()
{
    Rec r;
    if (!widget || !XtWindow(widget))
        return r;
    Window rootWindow;
    int x, y;
    unsigned int w, h, border, depth;
    if (XGetGeometry(XtDisplay(widget), XtWindow(widget), &rootWindow, &x, &y, &w, &h, &border, &depth)) {
        r.x = (short)x;
        r.y = (short)y;
        r.width = (unsigned short)w;
        r.height = (unsigned short)h;
    }
    return r;
}

void WidgetView::makeGC()
{
    if (gc || !widget || !XtWindow(widget))
        return;
    XGCValues values;
    values.foreground = 1;
    values.background = 0;
    values.line_width = 3;
    values.subwindow_mode = IncludeInferiors;
    values.graphics_exposures = True;
    gcDisplay = XtDisplay(widget);
    gc = XCreateGC(gcDisplay, XtWindow(widget),
                   GCForeground | GCBackground | GCLineWidth | GCSubwindowMode | GCGraphicsExposures, &values);
}

void WidgetView::drawSelected()
{
    if (!gc)
        return;
    Rec r = getWindowRec();
    int w = r.width, h = r.height;
    Window win = XtWindow(widget);
    XDrawRectangle(gcDisplay, win, gc, 0, 0, w - 1, h - 1);
    // The first of several selected widgets is the reference of alignments.
    RefArray<Selectable> selected = Selectable::getSelection();
    bool hollow = selected.getSize() >= 2 && selected[0] == (Selectable *)lwidget;
    const int corners[8][2] = {{0, 0},         {0, h - 6},         {w - 6, h - 6},     {w - 6, 0},
                               {w / 2 - 3, 0}, {0, h / 2 - 3},     {w - 6, h / 2 - 3}, {w / 2 - 3, h - 6}};
    for (const auto &c : corners) {
        if (hollow)
            XDrawRectangle(gcDisplay, win, gc, c[0], c[1], 6, 6);
        else
            XFillRectangle(gcDisplay, win, gc, c[0], c[1], 6, 6);
    }
}

void WidgetView::testLink()
{
    Lwidget *top = linkedTop();
    if (!top) {
        linkShown = 0;
        drawCross();
        return;
    }
    if (linkShown)
        return;
    // The interface came after the link: the link is built anew with its
    // content, which is laid out and given its widget references and
    // dialogs as at any rebuild.
    rebuild(this, true);
}

void WidgetView::drawCross()
{
    makeGC();
    if (!gc)
        return;
    Dimension w = 0, h = 0;
    XtVaGetValues(widget, XmNwidth, &w, XmNheight, &h, nullptr);
    Window win = XtWindow(widget);
    XDrawLine(gcDisplay, win, gc, 0, 0, w, h);
    XDrawLine(gcDisplay, win, gc, w, 0, 0, h);
}

void WidgetView::ExposeEvent(Widget, XtPointer view, XEvent *event, Boolean *)
{
    WidgetView *v = (WidgetView *)view;
    if (event->xexpose.count != 0 || !v->widget)
        return;
    if (!testMode && v->ownsModel() && v->lwidget->isSelected())
        v->drawSelected();
    if (v->lwidget->isLinked())
        v->testLink();
}

void WidgetView::takeSize()
{
    Lproperty *props = lwidget->getProperties();
    Lcreator *cls = lwidget->getClass();
    // A push button keeps the size it was given when its parent resizes it.
    if (!props || !cls || std::strcmp(cls->getName(), "XmPushButton") == 0)
        return;
    Dimension w = 0, h = 0;
    XtVaGetValues(widget, XmNwidth, &w, XmNheight, &h, nullptr);
    for (Lresource *r : props->group(Lproperty::CORE)) {
        long value = std::strcmp(r->getName(), XmNwidth) == 0 ? w : std::strcmp(r->getName(), XmNheight) == 0 ? h : -1;
        if (value < 0 || r->getValue() == value)
            continue;
        if (r->isDefault())
            r->setAsDefault(value);
        else
            r->setValue(value);
    }
}

void WidgetView::ConfigureEvent(Widget, XtPointer view, XEvent *event, Boolean *)
{
    WidgetView *v = (WidgetView *)view;
    if (!v->widget)
        return;
    switch (event->type) {
    case ConfigureNotify:
        if (!v->ownsModel())
            break;
        v->takeSize();
        if (!v->parentView) {
            Position x = 0, y = 0;
            XtVaGetValues(v->widget, XmNx, &x, XmNy, &y, nullptr);
            if (Linterface *ifc = v->lwidget->getInterface())
                ifc->moveTo(x, y, 1);
        }
        v->refresh();
        break;
    case MapNotify:
        XSaveContext(XtDisplay(v->widget), XtWindow(v->widget), getContext(), (XPointer)v);
        v->makeGC();
        break;
    case UnmapNotify:
        XDeleteContext(XtDisplay(v->widget), XtWindow(v->widget), getContext());
        break;
    default:
        break;
    }
}

char WidgetView::isDropValid(Lwidget *&target, Lwidget *dragged, unsigned char operation, short &x, short &y)
{
    Lwidget *first = target;
    Lwidget *taker = WidgetDrop::targetFor(target, dragged, operation == XmDROP_MOVE);
    if (!taker)
        return 0;
    target = taker;
    if (taker == first)
        return 1;
    WidgetView *from = findWidget(first), *to = findWidget(taker);
    if (from && to && from->widget && to->widget && XtWindow(from->widget) && XtWindow(to->widget)) {
        int tx, ty;
        Window child;
        Display *d = XtDisplay(from->widget);
        XTranslateCoordinates(d, XtWindow(from->widget), XtWindow(to->widget), x, y, &tx, &ty, &child);
        x = (short)tx;
        y = (short)ty;
    }
    return 1;
}
