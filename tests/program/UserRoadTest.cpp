// The whole program as a user drives it, with clicks and keys only: a new
// project built from the class palette, edited in the resource editor, its
// choosers and text editor, the menu editor, the templates and the help
// windows, saved, started again, generated, built and run in the console.
// The program's objects are made here as main makes them, under its resource
// text, so that the input can be aimed at their widgets; quitting deletes
// them and starting again makes them anew on the saved project.
#include "tests/editor/BuildConsoleFixture.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/SelectioB.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/XmP.h>  // pixel geometry

#include "program/BuiltinResources.h"
#include "editor/resources/ColorSelect.h"
#include "editor/resources/FontSelect.h"
#include "editor/help/HelpTreeView.h"
#include "editor/resources/LresEditor.h"
#include "editor/menus/MenuEdit.h"
#include "editor/palettes/PaletteView.h"
#include "editor/resources/ResView.h"
#include "editor/help/RyvHelp.h"
#include "editor/resources/TextEdit.h"
#include "editor/main/WidgetEditors.h"
#include "editor/palettes/WidgetPalette.h"
#include "framework/IconView.h"
#include "help/HelpNode.h"
#include "help/HelpNodeLink.h"
#include "live/WidgetDragDrop.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/OnlyOpen.h"
#include "tests/support/RenderFont.h"
#include "tests/support/ScopedEnv.h"

namespace {

class UserRoadTest : public BuildConsoleFixture, public ::testing::WithParamInterface<const char *> {
protected:
    UserRoadTest() : BuildConsoleFixture(builtinResources()) {}

    void SetUp() override
    {
        // As main installs them.
        WidgetController::Editors::install(&editors);
        BuildConsoleFixture::SetUp();
    }
    void TearDown() override
    {
        BuildConsoleFixture::TearDown();
        WidgetController::Editors::install(nullptr);
    }

    static std::vector<AsideAct> clickAt(std::pair<int, int> at, unsigned number = 1)
    {
        return {motionTo(at), buttonAct(number, true), buttonAct(number, false)};
    }

    static Widget live(Lwidget *w)
    {
        WidgetView *v = w ? WidgetView::findWidget(w) : nullptr;
        return v ? v->getWidget() : nullptr;
    }
    static bool shown(Widget w) { return w && XtIsRealized(w) && mapped(w); }
    static bool mapped(Widget w)
    {
        XWindowAttributes a;
        return XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) && a.map_state == IsViewable;
    }

    // The class palette, opened from its tool button.
    WidgetPalette *classPalette()
    {
        if (!window->getWidgetPalette() || !shown(window->getWidgetPalette()->getPrimitiveView()->getWidget())) {
            EXPECT_TRUE(click("WidgetPaletteIcon", [&] {
                return window->getWidgetPalette() && shown(window->getWidgetPalette()->getPrimitiveView()->getWidget());
            }));
        }
        // Beside the main window and wide enough for every icon, as a user
        // puts it.
        Widget shell = window->getWidgetPalette()->getPopupShell();
        XtVaSetValues(shell, XmNx, 400, XmNy, 0, XmNwidth, 860, nullptr);
        runUntil([&] { return false; }, 300);
        return window->getWidgetPalette();
    }
    // The icon of class name in the class palette, on the root.
    std::pair<int, int> classIcon(const char *name)
    {
        WidgetPalette *palette = classPalette();
        for (IconView *view : {palette->getShellView(), palette->getManagerView(), palette->getPrimitiveView(),
                               palette->getDialogView()}) {
            RefArray<SensitiveRec> &items = view->getItems();
            for (unsigned i = 0; i < items.getSize(); i++)
                if (std::string(static_cast<Lcreator *>(items[i]->getModel())->getName()) == name)
                    return rootPoint(view->getWidget(), items[i]->getX() + items[i]->getWidth() / 2,
                                  items[i]->getY() + items[i]->getHeight() / 2);
        }
        ADD_FAILURE() << "no icon of " << name;
        return {0, 0};
    }
    // A class from the palette placed by a click at (x, y) of parent's live
    // widget; the new widget.
    Lwidget *place(const char *cls, Lwidget *parent, int x, int y)
    {
        unsigned before = parent->getSize();
        std::vector<AsideAct> acts = clickAt(classIcon(cls));
        for (const AsideAct &a : clickAt(rootPoint(live(parent), x, y)))
            acts.push_back(a);
        if (!playAside(acts, [&] { return parent->getSize() == before + 1; }))
            return nullptr;
        Lwidget *made = (*parent)[before];
        EXPECT_TRUE(runUntil([&] { return shown(live(made)); })) << cls;
        return made;
    }

