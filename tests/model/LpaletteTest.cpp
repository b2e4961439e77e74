// The template palette: its file, its part in the project's save, and the
// placement of a template's copy.
#include "tests/model/ProjectFixture.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "help/HelpNode.h"
#include "model/Lpalette.h"
#include "model/Lwhere.h"
#include "tests/support/TempDir.h"

namespace {

// Parts of palette files: the opening of the empty root, a template of a
// known class and one of a class the catalogue lacks.
const std::string empty = "WIDGET {\n  NAME \"\"\n  CLASS \"\"\n  MANAGED \"\"\n  QUICKHELP \"\"\n"
                          "  HELPID \"0\"\n  VIEWDATA \"\"\n";
// Unlike the template parts, empty leaves the root open: a whole file is empty, its templates and
// a closing "}\n", and leaving out that brace makes the broken files below.
const std::string button = "  WIDGET {\n  NAME \"b\"\n  CLASS \"XmPushButton\"\n  MANAGED \"TRUE\"\n"
                           "  QUICKHELP \"\"\n  VIEWDATA \"\"\n  }\n";
const std::string unknown = "  WIDGET {\n  NAME \"u\"\n  CLASS \"XmNoSuchThing\"\n  MANAGED \"TRUE\"\n"
                            "  QUICKHELP \"\"\n  VIEWDATA \"\"\n  }\n";

class PaletteTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        project = new Lproject(nullptr, nullptr);
        // Each test gets a new project and a form under the shell of its one interface; templates
        // are made in it and copies are placed into it.
        form = make("XmForm", "form", project->addInterface((Lcreator *)nullptr)->getShell());
    }

    static Lwidget *make(const char *cls, const char *name, Lwidget *parent)
    {
        Lwhere where;
        where.parent = parent;
        return new Lwidget(Lcreator::getClass(cls), name, where);
    }

    // Lists a node's children depth first, each child's own children in braces after its name: a
    // palette holding box with ok inside, then ok twice, gives "box{ok},ok,ok".
    static std::string names(TreeNode<Lwidget> *node)
    {
        std::string s;
        for (unsigned i = 0; i < node->getSize(); i++) {
            Lwidget *w = (*node)[i];
            s += (i ? "," : "") + std::string(w->getName());
            if (w->getSize())
                s += "{" + names(w) + "}";
        }
        return s;
    }

    // A template box{ok} whose box names ok as its default button, and the
    // button alone, twice: names repeat among templates.
    void fill(Lpalette *palette)
    {
        Lwidget *box = make("XmForm", "box", form);
        Lwidget *ok = make("XmPushButton", "ok", box);
        ok->setQuickhelp("Confirm the box.");
        // Help node 7 is given to ok so the round trip can check that templates keep their help
        // link.
        ok->setHelpNode(helpNode());
        ASSERT_TRUE(ok->getProperties()->setResource("labelString", "Fine", nullptr));
        // defaultButton names ok by its name, a relation inside the template that copies must
        // carry along with ok.
        ASSERT_TRUE(box->getProperties()->setResource("defaultButton", "ok", nullptr));
        // addCopyOf stores copies: the originals stay in form until box is deleted, and the
        // templates outlive them.
        ASSERT_TRUE(palette->addCopyOf(box));
        ASSERT_TRUE(palette->addCopyOf(ok));
        ASSERT_TRUE(palette->addCopyOf(ok));
        // Deleting box takes it out of form again, so the test can check that filling the palette
        // left form empty.
        delete box;
    }

    // Finds help node 7 in the project, making it and adding it under the help root the first
    // time; every call thus gives the same node, which lets templates read back be compared with
    // it by pointer.
    HelpNode *helpNode()
    {
        if (HelpNode *node = project->findHelpNode(7))
            return node;
        HelpNode *node = new HelpNode(project->getHelpRoot(), 7);
        project->getHelpRoot()->add(node);
        return node;
    }

    Lwidget *form = nullptr;
};

