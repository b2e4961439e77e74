#include "model/Lwidget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "codegen/InterfaceInfo.h"
#include "designfile/YRecords.h"
#include "help/HelpNode.h"
#include "model/AppHooks.h"
#include "model/CSourceText.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/LresRelation.h"
#include "model/Lwhere.h"
#include "model/WidgetNaming.h"

namespace {

char *copyText(const char *text)
{
    return strdup(text ? text : "");
}

// Copies text into a record field of size bytes, cut at the field.
void toField(char *field, size_t size, const char *text)
{
    std::snprintf(field, size, "%s", text ? text : "");
}

std::string resourceCode(Lresource *r)
{
    unsigned len = 0;
    r->getCodeString(nullptr, len);
    if (len == 0)
        return std::string();
    std::vector<char> buf(len);
    return r->getCodeString(buf.data(), len) ? std::string(buf.data()) : std::string();
}

// A silent lookup: the loaders report an unknown class themselves.
bool knownClass(const char *word)
{
    Container<Lcreator> *all = Lcreator::getContainer();
    for (unsigned i = 0; all && i < all->getSize(); i++)
        if (Lcreator *c = (*all)[i])
            if (std::strcmp(c->getName(), word) == 0)
                return true;
    return false;
}

// Calls each with every set relation of w's core, specific and constraint
// resources (callbacks hold none).
template <class Each>
void eachRelation(Lwidget *w, Each each)
{
    Lproperty *props = w->getProperties();
    if (!props)
        return;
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
    manage = cls && cls->getManagePolicy() == 2;
    Lwidget *parent = where.parent;
    setParent(parent);
    if (getParent() != parent)
        parent = nullptr;  // no room there: the widget stays alone
    if (parent)
        parent->add(this);
    makeProperties(nullptr);
    if (!parent || !parent->props)
        return;
    int x, y;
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
    if (parent && getParent() == parent)
        parent->add(this);
    linkFlag = 1;
    makeProperties(nullptr);
}

// Names and relations wait for the whole tree: settleLoadedTree.
Lwidget::Lwidget(_YWidget *record) : loading(1)
{
    fillFromRecord(record);
    settleLoadedTree();
}

Lwidget::Lwidget(_YWidget *record, Lwidget *parent) : loading(1)
{
    setParent(parent);
    fillFromRecord(record);
}

void Lwidget::fillFromRecord(_YWidget *record)
{
    initFields(nullptr, record->name);
    const char *classWord = record->className;
    if (classWord[0] == '@') {
        linkFlag = 1;
        linkedName = copyText(classWord + 1);
        cls = Lcreator::getLinkContainer();
    } else {
        cls = Lcreator::getClass(classWord);
        if (!cls)  // refused by loaders before; keeps the node usable
            cls = Lcreator::getLinkContainer();
    }
    manage = std::strcmp(record->managed, "TRUE") == 0 && cls && cls->getManagePolicy() != 0;
    Lproject *project = Lproject::current();
    if (record->helpid >= 0 && project)
        helpNode = project->findHelpNode(record->helpid);
    if (record->quickhelp[0])
        quickhelp = copyText(record->quickhelp);
    if (record->viewdata)
        parseViewData(record->viewdata);
    makeProperties(record);
    for (_YWidget *c = record->child; c; c = c->next)
        add(new Lwidget(c, this));
}

Lwidget::~Lwidget()
{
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
    return WidgetNaming::acceptable(candidate) && !nameTaken(candidate);
}

bool Lwidget::refusesName(const char *candidate, std::string &why)
{
    if (name && std::strcmp(name, candidate) == 0)
        return false;
    const std::string quoted = std::string("\"") + candidate + "\"";
    if (!WidgetNaming::wellFormed(candidate))
        why = quoted + " is no widget name: letters, digits and _ only, at most " +
              std::to_string(WidgetNaming::maxLength) + ", not starting with a digit";
    else if (WidgetNaming::reserved(candidate))
        why = quoted + " is kept for the generated code";
    else if (nameTaken(candidate))
        why = quoted + " names another widget of the interface";
    else
        return false;
    return true;
}

bool Lwidget::nameTaken(const std::string &candidate)
{
    Linterface *ifc = getInterface();
    return ifc && ifc->existNamedWidget(candidate.c_str());
}

void Lwidget::rename(const std::string &fresh)
{
    free(name);
    name = copyText(fresh.c_str());
}

char Lwidget::existNamedWidget(const char *candidate)
{
    return findNamedWidget(candidate) != nullptr;
}

Lwidget *Lwidget::findNamedWidget(const char *candidate)
{
    if (!candidate)
        return nullptr;
    if (name && std::strcmp(name, candidate) == 0)
        return this;
    for (unsigned i = 0; i < getSize(); i++) {
        Lwidget *c = (*this)[i];
        if (Lwidget *found = c ? c->findNamedWidget(candidate) : nullptr)
            return found;
    }
    return nullptr;
}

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

// Each name set below is built once per walk, so that a join or a load costs
// time in proportion to the widgets of the tree, however deep.
void Lwidget::nameJoiningSubtree()
{
    std::vector<Lwidget *> incoming = subtree();
    Linterface *ifc = getInterface();
    Lwidget *top = ifc ? ifc->getShell() : nullptr;
    std::unordered_set<std::string> taken, incomingNames, claimed, met;
    if (top)
        for (Lwidget *w : top->subtree(this))
            taken.insert(w->name);
    for (Lwidget *w : incoming)
        incomingNames.insert(w->name);
    auto isTaken = [&](const std::string &c) { return taken.count(c) || incomingNames.count(c) || claimed.count(c); };
    // The new name of the first widget of each old name: the one its
    // relations named.
    std::unordered_map<std::string, std::string> renamed;
    for (Lwidget *w : incoming) {
        std::string old = w->name;
        bool first = met.insert(old).second;
        // Outside an interface a subtree may repeat names: it has no code.
        bool keeps = WidgetNaming::acceptable(w->name) && !taken.count(old) && (!top || !claimed.count(old));
        if (!keeps) {
            w->rename(WidgetNaming::freeName(w->name, isTaken));
            if (first)
                renamed.emplace(old, w->name);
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
        w->loading = 0;
        bool wellFormed = WidgetNaming::wellFormed(w->name);
        bool reserved = wellFormed && WidgetNaming::reserved(w->name);
        if (wellFormed && !reserved && seen.insert(w->name).second)
            continue;
        std::string fresh = WidgetNaming::freeName(w->name, isTaken);
        warnRenamed(w->name, fresh.c_str(), reserved);
        if (!wellFormed || reserved)
            renamed.emplace(w->name, w);
        w->rename(fresh);
        names.insert(fresh);
        seen.insert(fresh);
    }
    std::unordered_map<std::string_view, Lwidget *> byName(all.size());
    for (Lwidget *w : all)
        byName.emplace(w->name, w);
    for (Lwidget *w : all)
        eachRelation(w, [&](LresRelation *r) {
            std::string text = r->valueText();
            auto target = byName.find(text);
            auto moved = renamed.find(text);
            if (target != byName.end()) {
                r->tieTo(target->second);
            } else if (moved != renamed.end()) {
                r->changeNameTo(moved->second->name);
                r->tieTo(moved->second);
            }
            r->refuseOverlong();
        });
}

void Lwidget::warnRenamed(const char *old, const char *fresh, bool reserved)
{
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
    if (moving || loading) {
        TreeNode<Lwidget>::setParent(parent);
        return;
    }
    if (parent != old) {
        Lwidget *holder = dynamic_cast<Lwidget *>(parent);
        if (holder && !roomBelow(holder, countLevels()))
            return;
        TreeNode<Lwidget>::setParent(parent);
        if (tnb_getParent() != parent)
            return;  // refused: the node keeps its place and its names
    }
    if (parent && parent != old)
        leaveOtherTreesNames();
    nameJoiningSubtree();
    if (parent && parent != old && props)
        parentClassChanged();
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
            if (!owner || owner->getRoot() == root)
                continue;
            w->nameReferenceRemove(r);
            r->changeNameTo("");
        }
    }
}