    static Widget part(KivView *window, const char *name)
    {
        Widget w = window ? XtNameToWidget(window->getPopupShell(), (std::string("*") + name).c_str()) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }
    // A click on the part of window, done once effect holds.
    bool clickPart(KivView *window, const char *name, std::function<bool()> effect = nullptr)
    {
        Widget w = part(window, name);
        return w && playGesture(clickSteps(w, std::move(effect)));
    }
    // With QUORVEL_PICTURES naming a folder, a picture of the window of
    // shell goes there as name.png (scripts/pictures makes the README's
    // pictures so); otherwise nothing happens.
    void picture(Widget shell, const char *name) { picture(XtWindow(shell), name); }
    void picture(Window window, const char *name)
    {
        const char *folder = std::getenv("QUORVEL_PICTURES");
        if (!folder)
            return;
        runUntil([] { return false; }, 300);  // drawn to the end
        // The part of the screen the window covers, as a user sees it.
        XWindowAttributes a;
        Window child;
        int x = 0, y = 0;
        ASSERT_TRUE(XGetWindowAttributes(display, window, &a));
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        std::string output, crop = std::to_string(a.width) + "x" + std::to_string(a.height) + "+" +
                                   std::to_string(x) + "+" + std::to_string(y);
        EXPECT_EQ(0, runIn(folder, "import -window root -crop " + crop + " +repage " + name + ".png", output))
            << output;
    }
    // Moves window's shell to (x, y) of the screen, as a user drags it, and
    // waits until it is there.
    bool moveWindow(KivView *window, int x, int y)
    {
        Widget shell = window->getPopupShell();
        XtVaSetValues(shell, XmNx, x, XmNy, y, nullptr);
        return runUntil([&] { return XtIsRealized(shell) && rootPoint(shell, 0, 0) == std::make_pair(x, y); });
    }
    // The window of class T that the row's dialog button opens, by a click.
    template <class T>
    bool openFromRow(ResView *row, const char *button)
    {
        return playGesture(clickSteps(XtNameToWidget(row->getRowForm(), button), [] {
            T *window = onlyOpen<T>();
            return window && shown(window->getPopupShell());
        }));
    }
    // A click on a button that ends its window: after the release only the
    // effect is waited for, since the window is gone.
    bool clickClosing(Widget w, std::function<bool()> effect)
    {
        Display *d = XtDisplay(w);
        return playGesture({pointerStep(w, XtWidth(w) / 2, XtHeight(w) / 2, 0),
                            {[d] { pointerButton(d, 1, true); }, [=] { return stateIs(w, Button1Mask); }},
                            {[d] { pointerButton(d, 1, false); }, std::move(effect)}});
    }
    // A click into a text field near its left end.
    static std::vector<Step> fieldClick(Widget field)
    {
        int height = XtHeight(field);
        Display *d = XtDisplay(field);
        return {pointerStep(field, 8, height / 2, 0),
                {[d] { pointerButton(d, 1, true); }, [=] { return inputIs(field, 8, height / 2, Button1Mask); }},
                {[d] { pointerButton(d, 1, false); }, [=] { return inputIs(field, 8, height / 2, 0); }}};
    }
    // A click into a text field, then the keys of text; Return after it when
    // enter is set.
    bool typeInto(Widget field, const char *text, bool enter, std::function<bool()> effect = nullptr)
    {
        std::vector<Step> steps = fieldClick(field);
        std::vector<Step> typed = typeSteps(field, text, enter ? nullptr : effect);
        steps.insert(steps.end(), typed.begin(), typed.end());
        if (enter) {
            std::vector<Step> ret = keySteps(field, {XK_Return}, effect);
            steps.insert(steps.end(), ret.begin(), ret.end());
        }
        return playGesture(steps);
    }
    // Empties a one-line field from the keyboard: to its end, then back over
    // every character.
    bool clearField(Widget field)
    {
        char *t = XmTextGetString(field);
        std::vector<KeySym> keys(std::strlen(t), XK_Right);
        keys.insert(keys.end(), std::strlen(t), XK_BackSpace);
        XtFree(t);
        std::vector<Step> steps = fieldClick(field);
        std::vector<Step> erase = keySteps(field, keys, [field] {
            char *now = XmTextGetString(field);
            bool empty = !*now;
            XtFree(now);
            return empty;
        });
        steps.insert(steps.end(), erase.begin(), erase.end());
        return playGesture(steps);
    }
    // The entry of an option menu chosen as a user does with the keyboard:
    // a click posts the menu, the arrow keys go from the shown entry to
    // it, Return takes it; done once effect holds.
    bool chooseOption(Widget optionMenu, Widget entry, std::function<bool()> effect)
    {
        Widget menu = nullptr, current = nullptr;
        XtVaGetValues(optionMenu, XmNsubMenuId, &menu, XmNmenuHistory, &current, nullptr);
        WidgetList kids = nullptr;
        Cardinal n = 0;
        XtVaGetValues(menu, XmNchildren, &kids, XmNnumChildren, &n, nullptr);
        int from = -1, to = -1, at = 0;
        for (Cardinal i = 0; i < n; i++)
            if (XtIsManaged(kids[i])) {
                if (kids[i] == current)
                    from = at;
                if (kids[i] == entry)
                    to = at;
                at++;
            }
        if (from < 0 || to < 0)
            return false;
        std::vector<KeySym> keys(std::abs(to - from), to > from ? XK_Down : XK_Up);
        keys.push_back(XK_Return);
        return playGesture(joined({clickSteps(XmOptionButtonGadget(optionMenu), [=] { return shown(menu); }),
                                   keySteps(entry, keys, std::move(effect))}));
    }
    // The page of the resource editor chosen from its option menu.
    bool showPage(LresEditor *editor, const char *entry, LresEditor::PropertyWin page)
    {
        return chooseOption(part(editor, "Menu"), part(editor, entry), [=] { return editor->getCurrentPage() == page; });
    }
    // The editor's row of resource on page, shown.
    ResView *row(LresEditor *editor, const char *entry, LresEditor::PropertyWin page, const char *resource)
    {
        if (editor->getCurrentPage() != page) {
            EXPECT_TRUE(showPage(editor, entry, page)) << entry;
        }
        RefArray<ResView> &rows = editor->getRows(page);
        for (unsigned i = 0; i < rows.getSize(); i++)
            if (std::string(rows[i]->getResource()->getName()) == resource) {
                Widget form = rows[i]->getRowForm();
                // Scrolled into sight, as a user scrolls to it.
                XmScrollVisible(part(editor, "ScrolledWindow"), form, 0, 0);
                processPending();
                return rows[i];
            }
        ADD_FAILURE() << "no row " << resource;
        return nullptr;
    }
    // The row's text field.
    static Widget field(ResView *r)
    {
        WidgetList kids = nullptr;
        Cardinal n = 0;
        XtVaGetValues(r->getRowForm(), XmNchildren, &kids, XmNnumChildren, &n, nullptr);
        for (Cardinal i = 0; i < n; i++)
            if (XmIsText(kids[i]))
                return kids[i];
        return nullptr;
    }
    static std::string textOf(Widget text)
    {
        char *t = XmTextGetString(text);
        std::string s = t;
        XtFree(t);
        return s;
    }
    static std::string labelOf(Widget w)
    {
        XmString s = nullptr;
        XtVaGetValues(w, XmNlabelString, &s, nullptr);
        std::string r = text(s);
        XmStringFree(s);
        return r;
    }
    static Pixel backgroundOf(Widget w)
    {
        Pixel p = 0;
        XtVaGetValues(w, XmNbackground, &p, nullptr);
        return p;
    }

