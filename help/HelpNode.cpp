#include "help/HelpNode.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/WinView.h"
#include "framework/core/AtomicFile.h"
#include "help/HelpExport.h"
#include "help/HelpPrinter.h"

RefArray<Selectable> HelpNode::selection;

namespace {

const char *const missingTitle = "Warning: Inconsistent Help resources.";
const char *const missingText =
    "Warning: Inconsistent Help resources.\nCheck the resources file entries.";

char *copyOf(const char *text) { return strdup(text ? text : ""); }

// A title is one line: line ends become blanks.
std::string oneLine(const char *text)
{
    std::string line = text ? text : "";
    for (char &c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

const char *const cKeywords[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
    "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
    "volatile", "while", "_Bool", "_Complex", "_Imaginary",
};

// A C identifier that is no keyword: what a #define can name.
bool isCIdentifier(const char *text)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(*text))
        return false;
    for (const char *p = text; *p; p++)
        if (!letter(*p) && !(*p >= '0' && *p <= '9'))
            return false;
    for (const char *keyword : cKeywords)
        if (strcmp(text, keyword) == 0)
            return false;
    return true;
}

enum class SectionToken { id, notPositive, outOfRange };

// A sections token read as atoi reads it (white space, a sign, digits, and
// whatever follows ignored), so that a carriage return or other tail after
// the number keeps the section; ids above INT_MAX could not be written back.
SectionToken sectionId(const char *token, unsigned int &id)
{
    const char *p = token;
    while (isspace((unsigned char)*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    unsigned long value = 0;
    for (; *p >= '0' && *p <= '9' && value <= INT_MAX; p++)
        value = value * 10 + (unsigned long)(*p - '0');
    if (negative || value == 0)
        return SectionToken::notPositive;
    if (value > INT_MAX)
        return SectionToken::outOfRange;
    id = (unsigned int)value;
    return SectionToken::id;
}

// Calls visit for top and every node below it in pre-order, with a stack of
// its own rather than recursion, so that no depth of a document overflows
// the program's stack; stops at the first visit that answers false.
template <class Visit>
void preOrder(HelpNode *top, Visit visit)
{
    if (!visit(top))
        return;
    std::vector<std::pair<HelpNode *, unsigned>> path{{top, 0}};
    while (!path.empty()) {
        HelpNode *node = path.back().first;
        unsigned next = path.back().second++;
        if (next >= node->getSize()) {
            path.pop_back();
            continue;
        }
        HelpNode *child = (*node)[next];
        if (!visit(child))
            return;
        path.push_back({child, 0});
    }
}

const char *const helpnode_xpm[] = {
    "20 20 4 1",
    "  c None",
    ". c black",
    "X c brown",
    "o c peachpuff",
    "                    ",
    "  ................  ",
    "  .XXXXXXXXXXXXXX.  ",
    "  .XXXXXooooXXXXX.  ",
    "  .XXXXooXXooXXXX.  ",
    "  .XXXXooXXooXXXX.  ",
    "  .XXXXXXXXooXXXX.  ",
    "  .XXXXXXXooXXXXX.  ",
    "  .XXXXXXooXXXXXX.  ",
    "  .XXXXXXooXXXXXX.  ",
    "  .XXXXXXXXXXXXXX.  ",
    "  .XXXXXXooXXXXXX.  ",
    "  .XXXXXXooXXXXXX.  ",
    "  .XXXXXXXXXXXXXX.  ",
    "  .XXXXXXXXXXXXXX.  ",
    "  ................  ",
    "                    ",
    "  oooooooooooooooo  ",
    "                    ",
    "                    ",
};

}  // namespace

// The state of one read of a document: where the resources come from, and
// the ids read so far, so that a sections list naming an id twice or one
// of its own ancestors cannot add a node twice or recurse without end.
struct HelpNode::Reading {
    explicit Reading(HelpSource &source) : source(source) {}

    HelpSource &source;
    std::unordered_set<unsigned int> ids;
};

HelpNode::HelpNode(Widget anchor) : anchor(anchor)
{
    WidgetHelpSource source(anchor);
    readDocument(source);
}

HelpNode::HelpNode(HelpSource &source) { readDocument(source); }

HelpNode::HelpNode(HelpNode *parent, unsigned int id) : anchor(parent->anchor), id(id)
{
    HelpNode *top = parent->top();
    if (id > 0) {
        WidgetHelpSource fromAnchor(anchor);
        DatabaseHelpSource nothing(nullptr);
        Reading reading(anchor ? (HelpSource &)fromAnchor : (HelpSource &)nothing);
        preOrder(top, [&reading](HelpNode *node) {
            reading.ids.insert(node->id);
            return true;
        });
        read(reading);
        return;
    }
    unsigned int next = top->nextFree;
    top->newID(next);
    this->id = next;
    buildPath();
    title = copyOf("SUBSECTION");
    text = copyOf("");
    ident = copyOf("");
}

HelpNode::HelpNode(HelpNode *parent, unsigned int id, Reading &reading)
    : anchor(parent->anchor), id(id)
{
    reading.ids.insert(id);
    buildPath();
    getResources(reading);
}

HelpNode::~HelpNode()
{
    // The numbers of a section deleted from its document are never given
    // out again. Its sections are taken out of it before they die.
    if (getParent())
        newID(top()->nextFree);
    deleteSections();
    free(path);
    free(title);
    free(text);
    free(ident);
    path = title = text = ident = nullptr;
}

// The sections die leaves first, each taken out of its parent before it is
// deleted, so that no destructor deletes a subtree of its own: a document
// of any depth is deleted without deep recursion, and the nodes dying with
// this one announce no changes to their views.
void HelpNode::deleteSections()
{
    HelpNode *node = this;
    for (;;) {
        if (node->getSize()) {
            node = (*node)[0];
            continue;
        }
        if (node == this)
            return;
        HelpNode *parent = node->getParent();
        parent->remove(node);
        delete node;
        node = parent;
    }
}

void HelpNode::readDocument(HelpSource &source)
{
    Reading reading(source);
    read(reading);
    resolveLinks(this);
    unsigned int id;
    if (resources.nextId && sectionId(resources.nextId, id) == SectionToken::id)
        nextFree = id;
    newID(nextFree);
}

void HelpNode::read(Reading &reading)
{
    reading.ids.insert(id);
    buildPath();
    getResources(reading);
    createSections(reading);
}

void HelpNode::buildPath()
{
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%s_%u", "help", id);
    replace(path, buffer);
}

// The node's own resources; its sections list is kept for createSections.
void HelpNode::getResources(Reading &reading)
{
    reading.source.getResources(path, resources);
    replace(title, oneLine(resources.title ? resources.title : missingTitle).c_str());
    replace(ident, resources.ident);
    replace(text, resources.text ? resources.text : missingText);
    if (resources.hypertextLinks)
        links.restoreFromString(resources.hypertextLinks);
}

// The whole subtree, depth first in the order of the lists: a stack holds
// the nodes whose lists are still being read, where a recursion would take
// one frame per level. A node joins its parent once its own subtree is
// complete: the parent is then not yet under its own parent, so that the
// tree's check against cycles has no chain of ancestors to walk.
void HelpNode::createSections(Reading &reading)
{
    struct Open {
        HelpNode *node;
        std::string list;
        size_t at;
    };
    std::vector<Open> open;
    open.push_back({this, resources.sections ? resources.sections : "", 0});
    while (!open.empty()) {
        Open &top = open.back();
        unsigned int childId;
        if (top.node->nextSection(top.list, top.at, reading, childId)) {
            HelpNode *child = new HelpNode(top.node, childId, reading);
            open.push_back({child, child->resources.sections ? child->resources.sections : "", 0});
            continue;
        }
        HelpNode *complete = top.node;
        open.pop_back();
        if (!open.empty())
            open.back().node->add(complete);
    }
}

// The next id of list from at on that may be read, skipping with a warning
// each token that is not a positive number or names an id read already.
bool HelpNode::nextSection(const std::string &list, size_t &at, Reading &reading,
                           unsigned int &childId)
{
    while (at < list.size()) {
        // Only blanks separate ids.
        size_t stop = list.find(' ', at);
        if (stop == std::string::npos)
            stop = list.size();
        std::string token = list.substr(at, stop - at);
        at = stop + 1;
        if (token.empty())
            continue;
        switch (sectionId(token.c_str(), childId)) {
        case SectionToken::notPositive:
            fprintf(stderr, "Warning: %s: section \"%s\" is not a positive number; skipped.\n",
                    path, token.c_str());
            continue;
        case SectionToken::outOfRange:
            fprintf(stderr, "Warning: %s: section \"%s\" is out of range; skipped.\n", path,
                    token.c_str());
            continue;
        case SectionToken::id:
            break;
        }
        if (reading.ids.count(childId)) {
            fprintf(stderr, "Warning: %s: section %u is read already; skipped.\n", path, childId);
            continue;
        }
        return true;
    }
    return false;
}

RefArray<Selectable> *HelpNode::getPrivateSelection(char &isPrivate)
{
    isPrivate = 1;
    return &selection;
}

const char *HelpNode::getPixmapFile()
{
    WinView::addIcon("@HelpNode", helpnode_xpm);
    return "@HelpNode";
}

char HelpNode::setName(const char *name)
{
    setTitle(name);
    return 1;
}

void HelpNode::newID(unsigned int &next)
{
    preOrder(this, [&next](HelpNode *node) {
        if (node->id >= next)
            next = node->id + 1;
        return true;
    });
}

// Each target looked up in one table of the document's ids, the first node
// in pre-order winning as with find: a search per link would make reading
// quadratic.
void HelpNode::resolveLinks(HelpNode *root)
{
    HelpNodesById byId;
    preOrder(root, [&byId](HelpNode *node) {
        byId.emplace(node->id, node);
        return true;
    });
    preOrder(this, [&byId](HelpNode *node) {
        for (unsigned i = 0; i < node->links.getSize(); i++) {
            HelpNodeLink *link = node->links[i];
            link->resolveRefers(byId);
            if (!link->getHelpNode())
                fprintf(stderr, "Fatal Error: can't resolve hypertext link to %d\n",
                        link->getTargetId());
        }
        return true;
    });
}

HelpNode *HelpNode::find(unsigned int id)
{
    HelpNode *found = nullptr;
    preOrder(this, [id, &found](HelpNode *node) {
        if (node->id == id)
            found = node;
        return !found;
    });
    return found;
}

// Index of node among its parent's children.
static unsigned indexIn(HelpNode *parent, HelpNode *node)
{
    unsigned i = 0;
    while (i < parent->getSize() && (*parent)[i] != node)
        i++;
    return i;
}

HelpNode *HelpNode::getNext()
{
    if (getSize())
        return (*this)[0];
    for (HelpNode *node = this; node->getParent(); node = node->getParent()) {
        HelpNode *parent = node->getParent();
        unsigned next = indexIn(parent, node) + 1;
        if (next < parent->getSize())
            return (*parent)[next];
    }
    return nullptr;
}

HelpNode *HelpNode::getLast()
{
    HelpNode *parent = getParent();
    if (!parent)
        return nullptr;
    unsigned at = indexIn(parent, this);
    if (at == 0)
        return parent;
    HelpNode *node = (*parent)[at - 1];
    while (node->getSize())
        node = (*node)[node->getSize() - 1];
    return node;
}

void HelpNode::setTitle(const char *title)
{
    replace(this->title, oneLine(title).c_str());
    if (!*ident)
        replace(ident, derivedIdent().c_str());
}

std::string HelpNode::derivedIdent()
{
    std::string derived = std::string("HID_") + title;
    for (size_t i = 4; i < derived.size(); i++) {
        char c = derived[i];
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';
        derived[i] = c;
    }
    std::string unique = derived;
    for (unsigned n = 2; identOwner(unique.c_str()); n++)
        unique = derived + "_" + std::to_string(n);
    return unique;
}

HelpNode *HelpNode::top()
{
    HelpNode *node = this;
    while (node->getParent())
        node = node->getParent();
    return node;
}

HelpNode *HelpNode::identOwner(const char *ident)
{
    HelpNode *owner = nullptr;
    preOrder(top(), [this, ident, &owner](HelpNode *node) {
        if (node != this && strcmp(node->ident, ident) == 0)
            owner = node;
        return !owner;
    });
    return owner;
}

HelpNode::IdentFault HelpNode::identFault(const char *ident)
{
    if (!*ident)
        return IdentFault::none;
    if (!isCIdentifier(ident))
        return IdentFault::notIdentifier;
    return identOwner(ident) ? IdentFault::inUse : IdentFault::none;
}

void HelpNode::changed(unsigned long flags)
{
    if (flags != CHANGE_SELECT && flags != CHANGE_EXPAND)
        edited();
    TreeNode<HelpNode>::changed(flags);
}

void HelpNode::edited() { top()->unsaved = 1; }

char HelpNode::getChangedFlag() { return top()->unsaved; }

void HelpNode::resetChangedFlag() { top()->unsaved = 0; }

void HelpNode::setIdent(const char *ident) { replace(this->ident, ident); }

void HelpNode::setText(const char *text) { replace(this->text, text); }

// The copy is made before the old text goes, so value may point into it.
void HelpNode::replace(char *&field, const char *value)
{
    char *copy = copyOf(value);
    free(field);
    field = copy;
}

// Written so that the resource reader gives back exactly the value: a
// newline as \n (continuing the value on the next line unless it is the
// last character), a backslash doubled, and blanks or tabs at the start
// escaped, since the reader drops white space in front of a value.
void HelpNode::getResourceText(const char *value, char *buffer, unsigned long &length)
{
    if (!buffer) {
        unsigned long size = 1;
        bool leading = true;
        for (const char *p = value; *p; p++) {
            leading = leading && (*p == ' ' || *p == '\t');
            if (*p == '\n')
                size += 4;
            else if (*p == '\\' || leading)
                size += 2;
            else
                size += 1;
        }
        length = size;
        return;
    }
    char *out = buffer;
    bool leading = true;
    for (const char *p = value; *p; p++) {
        leading = leading && (*p == ' ' || *p == '\t');
        if (*p == '\n') {
            *out++ = '\\';
            *out++ = 'n';
            if (p[1])
                *out++ = '\\';
            *out++ = '\n';
        } else if (*p == '\\' || leading) {
            *out++ = '\\';
            *out++ = *p;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
}

void HelpNode::writeValue(HelpPrinter &out, const char *resource, const char *value)
{
    unsigned long length = 0;
    getResourceText(value, nullptr, length);
    std::vector<char> escaped(length);
    getResourceText(value, escaped.data(), length);
    out("*RyvHelp.%s.%s: %s\n", path, resource, escaped.data());
}

// The node's own resources and the empty line after them.
void HelpNode::writeOwn(HelpPrinter &out)
{
    writeValue(out, "title", title);
    writeValue(out, "ident", ident);
    unsigned int length = 0;
    links.getString(nullptr, length);
    std::vector<char> linkText(length);
    links.getString(linkText.data(), length);
    writeValue(out, "hypertextLinks", linkText.data());
    if (getSize()) {
        out("*RyvHelp.%s.sections: ", path);
        for (unsigned i = 0; i < getSize(); i++)
            out(" %u", (*this)[i]->id);
        out("\n");
    }
    writeValue(out, "text", text);
    if (!getParent()) {
        unsigned int next = 0;
        newID(next);
        if (nextFree > next)
            out("*RyvHelp.%s.nextId: %u\n", path, nextFree);
    }
    out("\n");
}

int HelpNode::writeTo(FILE *file)
{
    HelpPrinter out(file);
    preOrder(this, [&out](HelpNode *node) {
        node->writeOwn(out);
        return !out.error;
    });
    return out.error;
}

int HelpNode::writeHeader(FILE *file)
{
    HelpPrinter out(file);
    std::unordered_map<std::string, unsigned int> defined;
    preOrder(this, [&out, &defined](HelpNode *node) {
        // An empty identifier defines nothing; one that is no C identifier
        // would break the header, and a second section's would be lost.
        const char *ident = node->ident;
        if (!*ident)
            return true;
        if (!isCIdentifier(ident)) {
            fprintf(stderr, "Warning: section %u: '%s' is not a C identifier; it is not defined.\n", node->id,
                    ident);
            return true;
        }
        auto first = defined.emplace(ident, node->id);
        if (!first.second)
            fprintf(stderr, "Warning: section %u has the identifier %s of section %u; it is not defined again.\n",
                    node->id, ident, first.first->second);
        else
            out("#ifndef %s\n#define %s %d\n#endif\n\n", ident, ident, (int)node->id);
        return !out.error;
    });
    return out.error;
}

int HelpNode::saveTo(const char *path)
{
    return AtomicFile::write(path, [this](FILE *file) { return writeTo(file); });
}

int HelpNode::saveHeaderTo(const char *path)
{
    return AtomicFile::write(path, [this](FILE *file) { return writeHeader(file); });
}

int HelpNode::exportPlainText(FILE *file, const char *number)
{
    return HelpExport(file, HelpExport::plainText).write(this, number, 0);
}

int HelpNode::exportHTML(FILE *file, const char *number)
{
    return HelpExport(file, HelpExport::html).write(this, number, 0);
}

int HelpNode::exportLatex(FILE *file, int depth)
{
    return HelpExport(file, HelpExport::latex).write(this, nullptr, depth);
}
