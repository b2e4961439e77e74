/*
 * Builds the widget popup menu and carries out its entries. createMenuEntries chooses entries by
 * the view's name, the selection size, the clipboard state and whether a live view exists, and
 * actOnce and act dispatch on the entry's name. The editor windows are reached through a global
 * pointer that falls back to a default instance whose methods do nothing. Align reads the
 * reference's position and size into a Box once, computes each selected widget's new value with
 * alignedValue and writes all of them before announcing any change. Delete asks first only when
 * the widget has children, and reads the widget again after the modal box.
 */
#include "live/WidgetController.h"

#include <cstring>

#include "framework/KivView.h"
#include "framework/MenuEntry.h"
#include "framework/MsgCat.h"
#include "framework/SensitiveContainer.h"
#include "framework/SensitiveRec.h"
#include "live/WidgetBrowse.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"
#include "model/WidgetClipboard.h"

namespace {

// The Align entries in menu order, with the resource each sets.
const struct {
    const char *entry;
    const char *resource;
} alignments[] = {
    {"AlignLeft", "x"},    {"AlignRight", "x"},   {"AlignTop", "y"},       {"AlignBottom", "y"},
    {"AlignHCenter", "x"}, {"AlignVCenter", "y"}, {"AlignWidth", "width"}, {"AlignHeight", "height"},
};

// Used while no editors are installed; its virtual methods open nothing and offer no widget to the
// menu editor.
WidgetController::Editors defaultEditors;
// Not owned; null selects defaultEditors.
WidgetController::Editors *installedEditors = nullptr;

// A null view never matches.
bool isViewNamed(View *view, const char *name)
{
    return view && std::strcmp(view->getName(), name) == 0;
}

// A widget without properties gives an all-zero box.
WidgetController::Box boxOf(Lwidget *w)
{
    WidgetController::Box box;
    if (Lproperty *props = w->getProperties()) {
        box.x = props->getResource("x");
        box.y = props->getResource("y");
        box.width = props->getResource("width");
        box.height = props->getResource("height");
    }
    return box;
}

}  // namespace

void WidgetController::Editors::install(Editors *editors)
{
    installedEditors = editors;
}

WidgetController::Editors &WidgetController::Editors::get()
{
    return installedEditors ? *installedEditors : defaultEditors;
}

WidgetController::WidgetController(Lwidget *w, View *view) : Controller(w, view) {}

Controller *WidgetController::create(Lwidget *w, WidgetView *view)
{
    return new WidgetController(w, view);
}

Lwidget *WidgetController::getLwidget()
{
    // Null when the model is not an Lwidget, including once it is gone.
    return dynamic_cast<Lwidget *>(getModel());
}

MenuEntry *WidgetController::addEntry(MenuType type, const char *name, char once, MenuEntry *parentEntry)
{
    MenuEntry *e = new MenuEntry(this, type, name, once, parentEntry);
    entries.add(e);
    return e;
}

void WidgetController::createMenuEntries()
{
    Lwidget *w = getLwidget();
    if (!w)
        return;
    addEntry(MENU_PUSH, "Edit", 0);
    addEntry(MENU_PUSH, "Browse", 0);
    // Renaming edits the item in place, so the entry appears only on tree nodes and icons.
    if (isViewNamed(getView(), "TreeNodeView") || isViewNamed(getView(), "IconView"))
        addEntry(MENU_PUSH, "Rename", 1);
    if (Editors::get().isMenuEditable(w))
        addEntry(MENU_PUSH, "MenuEdit", 0);
    if (isViewNamed(getView(), "WidgetView")) {
        // Alignment needs a reference and at least one other widget.
        MenuEntry *cascade = addEntry(MENU_CASCADE, "Align", 1);
        for (const auto &a : alignments)
            addEntry(MENU_PUSH, a.entry, 1, cascade)->setSensitive(getSelection().getSize() > 1);
    }
    addEntry(MENU_SEPARATOR, "Sep", 0);
    addEntry(MENU_PUSH, "Cut", 1);
    addEntry(MENU_PUSH, "Copy", 1);
    // Paste is greyed when the clipboard holds nothing w can take.
    addEntry(MENU_PUSH, "Paste", 0)->setSensitive(WidgetClipboard::canPaste(w));
    if (WidgetView *live = WidgetView::findWidget(w)) {
        addEntry(MENU_SEPARATOR, "Sep", 0);
        // The Visibility toggle appears only for classes whose manage policy is 1, and only when a
        // live view exists; shown is set to 1 before getVDBoolean is called.
        if (w->getClass() && w->getClass()->getManagePolicy() == 1) {
            char shown = 1;
            w->getVDBoolean(live, "showDialog", shown);
            addEntry(MENU_TOGGLE, "Visibility", 0)->setToggleButtonValue(shown);
        }
        addEntry(MENU_PUSH, "Refresh", 0);
    }
    addEntry(MENU_SEPARATOR, "Sep", 0);
    addEntry(MENU_PUSH, "Delete", 0);
}

