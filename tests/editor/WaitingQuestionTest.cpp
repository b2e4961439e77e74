// A command waiting for the answer to its question holds its project: no
// command replaces, reloads or ends the project meanwhile. Each command that
// asks (a row of the table) meets each command that replaces or ends the
// project (one test each) while the first box of the asking command waits;
// then every box gets Yes. Exit ends the process, so each case runs in a
// child process of its own.

#include "tests/editor/MainWindowFixture.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <Xm/List.h>

#include "editor/help/RyvHelp.h"
#include "framework/MenuEntry.h"
#include "live/InterfaceController.h"
#include "live/WidgetController.h"
#include "live/WidgetView.h"
#include "model/Linterface.h"
#include "model/Lwidget.h"
#include "tests/support/Boxes.h"

namespace {

const char refusal[] = "A question waits for its answer: answer it, then try again.";

// What one case saw: the refusal line once the replacing command ran, the
// asked-about project still current then, and what the asking command did
// after its Yes (for Exit: ending the program). The output pane holds the
// standard streams, so the child tells it by its exit status: 100 plus 1, 2
// and 4 for the three, 107 when all hold.
struct Verdict {
    bool refused = false;
    bool kept = false;
    bool done = false;
    bool askerExits = false;
};
Verdict verdict;
const int allHeld = 107;

[[noreturn]] void endWithVerdict()
{
    _exit(100 + verdict.refused + 2 * verdict.kept + 4 * verdict.done);
}

// The program ended from a command: only the asking Exit may end it.
void verdictAtExit()
{
    verdict.done = verdict.askerExits;
    endWithVerdict();
}

const char interfaceA[] = "WIDGET {\n NAME \"alpha\" CLASS \"TopLevelShell\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n"
                          " WIDGET {\n  NAME \"form\" CLASS \"XmForm\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n"
                          "  WIDGET {\n   NAME \"label\" CLASS \"XmLabel\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n"
                          "  }\n }\n}\n";
const char interfaceC[] = "WIDGET {\n NAME \"gamma\" CLASS \"TopLevelShell\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n}\n";

// q1 in a folder of its own, holding the interface alpha (a form with a
// label), and p8 in another, holding gamma.
void writeProjects(const TempDir &work)
{
    for (const char *folder : {"q1", "p8"})
        mkdir(work.file(folder).c_str(), 0755);
    writeText(work.file("q1/A.i"), interfaceA);
    writeText(work.file("q1/q1.prj"), "INTERFACE \"A.i\"\nLANG \"c\"\n");
    writeText(work.file("p8/C.i"), interfaceC);
    writeText(work.file("p8/p8.prj"), "INTERFACE \"C.i\"\nLANG \"c\"\n");
}

class WaitingQuestionTest;

// A command that asks: prepare makes it ask, ask runs it (its first box
// waits there), done tells whether it did its work after the Yes.
struct Asker {
    const char *name;
    bool exits;
    std::function<void(WaitingQuestionTest &)> prepare, ask;
    std::function<bool(WaitingQuestionTest &)> done;
};

// A command that replaces, reloads or ends the project.
struct Replacer {
    const char *name;
    std::function<void(WaitingQuestionTest &)> run;
};

class WaitingQuestionTest : public MainWindowTest, public testing::WithParamInterface<Replacer> {
public:
    // For the rows of the table.
    using MainWindowTest::activate;
    using MainWindowTest::application;
    using MainWindowTest::child;
    using MainWindowTest::fileBoxOk;
    using MainWindowTest::processPending;
    using MainWindowTest::sendDelete;
    using MainWindowTest::project;
    using MainWindowTest::text;
    using MainWindowTest::typeInto;
    using MainWindowTest::window;
    using MainWindowTest::work;

    // The two projects, the empty r to open, a folder to save into, the
    // code templates for generating.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        installTemplates();
        writeProjects(work);
        mkdir(work.file("elsewhere").c_str(), 0755);
        writeText(work.file("r.prj"), "");
    }

