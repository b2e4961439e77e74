/*
 * Keeps a tree of designed widgets whose names the generated code can use. Each root holds a name
 * index (nameIndex), built on first use and kept in step by rename, relink and the destructor.
 * Placing or moving a widget runs through setParent: a depth check, relink (which moves the
 * subtree's names between indexes), dropping references from other trees, renaming clashes in the
 * joining subtree, then refreshing constraint resources. Loaded trees skip this while loading is
 * set; settleLoadedTree at the root then renames bad or repeated names and ties each
 * widget-reference resource (LresRelation) to its target, in that order. Each widget lists in
 * nameRefs the references that name it and tells them when its name changes or it goes away.
 */
#include "model/Lwidget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "designfile/YRecords.h"
#include "help/HelpNode.h"
#include "model/AppHooks.h"
#include "model/CSourceText.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/LoadWarning.h"
#include "model/Lproperty.h"
#include "model/LresRelation.h"
#include "model/Lwhere.h"
#include "model/WidgetNameIndex.h"
#include "model/WidgetNaming.h"
#include "model/WidgetRecords.h"

namespace {

// A malloc'ed copy, freed with free; a null text is copied as an empty one.
char *copyText(const char *text)
{
    return strdup(text ? text : "");
}

// Calls each with every set relation of w's core, specific and constraint
// resources (callbacks hold none).
template <class Each>
void eachRelation(Lwidget *w, Each each)
{
    Lproperty *props = w->getProperties();
    if (!props)
        return;
    // A default relation names no widget of the design, so only relations set on the widget are
    // visited.
    for (Lresource *r : props->withoutCallbacks())
        if (r->isRelation() && !r->isDefault())
            each(static_cast<LresRelation *>(r));
}

}  // namespace

void Lwidget::initFields(Lcreator *c, const char *n)
{
    cls = c;
    name = copyText(n);
}

Lwidget::Lwidget(Lcreator *c, const char *n, const Lwhere &where)
{
    initFields(c, n);
    // manage is set only for a creator whose manage policy is 2; a widget without a creator is
    // never managed.
    manage = cls && cls->getManagePolicy() == 2;
    Lwidget *parent = where.parent;
    setParent(parent);
    if (getParent() != parent)
        parent = nullptr;  // no room there: the widget stays alone
    if (parent)
        parent->add(this);
    // Properties are made after the parent is set, because makeProperties takes the parent's class
    // for the constraint resources.
    makeProperties(nullptr);
    if (!parent || !parent->props)
        return;
    int x, y;
    // Pixel positions become the parent's units through the parent's properties; a bare click
    // (width or height 0) sets no size, so the widget keeps its default size.
    parent->props->convertFromPixel(where.x, where.y, x, y);
    props->setResource("x", x);
    props->setResource("y", y);
    if (where.width && where.height) {
        int w, h;
        parent->props->convertFromPixel(where.width, where.height, w, h);
        props->setResource("width", w);
        props->setResource("height", h);
    }
}

Lwidget::Lwidget(Lwidget *parent, const char *interfaceName, const char *n)
{
    initFields(Lcreator::getLinkContainer(), n);
    manage = 1;
    setParent(parent);
    linkedName = copyText(interfaceName);
    // The widget joins the parent's children only when setParent took the parent.
    if (parent && getParent() == parent)
        parent->add(this);
    linkFlag = 1;
    makeProperties(nullptr);
}

// Names and relations wait for the whole tree: settleLoadedTree.
Lwidget::Lwidget(_YWidget *record) : loading(1)
{
    // loading is set, so setParent and relink only relink while records are read; settleLoadedTree
    // then clears loading throughout the tree.
    WidgetRecords::fillFromRecord(this, record);
    settleLoadedTree();
}

Lwidget::Lwidget(_YWidget *record, Lwidget *parent) : loading(1)
{
    // The parent is set before the record is read, so the properties made from the record see the
    // parent's class.
    setParent(parent);
    WidgetRecords::fillFromRecord(this, record);
}