unsigned Lwidget::getLevel()
{
    unsigned level = 1;
    for (Lwidget *p = getParent(); p; p = p->getParent())
        level++;
    return level;
}

unsigned Lwidget::countLevels()
{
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
    if (props->changeParentClass(p->cls->getWidgetClass()))
        changed(CHANGE_CONSTRAINTS);
}

char Lwidget::setName(const char *newName)
{
    if (!newName)
        return 0;
    if (name && std::strcmp(name, newName) == 0)
        return 1;
    if (!isNameValid(newName)) {
        if (WidgetNaming::wellFormed(newName) && WidgetNaming::reserved(newName))
            std::fprintf(stderr, "The name '%s' cannot be used in generated code: choose another.\n", newName);
        return 0;
    }
    free(name);
    name = copyText(newName);
    changed(CHANGE_NAME);
    return 1;
}

char Lwidget::asChildOk(Lwidget *child)
{
    return cls && child && child->cls && cls->asChildOk(child->cls);
}

void Lwidget::moveTo(Lwidget *newParent)
{
    moving = 1;
    if (TreeNode<Lwidget> *old = dynamic_cast<TreeNode<Lwidget> *>(tnb_getParent()))
        old->remove(this);
    if (newParent)
        newParent->add(this);
    moving = 0;
    parentClassChanged();
}

