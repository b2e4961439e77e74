/*
 * Implements the resource editor window on its generated base, with one editor per designed
 * widget, kept in a process-wide list, and at most one pinned editor that showEditor takes over
 * for the next widget. switchTo builds resource pages on first use, each a row-column of ResView
 * rows made in the widget's list order; the Extra page is the designed Box. When the widget or its
 * lists change, setNewLwidget and update make each built page follow the new lists, dropping a
 * page whose resources differ so that switchTo rebuilds it. apply checks every row, the pending
 * values taken together and the name before it writes anything.
 */
#include "editor/resources/LresEditor.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "editor/resources/BooleanResView.h"
#include "editor/resources/ColorResView.h"
#include "editor/resources/EnumResView.h"
#include "editor/resources/FontResView.h"
#include "editor/resources/MultiTextResView.h"
#include "framework/DropSiteFix.h"
#include "framework/MsgCat.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"

namespace {

// The help node of the window.
const unsigned HELP_NODE = 3;

// The actions of the page menu's buttons, by page.
const char *const pageActions[] = {"Core", "Specific", "Constraint", "Callbacks", "EXTRA"};

}  // namespace

// Each editor adds itself here in its constructor, and showEditor searches this list by widget.
RefArray<LresEditor> &LresEditor::allViews()
{
    // Lives as long as the process: editors dying at exit still leave it.
    static RefArray<LresEditor> *views = new RefArray<LresEditor>;
    return *views;
}

Ref<LresEditor> &LresEditor::autoLoad()
{
    // The pinned editor, or null when none is pinned; allocated once and never freed, like the
    // list of views, and changed only by autoLoadCallback.
    static Ref<LresEditor> *pinned = new Ref<LresEditor>;
    return *pinned;
}

LresEditor *LresEditor::getAutoLoad()
{
    return autoLoad();
}

LresEditor::LresEditor(Lwidget *w) : widget(w)
{
    changeModel(w);
    allViews().add(this);
    setQuickHelpLabel(QuickHelpLabel);
    addAction(Apply, "Apply");
    addAction(Close, "Close");
    addAction(Help, "Help");
    // The buttons are listed in PropertyWin order, so pageButtons[p] and pageActions[p] pair each
    // page's button with its action name.
    Widget pageButtons[] = {Core, Specific, Constraint, Callbacks, Extra};
    for (int p = CORE; p <= EXTRA; p++)
        addAction(pageButtons[p], pageActions[p]);
    // The Extra page is the designed Box, so its slot is never empty and buildPage never runs for
    // EXTRA.
    pages[EXTRA] = Box;
    dropSiteFix(Box, 0);
    // Fills the title and the Extra page, then builds and shows the Core page.
    update(CHANGE_NAME | CHANGE_TITLE);
    switchTo(CORE);
}

LresEditor::~LresEditor()
{
    // The generated layer's callback must not reach a dead editor: Xt
    // destroys the toggle late.
    XtRemoveAllCallbacks(AutoLoad, XmNvalueChangedCallback);
    // Only the four resource pages have rows; the Extra page has none.
    for (int p = CORE; p < EXTRA; p++)
        deleteRows(PropertyWin(p));
}

void LresEditor::deleteRows(PropertyWin page)
{
    // A deleted row leaves the array.
    while (rows[page].getSize())
        delete (ResView *)rows[page][0];
}

// Example: with no editor on w and editor A pinned, A is taken over to w and no window is made;
// with nothing pinned, a new editor is built on w.
LresEditor *LresEditor::showEditor(Lwidget *w)
{
    LresEditor *editor = nullptr;
    RefArray<LresEditor> &all = allViews();
    for (unsigned i = 0; i < all.getSize() && !editor; i++)
        if (all[i]->widget == w)
            editor = all[i];
    if (!editor && (editor = autoLoad()))
        editor->setNewLwidget(w);
    if (!editor)
        editor = new LresEditor(w);
    editor->openRaised();
    return editor;
}

void LresEditor::update(unsigned long flags)
{
    if (flags & (CHANGE_NAME | CHANGE_TITLE)) {
        setTitle();
        fillExtra();
    }
    if (flags & CHANGE_CONSTRAINTS) {
        // The callbacks hold the parent's constraint callbacks too.
        followList(CONSTRAINT);
        followList(CALLBACKS);
        // followList may have dropped the shown page; switchTo rebuilds it from the new list and
        // shows it again.
        switchTo(currentPage);
    }
}