    // The managed widget named name below w, pop-ups included, on the
    // screen; null when there is none.
    static Widget shownBelow(Widget w, const char *name)
    {
        if (std::string(XtName(w)) == name && XtIsManaged(w) && shown(XtIsWidget(w) ? w : XtParent(w)))
            return w;
        if (XtIsComposite(w))
            for (Cardinal i = 0; i < ((CompositeWidget)w)->composite.num_children; i++)
                if (Widget found = shownBelow(((CompositeWidget)w)->composite.children[i], name))
                    return found;
        if (XtIsWidget(w))
            for (Cardinal i = 0; i < w->core.num_popups; i++)
                if (Widget found = shownBelow(w->core.popup_list[i], name))
                    return found;
        return nullptr;
    }
    // The entry of the popup menu that the third button raises at (x, y) of
    // in: pressed there, dragged to the entry (found below root), let go
    // on it; done once effect holds.
    bool popupEntry(Widget in, int x, int y, Widget root, const char *entry, std::function<bool()> effect)
    {
        Display *d = XtDisplay(in);
        Widget target = nullptr;
        return playGesture({pointerStep(in, x, y, 0),
                            {[d] { pointerButton(d, 3, true); },
                             [&] { return (target = shownBelow(root, entry)) != nullptr; }},
                            {[&] { pointerTo(d, target, XtWidth(target) / 2, XtHeight(target) / 2); }, nullptr},
                            {[d] { pointerButton(d, 3, false); }, std::move(effect)}});
    }
    // The icon of model in an icon view: its middle in the view's window.
    static std::pair<int, int> iconMiddle(SensitiveContainer *view, void *model)
    {
        RefArray<SensitiveRec> &items = view->getItems();
        for (unsigned i = 0; i < items.getSize(); i++)
            if ((void *)items[i]->getModel() == model)
                return {items[i]->getX() + items[i]->getWidth() / 2, items[i]->getY() + items[i]->getHeight() / 2};
        ADD_FAILURE() << "no icon";
        return {0, 0};
    }
    static MenuEdit *menuEditorOf(Lwidget *menu)
    {
        RefArray<KivView> views = KivView::getOpenViews();
        for (unsigned i = 0; i < views.getSize(); i++)
            if (MenuEdit *e = dynamic_cast<MenuEdit *>((KivView *)views[i]))
                if (e->getLwidget() == menu)
                    return e;
        return nullptr;
    }
    // A click on the icon of model in view, where the icon is when the click
    // starts; done once effect holds.
    static std::vector<Step> iconClick(SensitiveContainer *view, void *model, std::function<bool()> effect)
    {
        Widget w = view->getWidget();
        Display *d = XtDisplay(w);
        auto at = std::make_shared<std::pair<int, int>>();
        return {{[=] {
                     *at = iconMiddle(view, model);
                     pointerTo(d, w, at->first, at->second);
                 },
                 [=] { return inputIs(w, at->first, at->second, 0); }},
                {[d] { pointerButton(d, 1, true); }, [=] { return inputIs(w, at->first, at->second, Button1Mask); }},
                {[d] { pointerButton(d, 1, false); }, std::move(effect)}};
    }
    // "<parent> <name> <class>" of each widget below top as the program
    // must build it, its class as the toolkit names it. A sub-menu shares
    // the menu shell of the menu it sits in, so it shows under that menu's
    // parent (shown: the name top shows under).
    static std::vector<std::string> designedLines(Lwidget *top, const std::string &shown = "")
    {
        auto isPulldown = [](Lwidget *w) { return std::strcmp(w->getClass()->getName(), "XmCreatePulldownMenu") == 0; };
        std::vector<std::string> lines;
        for (unsigned i = 0; i < top->getSize(); i++) {
            Lwidget *w = (*top)[i];
            std::string parent = isPulldown(w) && isPulldown(top) ? shown : top->getName();
            lines.push_back(parent + " " + w->getName() + " " + w->getClass()->getWidgetClass()->core_class.class_name);
            for (const std::string &below : designedLines(w, parent))
                lines.push_back(below);
        }
        return lines;
    }
    // A press on the editor's add button, done once the menu has one more
    // child.
    bool add(MenuEdit *editor, const char *button, Lwidget *menu, unsigned children)
    {
        return clickPart(editor, button, [=] { return menu->getSize() == children; });
    }
    static Lwidget *childNamed(Lwidget *w, const std::string &name)
    {
        for (unsigned i = 0; i < w->getSize(); i++)
            if ((*w)[i]->getName() == name)
                return (*w)[i];
        return nullptr;
    }
    // The menu editor of menu, from the popup of its icon in the list of an
    // open editor, or of its live widget.
    MenuEdit *menuEditor(Lwidget *menu, MenuEdit *from = nullptr)
    {
        auto opened = [=] {
            RefArray<KivView> views = KivView::getOpenViews();
            for (unsigned i = 0; i < views.getSize(); i++)
                if (MenuEdit *e = dynamic_cast<MenuEdit *>((KivView *)views[i]))
                    if (e->getLwidget() == menu && shown(part(e, "addSubMenuButton")))
                        return e;
            return (MenuEdit *)nullptr;
        };
        bool ok;
        if (from) {
            auto at = iconMiddle(from->getIconView(), menu);
            Widget list = from->getIconView()->getWidget();
            ok = popupEntry(list, at.first, at.second, from->getPopupShell(), "MenuEdit", [&] { return opened(); });
        } else {
            Widget bar = live(menu);
            ok = popupEntry(bar, 5, 5, live(menu->getInterface()->getShell()), "MenuEdit", [&] { return opened(); });
        }
        return ok ? opened() : nullptr;
    }