void Lwidget::fillRecord(_YWidget *record)
{
    toField(record->name, sizeof record->name, name);
    m_strcpy(&record->viewdata, getViewData());
    toField(record->managed, sizeof record->managed, manage ? "TRUE" : "FALSE");
    HelpNode *node = helpNode;
    record->helpid = node ? int(node->getId()) : -1;
    if (quickhelp && std::strlen(quickhelp) >= sizeof record->quickhelp)
        std::fprintf(stderr, "Warning: the quick help of '%s' is cut to %zu characters.\n", name,
                     sizeof record->quickhelp - 1);
    toField(record->quickhelp, sizeof record->quickhelp, quickhelp);
    record->resources = props ? props->createYResource() : nullptr;
    if (linkFlag) {
        std::snprintf(record->className, sizeof record->className, "@%s", linkedName);
        return;
    }
    toField(record->className, sizeof record->className, cls ? cls->getName() : "");
}

_YWidget *Lwidget::createYWidget()
{
    // Iterative, so that a deep tree cannot exhaust the stack.
    _YWidget *rootRecord = new_widget();
    std::vector<std::pair<Lwidget *, _YWidget *>> stack{{this, rootRecord}};
    while (!stack.empty()) {
        auto [w, record] = stack.back();
        stack.pop_back();
        w->fillRecord(record);
        if (w->linkFlag)
            continue;
        _YWidget **tail = &record->child;
        for (unsigned i = 0; i < w->getSize(); i++) {
            Lwidget *c = (*w)[i];
            if (!c)
                continue;
            _YWidget *childRecord = new_widget();
            *tail = childRecord;
            tail = &childRecord->next;
            stack.push_back({c, childRecord});
        }
    }
    return rootRecord;
}

Lwidget *Lwidget::copy()
{
    _YResult *result = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    result->root = createYWidget();
    Lwidget *w = new Lwidget(result->root);
    free_YResult(result);
    return w;
}

const char *Lwidget::unknownClass(_YWidget *record)
{
    std::vector<_YWidget *> stack{record};
    while (!stack.empty()) {
        _YWidget *r = stack.back();
        stack.pop_back();
        if (r->className[0] != '@' && !knownClass(r->className))
            return r->className;
        for (_YWidget *c = r->child; c; c = c->next)
            stack.push_back(c);
    }
    return nullptr;
}

void Lwidget::setQuickhelp(const char *text)
{
    free(quickhelp);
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
        if (!getParent() && !tnb_getParent())
            if (Lproject *project = Lproject::current())
                if (Linterface *ifc = project->getInterface(this))
                    ifc->changed(CHANGE_NAME);
        RefArray<LresRelation> refs;
        for (unsigned i = 0; i < nameRefs.getSize(); i++)
            refs.add(nameRefs[i]);
        for (unsigned i = 0; i < refs.getSize(); i++)
            if (LresRelation *r = refs[i])
                r->changeNameTo(name);
    }
    Model::changed(flags);
}

namespace {

ResourceAttribute codeAttribute(Lresource *r)
{
    const LresAttribute *a = r->getAttribute();
    if (a == &LresAttribute::attrPublic)
        return ResourceAttribute::Public;
    if (a == &LresAttribute::attrInclude)
        return ResourceAttribute::Include;
    return ResourceAttribute::Code;
}

}  // namespace

void Lwidget::fillInterfaceInfo(InterfaceInfo *info)
{
    fillInterfaceInfo(info, subtree());
}

