// The help window: the builder's help behind every help request, the
// navigation, find, links, saving and exporting of a document, and a
// project's help from the menu and from a live widget.
#include "tests/editor/MainWindowFixture.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <X11/ShellP.h>
#include <X11/Xutil.h>
#include <Xm/FileSB.h>
#include <Xm/RowColumn.h>
#include <Xm/SelectioB.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "editor/help/BuiltinHelp.h"
#include "editor/help/HelpNodeController.h"
#include "editor/help/HelpTreeView.h"
#include "editor/help/RyvHelp.h"
#include "framework/ResourceFile.h"
#include "help/HelpNode.h"
#include "model/Linterface.h"
#include "tests/help/HelpTree.h"
#include "tests/support/Boxes.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempDir.h"

namespace {

// The main window with the help window's resource lines and the builder's
// help document.
class HelpWindowTest : public MainWindowTest {
protected:
    HelpWindowTest() : MainWindowTest(resources()) {}

    // With the dynamic drag protocol of the program's resources: the other
    // one would grab the server while a drag runs.
    static const char *resources()
    {
        static const std::string text = std::string(editorResources()) + "\n" + RyvHelp_base::resourceLines +
                                        "\n" + builtinHelp +
                                        "*dragReceiverProtocolStyle: DRAG_PREFER_DYNAMIC\n"
                                        "*dragInitiatorProtocolStyle: DRAG_PREFER_DYNAMIC\n";
        return text.c_str();
    }

    void TearDown() override
    {
        delete help;
        delete root;
        MainWindowTest::TearDown();
    }