    std::string q1(const char *name) { return work.file((std::string("q1/") + name).c_str()); }
    Lwidget *widget(const char *name)
    {
        Linterface *alpha = project() ? project()->getInterface("alpha") : nullptr;
        return alpha ? alpha->getShell()->findNamedWidget(name) : nullptr;
    }
    void deleteLabel()
    {
        delete widget("label");
        ASSERT_TRUE(project()->getChangedFlag());
    }
    // Runs the entry name of controller c.
    static void choose(Controller &c, const char *name)
    {
        c.createMenuEntries();
        for (unsigned i = 0; i < c.getEntries().getSize(); i++)
            if (c.getEntries()[i]->match(name))
                c.act(c.getEntries()[i]);
    }
    RyvHelp *help() { return dynamic_cast<RyvHelp *>(project()->getHelpWindow()); }
    bool pane(const char *line) { return outputHas(line); }
    // A.i written without the deleted label, and line in the pane.
    bool savedWithoutLabel(const char *line)
    {
        return readText(q1("A.i")).find("label") == std::string::npos && pane(line);
    }

    void runCase(const Asker &asker)
    {
        verdict = Verdict();
        verdict.askerExits = asker.exits;
        atexit(verdictAtExit);
        application->loadFile(q1("q1.prj").c_str());
        ASSERT_TRUE(widget("label"));
        asker.prepare(*this);
        Ref<Lproject> asked(project());
        {
            Boxes yes({true});
            yes.meanwhile = [&](size_t box) {
                if (box != 0)
                    return;
                GetParam().run(*this);
                verdict.refused = outputHas(refusal);
                verdict.kept = !asked.isNil() && asked == project();
            };
            asker.ask(*this);
            EXPECT_FALSE(yes.seen.empty());
        }
        verdict.done = !asker.exits && asker.done(*this) && !HasFailure();
        endWithVerdict();
    }
};

const Asker askers[] = {
    {"Save, asking about a file another program changed", false,
     [](WaitingQuestionTest &t) {
         t.deleteLabel();
         writeText(t.q1("A.i"), std::string(interfaceA) + "! changed elsewhere\n");
     },
     [](WaitingQuestionTest &t) { t.window->act("filesave"); },
     [](WaitingQuestionTest &t) { return t.savedWithoutLabel("Project successfully saved."); }},
    {"Save, showing an error box for each file it cannot write", false,
     [](WaitingQuestionTest &t) {
         t.deleteLabel();
         // A name longer than the file system takes: the interface is
         // written, the project file is not.
         t.project()->setFilename(t.q1((std::string(300, 'n') + ".prj").c_str()).c_str());
     },
     [](WaitingQuestionTest &t) { t.window->act("filesave"); },
     [](WaitingQuestionTest &t) { return t.savedWithoutLabel("The project was not saved."); }},
    {"Save as, asking before replacing a file", false,
     [](WaitingQuestionTest &t) {
         t.deleteLabel();
         writeText(t.work.file("elsewhere/A.i"), "not the program's\n");
     },
     [](WaitingQuestionTest &t) { t.fileBoxOk("saveProjectDialog", t.work.file("elsewhere/q1.prj")); },
     [](WaitingQuestionTest &t) {
         return readText(t.work.file("elsewhere/A.i")).find("alpha") != std::string::npos &&
                t.pane("Project successfully saved.");
     }},
    {"Exit, asking about the unsaved project", true, [](WaitingQuestionTest &t) { t.deleteLabel(); },
     [](WaitingQuestionTest &t) { t.window->act("fileexit"); }, nullptr},
    {"Exit, asking about the unsaved options", true,
     [](WaitingQuestionTest &t) { t.application->changed(CHANGE_VALUE); },
     [](WaitingQuestionTest &t) { t.window->act("fileexit"); }, nullptr},
    {"Open, asking about the unsaved project", false, [](WaitingQuestionTest &t) { t.deleteLabel(); },
     [](WaitingQuestionTest &t) { t.fileBoxOk("loadProjectDialog", t.work.file("r.prj")); },
     [](WaitingQuestionTest &t) { return t.project()->getFilename() == t.work.file("r.prj"); }},
    {"New, asking about the unsaved project", false, [](WaitingQuestionTest &t) { t.deleteLabel(); },
     [](WaitingQuestionTest &t) {
         t.typeInto("ProjectNewText", "fresh.prj");
         t.activate("ProjectNewOk");
     },
     [](WaitingQuestionTest &t) { return std::string(t.project()->getFilename()) == "fresh.prj"; }},
    {"Delete, asking about a widget with children", false, [](WaitingQuestionTest &) {},
     [](WaitingQuestionTest &t) {
         Controller *c = WidgetController::create(t.widget("form"), WidgetView::findWidget(t.widget("form")));
         WaitingQuestionTest::choose(*c, "Delete");
         delete c;
     },
     [](WaitingQuestionTest &t) { return t.project()->getInterface("alpha") && !t.widget("form"); }},
    {"Interface remove", false, [](WaitingQuestionTest &) {},
     [](WaitingQuestionTest &t) {
         InterfaceController c(t.project()->getInterface("alpha"), nullptr);
         WaitingQuestionTest::choose(c, "Delete");
     },
     [](WaitingQuestionTest &t) { return t.project()->getInterfaces()->getSize() == 0; }},
    {"The help window's save, asking before replacing a help file it did not read", false,
     [](WaitingQuestionTest &t) {
         writeText(t.q1("kiv.hlp"), std::string("*RyvHelp.help_0.title: Manual\n*RyvHelp.help_0.text: a") + '\0' +
                                        "b\n");
         // Read anew, the project finds the file it cannot read.
         {
             Boxes unread({true});
             t.application->loadFile(t.q1("q1.prj").c_str());
             t.activate("ProjectShowHelp");
             ASSERT_EQ(unread.seen.size(), 1u);
         }
         ASSERT_TRUE(t.help());
     },
     [](WaitingQuestionTest &t) {
         XmAnyCallbackStruct call = {};
         XtCallCallbacks(XtNameToWidget(t.help()->getPopupShell(), "*Save"), XmNactivateCallback, &call);
     },
     [](WaitingQuestionTest &t) { return readText(t.q1("kiv.hlp")).find('\0') == std::string::npos; }},
    {"Generation's overwrite list, with the error box of a file it cannot write", false,
     [](WaitingQuestionTest &t) {
         t.activate("PGOk");
         XmStringTable items = nullptr;
         int count = 0;
         XtVaGetValues(t.child("overwriteFilesList"), XmNitems, &items, XmNitemCount, &count, nullptr);
         ASSERT_GT(count, 1);
         std::string first = WaitingQuestionTest::text(items[0]);
         ASSERT_EQ(mkdir(first.substr(0, first.find(' ')).c_str(), 0755), 0);
     },
     [](WaitingQuestionTest &t) { t.activate("owOk"); },
     [](WaitingQuestionTest &t) { return t.pane("was successfully written."); }},
};