    WidgetEditors editors;
};

TEST_P(UserRoadTest, EveryWindowOnTheWayFromANewProjectToTheBuiltProgram)
{
    // A form from the class palette, dragged out on the empty screen: a new
    // interface holds it.
    ASSERT_TRUE(moveWindow(window, 0, 0));
    ASSERT_EQ(project()->getInterfaces()->getSize(), 0u);
    std::vector<AsideAct> acts = clickAt(classIcon("XmForm"));
    for (const AsideAct &a :
         {motionTo({700, 500}), buttonAct(1, true), motionTo({850, 600}), motionTo({1000, 750}), buttonAct(1, false)})
        acts.push_back(a);
    ASSERT_TRUE(playAside(acts, [&] { return project()->getInterfaces()->getSize() == 1; }));
    Linterface *ifc = (*project()->getInterfaces())[0];
    Lwidget *form = (*ifc->getShell())[0];
    ASSERT_TRUE(form);
    EXPECT_STREQ(form->getClass()->getName(), "XmForm");
    ASSERT_TRUE(runUntil([&] { return shown(live(form)); }));

    Lwidget *push = place("XmPushButton", form, 20, 20);
    Lwidget *label = place("XmLabel", form, 20, 80);
    Lwidget *bar = place("XmCreateMenuBar", form, 20, 150);
    ASSERT_TRUE(push && label && bar);
    picture(classPalette()->getPopupShell(), "class-palette");

    // The label's resource editor, from a double click on it.
    Widget liveLabel = live(label);
    acts = {motionTo(rootPoint(liveLabel, 5, 5)), buttonAct(1, true), buttonAct(1, false), buttonAct(1, true),
            buttonAct(1, false)};
    ASSERT_TRUE(playAside(acts, [&] { return onlyOpen<LresEditor>() != nullptr; }, 40));
    LresEditor *editor = onlyOpen<LresEditor>();
    ASSERT_EQ(editor->getLwidget(), label);
    ASSERT_TRUE(moveWindow(editor, 0, 420));
    ASSERT_TRUE(runUntil([&] { return shown(part(editor, "Apply")); }));

    // Its text typed into the row, applied.
    ResView *textRow = row(editor, "Specific", LresEditor::SPECIFIC, "labelString");
    ASSERT_TRUE(textRow);
    ASSERT_TRUE(clearField(field(textRow)));
    ASSERT_TRUE(typeInto(field(textRow), "Hello road", false));
    ASSERT_TRUE(clickPart(editor, "Apply", [&] { return labelOf(live(label)) == "Hello road"; }))
        << labelOf(live(label));

    // A second line through the text editor.
    ASSERT_TRUE(openFromRow<TextEdit>(textRow, "T"));
    TextEdit *textEdit = onlyOpen<TextEdit>();
    Widget longText = part(textEdit, "text");
    ASSERT_EQ(textOf(longText), "Hello road");
    {
        std::vector<Step> steps = clickSteps(longText);
        for (auto part : {keySteps(longText, {XK_End, XK_Return}), typeSteps(longText, "second line", [&] {
                              return textOf(longText) == "Hello road\nsecond line";
                          })})
            steps.insert(steps.end(), part.begin(), part.end());
        ASSERT_TRUE(playGesture(steps)) << textOf(longText);
    }
    picture(textEdit->getPopupShell(), "text-editor");
    ASSERT_TRUE(playGesture(clickSteps(part(textEdit, "fileMenuButton"),
                                       [&] { return shown(part(textEdit, "fileCloseAndSave")); }
                                       )));
    ASSERT_TRUE(clickClosing(part(textEdit, "fileCloseAndSave"), [&] { return onlyOpen<TextEdit>() == nullptr; }));

    // A colour typed into the colour chooser.
    ResView *colourRow = row(editor, "Core", LresEditor::CORE, "background");
    ASSERT_TRUE(colourRow);
    ASSERT_TRUE(openFromRow<ColorSelect>(colourRow, "C"));
    ColorSelect *colours = onlyOpen<ColorSelect>();
    ASSERT_TRUE(moveWindow(colours, 420, 420));
    Widget colourText = part(colours, "colorText");
    ASSERT_TRUE(clearField(colourText));
    ASSERT_TRUE(typeInto(colourText, "navy", true));
    picture(colours->getPopupShell(), "colour-chooser");
    ASSERT_TRUE(clickClosing(part(colours, "okButton"), [&] { return onlyOpen<ColorSelect>() == nullptr; }));
    EXPECT_EQ(textOf(field(colourRow)), "navy");

    // A font from the font chooser: the pattern narrows the list, the first
    // entry is taken.
    ResView *fontRow = row(editor, "Specific", LresEditor::SPECIFIC, "fontList");
    ASSERT_TRUE(fontRow);
    ASSERT_TRUE(openFromRow<FontSelect>(fontRow, "F"));
    FontSelect *fonts = onlyOpen<FontSelect>();
    ASSERT_TRUE(moveWindow(fonts, 420, 420));
    Widget pattern = part(fonts, "fontSelection");
    ASSERT_TRUE(clearField(pattern));
    ASSERT_TRUE(typeInto(pattern, "-misc-fixed-bold-r-normal--13-*", true,
                         [&] { return !fonts->getMatching().empty(); }));
    picture(fonts->getPopupShell(), "font-chooser");
    const std::string font = fonts->getMatching()[0];
    {
        Widget list = part(fonts, "fontList");
        Position x = 0, y = 0;
        Dimension w = 0, h = 0;
        ASSERT_TRUE(XmListPosToBounds(list, 1, &x, &y, &w, &h));
        ASSERT_TRUE(playGesture({pointerStep(list, x + 5, y + h / 2, 0),
                                 {[d = display] { pointerButton(d, 1, true); }, nullptr},
                                 {[d = display] { pointerButton(d, 1, false); },
                                  [&] { return XmListPosSelected(list, 1); }}}));
    }
    ASSERT_TRUE(clickClosing(part(fonts, "okButton"), [&] { return onlyOpen<FontSelect>() == nullptr; }));
    EXPECT_EQ(textOf(field(fontRow)), font);

    ASSERT_TRUE(clickPart(editor, "Apply", [&] {
        Widget w = live(label);
        return w && backgroundOf(w) == 0x000080 && renderFontName(w) == font &&
               labelOf(w) == "Hello road\nsecond line";
    })) << labelOf(live(label)) << " " << renderFontName(live(label));
    picture(editor->getPopupShell(), "resource-editor");
    picture(live(ifc->getShell()), "interface");

    // The builder's help from the editor's Help button, at the editor's
    // section; a click on its first link goes there.
    ASSERT_TRUE(clickPart(editor, "Help", [&] {
        RyvHelp *help = RyvHelp::builtinWindow();
        return help && help->getCurrent() && shown(part(help, "text"));
    }));
    RyvHelp *help = RyvHelp::builtinWindow();
    ASSERT_TRUE(moveWindow(help, 560, 0));
    ASSERT_STREQ(help->getCurrent()->getTitle(), "Widget Resource Editor");
    ASSERT_GT(help->getCurrent()->getLinks()->getSize(), 0u);
    {
        HelpNodeLink *link = (*help->getCurrent()->getLinks())[0];
        HelpNode *target = link->getHelpNode();
        Widget text = part(help, "text");
        Position x = 0, y = 0;
        ASSERT_TRUE(XmTextPosToXY(text, link->getBegin() + 2, &x, &y));
        Display *d = display;
        ASSERT_TRUE(playGesture({pointerStep(text, x, y - 3, 0),
                                 {[d] { pointerButton(d, 1, true); }, [&] { return help->getCurrent() == target; }},
                                 {[d] { pointerButton(d, 1, false); }, nullptr}}));
    }
    picture(help->getPopupShell(), "help");
    ASSERT_TRUE(clickClosing(part(editor, "Close"), [&] { return onlyOpen<LresEditor>() == nullptr; }));

    // A pulldown with two entries and a sub-menu, built in the menu editor.
    MenuEdit *barEditor = menuEditor(bar);
    ASSERT_TRUE(barEditor);
    ASSERT_TRUE(moveWindow(barEditor, 0, 420));
    ASSERT_TRUE(add(barEditor, "addSubMenuButton", bar, 2));
    Lwidget *pulldown = childNamed(bar, "pulldownMenu");
    ASSERT_TRUE(pulldown);
    MenuEdit *pulldownEditor = menuEditor(pulldown, barEditor);
    ASSERT_TRUE(pulldownEditor);
    ASSERT_TRUE(moveWindow(pulldownEditor, 420, 420));
    ASSERT_TRUE(add(pulldownEditor, "addPushButtonLazy", pulldown, 1));
    ASSERT_TRUE(add(pulldownEditor, "addPushButtonLazy", pulldown, 2));
    ASSERT_TRUE(add(pulldownEditor, "addSubMenuButton", pulldown, 4));
    picture(pulldownEditor->getPopupShell(), "menu-editor");
    ASSERT_TRUE(clickClosing(part(pulldownEditor, "schliessenButton"), [&] { return !menuEditorOf(pulldown); }));
    ASSERT_TRUE(clickClosing(part(barEditor, "schliessenButton"), [&] { return !menuEditorOf(bar); }));
    std::string entries;
    for (unsigned i = 0; i < pulldown->getSize(); i++)
        entries += std::string((*pulldown)[i]->getClass()->getName()) + " ";
    EXPECT_EQ(entries, "XmPushButton XmPushButton XmCascadeButton XmCreatePulldownMenu ");

    // The form kept as a template: dragged with the middle button into the
    // templates window.
    ASSERT_TRUE(click("PaletteIcon", [&] { return onlyOpen<PaletteView>() && shown(onlyOpen<PaletteView>()->getIconView()->getWidget()); }));
    PaletteView *templates = onlyOpen<PaletteView>();
    ASSERT_TRUE(moveWindow(templates, 420, 0));
    Lpalette *palette = project()->getPalette();
    {
        Widget from = live(form);
        Widget area = templates->getIconView()->getWidget();
        Display *d = display;
        ASSERT_TRUE(playGesture({
            pointerStep(from, 250, 230, 0),
            {[=] { pointerButton(d, 2, true); }, [] { return WidgetDragDrop::getDragSource() != nullptr; }},
            pointerStep(from, 256, 234, Button2Mask),
            pointerStep(from, 262, 238, Button2Mask),
            pointerStep(area, 60, 60, Button2Mask),
            pointerStep(area, 64, 62, Button2Mask),
            {[=] { pointerButton(d, 2, false); },
             [=] { return !WidgetDragDrop::getDragSource() && palette->getSize() == 1; }},
        }));
    }
    ASSERT_STREQ((*palette)[0]->getClass()->getName(), "XmForm");
    EXPECT_EQ((*palette)[0]->getSize(), 3u);
    // Placed again: a click on the template, one into the form.
    {
        auto at = iconMiddle(templates->getIconView(), (*palette)[0]);
        std::vector<AsideAct> place = clickAt(rootPoint(templates->getIconView()->getWidget(), at.first, at.second));
        for (const AsideAct &a : clickAt(rootPoint(live(form), 150, 20)))
            place.push_back(a);
        ASSERT_TRUE(playAside(place, [&] { return form->getSize() == 4; }));
    }
    Lwidget *copy = (*form)[3];
    EXPECT_STREQ(copy->getClass()->getName(), "XmForm");
    EXPECT_EQ(copy->getSize(), 3u);
    ASSERT_TRUE(runUntil([&] { return shown(live(copy)); }));
    picture(templates->getPopupShell(), "templates");

    // A section of the project's own help, written, saved and exported: in
    // test mode F1 over the interface opens the project's help.
    ASSERT_TRUE(click("TestModeToggle", [&] { return isSet("TestModeToggle"); }));
    ASSERT_TRUE(playGesture(joined({{pointerStep(live(form), 250, 230, 0)}, keySteps(live(form), {XK_F1}, [&] {
                                        return project()->getHelpWindow() &&
                                               shown(part(project()->getHelpWindow(), "text"));
                                    })})));
    RyvHelp *projectHelp = dynamic_cast<RyvHelp *>(project()->getHelpWindow());
    ASSERT_TRUE(projectHelp && projectHelp->isEditable());
    ASSERT_TRUE(moveWindow(projectHelp, 560, 0));
    ASSERT_TRUE(click("TestModeToggle", [&] { return !isSet("TestModeToggle"); }));
    HelpNode *top = project()->getHelpRoot();
    {
        auto at = iconMiddle(projectHelp->getTreeView(), top);
        ASSERT_TRUE(popupEntry(projectHelp->getTreeView()->getWidget(), at.first, at.second,
                               projectHelp->getPopupShell(), "Subsection", [&] { return top->getSize() == 1; }));
    }
    HelpNode *section = (*top)[0];
    ASSERT_TRUE(playGesture(
        iconClick(projectHelp->getTreeView(), section, [&] { return projectHelp->getCurrent() == section; })));
    Widget helpText = part(projectHelp, "text");
    ASSERT_TRUE(playGesture(joined({clickSteps(helpText), typeSteps(helpText, "How the road goes.", [&] {
                                        return textOf(helpText) == "How the road goes.";
                                    })})));
    picture(projectHelp->getPopupShell(), "project-help");
    ASSERT_TRUE(playGesture(joined({clickSteps(part(projectHelp, "File"), [&] { return shown(part(projectHelp, "Save")); }),
                                    clickSteps(part(projectHelp, "Save"), [&] {
                                        return readText(work.file("kiv.hlp")).find("How the road goes.") !=
                                               std::string::npos;
                                    })})));
    ASSERT_TRUE(playGesture(joined({clickSteps(part(projectHelp, "File"),
                                               [&] { return shown(part(projectHelp, "exportLatex")); }),
                                    clickSteps(part(projectHelp, "exportLatex"),
                                               [&] { return shown(part(projectHelp, "exportDialog")); })})));
    Widget exportOk = XmSelectionBoxGetChild(part(projectHelp, "exportDialog"), XmDIALOG_OK_BUTTON);
    // The export goes to "documentation" with the suffix of its format.
    auto exportedFile = [&] {
        std::istringstream names(work.entries());
        for (std::string name; names >> name;)
            if (name.rfind("documentation.", 0) == 0)
                return work.file(name.c_str());
        return std::string();
    };
    ASSERT_TRUE(playGesture(clickSteps(exportOk, [&] { return !exportedFile().empty(); })));
    std::string exported = exportedFile();
    EXPECT_NE(readText(exported).find("How the road goes."), std::string::npos) << exported;

    // The project named and its language chosen in the settings dialog,
    // then saved.
    const std::string language = GetParam();
    ASSERT_TRUE(fromMenu("Project", "ProjectSettings", "ProjectSettingsDialog"));
    if (project()->getLang() != application->getLang(language.c_str())) {
        Widget entry = child(("PSLangMenu." + language).c_str());
        ASSERT_TRUE(entry);
        ASSERT_TRUE(chooseOption(child("PSLangOptionMenu"), entry, [&] {
            Widget chosen = nullptr;
            XtVaGetValues(child("PSLangOptionMenu"), XmNmenuHistory, &chosen, nullptr);
            return chosen == entry;
        }));
    }
    ASSERT_TRUE(clearField(child("PSNameText")));
    ASSERT_TRUE(typeInto(child("PSNameText"), "road", false));
    picture(XtParent(child("ProjectSettingsDialog")), "project-settings");
    ASSERT_TRUE(click("PSOk", [&] { return !shown(child("ProjectSettingsDialog")); }));
    ASSERT_STREQ(project()->getFilename(), "road.prj");
    ASSERT_EQ(project()->getLang(), application->getLang(language.c_str()));
    ASSERT_TRUE(fromMenu("File", "FileSave", "saveProjectDialog"));
    EXPECT_EQ(boxText("saveProjectDialog"), work.file("road.prj"));
    ASSERT_TRUE(playGesture(clickSteps(XmFileSelectionBoxGetChild(child("saveProjectDialog"), XmDIALOG_OK_BUTTON),
                                       [&] { return outputHas("Project successfully saved."); })));
    EXPECT_FALSE(project()->getChangedFlag());

    // Quit and started again on the project: everything is kept.
    const std::string labelName = label->getName(), barName = bar->getName(), pulldownName = pulldown->getName();
    delete window;
    window = nullptr;
    stop();
    window = new MainWindow(start(work.file("road.prj").c_str()));
    window->open();
    processPending();
    ASSERT_EQ(project()->getInterfaces()->getSize(), 1u);
    EXPECT_EQ(project()->getLang(), application->getLang(language.c_str()));
    ifc = (*project()->getInterfaces())[0];
    label = ifc->getShell()->findNamedWidget(labelName.c_str());
    bar = ifc->getShell()->findNamedWidget(barName.c_str());
    ASSERT_TRUE(label && bar);
    pulldown = childNamed(bar, pulldownName);
    ASSERT_TRUE(pulldown);
    EXPECT_EQ(pulldown->getSize(), 4u);
    ASSERT_EQ(project()->getPalette()->getSize(), 1u);
    ASSERT_EQ(project()->getHelpRoot()->getSize(), 1u);
    EXPECT_STREQ((*project()->getHelpRoot())[0]->getText(), "How the road goes.");
    // A double click on its icon shows the interface again, as it was.
    ASSERT_TRUE(playGesture(joined({iconClick(window->getInterfaceIconView(), ifc, nullptr),
                                    iconClick(window->getInterfaceIconView(), ifc, [&] {
                                        Widget w = live(label);
                                        return w && shown(w) && labelOf(w) == "Hello road\nsecond line" &&
                                               renderFontName(w) == font && backgroundOf(w) == 0x000080;
                                    })})));

    // Generated with the main program and the Imakefile, built in the
    // console with xmkmf, make depend and make.
    ASSERT_TRUE(fromMenu("Project", "ProjectGenerate", "ProjectGenerateDialog"));
    for (const char *toggle : {"MainGenerateToggle", "ImakefileGenerateToggle"})
        if (!isSet(toggle)) {
            ASSERT_TRUE(click(toggle, [&] { return isSet(toggle); }));
        }
    picture(XtParent(child("ProjectGenerateDialog")), "code-generation");
    ASSERT_TRUE(click("PGOk", [&] { return shown(child("overwriteDialog")); }));
    ASSERT_TRUE(click("owOk", [&] { return !shown(child("overwriteDialog")); }));
    ASSERT_TRUE(outputHas("Imakefile' was successfully written.\n"));
    const char *toggles[] = {"xmkmfToggleButton", "makeDependToggleButton", "makeToggleButton"};
    for (size_t i = 0; i < 3; i++) {
        ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
        EXPECT_EQ(selectedStep(), toggles[i]);
        ASSERT_TRUE(click("execOkButton", [&] { return !shown(child("executeDialog")); }));
        ASSERT_TRUE(runUntil([&] { return count("--- exit[") == i + 1; }, 180000)) << output();
        ASSERT_EQ(count("--- exit[0]"), i + 1) << output();
    }
    picture(window->getPopupShell(), "main-window");

    // Run with a probe that writes down the program's live widgets.
    std::string probe = work.file("probe.so"), built;
    ASSERT_EQ(0, runIn(work.path(),
                       "gcc -shared -fPIC -Wall -Wextra -Werror -I" QUORVEL_SOURCE_DIR "/tests/fixtures/codegen -o " +
                           probe + " " QUORVEL_SOURCE_DIR "/tests/fixtures/road/probe.c " QUORVEL_SOURCE_DIR
                           "/tests/fixtures/codegen/walk.c -lXm -lXt -lX11 -ldl",
                       built))
        << built;
    std::string seen = work.file("seen.txt");
    {
        ScopedEnv preload("LD_PRELOAD", probe.c_str());
        ScopedEnv out("QUORVEL_PROBE", seen.c_str());
        ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
        EXPECT_EQ(selectedStep(), "execToggleButton");
        picture(XtParent(child("executeDialog")), "execute");
        ASSERT_TRUE(click("execOkButton", [&] { return !shown(child("executeDialog")); }));
        EXPECT_TRUE(outputHas("--- Starting: ./road \n"));
    }
    ASSERT_TRUE(runUntil([&] { return readText(seen).find("look ") != std::string::npos; }, 30000)) << output();
    picture(::viewableWindow(display, ifc->getName()), "program");
    ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
    ASSERT_TRUE(click("StopIcon", [&] { return !running(); }));

    // The program holds the designed widgets, the label's looks and the
    // menus' entries.
    std::string tree = readText(seen);
    for (const std::string &line : designedLines(ifc->getShell()))
        EXPECT_NE(tree.find(line + "\n"), std::string::npos) << line << "\n" << tree;
    EXPECT_NE(tree.find("look " + labelName + " Hello road|second line|" + font + "|#000080\n"), std::string::npos)
        << tree;
}

INSTANTIATE_TEST_SUITE_P(Languages, UserRoadTest, ::testing::Values("c", "c++"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param) == "c" ? "c" : "cxx";
                         });

}  // namespace