    // Top ("see N here", a link to N) with the sections K, L, M and N.
    void openDocument(const char *file = nullptr)
    {
        DatabaseHelpSource nothing(nullptr);
        root = new HelpNode(nothing);
        root->setTitle("Top");
        root->setText("nothing here");
        const char *texts[] = {"see N here", "Widget widget", "aaa", "the end"};
        for (int i = 0; i < 4; i++) {
            HelpNode *node = new HelpNode(root, 0);
            root->add(node);
            node->setTitle(std::string(1, "KLMN"[i]).c_str());
            node->setText(texts[i]);
            sections[i] = node;
        }
        sections[0]->getLinks()->add(new HelpNodeLink(sections[3], 4, 5));
        help = new RyvHelp(file, nullptr, root);
        help->open();
        processPending();
    }
    Widget part(RyvHelp *window, const char *name)
    {
        return XtNameToWidget(window->getPopupShell(), (std::string("*") + name).c_str());
    }
    Widget part(const char *name) { return part(help, name); }
    void press(const char *name, const char *callback = XmNactivateCallback)
    {
        XmAnyCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        XtCallCallbacks(part(name), callback, &call);
        processPending();
    }
    std::string shownText(RyvHelp *window)
    {
        char *t = XmTextGetString(part(window, "text"));
        std::string s = t;
        XtFree(t);
        return s;
    }
    std::string titles()
    {
        HelpHistory &history = help->getHistory();
        std::string s;
        for (unsigned i = 0; i < history.getSize(); i++)
            s += i == history.getPosition() ? std::string("[") + history.at(i)->getTitle() + "]"
                                            : history.at(i)->getTitle();
        return s;
    }
    bool sensitive(const char *name) { return XtIsSensitive(part(name)); }
    void find(const char *search, bool fromBeginning, bool caseSensitive)
    {
        help->makeFindDialog();
        XmToggleButtonSetState(part("findBeginToggle"), fromBeginning, False);
        XmToggleButtonSetState(part("findCaseToggle"), caseSensitive, False);
        XmTextSetString(XmSelectionBoxGetChild(part("findDialog"), XmDIALOG_TEXT), (char *)search);
        press("findDialog", XmNokCallback);
    }
    std::string hits()
    {
        std::string s;
        for (const TextRange &r : help->getHighlights())
            s += std::to_string(r.begin) + "-" + std::to_string(r.end) + " ";
        return s;
    }
    // Choosing a format in the export dialog, as its option menu does.
    void chooseFormat(const char *entry)
    {
        XtVaSetValues(part("exportType"), XmNmenuHistory, part(entry), nullptr);
        XmRowColumnCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        call.widget = part(entry);
        XtCallCallbacks(part("exportPulldown"), XmNentryCallback, &call);
    }
    std::string exportName()
    {
        char *t = XmTextGetString(XmFileSelectionBoxGetChild(part("exportDialog"), XmDIALOG_TEXT));
        std::string s = t;
        XtFree(t);
        return s;
    }
    // Pixels of the text area drawn in the colour named; with to, only
    // those on the characters from from to to, which share a line.
    int pixelsOf(const char *colour, XmTextPosition from = 0, XmTextPosition to = -1)
    {
        Widget text = part("text");
        Display *d = XtDisplay(text);
        XColor exact, screen;
        Colormap map = DefaultColormap(d, DefaultScreen(d));
        EXPECT_TRUE(XAllocNamedColor(d, map, colour, &screen, &exact));
        XWindowAttributes a;
        XGetWindowAttributes(d, XtWindow(text), &a);
        Position left = 0, top = 0, right = (Position)a.width, bottom = (Position)a.height, y;
        if (to >= 0) {
            EXPECT_TRUE(XmTextPosToXY(text, from, &left, &y) && XmTextPosToXY(text, to, &right, &y));
            top = y - 14;
            bottom = y + 4;
        }
        XImage *image = XGetImage(d, XtWindow(text), 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        int count = 0;
        for (int y = std::max<int>(top, 0); y < std::min<int>(bottom, a.height); y++)
            for (int x = std::max<int>(left, 0); x < std::min<int>(right, a.width); x++)
                count += XGetPixel(image, x, y) == screen.pixel;
        XDestroyImage(image);
        return count;
    }
    // A first-button press on the character at position, as the server
    // delivers it.
    void clickAt(XmTextPosition position)
    {
        Widget text = part("text");
        Position x = 0, y = 0;
        ASSERT_TRUE(XmTextPosToXY(text, position, &x, &y));
        XEvent event = {};
        event.xbutton.type = ButtonPress;
        event.xbutton.display = XtDisplay(text);
        event.xbutton.window = XtWindow(text);
        event.xbutton.button = Button1;
        event.xbutton.x = x + 2;
        event.xbutton.y = y - 4;
        event.xbutton.time = XtLastTimestampProcessed(XtDisplay(text));
        XtDispatchEvent(&event);
        event.xbutton.type = ButtonRelease;
        event.xbutton.state = Button1Mask;
        XtDispatchEvent(&event);
        processPending();
    }

    // The entries of node's popup menu in the window, blank-separated; with
    // command, that entry is run first.
    std::string popup(HelpNode *node, const char *command = nullptr)
    {
        HelpNodeController controller(node, nullptr, help);
        controller.createMenuEntries();
        std::string names;
        RefArray<MenuEntry> &entries = controller.getEntries();
        for (unsigned i = 0; i < entries.getSize(); i++) {
            names += std::string(names.empty() ? "" : " ") + entries[i]->getName();
            if (command && entries[i]->match(command))
                controller.act(entries[i]);
        }
        processPending();
        return names;
    }

    // The entry command of the popup menu over the sections nodes, as the
    // menu runs it: on the controller of each selected section.
    void command(std::vector<HelpNode *> nodes, const char *name)
    {
        std::vector<std::unique_ptr<HelpNodeController>> controllers;
        RefArray<Controller> selection;
        for (HelpNode *node : nodes) {
            controllers.emplace_back(new HelpNodeController(node, nullptr, help));
            selection.add(controllers.back().get());
        }
        for (auto &c : controllers) {
            c->getSelection() = selection;
            c->createMenuEntries();
        }
        RefArray<MenuEntry> &entries = controllers[0]->getEntries();
        for (unsigned i = 0; i < entries.getSize(); i++)
            if (entries[i]->match(name))
                MenuEntry::menuEntryCB(nullptr, entries[i], nullptr);
        processPending();
    }
    // The row of node in the window's contents tree, or null.
    static SensitiveRec *row(RyvHelp *window, HelpNode *node)
    {
        RefArray<SensitiveRec> &items = window->getTreeView()->getItems();
        for (unsigned i = 0; i < items.getSize(); i++)
            if (items[i]->getModel() == node)
                return items[i];
        return nullptr;
    }
    // A window on the document at (x, 10), its contents tree laid out.
    RyvHelp *windowAt(const char *file, Position x)
    {
        RyvHelp *window = new RyvHelp(file, nullptr, root);
        XtVaSetValues(window->getPopupShell(), XmNx, x, XmNy, 10, nullptr);
        window->open();
        HelpTreeView *tree = window->getTreeView();
        EXPECT_TRUE(runUntil([tree] { return XtWindow(tree->getWidget()) && tree->getViewport().width > 0; }));
        processPending();
        return window;
    }
    // A press of the middle button on node's row in from's tree, dragged
    // onto the label of onto's row in to's tree and let go there. Answers
    // whether a drag started and came to its end in time.
    bool drag(RyvHelp *from, HelpNode *node, RyvHelp *to, HelpNode *onto)
    {
        SensitiveRec *dragged = row(from, node);
        TextRecView *source = static_cast<TreeNodeView *>(dragged)->getTextView();
        TextRecView *target = static_cast<TreeNodeView *>(row(to, onto))->getTextView();
        Widget src = from->getTreeView()->getWidget(), dst = to->getTreeView()->getWidget();
        short fx = source->getX() + 3, fy = source->getY() + 3, tx = target->getX() + 3, ty = target->getY() + 3;
        Display *d = display;
        dragEnded = false;
        bool ok = playGesture({
            pointerStep(src, fx, fy, 0),
            {[=] { pointerButton(d, 2, true); },
             [=] {
                 Widget dc = dragged->getDragContext();
                 if (dc)
                     XtAddCallback(dc, XmNdestroyCallback, noteDragEnd, this);
                 return dc != nullptr;
             }},
            pointerStep(src, fx + 8, fy + 4, Button2Mask),
            pointerStep(src, fx + 16, fy + 8, Button2Mask),
            pointerStep(dst, tx - 4, ty - 1, Button2Mask),
            pointerStep(dst, tx, ty, Button2Mask),
            {[=] { pointerButton(d, 2, false); }, [this] { return dragEnded; }},
        });
        processPending();
        return ok;
    }
    static void noteDragEnd(Widget, XtPointer self, XtPointer) { ((HelpWindowTest *)self)->dragEnded = true; }
    bool dragEnded = false;

    // Titles of node's subtree, children in parentheses.
    static std::string outline(HelpNode *node)
    {
        std::string s = node->getTitle();
        if (node->getSize()) {
            s += "(";
            for (unsigned i = 0; i < node->getSize(); i++)
                s += (i ? " " : "") + outline((*node)[i]);
            s += ")";
        }
        return s;
    }

    // The program started anew with the help file "Manual" (HID_MANUAL,
    // text "first") and its project's help window opened from the menu.
    RyvHelp *openManual()
    {
        delete window;
        stop();
        writeText(work.file("kiv.hlp"), "*RyvHelp.help_0.title: Manual\n"
                                        "*RyvHelp.help_0.ident: HID_MANUAL\n"
                                        "*RyvHelp.help_0.text: first\n");
        window = new MainWindow(start());
        window->open();
        processPending();
        activate("ProjectShowHelp");
        return dynamic_cast<RyvHelp *>(project()->getHelpWindow());
    }

    HelpNode *root = nullptr;
    HelpNode *sections[4] = {};
    RyvHelp *help = nullptr;
};

TEST_F(HelpWindowTest, TutorialAndEveryHelpButtonOpenTheBuildersHelpAtTheirSection)
{
    activate("HelpTutorial");
    RyvHelp *builtin = RyvHelp::builtinWindow();
    ASSERT_TRUE(builtin);
    ASSERT_TRUE(builtin->getCurrent());
    EXPECT_EQ(builtin->getCurrent()->getId(), 0u);
    EXPECT_STREQ(builtin->getCurrent()->getTitle(), "Quorvel 1.0");
    EXPECT_FALSE(builtin->isEditable());
    EXPECT_FALSE(XtIsManaged(part(builtin, "Save")));
    // The whole document of the help file it is written from, as the window
    // reads it under its shell.
    std::string warnings;
    std::unique_ptr<HelpNode> document(
        readQuietly(readText(QUORVEL_SOURCE_DIR "/editor/help/BuiltinHelp.hlp"), warnings));
    EXPECT_EQ(describe(builtin->getHelpNode()), describe(document.get()));
    EXPECT_STREQ(builtin->getHelpNode()->find(4)->getIdent(), "HID_DRAG___DROP");

    struct Case {
        const char *widget, *callback;
        unsigned id;
    } cases[] = {
        {"HelpForHelp", XmNactivateCallback, 7},  {"ProjectNewHelp", XmNactivateCallback, 2},
        {"PSHelp", XmNactivateCallback, 15},      {"PGHelp", XmNactivateCallback, 17},
        {"GridHelp", XmNactivateCallback, 18},    {"owHelp", XmNactivateCallback, 19},
        {"execHelpButton", XmNactivateCallback, 20}, {"HelpTutorial", XmNactivateCallback, 0},
        {"XmForm_1", XmNhelpCallback, 1},         {"PSPaletteFileSB", XmNhelpCallback, 21},
        {"ProjectNewDialog", XmNhelpCallback, 2}, {"executeDialog", XmNhelpCallback, 20},
    };
    for (const Case &c : cases) {
        builtin->close();
        activate(c.widget, c.callback);
        processPending();
        EXPECT_EQ(RyvHelp::builtinWindow(), builtin) << c.widget;
        ASSERT_TRUE(builtin->getCurrent()) << c.widget;
        EXPECT_EQ(builtin->getCurrent()->getId(), c.id) << c.widget;
        EXPECT_TRUE(((ShellWidget)builtin->getPopupShell())->shell.popped_up) << c.widget;
    }
    builtin->close();
}

TEST_F(HelpWindowTest, HistoryGoesBackAndForwardAndALinkFromTheMiddleDropsWhatLayAhead)
{
    openDocument();
    EXPECT_EQ(titles(), "[Top]");
    EXPECT_FALSE(sensitive("backButton"));
    EXPECT_FALSE(sensitive("forwardButton"));
    EXPECT_TRUE(sensitive("nextSection"));
    EXPECT_FALSE(sensitive("lastSection"));
    for (int i = 0; i < 3; i++)
        help->setSelectedHelpNode(sections[i], nullptr, 0);
    help->setSelectedHelpNode(sections[2], nullptr, 0);  // shown already: no entry
    EXPECT_EQ(titles(), "TopKL[M]");
    press("backButton");
    press("historyBack");
    EXPECT_EQ(titles(), "Top[K]LM");
    EXPECT_EQ(shownText(help), "see N here");
    EXPECT_TRUE(sensitive("historyForward"));
    EXPECT_TRUE(sensitive("historyBack"));
    press("forwardButton");
    EXPECT_EQ(titles(), "TopK[L]M");
    press("historyBack");

    // A first-button click on the link, as a user makes it.
    Widget text = part("text");
    Position x, y;
    ASSERT_TRUE(XmTextPosToXY(text, 4, &x, &y));
    Display *d = XtDisplay(text);
    bool onTime = playGesture({pointerStep(text, x + 2, y - 3, 0),
                               {[d] { pointerButton(d, 1, true); }, [this] { return help->getCurrent() == sections[3]; }},
                               {[d] { pointerButton(d, 1, false); }, nullptr}});
    EXPECT_TRUE(onTime);
    EXPECT_EQ(titles(), "TopK[N]");
    EXPECT_FALSE(sensitive("forwardButton"));
    EXPECT_FALSE(sensitive("nextSection"));
    EXPECT_TRUE(sensitive("lastSection"));

    press("lastSection");
    press("lastSection");
    EXPECT_EQ(help->getCurrent(), sections[1]);
    press("nextSection");
    EXPECT_EQ(help->getCurrent(), sections[2]);
    EXPECT_EQ(titles(), "TopKNML[M]");
}

TEST_F(HelpWindowTest, AnUnknownIdIsSaidInTheTextAndTakenOverByNoSection)
{
    openDocument("help.hlp");
    help->setSelectedHelpNode(sections[1], nullptr, 0);
    help->find(99);
    EXPECT_EQ(shownText(help), "Fatal error: Help for ID 99 not found\n");
    EXPECT_EQ(help->getCurrent(), nullptr);
    XmTextInsert(part("text"), 0, (char *)"typed ");
    help->find(3);  // M
    EXPECT_STREQ(sections[1]->getText(), "Widget widget");
    EXPECT_EQ(shownText(help), "aaa");
    EXPECT_EQ(titles(), "TopL[M]");
}

TEST_F(HelpWindowTest, FindHonoursCaseHighlightsOverlappingHitsAndStartsAgainAfterNoHit)
{
    openDocument();
    press("findButton");
    EXPECT_TRUE(XmToggleButtonGetState(part("findBeginToggle")));
    find("WIDGET", true, false);
    EXPECT_EQ(help->getCurrent(), sections[1]);
    EXPECT_EQ(hits(), "0-6 7-13 ");
    EXPECT_FALSE(XmToggleButtonGetState(part("findBeginToggle")));
    find("aa", false, false);  // after L: M, with two hits that overlap
    EXPECT_EQ(help->getCurrent(), sections[2]);
    EXPECT_EQ(hits(), "0-2 1-3 ");
    find("Widget", true, true);
    EXPECT_EQ(help->getCurrent(), sections[1]);
    find("widget", false, true);  // nothing after L
    EXPECT_EQ(help->getCurrent(), sections[1]);
    EXPECT_TRUE(XmToggleButtonGetState(part("findBeginToggle")));
    // Found again in the shown section: its hits of the new search.
    find("widget", XmToggleButtonGetState(part("findBeginToggle")), true);
    EXPECT_EQ(help->getCurrent(), sections[1]);
    EXPECT_EQ(hits(), "7-13 ");
    // An edit ends the highlighting.
    XmTextInsert(part("text"), 0, (char *)"x");
    EXPECT_EQ(hits(), "");
}

TEST_F(HelpWindowTest, LinksAndHitsShowInTheirColours)
{
    openDocument();
    help->setSelectedHelpNode(sections[0], nullptr, 0);
    processPending();
    EXPECT_GT(pixelsOf("steelblue4"), 5);
    EXPECT_EQ(pixelsOf("red"), 0);
    find("the", true, false);
    EXPECT_EQ(help->getCurrent(), sections[3]);
    processPending();
    int drawn = pixelsOf("red");
    EXPECT_GT(drawn, 5);
    EXPECT_EQ(pixelsOf("steelblue4"), 0);
    // Selected, the hit shows inverted: the hit colour as its background.
    XmTextSetSelection(part("text"), 0, 7, CurrentTime);
    processPending();
    EXPECT_GT(pixelsOf("red"), 2 * drawn);
}

// The document counts bytes of its texts, the text widget characters of the
// locale: hits, links, scrolling, clicks and typing meet at the same
// characters, and links made in the window are saved where they were made.
TEST_F(HelpWindowTest, HitsAndLinksAfterTextOfSeveralBytesACharacterStayOnTheirCharacters)
{
    struct {
        const char *locale;
        const char *prefix;
        long prefixBytes, prefixCharacters;
        const char *typed;
        long typedBytes;
    } cases[] = {
        {"C", "u e E -", 7, 7, "E", 1},
        {"C.UTF-8", "\xC3\xBC \xC3\xA9 \xE2\x82\xAC \xE2\x80\x94", 13, 7, "\xE2\x82\xAC", 3},  // "ü é € —", "€"
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available());
        openDocument(work.file("u.hlp").c_str());
        // "hit" is a line below four short ones; "N" on the next links to N.
        std::string body = std::string(c.prefix) + "\na\nb\nc\nd\nhit\nsee N\n";
        for (int i = 0; i < 40; i++)
            body += "x\n";
        long hitByte = c.prefixBytes + 9, hitChar = c.prefixCharacters + 9;
        sections[0]->setText(body.c_str());
        delete (*sections[0]->getLinks())[0];
        sections[0]->getLinks()->add(new HelpNodeLink(sections[3], hitByte + 8, hitByte + 9));
        Widget text = part("text");
        XtVaSetValues(text, XmNrows, 10, nullptr);

        find("hit", true, true);
        ASSERT_EQ(help->getCurrent(), sections[0]);
        EXPECT_EQ(hits(), std::to_string(hitByte) + "-" + std::to_string(hitByte + 3) + " ");
        EXPECT_EQ(XmTextGetTopCharacter(text), hitChar);
        processPending();
        EXPECT_GT(pixelsOf("red", hitChar, hitChar + 3), 5);
        EXPECT_GT(pixelsOf("steelblue4", hitChar + 8, hitChar + 9), 2);
        clickAt(hitChar + 8);
        EXPECT_EQ(help->getCurrent(), sections[3]);

        help->setSelectedHelpNode(sections[0], nullptr, 0);
        XmTextSetSelection(text, hitChar + 4, hitChar + 7, CurrentTime);
        help->insertLink(sections[2]);
        XmTextInsert(text, 0, (char *)c.typed);
        LinkArray &links = *sections[0]->getLinks();
        ASSERT_EQ(links.getSize(), 2u);
        EXPECT_EQ(links[0]->getBegin(), hitByte + 8 + c.typedBytes);
        EXPECT_EQ(links[1]->getBegin(), hitByte + 4 + c.typedBytes);
        EXPECT_EQ(links[1]->getEnd(), hitByte + 7 + c.typedBytes);

        press("Save");
        XrmDatabase saved = XrmGetFileDatabase(work.file("u.hlp").c_str());
        ASSERT_TRUE(saved);
        DatabaseHelpSource source(saved);
        std::unique_ptr<HelpNode> reread(new HelpNode(source));
        XrmDestroyDatabase(saved);
        HelpNode *again = reread->find(sections[0]->getId());
        ASSERT_NE(again, nullptr);
        std::string stored = again->getText();
        EXPECT_EQ(stored, c.typed + body);
        std::string linked;
        LinkArray &read = *again->getLinks();
        for (unsigned i = 0; i < read.getSize(); i++)
            linked += stored.substr(read[i]->getBegin(), read[i]->getEnd() - read[i]->getBegin()) + " ";
        EXPECT_EQ(linked, "N see ");
        delete help;
        help = nullptr;
        delete root;
        root = nullptr;
    }
}

// Bytes the locale cannot decode (Latin-1 under UTF-8) show as the text
// editor's import shows them, links stay on their characters, and only the
// section typed into is written anew.
TEST_F(HelpWindowTest, UndecodableBytesShowAsLatin1AndOnlyTheEditedSectionIsRewritten)
{
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.available());
    const std::string file = work.file("latin.hlp");
    openDocument(file.c_str());
    delete help;
    root->setTitle("Caf\xE9");
    root->setText("Gr\xFC\xDF" "e, see N");  // N links to N
    root->getLinks()->add(new HelpNodeLink(sections[3], 11, 12));
    sections[0]->setText("\xE9t\xE9 see N");
    delete (*sections[0]->getLinks())[0];
    sections[0]->getLinks()->add(new HelpNodeLink(sections[3], 8, 9));
    sections[1]->setText("one \xE9t\xE9");
    help = new RyvHelp(file.c_str(), nullptr, root);
    help->open();
    processPending();