TEST_F(PaletteTest, TemplatesComeBackFromTheFileAsTheyWere)
{
    TempDir dir;
    Lpalette *palette = new Lpalette();
    fill(palette);
    EXPECT_EQ(form->getSize(), 0u);
    EXPECT_TRUE(palette->getChangedFlag());
    // The view data is kept as given and must come back unchanged in the root's VIEWDATA and in a
    // palette read from the file.
    palette->parseViewData("LONG PaletteView width 250 LONG PaletteView height 310 ");
    // The suffix is added to the path given.
    ASSERT_TRUE(palette->save(dir.file("kept").c_str()));
    EXPECT_FALSE(palette->getChangedFlag());
    const std::string file = dir.file("kept.pal");

    // An empty root holds the templates and the view data.
    _YResult *record = parse(file.c_str());
    ASSERT_EQ(record->error, 0);
    ASSERT_TRUE(record->root);
    EXPECT_STREQ(record->root->name, "");
    EXPECT_STREQ(record->root->className, "");
    EXPECT_EQ(record->root->helpid, 0);
    EXPECT_STREQ(record->root->viewdata, "LONG PaletteView width 250 LONG PaletteView height 310 ");
    free_YResult(record);

    // Constructed from a path, a palette reads that file; its file name is the base name alone.
    Lpalette read(file.c_str());
    EXPECT_STREQ(read.getFilename(), "kept.pal");
    EXPECT_FALSE(read.getChangedFlag());
    EXPECT_EQ(names(&read), "box{ok},ok,ok");
    EXPECT_EQ(std::string(read.getViewData()), "LONG PaletteView width 250 LONG PaletteView height 310 ");
    Lwidget *box = read[0];
    Lwidget *ok = (*box)[0];
    EXPECT_EQ(resourceText(box, "defaultButton"), "ok");
    // All three copies of ok, the nested one and the two at the top level, carry the label, quick
    // help and help node, and belong to no interface.
    for (Lwidget *button : {ok, read[1], read[2]}) {
        EXPECT_EQ(resourceText(button, "labelString"), "Fine");
        EXPECT_STREQ(button->getQuickhelp(), "Confirm the box.");
        EXPECT_EQ(button->getHelpNode(), helpNode());
        EXPECT_EQ(button->getInterface(), nullptr);
    }

    // Written again, the file is the same.
    ASSERT_TRUE(read.save(dir.file("again.pal").c_str()));
    // Compared byte for byte with the first file written.
    EXPECT_EQ(readText(dir.file("again.pal")), readText(file));
    delete palette;
}

