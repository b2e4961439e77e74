/*
 * Holds one section of a help document as a tree node with an id, a resource path built from that
 * id, a title, an identifier, a text and links, while the counter nextFree and the unsaved flag
 * are kept on the top node. Constructors read a whole document or one section through
 * HelpFileReader, or make a blank section numbered above every id in use. Deletion and the next
 * and previous walks use loops rather than recursion. Identifiers are checked against C and C++
 * keywords and kept unique within the document, since the header writer defines each one.
 */
#include "help/HelpNode.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "framework/WinView.h"
#include "framework/core/LocaleText.h"
#include "help/HelpExport.h"
#include "help/HelpFileReader.h"

// One selection list is shared by every node; getPrivateSelection hands it out.
RefArray<Selectable> HelpNode::selection;

namespace {

char *copyOf(const char *text) { return strdup(text ? text : ""); }

// Names that isCIdentifier refuses, since the identifier header defines each identifier as a
// macro.
const char *const keywords[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
    "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
    "volatile", "while", "_Bool", "_Complex", "_Imaginary",
    // The header is included by C++ sources as well.
    "alignas", "alignof", "and", "and_eq", "asm", "bitand", "bitor", "bool", "catch", "char16_t", "char32_t",
    "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept", "consteval", "constexpr",
    "constinit", "const_cast", "decltype", "delete", "dynamic_cast", "explicit", "export", "false", "friend",
    "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
    "protected", "public", "reinterpret_cast", "requires", "static_assert", "static_cast", "template", "this",
    "thread_local", "throw", "true", "try", "typeid", "typename", "using", "virtual", "wchar_t", "xor", "xor_eq",
};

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

// The whole document is read from the resources of anchor, which sections made later inherit.
HelpNode::HelpNode(Widget anchor) : anchor(anchor)
{
    WidgetHelpSource source(anchor);
    HelpFileReader(source).readDocument(this);
}

HelpNode::HelpNode(HelpSource &source) { HelpFileReader(source).readDocument(this); }

// A positive id reads that section and its subtree from the anchor's resources, or from an empty
// database source when there is no anchor; id 0 makes a new blank section instead.
HelpNode::HelpNode(HelpNode *parent, unsigned int id) : anchor(parent->anchor), id(id)
{
    HelpNode *top = parent->top();
    if (id > 0) {
        WidgetHelpSource fromAnchor(anchor);
        DatabaseHelpSource nothing(nullptr);
        HelpFileReader reader(anchor ? (HelpSource &)fromAnchor : (HelpSource &)nothing);
        reader.readSection(this, top);
        return;
    }
    // The new id starts at nextFree and is raised above every id in the document: nextFree 5 with
    // ids up to 7 gives 8.
    unsigned int next = top->nextFree;
    top->newID(next);
    this->id = next;
    buildPath();
    title = copyOf("SUBSECTION");
    text = copyOf("");
    ident = copyOf("");
}

// Used while a document is read: only the node's own resources are read here, and the reader adds
// the node to its parent once its subtree is complete.
HelpNode::HelpNode(HelpNode *parent, unsigned int id, HelpFileReader &reader)
    : anchor(parent->anchor), id(id)
{
    reader.readOwn(this);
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
        // Back at this node with no sections left, the loop is done. A removed leaf has no parent
        // when it is deleted, so its destructor neither touches nextFree nor finds sections.
        if (node == this)
            return;
        HelpNode *parent = node->getParent();
        parent->remove(node);
        delete node;
        node = parent;
    }
}

void HelpNode::buildPath()
{
    char buffer[32];
    // The resource path comes from the id: id 12 gives "help_12"; 32 bytes hold any unsigned
    // value.
    snprintf(buffer, sizeof buffer, "%s_%u", "help", id);
    replace(path, buffer);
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
    // next only rises: next 3 over ids 0, 4 and 2 becomes 5.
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
    // Ids come from the whole document, while only the links of this subtree are resolved.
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

bool HelpNode::canAddSection()
{
    unsigned int next = top()->nextFree;
    top()->newID(next);
    // Ids above INT_MAX are skipped by the reader as out of range, and the header writes ids as
    // int, so no such id may be handed out.
    return next <= INT_MAX;
}

HelpNode *HelpNode::find(unsigned int id)
{
    HelpNode *found = nullptr;
    preOrder(this, [id, &found](HelpNode *node) {
        if (node->id == id)
            found = node;
        // The answer false ends the walk at the first node with the id; the result is null when no
        // node has it.
        return !found;
    });
    return found;
}

// Index of node among its parent's children.
static unsigned indexIn(HelpNode *parent, HelpNode *node)
{
    // A node that is no child of parent gives parent->getSize().
    unsigned i = 0;
    while (i < parent->getSize() && (*parent)[i] != node)
        i++;
    return i;
}

HelpNode *HelpNode::getNext()
{
    // This is the pre-order successor: the first section, or else the next sibling of the nearest
    // node on the way up that has one; null after the document's last node.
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
    // This is the pre-order predecessor: the parent for a first section, or else the deepest last
    // descendant of the previous sibling; null for the top node.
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
    // An identifier is derived only while the node has none, so one that is set by hand stays.
    if (!*ident)
        replace(ident, derivedIdent().c_str());
}

std::string HelpNode::derivedIdent()
{
    // One character of the title, however many bytes it takes in the
    // locale, gives one character of the identifier.
    std::string derived = "HID_";
    // "Intro 2" gives "HID_INTRO_2"; a non-ASCII letter, whatever its byte count, gives one
    // underscore.
    for (const char *p = title; *p;) {
        long length = LocaleText::bytes(p, 1);
        char c = *p;
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        bool kept = length == 1 && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        derived += kept ? c : '_';
        p += length;
    }
    std::string unique = derived;
    // When the name is taken by another node, the suffixes _2, _3 and so on are tried, so a second
    // "Intro" gets "HID_INTRO_2".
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
        // The node itself is excluded, so keeping its own identifier is no conflict.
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

bool HelpNode::isCIdentifier(const char *text)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // The first character must be an ASCII letter or an underscore, so an empty text fails here;
    // digits may follow it.
    if (!letter(*text))
        return false;
    for (const char *p = text; *p; p++)
        if (!letter(*p) && !(*p >= '0' && *p <= '9'))
            return false;
    for (const char *keyword : keywords)
        if (strcmp(text, keyword) == 0)
            return false;
    return true;
}

std::string HelpNode::oneLine(const char *text)
{
    std::string line = text ? text : "";
    for (char &c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

void HelpNode::changed(unsigned long flags)
{
    // Selecting or expanding a node is not an edit of the document.
    if (flags != CHANGE_SELECT && flags != CHANGE_EXPAND)
        edited();
    TreeNode<HelpNode>::changed(flags);
}

// The unsaved flag lives only on the top node, so a change to any section marks the whole
// document.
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

int HelpNode::exportPlainText(FILE *file, const char *number)
{
    // number is the parent's section number; in LaTeX, depth 0 writes the document frame around
    // this subtree.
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