    EXPECT_EQ(shownText(help), "Gr\xC3\xBC\xC3\x9F" "e, see N");
    char *title = XmTextGetString(part("titleText"));
    EXPECT_STREQ(title, "Caf\xC3\xA9");
    XtFree(title);
    clickAt(11);
    EXPECT_EQ(help->getCurrent(), sections[3]);
    for (HelpNode *node : {root, sections[1], sections[0]})
        help->setSelectedHelpNode(node, nullptr, 0);
    EXPECT_EQ(shownText(help), "\xC3\xA9t\xC3\xA9 see N");
    XmTextInsert(part("text"), 0, (char *)"x");
    for (HelpNode *node : {sections[2], root, sections[1]})
        help->setSelectedHelpNode(node, nullptr, 0);
    press("Save");

    XrmDatabase saved = XrmGetFileDatabase(file.c_str());
    ASSERT_TRUE(saved);
    DatabaseHelpSource source(saved);
    std::unique_ptr<HelpNode> reread(new HelpNode(source));
    XrmDestroyDatabase(saved);
    EXPECT_STREQ(reread->getTitle(), "Caf\xE9");
    EXPECT_STREQ(reread->getText(), "Gr\xFC\xDF" "e, see N");
    EXPECT_STREQ(reread->find(sections[1]->getId())->getText(), "one \xE9t\xE9");
    HelpNode *edited = reread->find(sections[0]->getId());
    EXPECT_STREQ(edited->getText(), "x\xC3\xA9t\xC3\xA9 see N");
    ASSERT_EQ(edited->getLinks()->getSize(), 1u);
    EXPECT_EQ((*edited->getLinks())[0]->getBegin(), 11);
    delete help;
    help = nullptr;
    delete root;
    root = nullptr;
}