const Replacer replacers[] = {
    {"New",
     [](WaitingQuestionTest &t) {
         t.typeInto("ProjectNewText", "renewed.prj");
         t.activate("ProjectNewOk");
     }},
    {"Open", [](WaitingQuestionTest &t) { t.fileBoxOk("loadProjectDialog", t.work.file("p8/p8.prj")); }},
    {"Reload", [](WaitingQuestionTest &t) { t.fileBoxOk("loadProjectDialog", t.q1("q1.prj")); }},
    {"Exit", [](WaitingQuestionTest &t) { t.window->act("fileexit"); }},
    {"CloseMainWindow",
     [](WaitingQuestionTest &t) {
         WaitingQuestionTest::sendDelete(t.window->getPopupShell());
         t.processPending();
     }},
};

TEST_P(WaitingQuestionTest, IsRefusedWhileAQuestionWaitsAndTheAskingCommandGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Asker &asker : askers) {
        SCOPED_TRACE(asker.name);
        EXPECT_EXIT(runCase(asker), testing::ExitedWithCode(allHeld), "");
    }
}

void PrintTo(const Replacer &replacer, std::ostream *out)
{
    *out << replacer.name;
}

INSTANTIATE_TEST_SUITE_P(EveryReplacingCommand, WaitingQuestionTest, testing::ValuesIn(replacers),
                         [](const testing::TestParamInfo<Replacer> &info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The modeless dialogs that answer for a project (Save as, the settings, the
// overwrite list) close when another project replaces it: their OK would
// act on the new one, or write the old one's generated files.
class ReplacedProjectTest : public MainWindowTest {};

TEST_F(ReplacedProjectTest, ClosesTheDialogsOfTheOldProjectAndWritesNothingOfIt)
{
    installTemplates();
    writeProjects(work);
    application->loadFile(work.file("q1/q1.prj").c_str());
    activate("PGOk");
    const char *dialogs[] = {"overwriteDialog", "saveProjectDialog", "ProjectSettingsDialog"};
    for (const char *dialog : dialogs)
        XtManageChild(child(dialog));

    fileBoxOk("loadProjectDialog", work.file("p8/p8.prj"));
    ASSERT_EQ(project()->getFilename(), work.file("p8/p8.prj"));
    for (const char *dialog : dialogs)
        EXPECT_FALSE(XtIsManaged(child(dialog))) << dialog;
    activate("owOk");
    processPending();
    EXPECT_EQ(output().find("was successfully written."), std::string::npos) << output();
}

}  // namespace