void LresEditor::setTitle()
{
    // Without a message catalog the title stays empty.
    char title[512] = "";
    const char *classWord = widget->getClass() ? widget->getClass()->getName() : "";
    if (msgCat)
        msgCat->getMsg(title, "RES_EDIT_TITLE", widget->getName(), classWord);
    XtVaSetValues(shell, XmNtitle, title, XmNiconName, title, nullptr);
}

void LresEditor::fillExtra()
{
    XmTextSetString(ExtraNameText, (char *)widget->getName());
    Lcreator *cls = widget->getClass();
    // Sensitive only when the widget has a class and that class's manage policy is nonzero.
    XtSetSensitive(ExtraManageToggle, cls && cls->getManagePolicy() != 0);
    // False as the notify argument sets the state without calling the toggle's valueChanged
    // callbacks.
    XmToggleButtonSetState(ExtraManageToggle, widget->toManage(), False);
}

void LresEditor::act(const char *name)
{
    if (std::strcmp(name, "Apply") == 0) {
        apply();
    } else if (std::strcmp(name, "Close") == 0) {
        // Nothing after this may touch the editor's members, as the object no longer exists.
        delete this;
    } else if (std::strcmp(name, "Help") == 0) {
        getHelp(HELP_NODE);
    } else {
        // Page actions use the strings in pageActions, so the Extra page answers to "EXTRA"; an
        // unknown name does nothing.
        for (int p = CORE; p <= EXTRA; p++)
            if (std::strcmp(name, pageActions[p]) == 0)
                switchTo(PropertyWin(p));
    }
}

void LresEditor::autoLoadCallback(Widget, XtPointer)
{
    // Trace: A pinned and B clicked gives A unset, B pinned and set; A clicked again while pinned
    // gives A unset and nothing pinned.
    LresEditor *pinned = autoLoad();
    if (pinned)
        XmToggleButtonSetState(pinned->AutoLoad, False, False);
    autoLoad() = pinned == this ? nullptr : this;
    XmToggleButtonSetState(AutoLoad, pinned != this, False);
}

RefArray<Lresource> &LresEditor::listOf(PropertyWin page)
{
    Lproperty *props = widget->getProperties();
    switch (page) {
    case SPECIFIC:
        return props->getSpecific();
    case CONSTRAINT:
        return props->getConstraint();
    case CALLBACKS:
        return props->getCallbacks();
    // EXTRA also lands here, but it never reaches buildPage because its page always exists.
    default:
        return props->getCore();
    }
}

void LresEditor::switchTo(PropertyWin page)
{
    // On a real change every built page is unmanaged, so only the page shown below stays managed
    // in the scrolled window.
    if (page != currentPage)
        for (Widget built : pages)
            if (built) {
                XtUnmanageChild(built);
                dropSiteFix(built, 0);
            }
    currentPage = page;
    if (!pages[page])
        buildPage(page);
    Widget pageButtons[] = {Core, Specific, Constraint, Callbacks, Extra};
    // Setting menuHistory keeps the option menu showing the current page's button, even when the
    // switch comes from the constructor or update and not from the menu.
    XtVaSetValues(Menu, XmNmenuHistory, pageButtons[page], nullptr);
    XtVaSetValues(ScrolledWindow, XmNworkWindow, pages[page], nullptr);
    XtManageChild(pages[page]);
    dropSiteFix(pages[page], 1);
}

void LresEditor::buildPage(PropertyWin page)
{
    // The Core page packs its rows in columns and the other pages pack them tightly; the box stays
    // unmanaged until switchTo manages it.
    Widget box = XtVaCreateWidget("Box", xmRowColumnWidgetClass, ScrolledWindow, XmNorientation, XmVERTICAL,
                                  XmNpacking, page == CORE ? XmPACK_COLUMN : XmPACK_TIGHT, nullptr);
    pages[page] = box;
    RefArray<Lresource> &list = listOf(page);
    // Rows are added in list order, so rows[page][i] shows list[i]; followList relies on this.
    for (unsigned i = 0; i < list.getSize(); i++)
        rows[page].add(createResView(list[i], box));
}

void LresEditor::dropPage(PropertyWin page)
{
    deleteRows(page);
    if (Widget box = pages[page]) {
        pages[page] = nullptr;
        XtDestroyWidget(box);
    }
}