// A document far deeper than the program's stack takes levels: its
// contents tree opens at the top, shows the deepest section and goes.
TEST_F(HelpWindowTest, ADocumentOfAnyDepthOpensShowsItsDeepestSectionAndCloses)
{
    const unsigned depth = 100000;
    std::string text;
    for (unsigned i = 0; i <= depth; i++) {
        std::string path = "*RyvHelp.help_" + std::to_string(i);
        text += path + ".title: S" + std::to_string(i) + "\n";
        if (i < depth)
            text += path + ".sections: " + std::to_string(i + 1) + "\n";
    }
    TableHelpSource source(text);
    root = new HelpNode(source);
    help = new RyvHelp(nullptr, nullptr, root);
    help->open();
    processPending();
    EXPECT_EQ(help->getCurrent(), root);
    help->find(depth);
    processPending();
    ASSERT_TRUE(help->getCurrent());
    EXPECT_EQ(help->getCurrent()->getId(), depth);
    delete help;
    help = nullptr;
}

// The text widget would wrap a long run without blanks for minutes: such a
// section shows unwrapped, whole; the others wrap as before.
TEST_F(HelpWindowTest, ALongRunWithoutBlanksShowsUnwrapped)
{
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.available());
    openDocument();
    std::string run;
    for (int i = 0; i < 20000; i++)
        run += i % 2 ? "\xC3\xA9" : "x";
    sections[1]->setText(("A line with " + run + " in it.").c_str());
    for (HelpNode *node : {sections[1], sections[0]}) {
        help->setSelectedHelpNode(node, nullptr, 0);
        processPending();
        Boolean wraps = True;
        XtVaGetValues(part("text"), XmNwordWrap, &wraps, nullptr);
        EXPECT_EQ(wraps, node != sections[1]) << node->getTitle();
        EXPECT_EQ(shownText(help), node->getText());
    }
    delete help;
    help = nullptr;
}

