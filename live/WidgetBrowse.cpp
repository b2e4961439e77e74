/*
 * Builds and runs the browser windows, each a popup shell whose form holds a widget tree view
 * above a full-width Close button. Each browser is added to a registry at construction, and
 * showBrowser searches it so that a widget that already has a browser reuses it instead of getting
 * a second one. The Close button reaches act("BrowseClose") through addAction, and act closes and
 * deletes the browser. The destructor first strips the button's activate callbacks, so Xt's later
 * destruction of the button cannot call into the deleted browser. update retitles the shell from
 * the message catalog on CHANGE_NAME.
 */
#include "live/WidgetBrowse.h"

#include <cstring>

#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>

#include "framework/MsgCat.h"
#include "framework/TreeView.h"
#include "live/WidgetTreeView.h"
#include "model/Lcreator.h"
#include "model/Lwidget.h"

// Default size 200 x 300 and the button's label, as resource lines keyed by the shell name.
const char *const WidgetBrowse::builtInResources =
    "*WidgetBrowse.width:\t200\n"
    "*WidgetBrowse.height:\t300\n"
    "*WidgetBrowse*Button.labelString:\tClose\n";

RefArray<WidgetBrowse> &WidgetBrowse::allViews()
{
    // Lives as long as the process: browsers dying at exit still leave it.
    static RefArray<WidgetBrowse> *views = new RefArray<WidgetBrowse>;
    return *views;
}

WidgetBrowse::WidgetBrowse(Lwidget *w) : KivView(w), lwidget(w)
{
    // Registered before the window is built, so showBrowser finds this browser for w on later
    // calls.
    allViews().add(this);
    shell = XtVaCreatePopupShell("WidgetBrowse", topLevelShellWidgetClass, parent, nullptr);
    Widget form = XtVaCreateManagedWidget("Form", xmFormWidgetClass, shell, nullptr);
    // Fixed to the bottom, left and right of the form; the tree is attached above it.
    button = XtVaCreateManagedWidget("Button", xmPushButtonWidgetClass, form, XmNbottomAttachment, XmATTACH_FORM,
                                     XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    addAction(button, "BrowseClose");
    TreeView *tree = new WidgetTreeView(w, form, nullptr);
    treeView = tree;
    // The tree's bottom attaches to the button, so the tree takes all the space the button leaves.
    XtVaSetValues(tree->getTop(), XmNleftAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM,
                  XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, button,
                  nullptr);
    XtManageChild(tree->getTop());
    // Sets the first title.
    update(CHANGE_NAME);
}

WidgetBrowse::~WidgetBrowse()
{
    // Xt destroys the button late: it must not call this browser's action.
    if (button)
        XtRemoveAllCallbacks(button, XmNactivateCallback);
    close();
    treeView.Delete();
}

void WidgetBrowse::update(unsigned long flags)
{
    // Flags other than CHANGE_NAME are ignored, and without a shell there is nothing to title.
    if (!(flags & CHANGE_NAME) || !shell)
        return;
    char title[512] = "";
    // A widget with no class is titled with an empty class name.
    const char *className = lwidget->getClass() ? lwidget->getClass()->getName() : "";
    if (msgCat)
        msgCat->getMsg(title, "WIDGET_BROWSE_TITLE", lwidget->getName(), className);
    XtVaSetValues(shell, XmNtitle, title, XmNiconName, title, nullptr);
}

void WidgetBrowse::act(const char *name)
{
    if (std::strcmp(name, "BrowseClose") != 0)
        return;
    close();
    // Deletion comes last: nothing of the browser is touched after it.
    delete this;
}

WidgetBrowse *WidgetBrowse::showBrowser(Lwidget *w)
{
    WidgetBrowse *browser = nullptr;
    RefArray<WidgetBrowse> &all = allViews();
    // Linear search that stops at the first browser of w.
    for (unsigned i = 0; i < all.getSize() && !browser; i++)
        if (all[i]->lwidget == w)
            browser = all[i];
    if (!browser)
        browser = new WidgetBrowse(w);
    browser->openRaised();
    return browser;
}