void LresEditor::followList(PropertyWin page)
{
    // An unbuilt page has nothing to follow; it is built from the current list when it is shown.
    if (!pages[page])
        return;
    RefArray<Lresource> &list = listOf(page);
    RefArray<ResView> &shown = rows[page];
    // Example: rows for width and height against a list of width, height and x differ in size, so
    // the page is dropped; the same two names and class names keep the rows.
    bool same = shown.getSize() == list.getSize();
    for (unsigned i = 0; same && i < list.getSize(); i++) {
        Lresource *old = shown[i]->getResource();
        same = std::strcmp(old->getName(), list[i]->getName()) == 0 &&
               std::strcmp(old->getClassName(), list[i]->getClassName()) == 0;
    }
    if (!same) {
        dropPage(page);
        return;
    }
    // When the layout matches, only rows whose resource object changed are given the new one, and
    // their widgets stay.
    for (unsigned i = 0; i < list.getSize(); i++)
        if (shown[i]->getResource() != list[i])
            shown[i]->setNewLresource(list[i]);
}

void LresEditor::setNewLwidget(Lwidget *w)
{
    widget = w;
    changeModel(w);
    update(CHANGE_NAME);
    // Each resource page follows w's lists, and then the current page is shown again, being
    // rebuilt if followList dropped it.
    for (int p = CORE; p < EXTRA; p++)
        followList(PropertyWin(p));
    switchTo(currentPage);
}

ResView *LresEditor::createResView(Lresource *r, Widget parent)
{
    const char *kind = r->getClassName();
    // The row is chosen by the resource's class name; any other class name gets a multi-line text
    // row.
    if (std::strcmp(kind, "LresFontList") == 0)
        return new FontResView(r, parent, this);
    if (std::strcmp(kind, "LresPixel") == 0)
        return new ColorResView(r, parent, this);
    if (std::strcmp(kind, "LresBoolean") == 0)
        return new BooleanResView(r, parent, this);
    if (std::strcmp(kind, "LresEnum") == 0)
        return new EnumResView(r, parent, this);
    return new MultiTextResView(r, parent, this);
}

char LresEditor::apply()
{
    bool refused = false;
    // Every refusal is printed to stdout, but only the first goes to the quick-help line.
    auto refuse = [&](const char *what, const std::string &why) {
        std::string line = std::string(what) + ": " + why;
        std::string text = message("RES_EDIT_REFUSED", line.c_str());
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
        if (!refused)
            showLine(text.c_str());
        refused = true;
    };
    // Collects each changed row's new value by resource; a row that is not set maps to no value at
    // all.
    Lproperty::Pending pending;
    for (int p = CORE; p < EXTRA; p++)
        for (unsigned i = 0; i < rows[p].getSize(); i++) {
            ResView *row = rows[p][i];
            std::string why;
            if (row->refused(why))
                refuse(row->getResource()->getName(), why);
            else if (row->isChanged())
                pending[row->getResource()] =
                    row->isSet() ? std::optional<std::string>(row->stringValue()) : std::nullopt;
        }
    // What the toolkit cannot take together, as loading leaves it out.
    Lproperty *props = widget->getProperties();
    std::string together;
    // The combined check runs only when every row passed its own check.
    if (!refused && props)
        if (Lresource *r = props->refusedTogether(pending, together))
            refuse(r->getName(), together);
    // A refused name stays in its field to be corrected.
    char *typed = XmTextGetString(ExtraNameText);
    std::string name = typed ? typed : "", why;
    XtFree(typed);
    // The name is checked even after other refusals, so every problem gets printed.
    if (widget->refusesName(name.c_str(), why))
        refuse("name", why);
    // Nothing has been written at this point, so the rows keep their edits.
    if (refused)
        return 0;
    for (int p = CORE; p < EXTRA; p++) {
        // Loops over a copy of each row array, taken before any of its rows applies.
        RefArray<ResView> shown = rows[p];
        for (unsigned i = 0; i < shown.getSize(); i++)
            shown[i]->apply();
    }
    if (props)
        props->countsFollowLists();
    // Read first: a new name refills the Extra page from the widget.
    char manage = XmToggleButtonGetState(ExtraManageToggle);
    widget->setName(name.c_str());
    widget->setManage(manage);
    // Notifies the widget's views once, after every value, the name and the manage flag are set.
    widget->changed(CHANGE_VALUE);
    return 1;
}

std::string LresEditor::message(const char *key, const char *argument)
{
    // The text stays empty without a message catalog and is copied into the returned string.
    char text[1024] = "";
    if (msgCat)
        msgCat->getMsg(text, key, argument);
    return text;
}

void LresEditor::showLine(const char *text)
{
    // The label keeps its own copy of the XmString, so the string is freed at once.
    XmString s = XmStringCreateLocalized((char *)text);
    XtVaSetValues(QuickHelpLabel, XmNlabelString, s, nullptr);
    XmStringFree(s);
}