TEST_F(HelpWindowTest, EditsMoveLinksAtOnceAndReachTheSectionWhenTakenOver)
{
    openDocument("help.hlp");
    help->setSelectedHelpNode(sections[0], nullptr, 0);
    XmTextInsert(part("text"), 0, (char *)"Please ");
    HelpNodeLink *link = (*sections[0]->getLinks())[0];
    EXPECT_EQ(link->getBegin(), 11);
    EXPECT_EQ(link->getEnd(), 12);
    EXPECT_STREQ(sections[0]->getText(), "see N here");
    XmTextSetSelection(part("text"), 0, 6, CurrentTime);
    help->insertLink(sections[2]);
    ASSERT_EQ(sections[0]->getLinks()->getSize(), 2u);
    EXPECT_EQ((*sections[0]->getLinks())[1]->getBegin(), 0);
    EXPECT_EQ((*sections[0]->getLinks())[1]->getEnd(), 6);
    press("nextSection");
    EXPECT_STREQ(sections[0]->getText(), "Please see N here");
}

TEST_F(HelpWindowTest, TheContentsTreeOffersItsNodeCommandsInAnEditableWindowOnly)
{
    openDocument();
    EXPECT_EQ(popup(sections[1], "ShowText"), "ShowText");
    EXPECT_EQ(help->getCurrent(), sections[1]);
    delete help;
    help = new RyvHelp("help.hlp", nullptr, root);
    help->open();
    processPending();
    EXPECT_EQ(popup(sections[0], "Subsection"), "ShowText EditTitle EditIdent Subsection Link Delete");
    ASSERT_EQ(sections[0]->getSize(), 1u);
    HelpNode *added = (*sections[0])[0];
    EXPECT_EQ(added->getId(), 5u);
    EXPECT_STREQ(added->getTitle(), "SUBSECTION");

    popup(added, "EditTitle");
    EXPECT_TRUE(XtIsManaged(part("titleDialog")));
    XmTextSetString(XmSelectionBoxGetChild(part("titleDialog"), XmDIALOG_TEXT), (char *)"Drag & Drop");
    press("titleDialog", XmNokCallback);
    EXPECT_STREQ(added->getTitle(), "Drag & Drop");
    EXPECT_STREQ(added->getIdent(), "HID_DRAG___DROP");

    // Deleting the shown section shows its parent; the root stays.
    help->setSelectedHelpNode(sections[3], nullptr, 0);
    popup(sections[3], "Delete");
    EXPECT_EQ(root->find(4), nullptr);
    EXPECT_EQ(help->getCurrent(), root);
    EXPECT_EQ(sections[0]->getLinks()->getSize(), 0u);  // its link into N died too
    popup(root, "Delete");
    EXPECT_EQ(help->getHelpNode(), root);
    EXPECT_EQ(root->getSize(), 3u);
}

TEST_F(HelpWindowTest, SubsectionsTakeTheNextFreeIdsOfTheDocumentUnderEverySelectedSection)
{
    openDocument("help.hlp");  // ids 0 to 4
    command({sections[0], sections[2]}, "Subsection");
    ASSERT_EQ(sections[0]->getSize(), 1u);
    ASSERT_EQ(sections[2]->getSize(), 1u);
    HelpNode *underK = (*sections[0])[0], *underM = (*sections[2])[0];
    EXPECT_EQ(underK->getId(), 5u);
    EXPECT_EQ(underM->getId(), 6u);
    EXPECT_STREQ(underM->getPath(), "help_6");
    EXPECT_STREQ(underM->getTitle(), "SUBSECTION");
    EXPECT_STREQ(underM->getText(), "");
    EXPECT_STREQ(underM->getIdent(), "");
    // Deep down or at the top, the next id is one above the highest.
    command({underK}, "Subsection");
    command({root}, "Subsection");
    EXPECT_EQ((*underK)[0]->getId(), 7u);
    EXPECT_EQ((*root)[4]->getId(), 8u);
    EXPECT_EQ(outline(root), "Top(K(SUBSECTION(SUBSECTION)) L M(SUBSECTION) N SUBSECTION)");
    // The tree shows them: a collapsed section opens for its new one.
    for (HelpNode *added : {underK, underM, (*underK)[0]}) {
        ASSERT_TRUE(row(help, added));
        EXPECT_TRUE(row(help, added)->getVisible()) << added->getId();
    }
}

TEST_F(HelpWindowTest, LinkTakesOnlyASelectionAndDeleteTakesTheSubtreeWithEveryLinkIntoIt)
{
    openDocument("help.hlp");
    HelpNode *below = new HelpNode(sections[1], 0);  // under L, id 5
    sections[1]->add(below);
    help->setSelectedHelpNode(sections[0], nullptr, 0);  // "see N here", a link to N
    XmTextClearSelection(part("text"), CurrentTime);
    command({sections[2]}, "Link");
    ASSERT_EQ(sections[0]->getLinks()->getSize(), 1u);
    XmTextSetSelection(part("text"), 0, 3, CurrentTime);
    command({below}, "Link");
    LinkArray &links = *sections[0]->getLinks();
    ASSERT_EQ(links.getSize(), 2u);
    EXPECT_EQ(links[1]->getHelpNode(), below);
    EXPECT_EQ(links[1]->getBegin(), 0);
    EXPECT_EQ(links[1]->getEnd(), 3);
    sections[3]->getLinks()->add(new HelpNodeLink(sections[1], 0, 3));  // N to L
    sections[2]->getLinks()->add(new HelpNodeLink(sections[3], 0, 1));  // M to N

    // L and, selected with it, its own subsection: the subtree goes once.
    command({sections[1], below}, "Delete");
    EXPECT_EQ(outline(root), "Top(K M N)");
    EXPECT_EQ(root->find(2), nullptr);
    EXPECT_EQ(root->find(5), nullptr);
    ASSERT_EQ(links.getSize(), 1u);  // K keeps its link to N
    EXPECT_EQ(links[0]->getHelpNode(), sections[3]);
    EXPECT_EQ(sections[3]->getLinks()->getSize(), 0u);
    EXPECT_EQ(sections[2]->getLinks()->getSize(), 1u);
    EXPECT_TRUE(row(help, sections[3]));
    EXPECT_FALSE(row(help, below));
    EXPECT_EQ(help->getCurrent(), sections[0]);
}