TEST_F(PaletteTest, ReadingNamesThePaletteByTheFileAndTellsWhatWentWrong)
{
    TempDir dir;
    writeText(dir.file("good.pal"), empty + button + "}\n");
    writeText(dir.file("broken.pal"), empty + button);
    // No .pal suffix, and a template of an unknown class before a good one: the reader leaves that
    // template out and keeps the rest.
    writeText(dir.file("strange"), empty + unknown + button + "}\n");
    // A folder with a palette's name: reading reports it as an error with EISDIR, not as a fault.
    ASSERT_EQ(mkdir(dir.file("folder.pal").c_str(), 0700), 0);
    // Path read, the file name the palette then takes, its templates as names() lists them, and
    // the faults and errors it must report; a broken file keeps none of its templates, not even
    // the complete one before the cut.
    struct Case {
        std::string path;
        const char *filename;
        const char *templates;
        std::vector<std::string> faults;
        std::vector<std::pair<std::string, int>> errors;
    } cases[] = {
        {dir.file("good.pal"), "good.pal", "b", {}, {}},
        // A project without templates yet has no file.
        {"/x/y/mine", "mine.pal", "", {}, {}},
        {dir.file("broken.pal"), "broken.pal", "", {dir.file("broken.pal") + ":15: parse error, expecting `BRACKET_CLOSE'"}, {}},
        {dir.file("strange"), "strange.pal", "b",
         {dir.file("strange") + ": Fatal Error: Class XmNoSuchThing not found."}, {}},
        {dir.file("folder.pal"), "folder.pal", "", {}, {{dir.file("folder.pal"), EISDIR}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared per case so each compares only the reports of its own reading.
        hooks.faults.clear();
        hooks.errors.clear();
        Lpalette palette(c.path.c_str());
        EXPECT_STREQ(palette.getFilename(), c.filename);
        EXPECT_EQ(names(&palette), c.templates);
        EXPECT_EQ(hooks.faults, c.faults);
        EXPECT_EQ(hooks.errors, c.errors);
        // Reading never leaves the palette changed, even when parts of the file were left out.
        EXPECT_FALSE(palette.getChangedFlag());
    }
}

TEST_F(PaletteTest, AFileThatDidNotReadCompletelyIsNotReplaced)
{
    TempDir dir;
    struct Case {
        const char *file;
        std::string text;
        std::string fault;  // told at reading; empty: the file read completely
    } cases[] = {
        {"unknown.pal", empty + unknown + button + "}\n", ": Fatal Error: Class XmNoSuchThing not found."},
        {"broken.pal", empty + button + button + "WIDGET }\n", ":22: parse error, expecting `BRACKET_OPEN'"},
        {"good.pal", empty + button + "}\n", ""},
    };
    // The widget added to every palette, so each has a change to save.
    Lwidget *extra = make("XmLabel", "extra", form);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.file(c.file);
        writeText(path, c.text);
        hooks.faults.clear();
        Lpalette palette(path.c_str());
        ASSERT_TRUE(palette.addCopyOf(extra));
        // A palette counts as complete only when its reading reported no fault.
        bool complete = c.fault.empty();
        // Saving onto the file it was read from succeeds only for a complete palette; for the
        // others it returns false and the palette stays changed.
        EXPECT_EQ(palette.save(path.c_str()), complete);
        EXPECT_EQ(palette.getChangedFlag(), !complete);
        if (complete) {
            // The read template comes first, the added one after it, and a fresh reading finds
            // both.
            EXPECT_EQ(names(&palette), "b,extra");
            Lpalette reread(path.c_str());
            EXPECT_EQ(names(&reread), "b,extra");
            continue;
        }
        // The file that did not read completely keeps exactly its old text.
        EXPECT_EQ(readText(path), c.text);
        const std::string told = path + c.fault;
        // Two faults: the one from reading, then the refusal, which quotes that fault again and
        // tells the user how to go on.
        EXPECT_EQ(hooks.faults, (std::vector<std::string>{
                                    told, "'" + path + "' is not written: it would lose what could not be read from "
                                                       "it.\n" + told + "\nMend the file, or give the palette "
                                                       "another file name in the project settings."}));
        // Elsewhere the palette is written.
        EXPECT_TRUE(palette.save(dir.file("elsewhere.pal").c_str()));
    }
}

TEST_F(PaletteTest, AProjectSavesItsPaletteWhenChangedOrWhereItsFileIsNot)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("a").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("b").c_str(), 0700), 0);
    // A palette file cut off in the middle of its root.
    const std::string broken = "WIDGET {\n  NAME \"\"\n  CLASS ";
    // The project names its palette without a folder, so it is read beside p.prj.
    writeText(dir.file("a/p.prj"), "PALETTE \"Templates.pal\"\n");
    writeText(dir.file("a/Templates.pal"), broken);
    delete project;
    project = load(dir.file("a/p.prj"));
    // The one fault is the palette's; the project still loads, with an empty palette and no
    // change.
    ASSERT_EQ(hooks.faults.size(), 1u);
    Lpalette *palette = project->getPalette();
    EXPECT_EQ(palette->getSize(), 0u);
    EXPECT_FALSE(project->getChangedFlag());

    // The file that did not read stays for the user to mend.
    ASSERT_TRUE(project->save(nullptr));
    EXPECT_EQ(readText(dir.file("a/Templates.pal")), broken);

    // A template made since counts as a change of the project; it is not
    // written over that file, which would lose what the file holds.
    Linterface *ifc = project->addInterface((Lcreator *)nullptr);
    project->resetChangedFlag();
    palette->addCopyOf(make("XmPushButton", "button", ifc->getShell()));
    EXPECT_TRUE(project->getChangedFlag());
    hooks.faults.clear();
    // The save fails with one fault, the file keeps its text and the project stays changed.
    EXPECT_FALSE(project->save(nullptr));
    EXPECT_EQ(hooks.faults.size(), 1u);
    EXPECT_EQ(readText(dir.file("a/Templates.pal")), broken);
    EXPECT_TRUE(project->getChangedFlag());

    // Under another name the templates are saved.
    palette->setFilename("Mended.pal");
    // Under a name no file holds, the save succeeds and the project is no longer changed.
    ASSERT_TRUE(project->save(nullptr));
    EXPECT_FALSE(project->getChangedFlag());
    Lpalette saved(dir.file("a/Mended.pal").c_str());
    EXPECT_EQ(names(&saved), "button");

    // Saved into another folder the project takes its templates along,
    // changed or not.
    ASSERT_TRUE(project->save((dir.file("b") + "/").c_str()));
    delete project;
    project = load(dir.file("b/p.prj"));
    EXPECT_EQ(names(project->getPalette()), "button");

    // A palette file of somebody else's is replaced only when allowed.
    writeText(dir.file("b/Other.pal"), broken);
    project->getPalette()->setFilename("Other.pal");
    // The hooks answer no to the question about replacing a file, and asked records the file each
    // question named.
    hooks.overwrite = false;
    hooks.asked.clear();
    EXPECT_FALSE(project->save(nullptr));
    EXPECT_EQ(hooks.asked, std::vector<std::string>{dir.file("b/Other.pal")});
    EXPECT_EQ(readText(dir.file("b/Other.pal")), broken);
}