void WidgetController::actOnce(MenuEntry *e)
{
    if (e->match("Rename")) {
        rename();
    } else if (alignResource(e->getName())) {
        align(e->getName());
    } else if (e->match("Cut") || e->match("Copy")) {
        RefArray<Lwidget> widgets;
        selectedWidgets(widgets);
        // The same copy call serves both entries; the flag is true for Cut.
        WidgetClipboard::copy(widgets, e->match("Cut"));
    }
}

void WidgetController::act(MenuEntry *e)
{
    Lwidget *w = getLwidget();
    if (!w)
        return;
    if (e->match("Edit")) {
        Editors::get().showResourceEditor(w);
    } else if (e->match("Browse")) {
        KivView::setWaitCursor(1);
        WidgetBrowse::showBrowser(w);
        KivView::setWaitCursor(0);
    } else if (e->match("MenuEdit")) {
        Editors::get().showMenuEditor(w);
    } else if (e->match("Paste")) {
        WidgetClipboard::paste(w);
    } else if (e->match("Visibility")) {
        setVisibility(e->getToggleButtonValue());
    } else if (e->match("Refresh")) {
        // Refresh sends CHANGE_VALUE to the widget.
        w->changed(CHANGE_VALUE);
    } else if (e->match("Delete")) {
        askDelete();
    }
}

void WidgetController::defaultAction()
{
    if (Lwidget *w = getLwidget())
        Editors::get().showResourceEditor(w);
}

void WidgetController::selectedWidgets(RefArray<Lwidget> &out)
{
    RefArray<Controller> &all = getSelection();
    // Selected controllers whose model is not an Lwidget are skipped.
    for (unsigned i = 0; i < all.getSize(); i++)
        if (Lwidget *w = dynamic_cast<Lwidget *>(all[i]->getModel()))
            out.add(w);
}

void WidgetController::rename()
{
    SensitiveRec *item = dynamic_cast<SensitiveRec *>(getView());
    // Editing goes through the item's container at the item's own position; an item without a
    // container is not renamed.
    if (item && item->getContainer())
        item->getContainer()->edit(item, item->getX(), item->getY(), 1);
}

const char *WidgetController::alignResource(const char *entry)
{
    for (const auto &a : alignments)
        if (entry && std::strcmp(entry, a.entry) == 0)
            return a.resource;
    return nullptr;
}

long WidgetController::alignedValue(const char *entry, const Box &r, const Box &w)
{
    // Example: r.x = 10, r.width = 100, w.width = 40 give AlignRight 10 + 100 - 40 = 70 and
    // AlignHCenter 10 - (40 - 100) / 2 = 40; with w.width = 39 the halving of -61 truncates to
    // -30, which again gives 40.
    const int rx = (short)r.x, ry = (short)r.y;
    const int rw = (unsigned short)r.width, rh = (unsigned short)r.height;
    const int ww = (unsigned short)w.width, wh = (unsigned short)w.height;
    const struct {
        const char *entry;
        int value;
    } values[] = {
        {"AlignLeft", (short)rx},
        {"AlignRight", (short)(rx + rw - ww)},
        {"AlignTop", (short)ry},
        {"AlignBottom", (short)(ry + rh - wh)},
        {"AlignHCenter", (short)(rx - (ww - rw) / 2)},
        {"AlignVCenter", (short)(ry - (wh - rh) / 2)},
        {"AlignWidth", (unsigned short)rw},
        {"AlignHeight", (unsigned short)rh},
    };
    for (const auto &v : values)
        if (entry && std::strcmp(entry, v.entry) == 0)
            return v.value;
    // An entry that is not an Align entry yields 0.
    return 0;
}

void WidgetController::align(const char *entry)
{
    Lwidget *reference = getLwidget();
    if (!reference)
        return;
    // The reference box is read once, before any write, so a reference that is itself selected
    // does not shift the values given to the others.
    const Box r = boxOf(reference);
    RefArray<Lwidget> widgets;
    selectedWidgets(widgets);
    for (unsigned i = 0; i < widgets.getSize(); i++)
        if (Lproperty *props = widgets[i]->getProperties())
            props->setResource(alignResource(entry), alignedValue(entry, r, boxOf(widgets[i])));
    // A change may delete other widgets, whose references then read nil: this is why each is
    // checked before its change is sent.
    for (unsigned i = 0; i < widgets.getSize(); i++)
        if (Lwidget *w = widgets[i])
            w->changed(CHANGE_VALUE);
}

void WidgetController::setVisibility(char on)
{
    Lwidget *w = getLwidget();
    // Without a live view nothing is stored and no change is sent.
    if (WidgetView *live = WidgetView::findWidget(w)) {
        w->setVDBoolean(live, "showDialog", on);
        w->changed(CHANGE_DIALOG);
    }
}

void WidgetController::askDelete()
{
    Lwidget *w = getLwidget();
    // A widget without children is deleted without asking.
    if (w->getSize() > 0) {
        char title[256] = "", text[1024] = "";
        if (msgCat) {
            msgCat->getMsg(title, "QUERY_WIDGET_DELETE_TITLE");
            msgCat->getMsg(text, "QUERY_WIDGET_DELETE_MSG", w->getName());
        }
        // The box runs its own loop: the widget may be gone after it.
        if (!KivView::MsgBox(title, text, KivView::MsgBoxYesNo) || !(w = getLwidget()))
            return;
    }
    delete w;
}
