#ifndef QUORVEL_LWIDGET_H
#define QUORVEL_LWIDGET_H

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"
#include "framework/core/TreeNode.h"

class HelpNode;
class Lcreator;
class Linterface;
class LresRelation;
class Lproperty;
class WidgetNameIndex;
struct Lwhere;
struct _YWidget;

// One widget of an interface under construction: a node of the widget tree
// whose root is the interface's shell. It holds the widget's class, name,
// resource lists, manage flag, quick help and help node. A link widget stands
// for a whole other interface of the project and is saved as "@" and that
// interface's name, without children.
//
// Names follow the rule of WidgetNaming and are unique within the interface;
// a widget that joins a tree is renamed until its name and every name of its
// subtree are free there (also against the other names of the incoming
// subtree), and the relations of the subtree that name a renamed widget of it
// follow. Copies go through the design-file records, so every copy is deep.
//
// No tree holds more than Y_MAX_DEPTH levels (the top widget being level 1),
// the most a design file holds: a widget that would join a tree below that is
// refused, with a message (AppHooks::showError).
class Lwidget : public TreeNode<Lwidget> {
public:
    // A new widget of class cls named name (renamed if needed) placed at
    // where: under where.parent (appended to its children) with the
    // placement's position and, when both are non-zero, its size as
    // resources; without a parent, or a parent with no room below it (see
    // roomBelow), no geometry.
    Lwidget(Lcreator *cls, const char *name, const Lwhere &where);
    // A new link widget under parent that shows the interface of that name.
    Lwidget(Lwidget *parent, const char *interfaceName, const char *name);
    // A widget without parent and its subtree from a record tree of at most
    // Y_MAX_DEPTH levels (the reader's and the copies' trees). Every later
    // widget (pre-order) whose name repeats an earlier one gets a free name,
    // with one warning line each: a file may hold such names, and generated
    // code would not compile with them; a relation keeps naming the first
    // widget of the name. A malformed or over-long name is replaced, with a
    // warning line, and the relations that named it follow. The
    // relations are tied to the widgets they name (nameReferenceAdd). The
    // record's classes must be known (see WidgetRecords::unknownClass): a widget of an
    // unknown class gets the catalogue's link container class so that it
    // stays a valid node.
    explicit Lwidget(_YWidget *record);
    Lwidget(const Lwidget &) = delete;
    Lwidget &operator=(const Lwidget &) = delete;
    ~Lwidget() override;

    const char *getClassName() override { return "Lwidget"; }
    const char *getName() override { return name; }
    const char *getPixmapFile() override;
    // False, with the old name kept, when newName is not valid here;
    // true when renamed (CHANGE_NAME sent) or when it is the same name.
    char setName(const char *newName) override;
    char nameChangeable() override { return 1; }
    void changed(unsigned long flags) override;

    // Sets the parent and renames the widget and its subtree until every
    // name is valid; a parent of another class rebuilds the constraints.
    // A parent without room for the subtree's levels is refused (roomBelow):
    // the widget keeps its parent. The subtree's names leave the index of
    // the tree it leaves and join that of the tree it joins.
    void setParent(TreeNode<Lwidget> *parent) override;
    // Whether child may join this widget's children (mayHold).
    char asChildOk(Lwidget *child) override;
    // The one rule of what a widget holds, for placing as for loading: the
    // class rule (Lcreator::asChildOk), a dialog shell holds one child
    // (Lcreator::holdsOneChild), and a link shows its interface and holds
    // no child. childClass is the class of the child to join; child (may be
    // null) is one of the children already or the one to join. When not,
    // why.
    bool mayHold(Lcreator *childClass, Lwidget *child, std::string &why);
    // mayHold for a new widget of childClass placed inside parent; when not,
    // the user is told in one line on standard output.
    static bool takesPlaced(Lwidget *parent, Lcreator *childClass);
    // A deep copy without parent, through the record form (WidgetRecords).
    Lwidget *copy() override;