TEST_F(PaletteTest, APlacedCopyJoinsTheContainerWithFreeNames)
{
    Lpalette *palette = project->getPalette();
    fill(palette);
    Lwidget *box = (*palette)[0];
    // Names already in form, so the placed copy and its child must take box_1 and ok_1 instead.
    make("XmPushButton", "box", form);
    make("XmPushButton", "ok", form);
    // Cleared so that only the placement's changes are seen.
    project->resetChangedFlag();

    Lwhere where;
    where.parent = form;
    where.x = 30;
    where.y = 40;
    // place is static: it copies the template into where.parent at where.x and where.y and returns
    // the copy.
    Lwidget *placed = Lpalette::place(box, where);
    ASSERT_TRUE(placed);
    EXPECT_EQ(names(form), "box,ok,box_1{ok_1}");
    EXPECT_EQ(placed->getProperties()->getResource("x"), 30);
    EXPECT_EQ(placed->getProperties()->getResource("y"), 40);
    // The copy's own relations follow its new names; the template keeps its.
    EXPECT_EQ(resourceText(placed, "defaultButton"), "ok_1");
    EXPECT_EQ(names(palette), "box{ok},ok,ok");
    EXPECT_EQ(resourceText(box, "defaultButton"), "ok");
    // Placing changes the container, never the palette.
    EXPECT_FALSE(palette->getChangedFlag());
    EXPECT_TRUE(form->getChangedFlag());

    // Places that take nothing.
    Lwidget *menuBar = make("XmCreateMenuBar", "bar", form);
    // A shell made outside every container, copied into the palette and deleted; its template is
    // the one the last case tries to place.
    Lwidget *shell = new Lwidget(Lcreator::getClass("TopLevelShell"), "top", Lwhere());
    Lwidget *shellTemplate = palette->addCopyOf(shell);
    delete shell;
    struct Case {
        const char *what;
        Lwidget *templ;
        Lwidget *parent;
        char cancelled;
    } cases[] = {
        {"cancelled", box, form, 1},
        {"outside every container", box, nullptr, 0},
        {"a container that refuses the class", (*palette)[1], menuBar, 0},
        {"a shell", shellTemplate, form, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Lwhere nowhere;
        nowhere.parent = c.parent;
        nowhere.cancelled = c.cancelled;
        // Each refused placement returns null and leaves form as it was, the bar being the only
        // widget added since the copy.
        EXPECT_EQ(Lpalette::place(c.templ, nowhere), nullptr);
        EXPECT_EQ(names(form), "box,ok,box_1{ok_1},bar");
    }
}

}  // namespace
