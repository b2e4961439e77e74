/*
 * Builds a table of the catalogue's classes with their own and constraint resources, then takes
 * every choice from one mt19937 that each mutate or fresh call reseeds, so a seed and an input
 * give the same result. mutate parses the input, applies one to three edits to its widget tree and
 * writes it back through an in-memory stream. An input that does not parse is replaced by a random
 * tree built with one to six edits.
 */
#include "fuzz/DesignMutator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "model/Lcreator.h"
#include "model/LresEnum.h"
#include "model/ResourceLayout.h"

namespace {

// A tree this large loads in a few milliseconds: executions stay quick.
const size_t maxWidgets = 24;

// Numbers at the edges of the toolkit's types and of what its widgets divide
// by, written in the ways a hand-edited file may hold them.
const char *const numbers[] = {"0", "-0", "+0", "00", " 0", "1", "-1", "2", "3", "7", "100", "127", "128",
                               "255", "256", "1000", "32767", "32768", "-32768", "65535", "65536",
                               "2147483647", "-2147483648", "2147483648", "99999999999999999999", "", " ", "x"};
const char *const booleans[] = {"True", "False", "TRUE", "false", "1", "0", "maybe"};
const char *const colours[] = {"red", "black", "white", "#fff", "#123456", "no-such-colour", ""};
const char *const fonts[] = {"fixed", "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", "-no-such-font-*", "fixed=tag,variable", ""};
const char *const texts[] = {"", "a", "a,b", "a,b,c,d,e", ",", "a\nb", "\"quoted\"", "<Btn3Down>",
                             "Ctrl<Key>q", "%s%n%d", "Button3", "Shift<Btn1Down>", "C:\\ ", "\xe9\xff\x80"};

// N comes from the array's type, so adding an entry needs no count to be changed.
template <size_t N>
const char *any(std::mt19937 &random, const char *const (&list)[N])
{
    return list[random() % N];
}

// Depth-first preorder over each sibling list: parents[i] is the parent of all[i], null for the
// root and its siblings, so edit reaches a widget's parent by the same index.
void collect(_YWidget *w, std::vector<_YWidget *> &all, std::vector<_YWidget *> &parents, _YWidget *parent)
{
    for (; w; w = w->next) {
        all.push_back(w);
        parents.push_back(parent);
        collect(w->child, all, parents, w);
    }
}

void copyField(char *field, size_t size, const std::string &text)
{
    std::snprintf(field, size, "%s", text.c_str());
}

}  // namespace

// Creators without a widget class are left out, so classes can be shorter than the container.
DesignMutator::DesignMutator()
{
    Container<Lcreator> *all = Lcreator::getContainer();
    for (unsigned i = 0; i < all->getSize(); i++) {
        Lcreator *c = (*all)[i];
        WidgetClass wc = c ? c->getWidgetClass() : nullptr;
        if (!wc)
            continue;
        classes.push_back({c->getName(), wc, c->isShell() != 0, resourcesOf(wc, false), resourcesOf(wc, true)});
    }
}

std::vector<DesignMutator::Resource> DesignMutator::resourcesOf(WidgetClass cls, bool constraints)
{
    std::vector<Resource> out;
    const ResourceLayout &layout = constraints ? ResourceLayout::constraints(cls) : ResourceLayout::own(cls);
    for (unsigned g = 0; g < ResourceLayout::GROUPS; g++)
        for (const ResourceLayout::Entry &e : layout.group(ResourceLayout::Group(g))) {
            Resource r{e.resource->resource_name, e.kind, {}};
            // The first call, with a null array, serves for the count n; the second fills ids,
            // whose pointers are copied into strings. An enumeration without identifiers keeps an
            // empty list.
            if (e.kind == LresKind::ENUM) {
                LresEnum probe(*e.resource);
                unsigned n = 0;
                probe.getPossibleIdentifiers(nullptr, n);
                std::vector<const char *> ids(n);
                if (n && probe.getPossibleIdentifiers(ids.data(), n))
                    r.identifiers.assign(ids.begin(), ids.end());
            }
            out.push_back(std::move(r));
        }
    return out;
}

const DesignMutator::ClassEntry *DesignMutator::find(const char *name) const
{
    // Exact name match, the first entry wins; a class that is not in the catalogue gives null, and
    // setResource then leaves the widget alone.
    for (const ClassEntry &c : classes)
        if (c.name == name)
            return &c;
    return nullptr;
}

const DesignMutator::ClassEntry &DesignMutator::pick(bool shell)
{
    // A class of the wanted kind is always taken; a shell asked for as a child is taken only on a
    // one-in-eight draw. A shell request never returns a non-shell, so that loop ends only if
    // classes holds a shell.
    for (;;) {
        const ClassEntry &c = classes[random() % classes.size()];
        // Shells inside a design are rare and refused: one in eight.
        if (c.shell == shell || (!shell && random() % 8 == 0))
            return c;
    }
}

_YWidget *DesignMutator::newWidget(const ClassEntry &cls)
{
    _YWidget *w = new_widget();
    // Names run w1 to w15, then w0, so a tree with more than sixteen widgets has duplicate names.
    copyField(w->name, sizeof w->name, "w" + std::to_string(++names % 16));
    copyField(w->className, sizeof w->className, cls.name);
    copyField(w->managed, sizeof w->managed, random() % 8 ? "TRUE" : "FALSE");
    return w;
}

_YWidget *DesignMutator::randomTree()
{
    _YWidget *root = newWidget(pick(true));
    unsigned edits = 1 + random() % 6;
    for (unsigned i = 0; i < edits; i++)
        edit(root);
    return root;
}

