/*
 * Runs the menu editor window. A registry of open editors keeps at most one editor per widget. The
 * constructor lays the list of children into the generated form and makes insensitive the add
 * buttons whose classes the widget refuses. The base's button callbacks then reorder or add
 * children of the model widget, and each change is announced with CHANGE_CHILDREN. Moves need
 * exactly one selected child, found by selectedChildIndex; closeMe deletes the editor, and the
 * destructor first strips the buttons' activate callbacks.
 */
#include "editor/menus/MenuEdit.h"

#include <cstring>

#include <Xm/Form.h>

#include "framework/MsgCat.h"
#include "framework/core/ChangeFlags.h"
#include "framework/core/Selectable.h"
#include "live/WidgetIconView.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

// The classes whose children are menu entries.
const char *const menuClasses[] = {"XmRowColumn", "XmCreatePulldownMenu", "XmCreatePopupMenu", "XmCreateRadioBox",
                                   "XmCreateMenuBar"};

}  // namespace

RefArray<MenuEdit> &MenuEdit::allViews()
{
    // Lives as long as the process: editors dying at exit still leave it.
    static RefArray<MenuEdit> *views = new RefArray<MenuEdit>;
    return *views;
}

MenuEdit::MenuEdit(Lwidget &w) : lwidget(&w)
{
    // Registered first, so that showEditor finds this editor for w from here on.
    allViews().add(this);
    changeModel(&w);
    IconView *view = new WidgetIconView(&w, form, nullptr);
    iconView = view;
    view->setOneRow(1);
    XtManageChild(view->getTop());
    // Attached on all four sides, so the list grows with the window. It leaves 40 pixels at the
    // top for the heading label, 125 on the right for the arrows and add buttons (100 wide, 10
    // from the edge), and 60 at the bottom for the separator and the close button.
    XtVaSetValues(view->getTop(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 40, XmNleftAttachment,
                  XmATTACH_FORM, XmNleftOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 125,
                  XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 60, nullptr);
    // Decided once: the widget keeps its class while the editor lives.
    const struct {
        const char *classWord;
        Widget button;
    } adds[] = {{"XmPushButton", addPushButtonLazy},
                {"XmToggleButton", addToggleButtonButton},
                {"XmLabel", addLabelButton},
                {"XmSeparator", addSeparatorButton},
                {"XmCascadeButton", addSubMenuButton}};
    Lcreator *cls = w.getClass();
    // Without a class, every add button goes insensitive. With a class, only the buttons whose
    // class the widget does not accept as a child go insensitive.
    for (const auto &add : adds)
        if (!cls || !cls->asChildOk(Lcreator::getClass(add.classWord)))
            XtSetSensitive(add.button, False);
    // Sets the window title at once, in the same way a later rename of the widget would.
    update(CHANGE_NAME);
}

MenuEdit::~MenuEdit()
{
    // Xt destroys the buttons late: none may call this editor again.
    for (Widget button : {ArrowUp, ArrowDown, addLabelButton, addPushButtonLazy, addToggleButtonButton,
                          addSeparatorButton, addSubMenuButton, schliessenButton})
        XtRemoveAllCallbacks(button, XmNactivateCallback);
    iconView.Delete();
}

int MenuEdit::isOfValidClass(Lwidget *w)
{
    // A null widget, or a widget without a class, answers 0.
    Lcreator *cls = w ? w->getClass() : nullptr;
    if (!cls)
        return 0;
    // Matched by exact class name against the five menu classes; any other name answers 0.
    for (const char *name : menuClasses)
        if (std::strcmp(cls->getName(), name) == 0)
            return 1;
    return 0;
}

MenuEdit *MenuEdit::showEditor(Lwidget *w)
{
    MenuEdit *editor = nullptr;
    RefArray<MenuEdit> &all = allViews();
    // Searches the registry and stops at the first editor of w.
    for (unsigned i = 0; i < all.getSize() && !editor; i++)
        if (all[i]->lwidget == w)
            editor = all[i];
    // The new editor registers itself in its constructor, so the next call for w finds it instead
    // of making another.
    if (!editor)
        editor = new MenuEdit(*w);
    editor->openRaised();
    return editor;
}

void MenuEdit::update(unsigned long flags)
{
    // Other flags, or an editor that has no shell, leave the title as it is.
    if (!(flags & CHANGE_NAME) || !shell)
        return;
    // Without a message catalogue, the title is set empty.
    char title[512] = "";
    const char *className = lwidget->getClass() ? lwidget->getClass()->getName() : "";
    // The catalogue's title takes the widget's name and its class name; a widget without a class
    // passes an empty class name.
    if (msgCat)
        msgCat->getMsg(title, "MENU_EDIT_TITLE", lwidget->getName(), className);
    XtVaSetValues(shell, XmNtitle, title, XmNiconName, title, nullptr);
}

int MenuEdit::selectedChildIndex()
{
    // A child can be named only when the selection's current class equals the edited widget's
    // class name and exactly one object is selected. That object is then found by identity among
    // the children.
    RefArray<Selectable> selection = Selectable::getSelection();
    if (std::strcmp(Selectable::getCurrentClass(), lwidget->getClassName()) == 0 && selection.getSize() == 1)
        for (unsigned i = 0; i < lwidget->getSize(); i++)
            if ((*lwidget)[i] == selection[0])
                return int(i);
    // Reached for an empty selection, for several selected objects, for another class, or for a
    // selected object that is not a child of this widget.
    char title[256] = "", text[256] = "";
    if (msgCat) {
        msgCat->getMsg(title, "ERROR_MENUEDIT_TITLE");
        msgCat->getMsg(text, "ERROR_MENUEDIT_MSG");
    }
    // The box runs its own loop, in which this editor may die: the caller
    // stops at once.
    MsgBox(title, text, MsgBoxOk);
    return -1;
}

void MenuEdit::move(int step)
{
    int index = selectedChildIndex();
    if (index < 0)
        return;
    int size = int(lwidget->getSize());
    // A step past either end does nothing, for example moving index 0 up or the last child down.
    if (index + step < 0 || index + step >= size)
        return;
    Lwidget *child = (*lwidget)[unsigned(index)];
    // In front of the child before it, or of the one two places after it.
    Lwidget *before = step < 0 ? (*lwidget)[unsigned(index - 1)]
                      : index + 2 < size ? (*lwidget)[unsigned(index + 2)] : nullptr;
    // The neighbour is taken as a pointer before the removal, because the removal shifts the
    // indices of every child after it.
    lwidget->remove(child);
    lwidget->insert(child, before);
    // Announced once, after both the removal and the insertion, so views see only the new order.
    lwidget->changed(CHANGE_CHILDREN);
}

void MenuEdit::moveUp(Widget, XtPointer)
{
    move(-1);
}

void MenuEdit::moveDown(Widget, XtPointer)
{
    move(1);
}

Lwidget *MenuEdit::addChild(const char *classWord, const char *base)
{
    Lcreator *cls = Lcreator::getClass(classWord);
    // An unknown class word adds nothing and answers null.
    if (!cls)
        return nullptr;
    Lwhere where;
    where.parent = lwidget;
    return new Lwidget(cls, base, where);
}

void MenuEdit::addOne(const char *classWord, const char *base)
{
    // Nothing is announced when the catalogue lacks the class.
    if (addChild(classWord, base))
        lwidget->changed(CHANGE_CHILDREN);
}

void MenuEdit::addLabel(Widget, XtPointer)
{
    addOne("XmLabel", "label");
}

void MenuEdit::addPushbutton(Widget, XtPointer)
{
    addOne("XmPushButton", "pushButton");
}

void MenuEdit::addToggleButton(Widget, XtPointer)
{
    addOne("XmToggleButton", "toggleButton");
}

void MenuEdit::addSeparator(Widget, XtPointer)
{
    addOne("XmSeparator", "separator");
}

void MenuEdit::addSubMenu(Widget, XtPointer)
{
    // Both classes first: a cascade without its menu would open nothing.
    if (!Lcreator::getClass("XmCascadeButton") || !Lcreator::getClass("XmCreatePulldownMenu"))
        return;
    Lwidget *cascade = addChild("XmCascadeButton", "cascadeButton");
    Lwidget *menu = addChild("XmCreatePulldownMenu", "pulldownMenu");
    // The cascade's subMenuId resource names the new pulldown, which ties the two together in the
    // model. A cascade without properties is left unlinked.
    if (cascade && menu && cascade->getProperties())
        cascade->getProperties()->setResource("subMenuId", menu->getName(), nullptr);
    // Both adds succeed here, because both classes were checked above.
    lwidget->changed(CHANGE_CHILDREN);
}

void MenuEdit::closeMe(Widget, XtPointer)
{
    // Nothing of this editor may be used after this line; closeMe_CB in the base returns straight
    // after calling it.
    delete this;
}