    // The naming rule for this widget in its current interface.
    char isNameValid(const char *candidate);
    // Whether candidate is kept for the generated code, as this widget's
    // name: an interface's top widget keeps a few more.
    bool reservedName(const char *candidate);
    // Whether candidate cannot become this widget's name, and why not; the
    // name it has already is no refusal.
    bool refusesName(const char *candidate, std::string &why);
    char existNamedWidget(const char *candidate);
    // This widget or the first of its subtree in pre-order with that name;
    // at a root, a name that one widget bears is found without a walk.
    Lwidget *findNamedWidget(const char *candidate);
    // The interface whose top widget is this widget's root; null for a tree
    // of no interface (clipboard, palette, a copy in transit).
    Linterface *getInterface();
    // This widget and its subtree in pre-order, without the subtree of
    // without.
    std::vector<Lwidget *> subtree(Lwidget *without = nullptr);
    // The root of this widget's tree (walks up through widgets only).
    Lwidget *getRoot();
    // Re-parents without a name test; the caller announces CHANGE_CHILDREN.
    void moveTo(Lwidget *newParent);

    // The level of this widget in its tree: 1 for the root.
    unsigned getLevel();
    // The levels of this widget's subtree: 1 without children.
    unsigned countLevels();
    // Whether a subtree of that many levels may go under parent without the
    // tree passing Y_MAX_DEPTH levels; when not, the user is told.
    static bool roomBelow(Lwidget *parent, unsigned levels);
    // True while the widget is built from records: its relations are tied
    // to the widgets they name once the whole tree stands.
    char isLoading() const { return loading; }

    Lcreator *getClass() { return cls; }
    Lproperty *getProperties() { return props; }
    const char *getQuickhelp() { return quickhelp; }
    void setQuickhelp(const char *text);
    HelpNode *getHelpNode();
    void setHelpNode(HelpNode *node);
    char isLinked() { return linkFlag; }
    const char *getNameOfLinkedInterface() { return linkFlag ? linkedName : nullptr; }
    // A link widget names its interface anew (the interface was renamed).
    void relink(const char *interfaceName);
    char toManage() { return manage; }
    void setManage(char m) { manage = m; }
    void nameReferenceAdd(LresRelation *r);
    char nameReferenceRemove(LresRelation *r);

private:
    // Builds the fields of a widget from a record (fillFromRecord).
    friend class WidgetRecords;

    // A child and its subtree from a record, built while the root's tree
    // is loading; the caller appends it to parent's children.
    Lwidget(_YWidget *record, Lwidget *parent);
    void initFields(Lcreator *c, const char *n);
    void makeProperties(_YWidget *record);
    // Renames without a test; the tree's name index follows.
    void rename(const std::string &fresh);
    // The name index of this widget's tree, made at the root when first
    // asked for; null while the tree is loading (its names are settled at
    // the end).
    WidgetNameIndex *treeNames();
    // Sets the parent node, and moves the subtree's names from the index of
    // the tree it leaves to that of the tree it joins.
    void relink(TreeNode<Lwidget> *parent);
    // Whether candidate is taken in the interface.
    bool nameTaken(const std::string &candidate);
    // The names of a tree built from records: repeats and malformed names
    // replaced, relations tied to the widgets they name.
    void settleLoadedTree();
    // One warning line for a loaded widget renamed from old to fresh: for a
    // name the generated code cannot use (reserved), a repeated, a missing,
    // an over-long or a malformed name.
    static void warnRenamed(const char *old, const char *fresh, bool reserved);
    // The callbacks of all that manage a widget renamed while loading (by
    // its old name in renamed) follow it, as relations do.
    static void followRenamedTargets(const std::vector<Lwidget *> &all,
                                     const std::unordered_map<std::string, Lwidget *> &renamed);
    // The names of a subtree that joins a tree: free there, and the
    // subtree's relations that name a renamed widget of it follow.
    void nameJoiningSubtree();
    // The relations of other trees that name a widget of this subtree, just
    // moved into its new tree, are emptied: a widget that went to another
    // interface leaves no name behind, as a deleted one does.
    void leaveOtherTreesNames();
    // Rebuilds the constraint resources for the parent's class; the
    // widget hears CHANGE_CONSTRAINTS when they changed.
    void parentClassChanged();

    Lcreator *cls = nullptr;
    char *name = nullptr;
    Lproperty *props = nullptr;
    char linkFlag = 0;
    char *linkedName = nullptr;
    RefArray<LresRelation> nameRefs;
    char manage = 0;
    char moving = 0;  // moveTo: the parent changes without renaming
    char loading = 0;  // built from records: the root settles the names
    // At a root once asked for (treeNames): the names of the whole tree.
    std::unique_ptr<WidgetNameIndex> nameIndex;
    char *quickhelp = nullptr;
    Ref<HelpNode> helpNode;
};

#endif