// Real drags of sections with the middle button: they move within an
// editable tree, and a read-only tree neither starts nor takes one.
TEST_F(HelpWindowTest, SectionsMoveByDragOnlyWithinAnEditableTreeOfTheirDocument)
{
    openDocument();
    delete help;
    help = windowAt("help.hlp", 10);
    std::unique_ptr<RyvHelp> viewer(windowAt(nullptr, 650));
    ASSERT_TRUE(drag(help, sections[0], help, sections[1]));
    EXPECT_EQ(outline(root), "Top(L(K) M N)");

    // Into the read-only tree: refused, and the section stays where it was.
    ASSERT_TRUE(drag(help, sections[2], viewer.get(), sections[3]));
    EXPECT_EQ(outline(root), "Top(L(K) M N)");
    // From it: the middle button starts no drag.
    TextRecView *label = static_cast<TreeNodeView *>(row(viewer.get(), sections[3]))->getTextView();
    Widget area = viewer->getTreeView()->getWidget();
    short x = label->getX() + 3, y = label->getY() + 3;
    Display *d = display;
    EXPECT_TRUE(playGesture({pointerStep(area, x, y, 0),
                             {[=] { pointerButton(d, 2, true); }, nullptr},
                             pointerStep(area, x + 8, y + 4, Button2Mask),
                             pointerStep(area, x + 16, y + 8, Button2Mask),
                             {[=] { pointerButton(d, 2, false); }, nullptr},
                             pointerStep(area, x + 16, y + 8, 0)}));
    EXPECT_EQ(row(viewer.get(), sections[3])->getDragContext(), nullptr);
    EXPECT_EQ(outline(root), "Top(L(K) M N)");

    // A section of another document is refused by the rule behind the drop.
    DatabaseHelpSource nothing(nullptr);
    HelpNode other(nothing);
    HelpNode *foreign = new HelpNode(&other, 0);
    other.add(foreign);
    EXPECT_FALSE(help->getTreeView()->acceptsDrop(foreign));
    EXPECT_FALSE(help->getTreeView()->acceptsDrop(nullptr));
    EXPECT_TRUE(help->getTreeView()->acceptsDrop(sections[0]));
    EXPECT_FALSE(viewer->getTreeView()->acceptsDrop(sections[0]));
}

TEST_F(HelpWindowTest, SaveReportsEachFileThatCannotBeWrittenAndKeepsTheWindow)
{
    openDocument("missing/help.hlp");
    EXPECT_TRUE(XtIsManaged(part("Save")));
    EXPECT_STREQ(help->getHeaderName(), "missing/help_hlp.h");
    Boxes boxes;
    press("Save");
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_NE(boxes.seen[0].find("missing/help.hlp"), std::string::npos) << boxes.seen[0];
    EXPECT_NE(boxes.seen[0].find(strerror(ENOENT)), std::string::npos) << boxes.seen[0];
    EXPECT_NE(boxes.seen[1].find("missing/help_hlp.h"), std::string::npos) << boxes.seen[1];
    EXPECT_EQ(help->getCurrent(), root);
}

// A document whose help file would be too big to open again is not saved:
// the window says why, and the file keeps what was saved before.
TEST_F(HelpWindowTest, SaveOfADocumentTooBigToOpenAgainSaysWhyAndKeepsTheFile)
{
    const std::string file = work.file("big.hlp");
    openDocument(file.c_str());
    ASSERT_TRUE(help->save());
    const std::string saved = readText(file);
    sections[2]->setText(std::string(ResourceFile::LIMIT, 'x').c_str());
    Boxes boxes;
    EXPECT_FALSE(help->save());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find("big.hlp' is not saved: it would be larger than 64 MiB"), std::string::npos)
        << boxes.seen[0];
    EXPECT_EQ(readText(file), saved);
}

TEST_F(HelpWindowTest, AFileNameWhoseHeaderDoesNotFitMakesNoEditableWindow)
{
    std::string name(4094, 'h');
    Boxes boxes;
    openDocument(name.c_str());
    EXPECT_FALSE(help->isEditable());
    EXPECT_STREQ(help->getFilename(), "");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find("is too long"), std::string::npos) << boxes.seen[0];
}

TEST_F(HelpWindowTest, ExportDialogSwitchesTheSuffixAndExportsTheFormatShown)
{
    openDocument();
    press("exportLatex");
    EXPECT_TRUE(XtIsManaged(part("exportDialog")));
    EXPECT_EQ(exportName(), work.path() + "/documentation.txt");
    struct Case {
        const char *entry, *name, *start;
    } cases[] = {
        {"latexFormat", "/documentation.tex", "\\documentclass{article}"},
        {"htmlText", "/documentation.html", "<META"},
        {"plainText", "/documentation.txt", "Top\n---\n"},
    };
    for (const Case &c : cases) {
        chooseFormat(c.entry);
        EXPECT_EQ(exportName(), work.path() + c.name);
        press("exportDialog", XmNokCallback);
        std::string written = readText(work.path() + c.name);
        EXPECT_EQ(written.substr(0, strlen(c.start)), c.start) << c.entry;
    }
    chooseFormat("latexFormat");
    XmTextSetString(XmFileSelectionBoxGetChild(part("exportDialog"), XmDIALOG_TEXT), (char *)"/w.d/README");
    chooseFormat("htmlText");
    EXPECT_EQ(exportName(), "/w.d/README");
    // A folder that is not there: the system error box, nothing written.
    Boxes boxes;
    XmTextSetString(XmFileSelectionBoxGetChild(part("exportDialog"), XmDIALOG_TEXT), (char *)"none/doc.html");
    press("exportDialog", XmNokCallback);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find("none/doc.html"), std::string::npos) << boxes.seen[0];
}

TEST_F(HelpWindowTest, AProjectsHelpIsEditedSavedWithItsHeaderExportedAndReadBack)
{
    RyvHelp *projectHelp = openManual();
    ASSERT_TRUE(projectHelp);
    EXPECT_TRUE(projectHelp->isEditable());
    EXPECT_STREQ(projectHelp->getFilename(), "kiv.hlp");
    EXPECT_EQ(XtDisplay(projectHelp->getPopupShell()), XtDisplay(project()->getTopLevel()));
    ASSERT_EQ(projectHelp->getCurrent(), project()->getHelpRoot());
    XmTextSetString(part(projectHelp, "text"), (char *)"first <edited> & saved");
    XmAnyCallbackStruct call = {};
    XtCallCallbacks(part(projectHelp, "Save"), XmNactivateCallback, &call);
    EXPECT_EQ(readText(work.file("kiv_hlp.h")), "#ifndef HID_MANUAL\n#define HID_MANUAL 0\n#endif\n\n");
    XtCallCallbacks(part(projectHelp, "exportLatex"), XmNactivateCallback, &call);
    processPending();
    help = projectHelp;
    for (const char *entry : {"htmlText", "latexFormat", "plainText"}) {
        chooseFormat(entry);
        press("exportDialog", XmNokCallback);
    }
    help = nullptr;
    EXPECT_NE(readText(work.file("documentation.html")).find("first &#60;edited&#62; &#38; saved"), std::string::npos);
    EXPECT_NE(readText(work.file("documentation.tex")).find("first $<$edited$>$ \\& saved"), std::string::npos);
    EXPECT_EQ(readText(work.file("documentation.txt")), "Manual\n------\n\nfirst <edited> & saved\n\n");

    // Started anew, the project reads what was saved; its old window went
    // with it.
    delete window;
    window = nullptr;
    stop();
    window = new MainWindow(start());
    EXPECT_EQ(project()->getHelpWindow(), nullptr);
    EXPECT_STREQ(project()->getHelpRoot()->getText(), "first <edited> & saved");
}