size_t Lwidget::fillInterfaceInfo(InterfaceInfo *info, const std::vector<Lwidget *> &walked, bool atCreation)
{
    // The relations are resolved once every widget is known: a name index
    // rather than a tree search per relation, and no recursion, so that
    // trees of any size and depth cost linear time.
    std::vector<std::pair<Lwidget *, Lresource *>> relations;
    std::vector<WidgetInfo *> records;
    records.reserve(walked.size());
    for (Lwidget *w : walked)
        records.push_back(w->addRecords(info, relations));
    if (relations.empty())
        return 0;
    struct Made {
        Lwidget *widget;
        size_t at;  // the place in the order of making
    };
    std::unordered_map<std::string_view, Made> byName(walked.size());
    std::unordered_map<Lwidget *, size_t> place(atCreation ? walked.size() : 0);
    for (size_t i = 0; i < walked.size(); i++) {
        if (walked[i]->name)
            byName.emplace(walked[i]->name, Made{walked[i], i});  // the first in tree order wins
        if (atCreation)
            place.emplace(walked[i], i);
    }
    size_t resolved = 0;
    for (const auto &[source, r] : relations) {
        auto target = byName.find(r->valueText());
        if (target == byName.end())
            continue;
        resolved++;
        const Made &made = target->second;
        if (atCreation && made.at < place[source]) {
            std::string text = r->valueText();
            records[place[source]]->addResource(
                {r->getName(), r->getType(), ResourceAttribute::Code, text.c_str(), records[made.at]->getIdentifier(), ""});
        } else {
            info->addRelation(source->name, source->linkFlag, r->getName(), made.widget->name, made.widget->linkFlag);
        }
    }
    return resolved;
}

WidgetInfo *Lwidget::addRecords(InterfaceInfo *info, std::vector<std::pair<Lwidget *, Lresource *>> &relations)
{
    Lwidget *parent = getParent();
    HelpNode *node = helpNode;
    WidgetInput input{name,
                      parent ? parent->name : nullptr,
                      cls && !linkFlag ? cls->getWidgetClassStr() : nullptr,
                      cls && !linkFlag ? cls->getCreateFuncStr() : nullptr,
                      linkFlag ? linkedName : nullptr,
                      manage != 0,
                      node ? int(node->getId()) : -1};
    WidgetInfo *record = info->addWidget(input);
    if (cls)
        info->addHeader(cls->getHeader());
    if (!props)
        return record;
    // One walk over the resources: each one's memory is read once.
    for (Lresource *r : props->withoutCallbacks()) {
        if (r->isDefault())
            continue;
        if (r->isRelation()) {
            relations.emplace_back(this, r);
            continue;
        }
        std::string text = r->valueText(), code = resourceCode(r);
        std::string literal = cStringLiteral(text.c_str());
        // The literal without its quotes is the body RES_CONVERT takes.
        literal = literal.size() >= 2 ? literal.substr(1, literal.size() - 2) : std::string();
        record->addResource({r->getName(), r->getType(), codeAttribute(r), text.c_str(), code.c_str(),
                             literal.c_str()});
    }
    record->addQuickHelp(quickhelp);
    for (Lresource *r : props->group(Lproperty::CALLBACKS)) {
        if (r->isDefault())
            continue;
        std::string text = r->valueText();
        if (r->getAttribute() != &LresAttribute::attrMethod)
            text = "$" + text;
        info->addCallback(name, linkFlag, r->getName(), text.c_str());
    }
    return record;
}

Container<Lwidget> &Lwidget::clipboard()
{
    // Lives as long as the process: widgets dying at exit still leave it.
    static Container<Lwidget> *board = new Container<Lwidget>;
    return *board;
}

void Lwidget::copyToClipboard(RefArray<Lwidget> &widgets, char cut)
{
    Container<Lwidget> &board = clipboard();
    while (board.getSize() > 0) {
        if (Lwidget *w = board[0])
            delete w;
        else
            board.remove(nullptr);
    }
    // Entries stay while their widgets die, so that a widget cut with an
    // ancestor selected before it is seen dead and skipped.
    RefArray<Lwidget> selection;
    selection.setRemoveOnDelete(0);
    for (unsigned i = 0; i < widgets.getSize(); i++)
        selection.add(widgets[i]);
    for (unsigned i = 0; i < selection.getSize(); i++) {
        Lwidget *w = selection[i];
        if (!w)
            continue;
        board.add(w->copy());
        if (cut)
            delete w;  // its parent announces the loss
    }
}

char Lwidget::canPaste(Lwidget *target)
{
    Container<Lwidget> &board = clipboard();
    if (!target || board.getSize() == 0)
        return 0;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (!board[i] || !target->asChildOk(board[i]))
            return 0;
    return 1;
}

void Lwidget::paste(Lwidget *target)
{
    Container<Lwidget> &board = clipboard();
    unsigned levels = 0;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (Lwidget *w = board[i])
            levels = std::max(levels, w->countLevels());
    if (!roomBelow(target, levels))
        return;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (Lwidget *w = board[i])
            target->add(w->copy());
    target->changed(CHANGE_CHILDREN);
}