Lwidget::~Lwidget()
{
    // Deleted from a tree that lives on: the subtree's names leave its
    // index. Deleted with its parent, it finds no parent and no index.
    if (getParent())
        if (WidgetNameIndex *index = getRoot()->nameIndex.get())
            for (Lwidget *w : subtree())
                index->remove(w, w->name);
    free(quickhelp);
    delete props;
    props = nullptr;
    free(name);
    name = nullptr;
    free(linkedName);
    // A reference told below may leave the list or delete others: walk a copy.
    RefArray<LresRelation> refs;
    for (unsigned i = 0; i < nameRefs.getSize(); i++)
        refs.add(nameRefs[i]);
    for (unsigned i = 0; i < refs.getSize(); i++)
        if (LresRelation *r = refs[i])
            r->changeNameTo("");
}

void Lwidget::makeProperties(_YWidget *record)
{
    // Without a creator props stays null; callers check for it.
    if (!cls)
        return;
    Lwidget *parent = getParent();
    WidgetClass parentClass = parent && parent->cls ? parent->cls->getWidgetClass() : nullptr;
    props = new Lproperty(this, cls->getWidgetClass(), parentClass, record ? record->resources : nullptr);
}

const char *Lwidget::getPixmapFile()
{
    return cls ? cls->getPixmapFile() : nullptr;
}

char Lwidget::isNameValid(const char *candidate)
{
    // The same three tests as refusesName, in the same order.
    return WidgetNaming::wellFormed(candidate) && !reservedName(candidate) && !nameTaken(candidate);
}

bool Lwidget::reservedName(const char *candidate)
{
    // The top widget of an interface (not a template's) names the interface.
    bool namesInterface = !getParent() && !tnb_getParent();
    return namesInterface ? WidgetNaming::reservedForInterface(candidate) : WidgetNaming::reserved(candidate);
}

bool Lwidget::refusesName(const char *candidate, std::string &why)
{
    // Keeping the current name is never refused, though that name is already in the index.
    if (name && std::strcmp(name, candidate) == 0)
        return false;
    const std::string quoted = std::string("\"") + candidate + "\"";
    if (!WidgetNaming::wellFormed(candidate))
        why = quoted + " is no widget name: letters, digits and _ only, at most " +
              std::to_string(WidgetNaming::maxLength) + ", not starting with a digit";
    else if (reservedName(candidate))
        why = quoted + " is kept for the generated code";
    else if (nameTaken(candidate))
        why = quoted + " names another widget of the interface";
    else
        return false;
    return true;
}

// Outside an interface (a template, or no current project) no name is taken.
bool Lwidget::nameTaken(const std::string &candidate)
{
    Linterface *ifc = getInterface();
    return ifc && ifc->existNamedWidget(candidate.c_str());
}

void Lwidget::rename(const std::string &fresh)
{
    // The index entry is removed under the old name and added under the new one, so the index key
    // always matches name; views are not told (setName does that).
    WidgetNameIndex *index = getRoot()->nameIndex.get();
    if (index)
        index->remove(this, name);
    free(name);
    name = copyText(fresh.c_str());
    if (index)
        index->add(this, name);
}

WidgetNameIndex *Lwidget::treeNames()
{
    Lwidget *root = getRoot();
    // No index while the tree loads: loaded names may repeat until settleLoadedTree renames them.
    if (root->loading)
        return nullptr;
    // Built on first use by walking the whole tree once; afterwards rename, relink and the
    // destructor keep it current.
    if (!root->nameIndex) {
        root->nameIndex = std::make_unique<WidgetNameIndex>();
        for (Lwidget *w : root->subtree())
            root->nameIndex->add(w, w->name);
    }
    return root->nameIndex.get();
}

char Lwidget::existNamedWidget(const char *candidate)
{
    return findNamedWidget(candidate) != nullptr;
}

Lwidget *Lwidget::findNamedWidget(const char *candidate)
{
    if (!candidate)
        return nullptr;
    // Where several widgets bear the name, the walk finds the first.
    WidgetNameIndex *index = getParent() ? nullptr : treeNames();
    // A count of 0 or 1 is answered by the index; a repeated name falls back to the preorder walk
    // below, so the first widget in subtree order wins.
    if (index && index->count(candidate) <= 1)
        return index->only(candidate);
    if (name && std::strcmp(name, candidate) == 0)
        return this;
    for (unsigned i = 0; i < getSize(); i++) {
        Lwidget *c = (*this)[i];
        if (Lwidget *found = c ? c->findNamedWidget(candidate) : nullptr)
            return found;
    }
    return nullptr;
}

