/*
 * Tests of the widget tree model, run on the fixture's one-interface project. They cover the names
 * that new, pasted and renamed widgets get inside their interface, and how widget-valued resources
 * follow renames, moves, copies and deletions. They also check that every kind of change refuses
 * to nest deeper than Y_MAX_DEPTH, that each root's name index agrees with a walk of its tree, and
 * that the changed flag covers a subtree. Widgets are built with make and read back through names,
 * resourceText and findNamedWidget. Trees made with no parent belong to no project, so each test
 * deletes its own.
 */
#include "tests/model/WidgetTreeFixture.h"

#include "model/WidgetClipboard.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "designfile/YRecords.h"
#include "framework/core/TreeDrop.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "model/Lwhere.h"
#include "tests/support/Capture.h"

namespace {

TEST_F(WidgetTreeTest, NewWidgetsGetFreeNamesInTheirInterface)
{
    // Three requests for "pushButton" give pushButton, pushButton_1 and pushButton_2, because the
    // counter climbs past each name already taken in the interface.
    make("XmPushButton", "pushButton", form);
    make("XmPushButton", "pushButton", form);
    make("XmPushButton", "pushButton", form);
    // "9lives" starts with a digit, so it is not well formed and the widget falls back to
    // "widget", which is still free here.
    Lwidget *odd = make("XmLabel", "9lives", form);
    EXPECT_EQ(names(form), "form{pushButton,pushButton_1,pushButton_2,widget}");
    EXPECT_STREQ(odd->getName(), "widget");

    // Renaming: refused when taken or malformed, the same name is no change.
    EXPECT_FALSE(odd->setName("pushButton"));
    // A character outside the identifier set is refused, the same as a name already taken.
    EXPECT_FALSE(odd->setName("a-b"));
    // Setting the widget's own current name succeeds and leaves it as it is.
    EXPECT_TRUE(odd->setName("widget"));
    EXPECT_TRUE(odd->setName("label"));
    EXPECT_STREQ(odd->getName(), "label");
    // A lookup through the form finds its second child under the numbered name it was given.
    EXPECT_EQ(form->findNamedWidget("pushButton_1"), (*form)[1]);
    EXPECT_EQ(shell->findNamedWidget("nowhere"), nullptr);
    EXPECT_EQ((*form)[1]->getInterface(), ifc);
}

// Pasted names must be free against the whole interface and also against the other names in the
// same pasted subtree.
TEST_F(WidgetTreeTest, PastedSubtreeNamesAreFreeAgainstTheInterfaceAndEachOther)
{
    make("XmPushButton", "a", form);
    // P{a, a_1} made outside the interface, then copied in twice.
    Lwidget *p = make("XmRowColumn", "P", nullptr);
    make("XmPushButton", "a", p);
    make("XmPushButton", "a_1", p);
    EXPECT_EQ(names(p), "P{a,a_1}");  // no interface: nothing to avoid

    RefArray<Lwidget> selection;
    selection.add(p);
    // A second argument of 0 copies; the clipboard test passes 1 to cut.
    WidgetClipboard::copy(selection, 0);
    ASSERT_TRUE(WidgetClipboard::canPaste(form));
    WidgetClipboard::paste(form);
    WidgetClipboard::paste(form);
    // First paste: P is free, "a" is taken by the form and "a_1" is kept by its sibling, so it
    // becomes a_2. Second paste: P becomes P_1, a climbs past a, a_1 and a_2 to a_3, and a_1
    // becomes a_1_1.
    EXPECT_EQ(names(form), "form{a,P{a_2,a_1},P_1{a_3,a_1_1}}");
    // p was never placed in the project, so the test deletes it; the pasted copies belong to the
    // form.
    delete p;
}

TEST_F(WidgetTreeTest, WidgetReferencesFollowRenamesAndDeletions)
{
    Lwidget *first = make("XmPushButton", "first", form);
    Lwidget *second = make("XmPushButton", "second", form);
    // The value of a widget-valued resource is the name of the widget it points at; no third
    // argument is needed here.
    ASSERT_TRUE(second->getProperties()->setResource("topWidget", "first", nullptr));
    ASSERT_TRUE(first->setName("renamed"));
    EXPECT_EQ(resourceText(second, "topWidget"), "renamed");
    delete first;
    // Once the named widget is deleted, the relation reads as empty text rather than the old name.
    EXPECT_EQ(resourceText(second, "topWidget"), "");
}

TEST_F(WidgetTreeTest, AWidgetMovedToAnotherInterfaceLeavesNoNameBehind)
{
    // A second interface, made with no creator, whose shell holds otherForm.
    Lwidget *otherForm = make("XmForm", "otherForm", project->addInterface((Lcreator *)nullptr)->getShell());
    Lwidget *box = make("XmForm", "box", form);
    Lwidget *ok = make("XmPushButton", "ok", box);
    Lwidget *label = make("XmLabel", "label", box);
    Lproperty *props = form->getProperties();
    struct Case {
        const char *where;
        Lwidget *into;
        const char *named;  // what the form's and the label's relations name afterwards
    } cases[] = {
        {"within the interface", form, "ok"},
        {"into another interface", otherForm, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(props->setResource("defaultButton", "ok", nullptr));
        ASSERT_TRUE(props->setResource("initialFocus", "ok", nullptr));
        ASSERT_TRUE(label->getProperties()->setResource("topWidget", "ok", nullptr));
        // With these arguments drop moves the widget, as the parent check below confirms.
        ASSERT_TRUE(TreeDrop::drop(ok, c.into, false, true));
        EXPECT_EQ(ok->getParent(), c.into);
        // Inside the interface the relations keep naming the button; after it moves to another
        // interface they read empty.
        EXPECT_EQ(resourceText(form, "defaultButton"), c.named);
        EXPECT_EQ(resourceText(form, "initialFocus"), c.named);
        EXPECT_EQ(resourceText(label, "topWidget"), c.named);
        // A later rename reaches only relations of the button's own interface.
        ASSERT_TRUE(ok->setName("fine"));
        // After the move away, a rename no longer reaches the form's relation, which stays empty.
        EXPECT_EQ(resourceText(form, "defaultButton"), *c.named ? "fine" : "");
        // The name "ok" is restored so that the next case can name the button again.
        ASSERT_TRUE(ok->setName("ok"));
    }
}

TEST_F(WidgetTreeTest, PastedCopiesTakeTheirRelationsAlong)
{
    make("XmPushButton", "outside", form);
    Lwidget *f = make("XmForm", "f", form);
    make("XmPushButton", "b1", f);
    Lwidget *b2 = make("XmPushButton", "b2", f);
    make("XmPushButton", "b3", f);
    Lproperty *props = b2->getProperties();
    ASSERT_TRUE(props->setResource("leftWidget", "b1", nullptr));
    ASSERT_TRUE(props->setResource("rightWidget", "b3", nullptr));  // named before it exists in a copy
    ASSERT_TRUE(props->setResource("topWidget", "outside", nullptr));

    RefArray<Lwidget> selection;
    selection.add(f);
    WidgetClipboard::copy(selection, 0);
    // The copy f_1 gets numbered children, because the originals still hold b1, b2 and b3 in the
    // same interface.
    WidgetClipboard::paste(form);
    ASSERT_EQ(names(form), "form{outside,f{b1,b2,b3},f_1{b1_1,b2_1,b3_1}}");
    Lwidget *copy = form->findNamedWidget("b2_1");
    struct Case {
        const char *resource, *original, *copied;
    } cases[] = {
        {"leftWidget", "b1", "b1_1"},
        {"rightWidget", "b3", "b3_1"},
        {"topWidget", "outside", "outside"},  // outside the copied subtree
    };
    for (const Case &c : cases) {
        // The original's relations are unchanged by the paste.
        EXPECT_EQ(resourceText(b2, c.resource), c.original) << c.resource;
        // Relations to widgets inside the copied subtree point at their copies; a relation to a
        // widget outside it keeps pointing at the original.
        EXPECT_EQ(resourceText(copy, c.resource), c.copied) << c.resource;
    }

    // Each copy names its own widgets, also after they are renamed.
    ASSERT_TRUE(form->findNamedWidget("b3_1")->setName("last"));
    // The copy's relation follows its own b3_1 through the rename, and the original keeps naming
    // its own b3.
    EXPECT_EQ(resourceText(copy, "rightWidget"), "last");
    EXPECT_EQ(resourceText(b2, "rightWidget"), "b3");
}

TEST_F(WidgetTreeTest, NoChangeNestsWidgetsDeeperThanAFileMayHold)
{
    // nest[l] is the form at level l (the shell is level 1).
    std::vector<Lwidget *> nest{nullptr, shell, form};
    // Writing D for Y_MAX_DEPTH, the loop stops with D+1 entries, so nest[D] is a form at level D,
    // the deepest level allowed.
    while (nest.size() <= Y_MAX_DEPTH)
        nest.push_back(make("XmForm", ("f" + std::to_string(nest.size())).c_str(), nest.back()));
    // The mover starts at level 3 under the form, so it is a child that can be moved down the
    // chain.
    Lwidget *mover = make("XmPushButton", "mover", form);
    Lwidget *loose = make("XmRowColumn", "loose", nullptr);
    make("XmPushButton", "inner", loose);
    RefArray<Lwidget> selection;
    selection.add(loose);
    // The clipboard holds loose{inner}, two levels, which is why the paste case counts 2 levels.
    WidgetClipboard::copy(selection, 0);
    // A second interface, used as the target of the link case.
    Linterface *other = project->addInterface((Lcreator *)nullptr);
    auto at = [](Lwidget *parent) {
        Lwhere where;
        where.parent = parent;
        return where;
    };
    struct Case {
        const char *what;
        unsigned levels;  // that the change puts below the container
        std::function<bool(Lwidget *)> into;
    } cases[] = {
        {"a new widget", 1, [&](Lwidget *c) { return Lcreator::getClass("XmPushButton")->createLwidget(at(c)); }},
        {"a link", 1, [&](Lwidget *c) { return other->linkInto(at(c)) != nullptr; }},
        {"a move in the tree", 1, [&](Lwidget *c) { return TreeDrop::drop(mover, c, false, true); }},
        {"a paste", 2, [&](Lwidget *c) {
             // paste reports nothing itself, so success is judged by the container's child count
             // growing.
             unsigned before = c->getSize();
             WidgetClipboard::paste(c);
             return c->getSize() > before;
         }},
        {"a copy dropped in the tree", 2, [&](Lwidget *c) { return TreeDrop::drop(loose, c, false, false); }},
    };
    for (const Case &c : cases) {
        // The container sits at level D+1-levels, so the change would put its lowest widget at
        // level D+1, one level too deep.
        Lwidget *tooDeep = nest[Y_MAX_DEPTH + 1 - c.levels];
        unsigned children = tooDeep->getSize();
        hooks.faults.clear();
        EXPECT_FALSE(c.into(tooDeep)) << c.what;
        // A refused change must leave the container's children untouched.
        EXPECT_EQ(tooDeep->getSize(), children) << c.what;
        // A refusal reports exactly one fault, which names the container and the depth limit.
        EXPECT_EQ(hooks.faults, std::vector<std::string>{"Cannot place widgets inside '" +
                                                         std::string(tooDeep->getName()) + "': they would nest deeper than " +
                                                         std::to_string(Y_MAX_DEPTH) + " levels."})
            << c.what;

        hooks.faults.clear();
        // One level higher, the lowest placed widget lands exactly at level D, which is allowed.
        Lwidget *roomy = nest[Y_MAX_DEPTH - c.levels];
        EXPECT_TRUE(c.into(roomy)) << c.what;
        EXPECT_TRUE(hooks.faults.empty()) << c.what;
    }
    // The successful move case left the mover under nest[D-1], at level D.
    EXPECT_EQ(mover->getParent(), nest[Y_MAX_DEPTH - 1]);
    // The copy drop used false as its last argument, so loose still stands on its own and is
    // deleted here.
    delete loose;
}

// Each tree looks names up in an index that its root keeps: after every
// kind of change of the trees, a lookup finds what a walk of the tree finds,
// and the names given on a collision are those of the walk.
TEST_F(WidgetTreeTest, TheNameIndexFollowsEveryChangeOfTheTrees)
{
    Lwidget *otherForm = make("XmForm", "otherForm", project->addInterface((Lcreator *)nullptr)->getShell());
    // A chain in a third interface, grown down to level D, so that dropping a widget under it is
    // refused.
    Lwidget *deepest = project->addInterface((Lcreator *)nullptr)->getShell();
    while (deepest->getLevel() < Y_MAX_DEPTH)
        deepest = make("XmForm", ("d" + std::to_string(deepest->getLevel())).c_str(), deepest);
    Lwidget *loose = make("XmRowColumn", "loose", nullptr);  // in no interface
    Lwidget *ok = nullptr, *box = nullptr;
    // A lookup in the fixture's interface, through its shell.
    auto named = [&](const char *name) { return shell->findNamedWidget(name); };
    // cut is 0 for a copy and 1 for a cut.
    auto cutOrCopy = [](Lwidget *w, char cut) {
        RefArray<Lwidget> selection;
        selection.add(w);
        WidgetClipboard::copy(selection, cut);
    };
    struct Step {
        const char *what;
        std::function<void()> change;
        const char *form, *otherForm;  // their names afterwards
    } steps[] = {
        {"a widget placed", [&] { ok = make("XmPushButton", "ok", form); }, "form{ok}", "otherForm"},
        {"a subtree placed",
         [&] {
             box = make("XmForm", "box", form);
             make("XmPushButton", "ok", box);
             make("XmLabel", "label", box);
         },
         "form{ok,box{ok_1,label}}", "otherForm"},
        {"a rename", [&] { ASSERT_TRUE(ok->setName("yes")); }, "form{yes,box{ok_1,label}}", "otherForm"},
        {"a refused rename", [&] { ASSERT_FALSE(box->setName("yes")); }, "form{yes,box{ok_1,label}}", "otherForm"},
        {"a freed name taken", [&] { ASSERT_TRUE(named("ok_1")->setName("ok")); }, "form{yes,box{ok,label}}",
         "otherForm"},
        {"a paste",
         [&] {
             cutOrCopy(box, 0);
             WidgetClipboard::paste(form);
         },
         "form{yes,box{ok,label},box_1{ok_1,label_1}}", "otherForm"},
        {"a move in the interface", [&] { ASSERT_TRUE(TreeDrop::drop(named("label_1"), form, false, true)); },
         "form{yes,box{ok,label},box_1{ok_1},label_1}", "otherForm"},
        {"a move to another interface", [&] { ASSERT_TRUE(TreeDrop::drop(box, otherForm, false, true)); },
         "form{yes,box_1{ok_1},label_1}", "otherForm{box{ok,label}}"},
        {"a refused move going back", [&] { ASSERT_FALSE(TreeDrop::drop(ok, deepest, false, true)); },
         "form{yes,box_1{ok_1},label_1}", "otherForm{box{ok,label}}"},
        {"a move out of every interface", [&] { ASSERT_TRUE(TreeDrop::drop(named("label_1"), loose, false, true)); },
         "form{yes,box_1{ok_1}}", "otherForm{box{ok,label}}"},
        {"a cut", [&] { cutOrCopy(named("box_1"), 1); }, "form{yes}", "otherForm{box{ok,label}}"},
        {"a paste of the cut", [&] { WidgetClipboard::paste(form); }, "form{yes,box_1{ok_1}}",
         "otherForm{box{ok,label}}"},
        {"a deletion", [&] { delete ok; }, "form{box_1{ok_1}}", "otherForm{box{ok,label}}"},
        {"a deleted name taken", [&] { ASSERT_TRUE(named("box_1")->setName("yes")); }, "form{yes{ok_1}}",
         "otherForm{box{ok,label}}"},
        {"a name of a moved widget taken", [&] { ASSERT_TRUE(named("yes")->setName("label")); },
         "form{label{ok_1}}", "otherForm{box{ok,label}}"},
        {"a move back with a collision", [&] { ASSERT_TRUE(TreeDrop::drop(box, form, false, true)); },
         "form{label{ok_1},box{ok,label_1}}", "otherForm"},
        {"a subtree deleted", [&] { delete box; }, "form{label{ok_1}}", "otherForm"},
        {"a tree of no interface joining", [&] { ASSERT_TRUE(TreeDrop::drop(loose, form, false, true)); },
         "form{label{ok_1},loose{label_1}}", "otherForm"},
        {"a rename in the joined tree", [&] { ASSERT_TRUE(named("label_1")->setName("tag")); },
         "form{label{ok_1},loose{tag}}", "otherForm"},
        {"the tree taken out again", [&] { form->remove(loose); }, "form{label{ok_1}}", "otherForm"},
    };
    // The probes cover every name the steps use, plus "nowhere", which never exists in any tree.
    const char *const probes[] = {"ok", "ok_1", "yes", "box", "box_1", "label", "label_1", "form", "otherForm",
                                  "loose", "tag", "nowhere"};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(names(form), step.form);
        EXPECT_EQ(names(otherForm), step.otherForm);
        // Each step checks the fixture's interface, the other interface and the loose tree, each
        // from its own root.
        for (Lwidget *root : {shell, otherForm->getRoot(), loose})
            for (const char *name : probes) {
                Lwidget *walked = nullptr;
                // The first widget in subtree order that carries the name is what the index must
                // return; with duplicate names the earlier one wins.
                for (Lwidget *w : root->subtree())
                    if (!walked && std::strcmp(w->getName(), name) == 0)
                        walked = w;
                // Every probe must agree with the walk after every step, including a nullptr
                // result when the name is absent.
                EXPECT_EQ(root->findNamedWidget(name), walked) << root->getName() << " " << name;
            }
    }
    // The last step took loose out with remove and did not delete it, so the test deletes it.
    delete loose;
}

TEST_F(WidgetTreeTest, ChangedStateCoversTheSubtree)
{
    Lwidget *rc = make("XmRowColumn", "rc", form);
    Lwidget *button = make("XmPushButton", "button", rc);
    shell->resetChangedFlag();
    EXPECT_FALSE(shell->getChangedFlag());
    // A change on the grandchild raises the flag on every ancestor up to the shell.
    button->changed(CHANGE_VALUE);
    EXPECT_TRUE(shell->getChangedFlag());
    EXPECT_TRUE(form->getChangedFlag());
    shell->resetChangedFlag();
    // A reset on the shell also clears the flag down through the subtree.
    EXPECT_FALSE(button->getChangedFlag());
}

}  // namespace