// Help asked on a live widget opens the project's help at the nearest
// section of the widget and its parents, else at the top: a new project's
// help is reached that way too.
TEST_F(HelpWindowTest, HelpCallbackOfALiveWidgetOpensTheProjectsHelpAtItsNearestSection)
{
    const std::string from = QUORVEL_SOURCE_DIR "/tests/fixtures/project/load/";
    writeText(work.file("help.hlp"), readText(from + "help.hlp"));
    auto widget = [](const char *name, const char *cls, int helpId, const std::string &children = "") {
        return std::string("WIDGET {\nNAME \"") + name + "\"\nCLASS \"" + cls +
               "\"\nMANAGED \"TRUE\"\nQUICKHELP \"\"\nHELPID \"" + std::to_string(helpId) +
               "\"\nVIEWDATA \"\"\n" + children + "}\n";
    };
    writeText(work.file("main.i"),
              widget("home", "TopLevelShell", -1,
                     widget("form", "XmForm", -1,
                            widget("okButton", "XmPushButton", 1) +
                                widget("box", "XmRowColumn", 1, widget("inner", "XmPushButton", -1)) +
                                widget("cancelButton", "XmPushButton", -1))));
    writeText(work.file("p.prj"), "INTERFACE \"main.i\"\nHELPFILE \"help.hlp\"\n");
    delete window;
    stop();
    window = new MainWindow(start("p.prj"));
    Linterface *home = project()->getInterface("home");
    ASSERT_TRUE(home);
    home->show();
    processPending();
    const struct {
        const char *widget, *section;
    } cases[] = {{"okButton", "The OK button"}, {"cancelButton", "Contents"}, {"inner", "The OK button"}};
    for (const auto &c : cases) {
        Widget w = XtNameToWidget(project()->getTopLevel(), (std::string("*") + c.widget).c_str());
        ASSERT_TRUE(w) << c.widget;
        XmAnyCallbackStruct call = {};
        call.reason = XmCR_HELP;
        XtCallCallbacks(w, XmNhelpCallback, &call);
        RyvHelp *projectHelp = dynamic_cast<RyvHelp *>(project()->getHelpWindow());
        ASSERT_TRUE(projectHelp) << c.widget;
        ASSERT_TRUE(projectHelp->getCurrent()) << c.widget;
        EXPECT_STREQ(projectHelp->getCurrent()->getTitle(), c.section) << c.widget;
        EXPECT_EQ(projectHelp->getFilename(), work.file("help.hlp")) << "in the project's folder";
    }
}

TEST_F(HelpWindowTest, ALinkThatDiesWithItsTargetIsNoLongerDrawn)
{
    openDocument("help.hlp");
    help->setSelectedHelpNode(sections[0], nullptr, 0);  // "see N here", a link to N
    processPending();
    ASSERT_GT(pixelsOf("steelblue4"), 5);
    popup(sections[3], "Delete");
    processPending();
    EXPECT_EQ(pixelsOf("steelblue4"), 0);
}

// The label of the line under the identifier's field.
std::string labelText(Widget label)
{
    XmString value = nullptr;
    XtVaGetValues(label, XmNlabelString, &value, nullptr);
    char *text = value ? (char *)XmStringUnparse(value, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                 XmOUTPUT_ALL)
                       : nullptr;
    std::string s = text ? text : "";
    XtFree(text);
    XmStringFree(value);
    return s;
}

// A button of a dialog activated as a click does: the dialog's own handling
// of it runs too.
void clickButton(Widget dialog, unsigned char which)
{
    XmAnyCallbackStruct call = {};
    call.reason = XmCR_ACTIVATE;
    XtCallCallbacks(XmSelectionBoxGetChild(dialog, which), XmNactivateCallback, &call);
}