// Preorder: children are pushed last to first, so they come out in index order. Skipping without
// also skips its whole subtree, as its children are never pushed. For A holding B and C: A, B, B's
// subtree, C.
std::vector<Lwidget *> Lwidget::subtree(Lwidget *without)
{
    // No recursion: a tree may be as deep as a file allows.
    std::vector<Lwidget *> order, stack{this};
    while (!stack.empty()) {
        Lwidget *w = stack.back();
        stack.pop_back();
        if (w == without)
            continue;
        order.push_back(w);
        for (unsigned i = w->getSize(); i-- > 0;)
            if (Lwidget *c = (*w)[i])
                stack.push_back(c);
    }
    return order;
}

Lwidget *Lwidget::getRoot()
{
    Lwidget *w = this;
    // Climbs Lwidget parents only; the root found may still have a non-widget parent node (a
    // template under the palette).
    while (Lwidget *p = w->getParent())
        w = p;
    return w;
}

Linterface *Lwidget::getInterface()
{
    Lwidget *root = getRoot();
    // A template's root sits under the palette: no interface.
    if (root->tnb_getParent())
        return nullptr;
    Lproject *project = Lproject::current();
    return project ? project->getInterface(root) : nullptr;
}

// The names outside the subtree are the tree's index less the subtree's
// own, so that a join costs time in proportion to the widgets that join,
// however large the tree.
void Lwidget::nameJoiningSubtree()
{
    std::vector<Lwidget *> incoming = subtree();
    Linterface *ifc = getInterface();
    Lwidget *top = ifc ? ifc->getShell() : nullptr;
    // The index already holds the subtree's own names, since relink added them before this runs.
    WidgetNameIndex *index = top ? top->treeNames() : nullptr;
    std::unordered_set<std::string> incomingNames, claimed, met;
    // How many widgets of the subtree bear each name now.
    std::unordered_map<std::string, size_t> bearing;
    for (Lwidget *w : incoming) {
        incomingNames.insert(w->name);
        bearing[w->name]++;
    }
    auto takenOutside = [&](const std::string &c) {
        auto own = bearing.find(c);
        // A name is taken outside when the index counts more bearers than the subtree holds: with
        // "button" counted twice and borne once in the subtree, one bearer is elsewhere.
        return index && index->count(c) > (own == bearing.end() ? 0 : own->second);
    };
    auto isTaken = [&](const std::string &c) {
        return takenOutside(c) || incomingNames.count(c) || claimed.count(c);
    };
    // The new name of the first widget of each old name: the one its
    // relations named.
    std::unordered_map<std::string, std::string> renamed;
    for (Lwidget *w : incoming) {
        std::string old = w->name;
        bool first = met.insert(old).second;
        // Outside an interface a subtree may repeat names: it has no code.
        bool keeps = WidgetNaming::acceptable(w->name) && !takenOutside(old) && (!top || !claimed.count(old));
        if (!keeps) {
            std::string fresh = WidgetNaming::freeName(w->name, isTaken);
            // bearing follows the rename (rename also updates the index), so takenOutside stays
            // right for the widgets still to come.
            bearing[old]--;
            bearing[fresh]++;
            w->rename(fresh);
            if (first)
                renamed.emplace(old, fresh);
        }
        claimed.insert(w->name);
    }
    if (renamed.empty())
        return;
    for (Lwidget *w : incoming)
        eachRelation(w, [&](LresRelation *r) {
            auto to = renamed.find(r->valueText());
            if (to != renamed.end())
                r->changeNameTo(to->second.c_str());
        });
}