void DesignMutator::edit(_YWidget *root)
{
    std::vector<_YWidget *> all, parents;
    collect(root, all, parents, nullptr);
    size_t at = random() % all.size();
    _YWidget *w = all[at], *parent = parents[at];
    switch (random() % 6) {
    case 0:  // a new child, first or last
    case 1: {
        if (all.size() >= maxWidgets)
            break;
        _YWidget *child = newWidget(pick(false));
        // Now and then a link to the interface being loaded, with a child.
        if (random() % 32 == 0) {
            copyField(child->className, sizeof child->className, "@input");
            child->child = newWidget(pick(false));
        }
        // Odd draw: pushed in front of w's children; even: appended by walking the next links to
        // the null tail.
        if (random() % 2) {
            child->next = w->child;
            w->child = child;
        } else {
            _YWidget **end = &w->child;
            while (*end)
                end = &(*end)->next;
            *end = child;
        }
        break;
    }
    case 2: {  // a subtree goes
        // The root has no parent here, so it is never removed and the tree never empties.
        if (!parent)
            break;
        // The search always ends, because collect recorded w under this parent, so w is in its
        // child list; w is spliced out and its next link cleared before it is freed.
        _YWidget **link = &parent->child;
        while (*link != w)
            link = &(*link)->next;
        *link = w->next;
        w->next = nullptr;
        free_YWidget(w);
        break;
    }
    case 3:  // another class
        // pick(!parent) gives the root a shell class and any other widget a non-shell, with the
        // one-in-eight exception.
        copyField(w->className, sizeof w->className, pick(!parent).name);
        break;
    case 4:  // a widget takes the name of another
        // The drawn widget may be w itself, which then keeps its name.
        copyField(w->name, sizeof w->name, all[random() % all.size()]->name);
        break;
    default:
        setResource(w, parent, all);
    }
}

void DesignMutator::setResource(_YWidget *w, _YWidget *parent, const std::vector<_YWidget *> &all)
{
    // The class is looked up by the name as it is written now, so after a class change the new
    // class's resources are used.
    const ClassEntry *cls = find(w->className);
    const ClassEntry *parentClass = parent ? find(parent->className) : nullptr;
    if (!cls)
        return;
    size_t own = cls->own.size(), theirs = parentClass ? parentClass->constraints.size() : 0;
    if (own + theirs == 0)
        return;
    // One index over both lists: e.g. own 4 and theirs 3, so i = 5 picks the parent's
    // constraints[1].
    size_t i = random() % (own + theirs);
    const Resource &r = i < own ? cls->own[i] : parentClass->constraints[i - own];
    std::string value = valueOf(r, w, parent, all);
    // The same resource once: the later record would win anyway.
    _YResource **link = &w->resources;
    while (*link && r.name != (*link)->name)
        link = &(*link)->next;
    if (!*link) {
        *link = new_resource();
        copyField((*link)->name, sizeof (*link)->name, r.name);
        copyField((*link)->type, sizeof (*link)->type, "private");
    }
    m_strcpy(&(*link)->value, value.c_str());
}

std::string DesignMutator::valueOf(const Resource &r, _YWidget *w, _YWidget *parent,
                                   const std::vector<_YWidget *> &all)
{
    switch (r.kind) {
    case LresKind::NUMBER:
        return any(random, numbers);
    case LresKind::BOOLEAN:
        return any(random, booleans);
    case LresKind::ENUM:
        // Seven draws in eight take a declared identifier; the rest, and any enumeration without
        // identifiers, take an edge number.
        if (!r.identifiers.empty() && random() % 8)
            return r.identifiers[random() % r.identifiers.size()];
        return any(random, numbers);
    case LresKind::RELATION:
        // Mostly a widget of the design: itself, its parent, anyone.
        switch (random() % 4) {
        case 0:
            return w->name;
        case 1:
            return parent ? parent->name : "";
        // Two draws in four name any widget, which may again be w or its parent.
        default:
            return all[random() % all.size()]->name;
        }
    case LresKind::PIXEL:
        return any(random, colours);
    case LresKind::FONTLIST:
        return any(random, fonts);
    case LresKind::CALLBACK:
        return random() % 2 ? "on_activate" : all[random() % all.size()]->name;
    default:
        break;
    }
    // Texts: short ones, lists, and lengths just around the toolkit's buffers.
    if (random() % 4 == 0)
        return std::string(1 + random() % 300, "wxa,"[random() % 4]);
    return any(random, texts);
}

std::string DesignMutator::write(_YWidget *root)
{
    char *text = nullptr;
    size_t size = 0;
    // open_memstream grows the buffer as writeWidget writes; text and size are final only after
    // fclose, and the buffer is freed here.
    FILE *f = open_memstream(&text, &size);
    if (!f)
        return "";
    writeWidget(f, root, "");
    std::fclose(f);
    std::string out(text, size);
    std::free(text);
    return out;
}

std::string DesignMutator::fresh(unsigned seed)
{
    random.seed(seed);
    _YWidget *root = randomTree();
    std::string text = write(root);
    free_YWidget(root);
    return text;
}

size_t DesignMutator::mutate(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    random.seed(seed);
    _YResult *r = parseBuffer(reinterpret_cast<const char *>(data), size);
    std::string text;
    // A read error, a parse message or a missing root makes a fresh design; fresh reseeds with the
    // same seed, so its draws start over.
    if (r->error || r->parseError[0] || !r->root) {
        text = fresh(seed);
    } else {
        unsigned edits = 1 + random() % 3;
        for (unsigned i = 0; i < edits; i++)
            edit(r->root);
        text = write(r->root);
    }
    free_YResult(r);
    // When the text does not fit, nothing is copied: data keeps its old bytes and 0 is returned.
    if (text.size() > maxSize)
        return 0;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
