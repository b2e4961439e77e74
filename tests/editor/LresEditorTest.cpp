// The resource editor over a real application: one editor per widget and
// pinning, the rows' edit-apply cycle, re-targeting, constraint changes,
// refused values and names, and the way from a live widget through the
// editor to generated code and back from a saved file.
#include "tests/support/AppFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <Xm/RowColumn.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "application/LApp.h"
#include "codegen/Lfile.h"
#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "editor/resources/BooleanResView.h"
#include "editor/resources/EnumResView.h"
#include "editor/resources/LresEditor.h"
#include "editor/resources/LresEditor_base.h"
#include "editor/resources/ResView.h"
#include "editor/resources/TextResView.h"
#include "editor/main/WidgetEditors.h"
#include "framework/MessageResources.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"
#include "tests/support/Capture.h"

namespace {

// Builds the fallback resources once: the built-in resources of KivView, a newline, then the
// editor's own resource lines and ResView's built-ins. The text is a function-local static, so the
// returned pointer stays valid after the call returns and for every fixture made during the run.
const char *editorResources()
{
    static const std::string text = std::string(KivView::builtInResources) + "\n" + LresEditor_base::resourceLines +
                                    ResView::builtInResources;
    return text.c_str();
}

// The application on the interface "panel": a form holding a label, two
// push buttons, a text and a row column with a button.
class LresEditorTest : public AppFixture {
protected:
    // Every fixture starts its application with the combined editor and row resources, so the
    // editor's labels and layout come from them.
    LresEditorTest() : AppFixture(editorResources()) {}

    // The order matters. First the base setup runs. Then the editor registry is installed,
    // templates are set up, the panel fixture is loaded and its first interface is shown. Pending
    // events are then processed so that live widgets exist before any test looks for them.
    void SetUp() override
    {
        AppFixture::SetUp();
        // Stops when the base setup already failed fatally, so nothing is started on an
        // application that is not there.
        if (HasFatalFailure())
            return;
        // Installs the fixture-owned registry before the interface is loaded and shown, so it is
        // in place when the widgets come up.
        WidgetController::Editors::install(&editors);
        installTemplates();
        start(QUORVEL_SOURCE_DIR "/tests/fixtures/reseditor/panel.i");
        // Checks the size before indexing, so an empty interface list gives null and the assertion
        // below ends the setup instead of reading past the list.
        ifc = project()->getInterfaces()->getSize() ? (*project()->getInterfaces())[0] : nullptr;
        ASSERT_NE(ifc, nullptr);
        ifc->show();
        // Lets the toolkit create and map the live widgets of the shown interface.
        processPending();
    }
    // Undoes SetUp in reverse order: editors left open by the test go first, then the registry is
    // uninstalled, then the base teardown runs.
    void TearDown() override
    {
        // Takes a local copy of the editor list before the loop, so the loop does not depend on
        // how deleting an editor changes the list LresEditor keeps.
        RefArray<LresEditor> editors = LresEditor::getEditors();
        for (unsigned i = 0; i < editors.getSize(); i++)
            delete (LresEditor *)editors[i];
        WidgetController::Editors::install(nullptr);
        AppFixture::TearDown();
    }

    Lproject *project() { return application->getProject(); }
    // Looks a widget up by name anywhere under the interface's shell. Tests that go on to use it
    // check it where the name may be absent.
    Lwidget *widget(const char *name) { return ifc->getShell()->findNamedWidget(name); }
    static Widget child(LresEditor *e, const char *name)
    {
        // The leading "*" lets XtNameToWidget match a widget at any depth below the popup shell,
        // not only its direct children. The first match is returned.
        return XtNameToWidget(e->getPopupShell(), (std::string("*") + name).c_str());
    }
    // Finds the row that shows a named resource on one page. It switches to the page first because
    // pages are built only when shown: a page never shown has no rows. If no row matches, it
    // records a non-fatal failure and returns null.
    static ResView *row(LresEditor *e, LresEditor::PropertyWin page, const char *resource)
    {
        e->switchTo(page);
        RefArray<ResView> &rows = e->getRows(page);
        for (unsigned i = 0; i < rows.getSize(); i++)
            if (std::string(rows[i]->getResource()->getName()) == resource)
                return rows[i];
        ADD_FAILURE() << "no row " << resource;
        return nullptr;
    }
    // A row's input widget is named after its resource's class name, so the field of a number row
    // is found under that class name.
    static Widget field(ResView *r) { return XtNameToWidget(r->getRowForm(), r->getResource()->getClassName()); }
    // XmTextSetString runs the text's value-changed callbacks, so the row reacts as it would to
    // typing. The typed value reaches only the row, never the resource, until Apply.
    static void type(ResView *r, const char *text) { XmTextSetString(field(r), (char *)text); }
    // Reads the row's label string. It begins with "* " when the row holds unapplied changes and
    // with two spaces otherwise, as the tests below check.
    static std::string rowLabel(ResView *r)
    {
        XmString s = nullptr;
        XtVaGetValues(XtNameToWidget(r->getRowForm(), "Label"), XmNlabelString, &s, nullptr);
        std::string t = text(s);
        XmStringFree(s);
        return t;
    }
    // Chooses a button of a row's option menu as a user does.
    static void choose(ResView *r, const char *menuName, const char *button)
    {
        // The attribute and enumeration rows use option menus. The buttons sit in the pulldown
        // pane named by the menu's subMenuId, not under the menu itself.
        Widget menu = XtNameToWidget(r->getRowForm(), menuName), pane = nullptr;
        ASSERT_NE(menu, nullptr) << menuName;
        XtVaGetValues(menu, XmNsubMenuId, &pane, nullptr);
        Widget b = XtNameToWidget(pane, button);
        ASSERT_NE(b, nullptr) << button;
        // Setting menuHistory alone only changes what the menu shows. The button's activate
        // callback is then called by hand, with XmCR_ACTIVATE and no event, so the row's handler
        // runs as on a real choice.
        XtVaSetValues(menu, XmNmenuHistory, b, nullptr);
        XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
        XtCallCallbacks(b, XmNactivateCallback, &call);
    }
    // Uses a two-call protocol: the first call, with a null buffer, reports the needed length, and
    // the second fills a buffer of that size. At least one byte is allocated so a zero length
    // still gives a valid buffer.
    static std::string text(Lresource *r)
    {
        unsigned len = 0;
        r->getString(nullptr, len);
        std::string t(len ? len : 1, '\0');
        if (len)
            r->getString(&t[0], len);
        // Building the result through c_str() cuts it at the first NUL, so a terminator counted in
        // the length does not end up in the returned string.
        return t.c_str();
    }
    static std::string text(XmString s) { return WinBaseFixture::text(s); }
    // Searches the core, specific, constraint and callback lists in that order and returns the
    // first resource with a matching name, or null if none has it.
    static Lresource *resource(Lwidget *w, const char *name)
    {
        Lproperty *p = w->getProperties();
        for (RefArray<Lresource> *list : {&p->getCore(), &p->getSpecific(), &p->getConstraint(), &p->getCallbacks()})
            for (unsigned i = 0; i < list->getSize(); i++)
                if (std::string((*list)[i]->getName()) == name)
                    return (*list)[i];
        return nullptr;
    }
    static std::string title(LresEditor *e)
    {
        char *t = nullptr;
        XtVaGetValues(e->getPopupShell(), XmNtitle, &t, nullptr);
        // A shell with no title gives null, which is returned as an empty string so comparisons
        // never see a null pointer.
        return t ? t : "";
    }
    // Maps a model widget to its live toolkit widget. The result is null when the widget has no
    // live view, for example while it is being made anew after an Apply.
    static Widget live(Lwidget *w)
    {
        WidgetView *v = WidgetView::findWidget(w);
        return v ? v->getWidget() : nullptr;
    }
    static void pressAutoLoad(LresEditor *e)
    {
        Widget t = child(e, "AutoLoad");
        // Flips the toggle with notify set to True, so its value-changed callback runs as on a
        // click. Pressing twice therefore pins and then unpins.
        XmToggleButtonSetState(t, !XmToggleButtonGetState(t), True);
    }
    static bool autoLoadShown(LresEditor *e) { return XmToggleButtonGetState(child(e, "AutoLoad")); }