void Lwidget::settleLoadedTree()
{
    std::vector<Lwidget *> all = subtree();
    std::unordered_set<std::string> names, seen;
    for (Lwidget *w : all)
        names.insert(w->name);
    auto isTaken = [&](const std::string &c) { return names.count(c) > 0; };
    // A widget renamed for a name that cannot be kept (one the generated
    // code cannot use, a malformed one) keeps the relations that named it;
    // a repeated name keeps naming the first widget of the name.
    std::unordered_map<std::string, Lwidget *> renamed;
    for (Lwidget *w : all) {
        // Each widget leaves loading before any rename, so rename and later setParent calls see a
        // settled tree.
        w->loading = 0;
        bool wellFormed = WidgetNaming::wellFormed(w->name);
        bool reserved = wellFormed && w->reservedName(w->name);
        // The first widget of a good name keeps it; a repeat, a malformed or a reserved name is
        // replaced by one avoiding every name in the tree and the reserved ones.
        if (wellFormed && !reserved && seen.insert(w->name).second)
            continue;
        std::string fresh = WidgetNaming::freeName(
            w->name, [&](const std::string &c) { return isTaken(c) || w->reservedName(c.c_str()); });
        warnRenamed(w->name, fresh.c_str(), reserved);
        // Repeats are not recorded: references to a repeated name keep naming its first widget,
        // which kept it.
        if (!wellFormed || reserved)
            renamed.emplace(w->name, w);
        w->rename(fresh);
        names.insert(fresh);
        seen.insert(fresh);
    }
    // Keys view into each widget's name; no rename follows, so the views stay valid.
    std::unordered_map<std::string_view, Lwidget *> byName(all.size());
    for (Lwidget *w : all)
        byName.emplace(w->name, w);
    for (Lwidget *w : all)
        eachRelation(w, [&](LresRelation *r) {
            std::string text = r->valueText();
            auto target = byName.find(text);
            auto moved = renamed.find(text);
            // A text that is a current name wins; otherwise a malformed or reserved old name leads
            // to its renamed widget.
            Lwidget *named = target != byName.end() ? target->second
                             : moved != renamed.end() ? moved->second
                                                      : nullptr;
            std::string why;
            // A relation refused for its target is left out with a load warning and not tied.
            if (named && !r->mayName(named, why)) {
                LoadWarning::leftOut(w->name, r->getName(), why);
                r->leaveOut();
                return;
            }
            if (target != byName.end()) {
                r->tieTo(target->second);
            } else if (moved != renamed.end()) {
                r->changeNameTo(moved->second->name);
                r->tieTo(moved->second);
            }
            r->refuseOverlong();
        });
    followRenamedTargets(all, renamed);
}

void Lwidget::followRenamedTargets(const std::vector<Lwidget *> &all,
                                   const std::unordered_map<std::string, Lwidget *> &renamed)
{
    // Callbacks that name a widget follow it only when its name was malformed or reserved; those
    // with the method attribute are skipped.
    if (renamed.empty())
        return;
    for (Lwidget *w : all)
        if (w->props)
            for (Lresource *r : w->props->group(Lproperty::CALLBACKS)) {
                if (r->isDefault() || r->getAttribute() == &LresAttribute::attrMethod)
                    continue;
                auto moved = renamed.find(r->valueText());
                if (moved != renamed.end())
                    r->setString(moved->second->name);
            }
}

void Lwidget::warnRenamed(const char *old, const char *fresh, bool reserved)
{
    // The cases are tried in order: reserved, then well-formed (so a repeat), empty, too long, and
    // otherwise bad characters.
    if (reserved)
        std::fprintf(stderr, "Warning: the widget name '%s' cannot be used in generated code; the widget is renamed '%s'.\n",
                     old, fresh);
    else if (WidgetNaming::wellFormed(old))
        std::fprintf(stderr, "Warning: the widget name '%s' is used twice; the later widget is renamed '%s'.\n", old,
                     fresh);
    else if (!*old)
        std::fprintf(stderr, "Warning: a widget has no name; it is named '%s'.\n", fresh);
    else if (std::strlen(old) > WidgetNaming::maxLength)
        std::fprintf(stderr, "Warning: the widget name '%s' is longer than %u characters; the widget is renamed '%s'.\n",
                     old, WidgetNaming::maxLength, fresh);
    else
        std::fprintf(stderr,
                     "Warning: the widget name '%s' may hold only letters, digits and '_', not beginning with a digit; "
                     "the widget is renamed '%s'.\n",
                     old, fresh);
}