// The header defines each identifier: one that is no C identifier, or one
// that another section has, would break it.
TEST_F(HelpWindowTest, EditIdentifierRefusesWhatWouldBreakTheHeaderAndSaysWhy)
{
    openDocument("help.hlp");  // K, L, M, N: HID_K to HID_N
    const struct {
        const char *typed, *ident, *reason;
    } cases[] = {
        {"not an ident", "HID_L", "'not an ident' is not a C identifier."},
        {"HID_K", "HID_L", "'HID_K' is the identifier of the section 'K' already."},
        {"HID_LIST", "HID_LIST", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        popup(sections[1], "EditIdent");
        Widget dialog = part("identDialog");
        ASSERT_TRUE(XtIsManaged(dialog));
        XmTextSetString(XmSelectionBoxGetChild(dialog, XmDIALOG_TEXT), (char *)c.typed);
        clickButton(dialog, XmDIALOG_OK_BUTTON);
        EXPECT_STREQ(sections[1]->getIdent(), c.ident) << c.typed;
        EXPECT_EQ(XtIsManaged(dialog), *c.reason != 0) << c.typed;
        Widget why = part("identFault");
        ASSERT_TRUE(why);
        EXPECT_EQ(labelText(why), c.reason) << c.typed;
        if (*c.reason) {
            char *kept = XmTextGetString(XmSelectionBoxGetChild(dialog, XmDIALOG_TEXT));
            EXPECT_STREQ(kept, c.typed);
            XtFree(kept);
            clickButton(dialog, XmDIALOG_CANCEL_BUTTON);
            EXPECT_FALSE(XtIsManaged(dialog));
        }
    }
}

TEST_F(HelpWindowTest, ExportAsksBeforeReplacingAFileAndNeverReplacesTheHelpFile)
{
    writeText(work.file("help.hlp"), "the help");
    writeText(work.file("doc.txt"), "old");
    openDocument("help.hlp");
    press("exportLatex");
    auto exportTo = [this](const char *name, bool answer) {
        XmTextSetString(XmFileSelectionBoxGetChild(part("exportDialog"), XmDIALOG_TEXT), (char *)name);
        Boxes boxes({answer});
        press("exportDialog", XmNokCallback);
        return boxes.seen;
    };
    std::vector<std::string> seen = exportTo("doc.txt", false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Quorvel - File exist|Do you wan't to overwrite 'doc.txt'?");
    EXPECT_EQ(readText(work.file("doc.txt")), "old");
    EXPECT_EQ(exportTo("doc.txt", true).size(), 1u);
    EXPECT_EQ(readText(work.file("doc.txt")).substr(0, 4), "Top\n");
    // The help file and its header hold the document: no export goes there.
    for (const std::string &own : {work.file("help.hlp"), std::string("./help_hlp.h")}) {
        writeText(work.file("help_hlp.h"), "the header");
        seen = exportTo(own.c_str(), true);
        ASSERT_EQ(seen.size(), 1u) << own;
        EXPECT_NE(seen[0].find("Error"), std::string::npos) << seen[0];
    }
    EXPECT_EQ(readText(work.file("help.hlp")), "the help");
    EXPECT_EQ(readText(work.file("help_hlp.h")), "the header");
}

// Clicked as the user does, so that the dialog's own unmanaging runs: after
// "No" or the refusal the dialog stays open with the name typed.
TEST_F(HelpWindowTest, ExportDialogStaysWithItsNameWhenTheExportDoesNotHappen)
{
    writeText(work.file("help.hlp"), "the help");
    writeText(work.file("doc.txt"), "old");
    openDocument(work.file("help.hlp").c_str());
    press("exportLatex");
    Widget dialog = part("exportDialog");
    for (const std::string &name : {work.file("doc.txt"), work.file("help.hlp")}) {
        XtManageChild(dialog);
        XmTextSetString(XmFileSelectionBoxGetChild(dialog, XmDIALOG_TEXT), (char *)name.c_str());
        Boxes boxes({false});
        clickButton(dialog, XmDIALOG_OK_BUTTON);
        EXPECT_EQ(boxes.seen.size(), 1u) << name;
        EXPECT_TRUE(XtIsManaged(dialog)) << name;
        EXPECT_EQ(exportName(), name);
    }
    EXPECT_EQ(readText(work.file("doc.txt")), "old");
    clickButton(dialog, XmDIALOG_CANCEL_BUTTON);
    EXPECT_FALSE(XtIsManaged(dialog));
}

// Deleting the shown section shows its parent: the title line and the text
// area never stand for a section that is no more.
TEST_F(HelpWindowTest, DeletingTheShownSectionShowsItsParent)
{
    openDocument(work.file("help.hlp").c_str());
    help->setSelectedHelpNode(sections[1], nullptr, 0);
    popup(sections[1], "Delete");
    EXPECT_EQ(help->getCurrent(), root);
    char *title = XmTextGetString(part("titleText"));
    EXPECT_STREQ(title, "Top");
    XtFree(title);
    XmTextInsert(part("text"), 0, (char *)"more ");
    press("Save");
    EXPECT_STREQ(root->getText(), "more nothing here");
}

// The reader takes no id beyond INT_MAX: a document holding that id gets no
// new section, and says so.
TEST_F(HelpWindowTest, NoSubsectionIsAddedPastTheLastIdTheReaderTakes)
{
    TableHelpSource source("*RyvHelp.help_0.title: Top\n*RyvHelp.help_0.sections: 2147483646\n"
                           "*RyvHelp.help_2147483646.title: Last but one\n");
    root = new HelpNode(source);
    help = new RyvHelp(work.file("help.hlp").c_str(), nullptr, root);
    help->open();
    processPending();
    Boxes boxes;
    popup(root, "Subsection");
    ASSERT_EQ(root->getSize(), 2u);
    EXPECT_EQ((*root)[1]->getId(), 2147483647u);
    EXPECT_TRUE(boxes.seen.empty());
    popup(root, "Subsection");
    EXPECT_EQ(root->getSize(), 2u);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_NE(boxes.seen[0].find("No section number is left"), std::string::npos) << boxes.seen[0];
}

// The project's help edited in its window is a change of the project: Exit
// asks, and Save of the project writes the help file and its header.
TEST_F(HelpWindowTest, EditedHelpIsAnUnsavedChangeOfTheProjectThatItsSaveWrites)
{
    RyvHelp *projectHelp = openManual();
    ASSERT_TRUE(projectHelp);
    EXPECT_FALSE(project()->getChangedFlag());
    // Typed only: the window holds the edit until it is taken over.
    XmTextInsert(part(projectHelp, "text"), 5, (char *)" edited");
    EXPECT_TRUE(project()->getChangedFlag());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Boxes boxes({false});
            window->act("fileexit");
            _exit(10 + (int)boxes.seen.size());
        },
        testing::ExitedWithCode(11), "");

    project()->setFilename(work.file("p.prj").c_str());
    window->act("filesave");
    EXPECT_FALSE(project()->getChangedFlag());
    EXPECT_NE(readText(work.file("kiv.hlp")).find("*RyvHelp.help_0.text: first edited\n"), std::string::npos);
    EXPECT_EQ(readText(work.file("kiv_hlp.h")), "#ifndef HID_MANUAL\n#define HID_MANUAL 0\n#endif\n\n");

    // A retitled section too; unchanged help is not written.
    project()->getHelpRoot()->setTitle("Guide");
    project()->getHelpRoot()->changed(CHANGE_NAME);
    EXPECT_TRUE(project()->getChangedFlag());
    window->act("filesave");
    EXPECT_NE(readText(work.file("kiv.hlp")).find("title: Guide\n"), std::string::npos);
    writeText(work.file("kiv.hlp"), "mine");
    window->act("filesave");
    EXPECT_EQ(readText(work.file("kiv.hlp")), "mine");
}

// A help file that did not read gives the warning document, which a save
// would write over it: why is said, and the file is replaced only when the
// user agrees.
TEST_F(HelpWindowTest, AHelpFileThatDidNotReadIsSaidAndReplacedOnlyWhenTheUserAgrees)
{
    const std::string nul = std::string("*RyvHelp.help_0.title: Manual\n*RyvHelp.help_0.text: a") + '\0' + "b\n";
    const struct {
        const char *name;
        std::string bytes, reason;
    } cases[] = {
        {"nul", nul, "it holds a NUL byte at offset " + std::to_string(nul.find('\0'))},
        {"not help", "root:x:0:0:root:/root:/bin/bash\n", "it holds no help document"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        delete window;
        window = nullptr;
        stop();
        for (const char *written : {"kiv_hlp.h", "p.prj", "Templates.pal"})
            std::remove(work.file(written).c_str());
        writeText(work.file("kiv.hlp"), c.bytes);
        {
            Boxes boxes;
            window = new MainWindow(start());
            project()->getHelpRoot();
            ASSERT_EQ(boxes.seen.size(), 1u);
            EXPECT_NE(boxes.seen[0].find("kiv.hlp' was not read (" + c.reason + "); it is replaced only if you agree."),
                      std::string::npos)
                << boxes.seen[0];
        }
        EXPECT_STREQ(project()->getHelpRoot()->getTitle(), "Warning: Inconsistent Help resources.");
        project()->setFilename(work.file("p.prj").c_str());
        window->act("filesave");
        EXPECT_EQ(readText(work.file("kiv.hlp")), c.bytes) << "unchanged help is not written";

        activate("ProjectShowHelp");
        RyvHelp *projectHelp = dynamic_cast<RyvHelp *>(project()->getHelpWindow());
        ASSERT_TRUE(projectHelp);
        XmTextInsert(part(projectHelp, "text"), 0, (char *)"x");
        for (bool agree : {false, true}) {
            Boxes boxes({agree});
            window->act("filesave");
            ASSERT_EQ(boxes.seen.size(), 1u);
            EXPECT_NE(boxes.seen[0].find("overwrite"), std::string::npos) << boxes.seen[0];
            EXPECT_EQ(readText(work.file("kiv.hlp")) == c.bytes, !agree);
            EXPECT_EQ(access(work.file("kiv_hlp.h").c_str(), F_OK) == 0, agree) << "the header only with the file";
        }
    }
}

}  // namespace
