// Menus made in the menu editor, generated and built: the built program holds
// the same entries in the same menus.
#include "tests/model/GenerateFixture.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <X11/IntrinsicP.h>  // the class record's name

#include "editor/menus/MenuEdit.h"
#include "framework/core/Selectable.h"
#include "model/Lwhere.h"
#include "tests/support/ProgramRun.h"

namespace {

// The editors go with their menus, when the project does.
class MenuEditProgramTest : public GenerateFixture {
protected:
    // Opens the editor of w and presses its buttons in turn.
    void edit(Lwidget *w, std::vector<const char *> buttons)
    {
        MenuEdit *editor = MenuEdit::showEditor(w);
        for (const char *name : buttons) {
            XmAnyCallbackStruct call = {};
            call.reason = XmCR_ACTIVATE;
            Widget b = XtNameToWidget(editor->getPopupShell(), (std::string("*") + name).c_str());
            ASSERT_NE(b, nullptr) << name;
            ASSERT_TRUE(XtIsSensitive(b)) << name;
            XtCallCallbacks(b, XmNactivateCallback, &call);
        }
    }

    static Lwidget *child(Lwidget *w, const char *name)
    {
        for (unsigned i = 0; i < w->getSize(); i++)
            if (std::string((*w)[i]->getName()) == name)
                return (*w)[i];
        ADD_FAILURE() << w->getName() << " has no child " << name;
        return nullptr;
    }

    // "<name> <class>" of each entry of a menu, in order, and of the menus
    // below it; each cascade's menu into cascades.
    static void entries(Lwidget *menu, std::map<std::string, std::vector<std::string>> &out,
                        std::map<std::string, std::string> &cascades)
    {
        for (unsigned i = 0; i < menu->getSize(); i++) {
            Lwidget *w = (*menu)[i];
            std::string cls = w->getClass()->getWidgetClass()->core_class.class_name;
            if (cls == "XmRowColumn")
                entries(w, out, cascades);
            else
                out[menu->getName()].push_back(std::string(w->getName()) + " " + cls);
            if (cls == "XmCascadeButton")
                cascades[w->getName()] = resourceText(w, "subMenuId");
        }
    }
};

// A menu bar with two pulldown menus, the first holding a sub-menu, built
// with the editor's buttons alone.
TEST_F(MenuEditProgramTest, TheBuiltProgramHoldsTheMenusMadeInTheEditor)
{
    project = new Lproject(nullptr, nullptr);
    Linterface *ifc = project->addInterface((Lcreator *)nullptr);
    Lwidget *shell = ifc->getShell();
    Lwhere where;
    where.parent = shell;
    where.width = 300;
    where.height = 200;
    Lwidget *form = new Lwidget(Lcreator::getClass("XmForm"), "form", where);
    where.parent = form;
    where.height = 40;
    Lwidget *bar = new Lwidget(Lcreator::getClass("XmCreateMenuBar"), "menuBar", where);

    edit(bar, {"addSubMenuButton", "addSubMenuButton"});
    edit(child(bar, "pulldownMenu"), {"addPushButtonLazy", "addSeparatorButton", "addPushButtonLazy",
                                      "addSubMenuButton"});
    edit(child(child(bar, "pulldownMenu"), "pulldownMenu_2"), {"addToggleButtonButton", "addToggleButtonButton"});
    Lwidget *second = child(bar, "pulldownMenu_1");
    edit(second, {"addLabelButton", "addPushButtonLazy"});
    child(second, "pushButton_2")->select(0);
    edit(second, {"ArrowUp"});
    ASSERT_FALSE(HasFailure());
    std::map<std::string, std::vector<std::string>> designed;
    std::map<std::string, std::string> cascades;
    entries(bar, designed, cascades);
    ASSERT_EQ(designed["pulldownMenu_1"], (std::vector<std::string>{"pushButton_2 XmPushButton", "label XmLabel"}));
    ASSERT_EQ(cascades, (std::map<std::string, std::string>{{"cascadeButton", "pulldownMenu"},
                                                            {"cascadeButton_1", "pulldownMenu_1"},
                                                            {"cascadeButton_2", "pulldownMenu_2"}}));

    TempDir out;
    project->setStartupInterface(ifc);
    generateInto(project, "c", out.path());
    std::string output;
    ASSERT_EQ(0, compileDriver(out.path(), generatedLanguages[0], QUORVEL_SOURCE_DIR "/tests/fixtures/codegen",
                               {ifc->getName()}, ifc->getName(), output))
        << output;
    ASSERT_EQ(0, runIn(out.path(), "./driver", output)) << output;
    // "<parent> <name> <class>" of each widget the program built: the
    // entries of each menu in their order.
    std::map<std::string, std::vector<std::string>> built;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string parent, name, cls, more;
        if (words >> parent >> name >> cls && !(words >> more) && designed.count(parent) && cls != "XmRowColumn")
            built[parent].push_back(name + " " + cls);
    }
    EXPECT_EQ(built, designed) << output;
    // Each cascade opens its menu in the program too.
    std::string code = readText(out.file((std::string(ifc->getName()) + "_base.c").c_str()));
    for (const auto &[cascade, menu] : cascades)
        EXPECT_NE(code.find("XtVaSetValues(self->" + cascade + ", XmNsubMenuId, self->" + menu + ", NULL);"),
                  std::string::npos)
            << cascade;
}

}  // namespace