void Lwidget::setParent(TreeNode<Lwidget> *parent)
{
    TreeNodeBase *old = tnb_getParent();
    // While moving or loading, only the tree link changes: no depth check, renaming or dropping of
    // references.
    if (moving || loading) {
        relink(parent);
        return;
    }
    if (parent != old) {
        Lwidget *holder = dynamic_cast<Lwidget *>(parent);
        // The subtree's depth is added to the new parent's level: a parent at level 3 and a
        // subtree of 2 levels need Y_MAX_DEPTH of at least 5.
        if (holder && !roomBelow(holder, countLevels()))
            return;
        relink(parent);
        if (tnb_getParent() != parent)
            return;  // refused: the node keeps its place and its names
    }
    if (parent && parent != old)
        leaveOtherTreesNames();
    // Runs even when the parent stays the same, as when a new widget is placed alone.
    nameJoiningSubtree();
    if (parent && parent != old && props)
        parentClassChanged();
}

void Lwidget::relink(TreeNode<Lwidget> *parent)
{
    if (parent == tnb_getParent())
        return;
    Lwidget *holder = dynamic_cast<Lwidget *>(parent);
    Lwidget *oldRoot = getRoot();
    // Both indexes are found before the link changes: afterwards getRoot gives the new root, and
    // an index built there after the move would hold the subtree already, and the adds below would
    // count it twice.
    WidgetNameIndex *from = oldRoot != this ? oldRoot->nameIndex.get() : nullptr;
    WidgetNameIndex *to = holder ? holder->treeNames() : nullptr;
    TreeNode<Lwidget>::setParent(parent);
    if (tnb_getParent() != parent)
        return;  // refused
    // A widget that joins a holder is no root any more, so its own index goes; with no holder it
    // is a root whose index is built when first used.
    if (holder)
        nameIndex.reset();  // no root any more
    if (!from && !to)
        return;
    for (Lwidget *w : subtree()) {
        if (from)
            from->remove(w, w->name);
        if (to)
            to->add(w, w->name);
    }
}

void Lwidget::leaveOtherTreesNames()
{
    Lwidget *root = getRoot();
    for (Lwidget *w : subtree()) {
        // Emptying a text may reach other references: walk a copy.
        RefArray<LresRelation> refs;
        for (unsigned i = 0; i < w->nameRefs.getSize(); i++)
            refs.add(w->nameRefs[i]);
        for (unsigned i = 0; i < refs.getSize(); i++) {
            LresRelation *r = refs[i];
            Lwidget *owner = r ? r->getOwner() : nullptr;
            // Only references owned by widgets of another tree are dropped and emptied; those
            // within the same root keep naming the widget.
            if (!owner || owner->getRoot() == root)
                continue;
            w->nameReferenceRemove(r);
            r->changeNameTo("");
        }
    }
}

unsigned Lwidget::getLevel()
{
    // A root is at level 1.
    unsigned level = 1;
    for (Lwidget *p = getParent(); p; p = p->getParent())
        level++;
    return level;
}

unsigned Lwidget::countLevels()
{
    // The depth of the subtree with this widget as 1: a leaf gives 1.
    unsigned deepest = 0;
    std::vector<std::pair<Lwidget *, unsigned>> stack{{this, 1}};
    while (!stack.empty()) {
        auto [w, level] = stack.back();
        stack.pop_back();
        if (level > deepest)
            deepest = level;
        for (unsigned i = 0; i < w->getSize(); i++)
            if (Lwidget *c = (*w)[i])
                stack.push_back({c, level + 1});
    }
    return deepest;
}

bool Lwidget::roomBelow(Lwidget *parent, unsigned levels)
{
    // When the nesting is too deep, an error is shown and false returned.
    if (parent->getLevel() + levels <= Y_MAX_DEPTH)
        return true;
    std::string text = std::string("Cannot place widgets inside '") + parent->getName() +
                       "': they would nest deeper than " + std::to_string(Y_MAX_DEPTH) + " levels.";
    AppHooks::get().showError(text.c_str());
    return false;
}