    // The editor registry installed for the whole test. Being a member, it lives exactly as long
    // as the fixture.
    WidgetEditors editors;
    Linterface *ifc = nullptr;
};

TEST_F(LresEditorTest, OneEditorPerWidgetAndOnePinnedEditorTakesTheNextWidget)
{
    // Opening the same widget twice returns the same editor rather than a second window.
    LresEditor *first = LresEditor::showEditor(widget("label"));
    EXPECT_EQ(LresEditor::showEditor(widget("label")), first);
    EXPECT_EQ(title(first), "Resources: label (XmLabel)");
    LresEditor *second = LresEditor::showEditor(widget("button"));
    EXPECT_NE(second, first);
    EXPECT_EQ(LresEditor::getEditors().getSize(), 2u);

    // Pinning the second editor, then the first, leaves only the first pinned.
    pressAutoLoad(second);
    // Pinning is global: only one editor at a time is reported by getAutoLoad.
    EXPECT_EQ(LresEditor::getAutoLoad(), second);
    pressAutoLoad(first);
    EXPECT_EQ(LresEditor::getAutoLoad(), first);
    // Pinning another editor also clears the toggle shown in the previously pinned one.
    EXPECT_FALSE(autoLoadShown(second));
    EXPECT_TRUE(autoLoadShown(first));

    // The pinned editor follows the next widget opened, keeping its core rows.
    ResView *coreRow = first->getRows(LresEditor::CORE)[0];
    // The pinned editor takes the next widget instead of a new window opening. Its core row object
    // survives and now points at the new widget's first core resource.
    EXPECT_EQ(LresEditor::showEditor(widget("other")), first);
    EXPECT_EQ(title(first), "Resources: other (XmPushButton)");
    EXPECT_EQ(first->getRows(LresEditor::CORE)[0], coreRow);
    EXPECT_EQ(coreRow->getResource(), widget("other")->getProperties()->getCore()[0]);
    EXPECT_EQ(LresEditor::getEditors().getSize(), 2u);

    // Pressing the pinned editor's toggle again unpins it: a new window opens.
    pressAutoLoad(first);
    EXPECT_EQ(LresEditor::getAutoLoad(), nullptr);
    // With no editor pinned, a widget not yet open gets a third editor.
    EXPECT_NE(LresEditor::showEditor(widget("entry")), first);
    EXPECT_EQ(LresEditor::getEditors().getSize(), 3u);
}

TEST_F(LresEditorTest, EditingMarksTheRowApplySetsItAndSwitchingOffMakesItDefault)
{
    Lwidget *label = widget("label");
    LresEditor *e = LresEditor::showEditor(label);
    ResView *r = row(e, LresEditor::SPECIFIC, "labelString");
    EXPECT_EQ(rowLabel(r), "  labelString:");
    // Rows start with the attribute read from the fixture, "public".
    EXPECT_EQ(r->chosenAttribute(), "public");

    type(r, "Changed");
    choose(r, "AttributesMenu", "private");
    EXPECT_TRUE(r->isChanged());
    // Any unapplied edit, whether to the value or the attribute, turns the label's leading two
    // spaces into "* ".
    EXPECT_EQ(rowLabel(r), "* labelString:");
    EXPECT_TRUE(r->isSet());
    // Nothing reaches the resource before Apply.
    EXPECT_EQ(text(r->getResource()), "Hello");

    // Apply copies both the typed text and the chosen attribute into the resource and clears the
    // row's mark.
    ASSERT_TRUE(e->apply());
    Lresource *res = resource(label, "labelString");
    EXPECT_EQ(text(res), "Changed");
    // Attributes are compared by address, since the resource holds a pointer to one of
    // LresAttribute's static instances.
    EXPECT_EQ(res->getAttribute(), &LresAttribute::attrPrivate);
    EXPECT_FALSE(r->isChanged());
    EXPECT_EQ(rowLabel(r), "  labelString:");

    // A number switched off goes back to the toolkit's value once the live
    // widget is made anew.
    ResView *margin = row(e, LresEditor::SPECIFIC, "marginWidth");
    type(margin, "17");
    ASSERT_TRUE(e->apply());
    EXPECT_FALSE(resource(label, "marginWidth")->isDefault());
    // The row's "Label" is a toggle. Switching it off with notify asks for the resource to go back
    // to its default, and this counts as a change to apply.
    XmToggleButtonSetState(XtNameToWidget(margin->getRowForm(), "Label"), False, True);
    EXPECT_TRUE(margin->isChanged());
    ASSERT_TRUE(e->apply());
    // Lets the live widget be made anew, so the field below shows the value read back from the
    // toolkit rather than the typed 17.
    processPending();
    EXPECT_TRUE(resource(label, "marginWidth")->isDefault());
    char *shown = XmTextGetString(field(margin));
    EXPECT_STREQ(shown, "2");
    XtFree(shown);
    EXPECT_FALSE(margin->isSet());
    EXPECT_FALSE(margin->isChanged());
}

TEST_F(LresEditorTest, EachRowGivesItsValueAsTheResourceText)
{
    LresEditor *e = LresEditor::showEditor(widget("label"));
    ResView *text = row(e, LresEditor::SPECIFIC, "labelString");
    ResView *boolean = row(e, LresEditor::SPECIFIC, "recomputeSize");
    ResView *enumerated = row(e, LresEditor::SPECIFIC, "alignment");
    type(text, "abcdef");
    // Switching off the "true" toggle sets the boolean row to false, which its string value then
    // gives as "0".
    XmToggleButtonSetState(XtNameToWidget(boolean->getRowForm(), "true"), False, True);
    choose(enumerated, "ResourceMenu", "XmALIGNMENT_END");
    // Each case asks a row's length with no buffer, then fills a buffer of the given size. The
    // size counts the terminator: "abcdef" has 6 characters and reports 7.
    struct Case {
        ResView *row;
        unsigned size;     // asked with no buffer
        unsigned given;    // the buffer handed in
        const char *text;  // what it holds then
    } cases[] = {
        {text, 7, 7, "abcdef"},          {text, 7, 4, "abc"},
        {boolean, 2, 2, "0"},            {enumerated, 16, 16, "XmALIGNMENT_END"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row->getResource()->getName());
        unsigned len = 0;
        c.row->getStringValue(nullptr, len);
        EXPECT_EQ(len, c.size);
        // The buffer is prefilled with 'x', so a value written without its terminator would show
        // trailing x's in the comparison.
        std::string buf(c.given, 'x');
        len = c.given;
        c.row->getStringValue(&buf[0], len);
        EXPECT_STREQ(buf.c_str(), c.text);
    }
}

TEST_F(LresEditorTest, AValueWithALineBreakShowsInAMultiLineFieldThatOnlyADialogEdits)
{
    LresEditor *e = LresEditor::showEditor(widget("label"));
    auto *r = dynamic_cast<TextResView *>(row(e, LresEditor::SPECIFIC, "labelString"));
    ASSERT_NE(r, nullptr);
    int mode = 0;  // the text widget keeps its edit mode in an int
    // The text is set on the resource itself, not through the row. The row follows it at once,
    // without an Apply, and stays unmarked because the change came from the model.
    resource(widget("label"), "labelString")->setString("two\nlines");
    XtVaGetValues(field(r), XmNeditMode, &mode, nullptr);
    EXPECT_EQ(mode, XmMULTI_LINE_EDIT);
    // A multi-line value cannot be typed into the row's field, so the field is made insensitive
    // and only the dialog's text can change it.
    EXPECT_FALSE(XtIsSensitive(field(r)));
    EXPECT_FALSE(r->isChanged());

    // A dialog's text marks the row; one line makes the field editable again.
    r->setText("one line");
    XtVaGetValues(field(r), XmNeditMode, &mode, nullptr);
    EXPECT_EQ(mode, XmSINGLE_LINE_EDIT);
    EXPECT_TRUE(XtIsSensitive(field(r)));
    EXPECT_TRUE(r->isChanged());
    EXPECT_TRUE(r->isSet());
    unsigned len = 0;
    r->getText(nullptr, len);
    // A length of 9 is the 8 characters of "one line" plus the terminator.
    EXPECT_EQ(len, 9u);
}

TEST_F(LresEditorTest, RetargetingKeepsPagesWhoseResourcesMatchAndRebuildsTheOthers)
{
    LresEditor *e = LresEditor::showEditor(widget("button"));
    // Visiting the three pages builds all of them, so the checks below can tell kept pages from
    // rebuilt ones.
    e->switchTo(LresEditor::CALLBACKS);
    e->switchTo(LresEditor::CONSTRAINT);
    e->switchTo(LresEditor::SPECIFIC);
    Widget specific = e->getPage(LresEditor::SPECIFIC);
    ResView *firstSpecific = e->getRows(LresEditor::SPECIFIC)[0];
    Widget constraint = e->getPage(LresEditor::CONSTRAINT);

    // Another push button under a parent of the same class: every page stays.
    e->setNewLwidget(widget("other"));
    EXPECT_EQ(e->getPage(LresEditor::SPECIFIC), specific);
    EXPECT_EQ(e->getRows(LresEditor::SPECIFIC)[0], firstSpecific);
    EXPECT_EQ(firstSpecific->getResource(), widget("other")->getProperties()->getSpecific()[0]);
    EXPECT_EQ(e->getPage(LresEditor::CONSTRAINT), constraint);
    EXPECT_NE(e->getPage(LresEditor::CALLBACKS), nullptr);

    // A label: the pages of other lists go; the shown one is built anew.
    e->setNewLwidget(widget("label"));
    EXPECT_EQ(e->getCurrentPage(), LresEditor::SPECIFIC);
    EXPECT_NE(e->getPage(LresEditor::SPECIFIC), nullptr);
    EXPECT_EQ(e->getRows(LresEditor::SPECIFIC).getSize(), widget("label")->getProperties()->getSpecific().getSize());
    EXPECT_EQ(e->getPage(LresEditor::CALLBACKS), nullptr);
    EXPECT_EQ(e->getPage(LresEditor::CONSTRAINT), constraint);
    EXPECT_EQ(title(e), "Resources: label (XmLabel)");

    // A button in a row column: other constraints, other constraint callbacks.
    e->setNewLwidget(widget("inRows"));
    // The new parent is a row column, whose constraints differ from the form's. The constraint
    // page is dropped and built again only when it is switched to.
    EXPECT_EQ(e->getPage(LresEditor::CONSTRAINT), nullptr);
    e->switchTo(LresEditor::CONSTRAINT);
    EXPECT_EQ(e->getRows(LresEditor::CONSTRAINT).getSize(),
              widget("inRows")->getProperties()->getConstraint().getSize());
}

TEST_F(LresEditorTest, AParentOfAnotherClassRebuildsTheConstraintPageAtOnce)
{
    Lwidget *button = widget("button");
    LresEditor *e = LresEditor::showEditor(button);
    e->switchTo(LresEditor::CONSTRAINT);
    // Passing through row() builds the constraint page while the form's attachments are still its
    // rows.
    ASSERT_NE(row(e, LresEditor::CONSTRAINT, "leftAttachment"), nullptr);
    // Moving the widget under a row column changes its constraint list. The editor rebuilds the
    // page without a switchTo, and the rows below must match the new list one by one.
    button->moveTo(widget("rows"));
    ASSERT_EQ(button->getParent(), widget("rows"));
    RefArray<Lresource> &now = button->getProperties()->getConstraint();
    RefArray<ResView> &rows = e->getRows(LresEditor::CONSTRAINT);
    ASSERT_NE(e->getPage(LresEditor::CONSTRAINT), nullptr);
    ASSERT_EQ(rows.getSize(), now.getSize());
    for (unsigned i = 0; i < rows.getSize(); i++)
        EXPECT_EQ(rows[i]->getResource(), now[i]);
}

TEST_F(LresEditorTest, ARefusedNameStaysTypedWithTheReasonAndAGoodOneRenames)
{
    Lwidget *label = widget("label");
    LresEditor *e = LresEditor::showEditor(label);
    e->switchTo(LresEditor::EXTRA);
    Widget name = child(e, "ExtraNameText");
    // The shared tail of the message for names that break the naming rule. Each case's reason
    // starts with the quoted name.
    const std::string form = " is no widget name: letters, digits and _ only, at most 32, not starting with a digit";
    struct Case {
        const char *name;
        std::string why;
    } cases[] = {
        {"bad name!", "\"bad name!\"" + form},
        {"1st", "\"1st\"" + form},
        {"button", "\"button\" names another widget of the interface"},
        {"main", "\"main\" is kept for the generated code"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A valid value is typed in each round too, to prove that a refused name keeps everything
        // else in the same Apply from being applied.
        type(row(e, LresEditor::SPECIFIC, "labelString"), "Not yet");
        XmTextSetString(name, (char *)c.name);
        // Captures stdout and stderr around Apply. The refusal line must go to stdout only, and
        // also appear in the quick-help label below without its newline.
        Captured out = capture([&] { EXPECT_FALSE(e->apply()); });
        std::string line = "Nothing applied: name: " + c.why + ".";
        EXPECT_EQ(out.out, line + "\n");
        EXPECT_EQ(out.err, "");
        EXPECT_STREQ(label->getName(), "label");
        EXPECT_EQ(text(resource(label, "labelString")), "Hello") << "nothing applied";
        char *shown = XmTextGetString(name);
        // The refused name is left in the field so the user can correct it rather than retype it.
        EXPECT_STREQ(shown, c.name) << "kept to be corrected";
        XtFree(shown);
        XmString s = nullptr;
        XtVaGetValues(child(e, "QuickHelpLabel"), XmNlabelString, &s, nullptr);
        EXPECT_EQ(text(s), line);
        XmStringFree(s);
    }
    XmTextSetString(name, (char *)"greeting");
    // A valid name applies together with the labelString typed in the earlier rounds, which stayed
    // in its field the whole time. The title then follows the new name.
    EXPECT_TRUE(e->apply());
    EXPECT_STREQ(label->getName(), "greeting");
    EXPECT_EQ(text(resource(label, "labelString")), "Not yet");
    EXPECT_EQ(title(e), "Resources: greeting (XmLabel)");
}

TEST_F(LresEditorTest, AValueTheWidgetRefusesLeavesEverythingAsItWasAndSaysWhy)
{
    Lwidget *label = widget("label");
    // A dialog of the form: the toolkit puts it in a shell of its own.
    Lwhere inForm;
    inForm.parent = widget("form");
    // The toolkit puts a form dialog in a shell of its own, so it is a child of the form in the
    // model but not laid out by it. This is what the leftWidget case below relies on.
    new Lwidget(Lcreator::getClass("XmCreateFormDialog"), "dialog", inForm);
    // Tells the form's observers that its children changed, so the new widget is known before the
    // editor is opened.
    inForm.parent->changed(CHANGE_CHILDREN);
    LresEditor *e = LresEditor::showEditor(label);
    // The string is longer than the toolkit's limit of 65534 characters given in the expected
    // message, which is what the labelString case checks.
    const std::string tooLong(70000, 'x');
    struct Case {
        LresEditor::PropertyWin page;
        const char *resource, *value, *line;
    } cases[] = {
        {LresEditor::CORE, "width", "70000", "Nothing applied: width: 70000 is out of range (0 to 65535).\n"},
        {LresEditor::CORE, "x", "ten", "Nothing applied: x: \"ten\" is not a number.\n"},
        {LresEditor::CORE, "background", "no-such-colour", "Nothing applied: background: no color \"no-such-colour\".\n"},
        {LresEditor::SPECIFIC, "fontList", "-no-such-font-*", "Nothing applied: fontList: no font \"-no-such-font-*\".\n"},
        {LresEditor::SPECIFIC, "mnemonic", "NoSuchKey", "Nothing applied: mnemonic: \"NoSuchKey\" is no KeySym.\n"},
        // A method that the generated code cannot name, in generation's words.
        {LresEditor::CALLBACKS, "helpCallback", "delete",
         "Nothing applied: helpCallback: the callback method 'delete' cannot be used in generated code; rename it.\n"},
        {LresEditor::CALLBACKS, "helpCallback", "on activate(); x",
         "Nothing applied: helpCallback: the callback method 'on activate(); x' cannot be used in generated code; "
         "rename it.\n"},
        {LresEditor::SPECIFIC, "labelString", tooLong.c_str(),
         "Nothing applied: labelString: 70000 characters, more than the toolkit's 65534.\n"},
        // A form lays an attachment out against a sibling it lays out.
        {LresEditor::CONSTRAINT, "leftWidget", "dialog",
         "Nothing applied: leftWidget: 'dialog' is no child laid out in 'form' beside 'label'.\n"},
        {LresEditor::CONSTRAINT, "topWidget", "inRows",
         "Nothing applied: topWidget: 'inRows' is no child laid out in 'form' beside 'label'.\n"},
        {LresEditor::CONSTRAINT, "rightWidget", "form", "Nothing applied: rightWidget: 'form' holds 'label'.\n"},
        {LresEditor::CONSTRAINT, "bottomWidget", "label",
         "Nothing applied: bottomWidget: 'label' is the widget itself.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        // Every case also types a valid labelString, to show that one refused value keeps the
        // whole Apply from taking effect.
        ResView *good = row(e, LresEditor::SPECIFIC, "labelString");
        type(good, "Not yet");
        ResView *bad = row(e, c.page, c.resource);
        std::string before = text(bad->getResource());
        type(bad, c.value);
        Captured out = capture([&] { EXPECT_FALSE(e->apply()); });
        EXPECT_EQ(out.out, c.line);
        EXPECT_EQ(text(bad->getResource()), before);
        EXPECT_EQ(text(resource(label, "labelString")), "Hello");
        EXPECT_TRUE(bad->isChanged());
        // The refused row keeps its typed value and its "* " mark.
        EXPECT_EQ(rowLabel(bad), std::string("* ") + c.resource + ":");
        XmString s = nullptr;
        XtVaGetValues(child(e, "QuickHelpLabel"), XmNlabelString, &s, nullptr);
        std::string line = c.line;
        // The quick-help label shows the same line as stdout, without the trailing newline.
        EXPECT_EQ(text(s), line.substr(0, line.size() - 1));
        XmStringFree(s);
        // Rereads the row from its unchanged resource, so the refused value does not ride into the
        // next case's Apply.
        bad->update(CHANGE_VALUE);
    }
}

// What loading leaves out of a file, Apply refuses with a line: values the
// toolkit cannot take alone or together, and a text a design file cannot
// give back.
TEST_F(LresEditorTest, ValuesLoadingLeavesOutAreRefusedAndNothingIsApplied)
{
    Lwhere inForm;
    inForm.parent = widget("form");
    // Adds one widget of each class the cases need under the form, each named by its second entry.
    const char *const added[][2] = {{"XmSeparator", "line"},
                                    {"XmList", "list"},
                                    {"XmCreateOptionMenu", "options"},
                                    {"XmCommand", "command"},
                                    {"XmFileSelectionBox", "files"}};
    for (const auto &a : added)
        new Lwidget(Lcreator::getClass(a[0]), a[1], inForm);
    inForm.parent->changed(CHANGE_CHILDREN);
    processPending();
    // A value of 127 characters, past the 100-character limit given in the menuPost case's
    // expected message.
    const std::string longPost(127, 'w');
    struct Case {
        const char *widget;
        LresEditor::PropertyWin page;
        const char *resource, *value;
        const char *alsoResource, *alsoValue;  // typed in the same Apply, or null
        const char *line;
    } cases[] = {
        {"rows", LresEditor::SPECIFIC, "numColumns", "0", nullptr, nullptr,
         "Nothing applied: numColumns: 0 is out of range (1 to 32767).\n"},
        {"rows", LresEditor::SPECIFIC, "menuPost", longPost.c_str(), nullptr, nullptr,
         "Nothing applied: menuPost: longer than 100 characters.\n"},
        {"line", LresEditor::SPECIFIC, "shadowThickness", " 0", nullptr, nullptr,
         "Nothing applied: shadowThickness: a separator of type XmSHADOW_ETCHED_IN has no size without a shadow.\n"},
        {"line", LresEditor::SPECIFIC, "shadowThickness", "00", "separatorType", "XmSHADOW_ETCHED_OUT",
         "Nothing applied: shadowThickness: a separator of type XmSHADOW_ETCHED_OUT has no size without a shadow.\n"},
        {"command", LresEditor::SPECIFIC, "dialogType", "XmDIALOG_PROMPT", nullptr, nullptr,
         "Nothing applied: dialogType: a XmCommand is made only as XmDIALOG_COMMAND.\n"},
        {"files", LresEditor::SPECIFIC, "dialogType", "XmDIALOG_COMMAND", nullptr, nullptr,
         "Nothing applied: dialogType: a XmFileSelectionBox is made only as XmDIALOG_FILE_SELECTION.\n"},
        {"options", LresEditor::SPECIFIC, "subMenuId", "button", nullptr, nullptr,
         "Nothing applied: subMenuId: 'button' is no pulldown menu.\n"},
        {"list", LresEditor::SPECIFIC, "itemCount", "5", "items", "a,b",
         "Nothing applied: itemCount: it counts 5 of items, which holds 2.\n"},
        {"label", LresEditor::SPECIFIC, "labelString", "C:\\", nullptr, nullptr,
         "Nothing applied: labelString: \"C:\\\" ends in a backslash, which a design file cannot give back.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.widget) + " " + c.resource);
        Lwidget *w = widget(c.widget);
        ASSERT_NE(w, nullptr);
        LresEditor *e = LresEditor::showEditor(w);
        ResView *bad = row(e, c.page, c.resource);
        ASSERT_NE(bad, nullptr);
        std::string before = text(bad->getResource());
        // Enumeration rows are set through their option menu and every other kind by typing, so
        // the value goes in the way that row's field takes it.
        if (std::strcmp(bad->getResource()->getClassName(), "LresEnum") == 0)
            choose(bad, "ResourceMenu", c.value);
        else
            type(bad, c.value);
        ResView *also = c.alsoResource ? row(e, c.page, c.alsoResource) : nullptr;
        if (also && std::strcmp(also->getResource()->getClassName(), "LresEnum") == 0)
            choose(also, "ResourceMenu", c.alsoValue);
        else if (also)
            type(also, c.alsoValue);
        Captured out = capture([&] { EXPECT_FALSE(e->apply()); });
        EXPECT_EQ(out.out, c.line);
        EXPECT_EQ(out.err, "");
        EXPECT_EQ(text(bad->getResource()), before) << "nothing applied";
        if (also) {
            // The second resource was typed in the same Apply but, like the first, must stay at
            // its default.
            EXPECT_TRUE(also->getResource()->isDefault()) << "nothing applied";
        }
        // A refused Apply must leave the live widget in place rather than tear it down.
        EXPECT_TRUE(live(w)) << "the live widget stays";
        // Rereads both rows from their resources, so the next case's Apply starts with only its
        // own values.
        bad->update(CHANGE_VALUE);
        if (also)
            also->update(CHANGE_VALUE);
    }
    // A list alone: its count follows it, and the toolkit takes both.
    Lwidget *list = widget("list");
    LresEditor *e = LresEditor::showEditor(list);
    // With only the items typed, Apply sets itemCount to the item count: three items give "3", and
    // the live list shows 3 after pending events run.
    type(row(e, LresEditor::SPECIFIC, "items"), "a,b,c");
    Captured out = capture([&] {
        EXPECT_TRUE(e->apply());
        processPending();
    });
    EXPECT_EQ(out.out + out.err, "");
    EXPECT_EQ(text(resource(list, "itemCount")), "3");
    int shown = 0;
    XtVaGetValues(live(list), XmNitemCount, &shown, nullptr);
    EXPECT_EQ(shown, 3);
}

// Each value of an enumeration shows whole: its menu ends before the
// attribute menu of the row begins, with the longest value chosen.
TEST_F(LresEditorTest, EnumerationMenusEndBeforeTheAttributeMenu)
{
    LresEditor *e = LresEditor::showEditor(widget("label"));
    unsigned seen = 0;
    for (LresEditor::PropertyWin page : {LresEditor::CORE, LresEditor::SPECIFIC, LresEditor::CONSTRAINT}) {
        e->switchTo(page);
        RefArray<ResView> &rows = e->getRows(page);
        for (unsigned i = 0; i < rows.getSize(); i++) {
            // Only enumeration rows have a "ResourceMenu", so the other rows are skipped.
            Widget menu = XtNameToWidget(rows[i]->getRowForm(), "ResourceMenu"), pane = nullptr;
            if (!menu)
                continue;
            SCOPED_TRACE(rows[i]->getResource()->getName());
            seen++;
            XtVaGetValues(menu, XmNsubMenuId, &pane, nullptr);
            WidgetList values = nullptr;
            Cardinal count = 0;
            XtVaGetValues(pane, XmNchildren, &values, XmNnumChildren, &count, nullptr);
            // Takes the value with the longest button name, which gives the widest menu once it is
            // shown as the menu's current value.
            Widget longest = nullptr;
            for (Cardinal v = 0; v < count; v++)
                if (!longest || std::strlen(XtName(values[v])) > std::strlen(XtName(longest)))
                    longest = values[v];
            XtVaSetValues(menu, XmNmenuHistory, longest, nullptr);
            // Lets the option menu resize to the chosen value before its width and the attribute
            // menu's position are read.
            processPending();
            Position menuX = 0, attributesX = 0;
            Dimension menuWidth = 0;
            XtVaGetValues(menu, XmNx, &menuX, XmNwidth, &menuWidth, nullptr);
            XtVaGetValues(XtNameToWidget(rows[i]->getRowForm(), "AttributesMenu"), XmNx, &attributesX, nullptr);
            // The sum is done in int because both operands are promoted, so a Position plus a
            // Dimension does not wrap.
            EXPECT_LE(menuX + menuWidth, attributesX) << XtName(longest);
        }
    }
    // Requires more than two enumeration rows to have been checked, so the test cannot pass by
    // finding none.
    EXPECT_GT(seen, 2u);
}

// At its first size the editor shows every column of every page: the
// attribute menus end inside the visible part of the scrolled rows.
TEST_F(LresEditorTest, EveryColumnShowsAtTheFirstSize)
{
    for (const char *name : {"label", "button", "entry", "inRows"}) {
        LresEditor *e = LresEditor::showEditor(widget(name));
        Widget clip = nullptr;
        // The clip window is the visible part of the scrolled rows, and the check below compares
        // against it rather than the whole row area.
        XtVaGetValues(child(e, "ScrolledWindow"), XmNclipWindow, &clip, nullptr);
        ASSERT_NE(clip, nullptr);
        for (LresEditor::PropertyWin page :
             {LresEditor::CORE, LresEditor::SPECIFIC, LresEditor::CONSTRAINT, LresEditor::CALLBACKS}) {
            e->switchTo(page);
            processPending();
            Position clipX = 0, clipY = 0;
            // Translates to root coordinates so the clip window and each attribute menu, which
            // have different parents, are compared on the same origin.
            XtTranslateCoords(clip, 0, 0, &clipX, &clipY);
            Dimension clipWidth = 0;
            XtVaGetValues(clip, XmNwidth, &clipWidth, nullptr);
            RefArray<ResView> &rows = e->getRows(page);
            for (unsigned i = 0; i < rows.getSize(); i++) {
                Widget menu = XtNameToWidget(rows[i]->getRowForm(), "AttributesMenu");
                Position x = 0, y = 0;
                XtTranslateCoords(menu, 0, 0, &x, &y);
                Dimension width = 0;
                XtVaGetValues(menu, XmNwidth, &width, nullptr);
                EXPECT_LE(x + width, clipX + clipWidth) << name << " " << rows[i]->getResource()->getName();
            }
        }
        // Each editor is deleted after it has been measured, so every widget's editor is opened
        // anew at its first size.
        delete e;
    }
}

TEST_F(LresEditorTest, DeletingTheWidgetOrItsInterfaceDeletesItsEditor)
{
    LresEditor::showEditor(widget("label"));
    LresEditor::showEditor(widget("button"))->switchTo(LresEditor::CALLBACKS);
    // Deleting a model widget deletes its open editor, while the other widget's editor stays.
    delete widget("label");
    ASSERT_EQ(LresEditor::getEditors().getSize(), 1u);
    EXPECT_EQ(LresEditor::getEditors()[0]->getLwidget(), widget("button"));
    delete ifc;
    ifc = nullptr;
    // Deleting the interface takes the remaining editor away once pending events have been
    // processed.
    processPending();
    EXPECT_EQ(LresEditor::getEditors().getSize(), 0u);
}

// A value of every kind, typed or chosen in its row, applied, saved and read
// back from the file.
TEST_F(LresEditorTest, AValueOfEveryKindIsAppliedSavedAndReadBack)
{
    enum How { TYPE, TOGGLE_OFF, CHOOSE };
    struct Case {
        const char *widget;
        LresEditor::PropertyWin page;
        const char *resource, *kind;
        How how;
        const char *value, *saved;
    } cases[] = {
        {"label", LresEditor::SPECIFIC, "marginWidth", "LresNumber", TYPE, "7", "7"},
        {"label", LresEditor::SPECIFIC, "labelString", "LresXmString", TYPE, "Saved", "Saved"},
        {"label", LresEditor::SPECIFIC, "recomputeSize", "LresBoolean", TOGGLE_OFF, nullptr, "0"},
        {"button", LresEditor::CALLBACKS, "activateCallback", "LresCallback", TYPE, "onPress", "onPress"},
        {"label", LresEditor::SPECIFIC, "alignment", "LresEnum", CHOOSE, "XmALIGNMENT_END", "XmALIGNMENT_END"},
        {"button", LresEditor::CONSTRAINT, "leftWidget", "LresRelation", TYPE, "label", "label"},
        {"label", LresEditor::SPECIFIC, "labelPixmap", "LresPixmap", TYPE, "Logo.xpm", "Logo.xpm"},
        {"label", LresEditor::SPECIFIC, "foreground", "LresPixel", TYPE, "red", "red"},
        {"label", LresEditor::SPECIFIC, "fontList", "LresFontList", TYPE, "fixed", "fixed"},
        {"entry", LresEditor::SPECIFIC, "value", "LresString", TYPE, "typed", "typed"},
        {"label", LresEditor::SPECIFIC, "mnemonic", "LresCvtFromString", TYPE, "S", "S"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        LresEditor *e = LresEditor::showEditor(widget(c.widget));
        ResView *r = row(e, c.page, c.resource);
        ASSERT_NE(r, nullptr);
        // Checks the resource class, so each case is known to exercise the row kind named for it.
        EXPECT_STREQ(r->getResource()->getClassName(), c.kind);
        if (c.how == TYPE)
            type(r, c.value);
        else if (c.how == TOGGLE_OFF)
            XmToggleButtonSetState(XtNameToWidget(r->getRowForm(), "true"), False, True);
        else
            choose(r, "ResourceMenu", c.value);
        EXPECT_TRUE(e->apply());
    }
    std::string file = work.file("saved.i");
    ASSERT_TRUE(ifc->save(file.c_str()));
    // Parses the saved file back into records, and a new interface is built from its root. The
    // checks below then read the reloaded widgets, not the ones edited.
    _YResult *record = parse(file.c_str());
    ASSERT_TRUE(record && record->root);
    Linterface reloaded(record->root);
    free_YResult(record);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        Lresource *r = resource(reloaded.getShell()->findNamedWidget(c.widget), c.resource);
        ASSERT_NE(r, nullptr);
        // Every applied value must be saved as set, not left at its default, and must read back as
        // the text given in its case.
        EXPECT_FALSE(r->isDefault());
        EXPECT_EQ(text(r), c.saved);
    }
}

// Every class of the catalogue, live, in an editor with all its pages.
TEST_F(LresEditorTest, TheEditorShowsEveryPageOfALiveWidgetOfEveryClass)
{
    Container<Lcreator> *classes = Lcreator::getContainer();
    // The test expects the catalogue to hold exactly this many classes.
    ASSERT_EQ(classes->getSize(), 52u);
    std::vector<Lwidget *> made;
    Lwidget *form = widget("form");
    for (unsigned i = 0; i < classes->getSize(); i++) {
        Lcreator *cls = (*classes)[i];
        // Shell classes cannot sit under the form, so each one becomes the shell of a new
        // interface of its own.
        if (cls->isShell()) {
            made.push_back(project()->addInterface(cls)->getShell());
            continue;
        }
        Lwhere where;
        where.parent = form;
        where.x = where.y = 5;
        // All other classes go under the form at the same position, each named by its class's base
        // name.
        made.push_back(new Lwidget(cls, cls->getBaseName(), where));
    }
    form->changed(CHANGE_CHILDREN);
    for (unsigned i = 0; i < project()->getInterfaces()->getSize(); i++)
        (*project()->getInterfaces())[i]->show();
    processPending();
    for (Lwidget *w : made) {
        SCOPED_TRACE(w->getClass()->getName());
        EXPECT_NE(live(w), nullptr);
        LresEditor *e = LresEditor::showEditor(w);
        EXPECT_EQ(title(e), std::string("Resources: ") + w->getName() + " (" + w->getClass()->getName() + ")");
        Lproperty *p = w->getProperties();
        RefArray<Lresource> *lists[] = {&p->getCore(), &p->getSpecific(), &p->getConstraint(), &p->getCallbacks()};
        // Every page up to EXTRA must be managed once switched to. Only the four resource pages
        // have rows to compare.
        for (int page = LresEditor::CORE; page <= LresEditor::EXTRA; page++) {
            e->switchTo(LresEditor::PropertyWin(page));
            EXPECT_TRUE(XtIsManaged(e->getPage(LresEditor::PropertyWin(page))));
            if (page == LresEditor::EXTRA)
                continue;
            RefArray<ResView> &rows = e->getRows(LresEditor::PropertyWin(page));
            // Indexing lists by page relies on the page values from CORE upward following the
            // lists' order from zero.
            ASSERT_EQ(rows.getSize(), lists[page]->getSize());
            for (unsigned r = 0; r < rows.getSize(); r++) {
                EXPECT_EQ(rows[r]->getResource(), (*lists[page])[r]);
                EXPECT_FALSE(rows[r]->isChanged()) << (*lists[page])[r]->getName();
            }
        }
        // Closing through the editor's own action removes it, which the count after the loop
        // checks.
        e->act("Close");
    }
    EXPECT_EQ(LresEditor::getEditors().getSize(), 0u);
}

// A user's way: a double click on the live label opens its editor, the text
// typed into its row and Apply change the label on the screen, and the
// generated resource file holds the new text.
TEST_F(LresEditorTest, TextTypedIntoARowReachesTheLiveWidgetAndTheGeneratedFiles)
{
    Lwidget *label = widget("label");
    Widget shown = live(label);
    ASSERT_NE(shown, nullptr);
    // The second click waits until one editor is open. Together, the two clicks on the live label
    // form the double click that opens its editor.
    std::vector<Step> clicks = clickSteps(shown);
    std::vector<Step> twice = clickSteps(shown, [] { return LresEditor::getEditors().getSize() == 1; });
    clicks.insert(clicks.end(), twice.begin(), twice.end());
    ASSERT_TRUE(playGesture(clicks));
    LresEditor *e = LresEditor::getEditors()[0];
    ASSERT_EQ(e->getLwidget(), label);
    // Waits until the editor's shell is realized, so its rows have a place on the screen to be
    // clicked.
    ASSERT_TRUE(runUntil([&] { return XtIsRealized(e->getPopupShell()); }));
    ResView *r = row(e, LresEditor::SPECIFIC, "labelString");
    // Scrolls the row into view so the click below lands on its field.
    XmScrollVisible(child(e, "ScrolledWindow"), r->getRowForm(), 0, 0);
    processPending();

    // Typed at the end of the field, where a click left the cursor.
    Widget f = field(r);
    std::vector<Step> steps = clickSteps(f);
    // A click leaves the cursor where it lands. Moving it to the end makes " World" append to
    // "Hello".
    XmTextSetInsertionPosition(f, XmTextGetLastPosition(f));
    std::vector<Step> typing = typeSteps(f, " World", [&] { return r->isChanged(); });
    steps.insert(steps.end(), typing.begin(), typing.end());
    ASSERT_TRUE(playGesture(steps));
    XmTextSetInsertionPosition(f, XmTextGetLastPosition(f));
    // The Apply click waits until the row loses its mark, which shows the value was applied.
    ASSERT_TRUE(playGesture(clickSteps(child(e, "Apply"), [&] { return !r->isChanged(); })));

    // The live label can be made anew after Apply and is null meanwhile, so the wait goes on until
    // a live label shows the new text.
    ASSERT_TRUE(runUntil([&] {
        Widget now = live(label);
        if (!now)
            return false;
        XmString s = nullptr;
        XtVaGetValues(now, XmNlabelString, &s, nullptr);
        bool changed = text(s) == "Hello World";
        XmStringFree(s);
        return changed;
    }));

    RefArray<Lfile> files;
    // Generates the project's files into the array, and the loop below collects the destinations
    // of every file holding the new resource line.
    ASSERT_TRUE(project()->generate(1, 0, 0, 0, files));
    std::string holders;
    for (unsigned i = 0; i < files.getSize(); i++)
        if (std::string(files[i]->getText()).find("labelString: Hello World") != std::string::npos)
            holders += files[i]->getDestination();
    EXPECT_NE(holders, "");
    // Each file is deleted through index 0, so the loop relies on a deleted file leaving the
    // array.
    while (files.getSize())
        delete (Lfile *)files[0];
}

}  // namespace