void Lwidget::parentClassChanged()
{
    Lwidget *p = getParent();
    if (!p || !p->cls || !props)
        return;
    // Views hear CHANGE_CONSTRAINTS only when the properties report that the parent class changed
    // them.
    if (props->changeParentClass(p->cls->getWidgetClass()))
        changed(CHANGE_CONSTRAINTS);
}

char Lwidget::setName(const char *newName)
{
    if (!newName)
        return 0;
    // The current name is kept without telling anyone; a reserved name is reported on stderr,
    // other refusals pass silently.
    if (name && std::strcmp(name, newName) == 0)
        return 1;
    if (!isNameValid(newName)) {
        if (WidgetNaming::wellFormed(newName) && reservedName(newName))
            std::fprintf(stderr, "The name '%s' cannot be used in generated code: choose another.\n", newName);
        return 0;
    }
    rename(newName);
    changed(CHANGE_NAME);
    return 1;
}

char Lwidget::asChildOk(Lwidget *child)
{
    std::string why;
    return child && mayHold(child->cls, child, why);
}

bool Lwidget::mayHold(Lcreator *childClass, Lwidget *child, std::string &why)
{
    // why stays untouched when either class is missing.
    if (!cls || !childClass)
        return false;
    // The children of a link come from its interface, when it is shown.
    if (linkFlag) {
        why = "a link holds no children";
        return false;
    }
    if (!cls->asChildOk(childClass)) {
        why = std::string(cls->getName()) + " cannot hold a " + childClass->getName();
        return false;
    }
    // With child null, as from takesPlaced, any existing child fills a one-child holder.
    if (cls->holdsOneChild())
        for (unsigned i = 0; i < getSize(); i++)
            if ((*this)[i] && (*this)[i] != child) {
                why = "a dialog shell holds one child";
                return false;
            }
    return true;
}

bool Lwidget::takesPlaced(Lwidget *parent, Lcreator *childClass)
{
    std::string why;
    if (parent->mayHold(childClass, nullptr, why))
        return true;
    std::printf("Cannot place a %s inside '%s': %s.\n", childClass ? childClass->getName() : "widget",
                parent->getName(), why.c_str());
    std::fflush(stdout);
    return false;
}

void Lwidget::moveTo(Lwidget *newParent)
{
    // While moving is set, the setParent calls only relink; the class change is applied once the
    // move is done.
    moving = 1;
    if (TreeNode<Lwidget> *old = dynamic_cast<TreeNode<Lwidget> *>(tnb_getParent()))
        old->remove(this);
    if (newParent)
        newParent->add(this);
    moving = 0;
    parentClassChanged();
}

Lwidget *Lwidget::copy()
{
    return WidgetRecords::copy(this);
}

void Lwidget::relink(const char *interfaceName)
{
    // Replaces only the linked interface's name; the tree is not touched.
    free(linkedName);
    linkedName = copyText(interfaceName);
}

void Lwidget::setQuickhelp(const char *text)
{
    free(quickhelp);
    // An empty text is kept as no quick help (null).
    quickhelp = text && *text ? copyText(text) : nullptr;
}

HelpNode *Lwidget::getHelpNode()
{
    return helpNode;
}

void Lwidget::setHelpNode(HelpNode *node)
{
    helpNode = node;
}

void Lwidget::nameReferenceAdd(LresRelation *r)
{
    nameRefs.add(r);
}

char Lwidget::nameReferenceRemove(LresRelation *r)
{
    return nameRefs.remove(r) != 0;
}

void Lwidget::changed(unsigned long flags)
{
    if (flags & CHANGE_NAME) {
        // A top widget of an interface names it, so the interface hears the change too.
        if (!getParent() && !tnb_getParent())
            if (Lproject *project = Lproject::current())
                if (Linterface *ifc = project->getInterface(this))
                    ifc->changed(CHANGE_NAME);
        // The references take the new name; a copy is walked, since each update may change the
        // list.
        RefArray<LresRelation> refs;
        for (unsigned i = 0; i < nameRefs.getSize(); i++)
            refs.add(nameRefs[i]);
        for (unsigned i = 0; i < refs.getSize(); i++)
            if (LresRelation *r = refs[i])
                r->changeNameTo(name);
    }
    Model::changed(flags);
}
