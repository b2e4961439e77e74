#include "help/HelpNode.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/WinView.h"

RefArray<Selectable> HelpNode::selection;

namespace {

const char *const missingTitle = "Warning: Inconsistent Help resources.";
const char *const missingText =
    "Warning: Inconsistent Help resources.\nCheck the resources file entries.";

char *copyOf(const char *text) { return strdup(text ? text : ""); }

// A section id as written: digits only, above 0, and small enough to be
// written back with %d.
bool parseSectionId(const char *token, unsigned int &id)
{
    unsigned long value = 0;
    if (!*token)
        return false;
    for (const char *p = token; *p; p++) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (unsigned long)(*p - '0');
        if (value > 0x7fffffffUL)
            return false;
    }
    if (value == 0)
        return false;
    id = (unsigned int)value;
    return true;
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
    bool known(unsigned int id) const
    {
        for (unsigned int seen : ids)
            if (seen == id)
                return true;
        return false;
    }
    void collect(HelpNode *node)
    {
        ids.push_back(node->id);
        for (unsigned i = 0; i < node->getSize(); i++)
            collect((*node)[i]);
    }

    HelpSource &source;
    std::vector<unsigned int> ids;
};

HelpNode::HelpNode(Widget anchor) : anchor(anchor)
{
    WidgetHelpSource source(anchor);
    readDocument(source);
}

HelpNode::HelpNode(HelpSource &source) { readDocument(source); }

HelpNode::HelpNode(HelpNode *parent, unsigned int id) : anchor(parent->anchor), id(id)
{
    HelpNode *top = parent;
    while (top->getParent())
        top = top->getParent();
    if (id > 0) {
        WidgetHelpSource fromAnchor(anchor);
        DatabaseHelpSource nothing(nullptr);
        Reading reading(anchor ? (HelpSource &)fromAnchor : (HelpSource &)nothing);
        reading.collect(top);
        read(reading);
        return;
    }
    unsigned int next = 0;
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
    read(reading);
}

HelpNode::~HelpNode()
{
    // The subtree dies after this body, in the tree-node base: anybody who
    // asks this node for its texts meanwhile gets empty ones.
    free(path);
    free(title);
    free(text);
    free(ident);
    path = title = text = ident = nullptr;
}

void HelpNode::readDocument(HelpSource &source)
{
    Reading reading(source);
    read(reading);
    resolveLinks(this);
}

void HelpNode::read(Reading &reading)
{
    reading.ids.push_back(id);
    buildPath();
    getResources(reading);
}

void HelpNode::buildPath()
{
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%s_%u", "help", id);
    free(path);
    path = copyOf(buffer);
}

void HelpNode::getResources(Reading &reading)
{
    reading.source.getResources(path, resources);
    free(title);
    free(ident);
    free(text);
    title = copyOf(resources.title ? resources.title : missingTitle);
    ident = copyOf(resources.ident);
    text = copyOf(resources.text ? resources.text : missingText);
    if (resources.hypertextLinks)
        links.restoreFromString(resources.hypertextLinks);
    if (resources.sections)
        createSections(reading);
}

void HelpNode::createSections(Reading &reading)
{
    // Only blanks separate ids.
    std::string list(resources.sections);
    size_t at = 0;
    while (at < list.size()) {
        size_t stop = list.find(' ', at);
        if (stop == std::string::npos)
            stop = list.size();
        std::string token = list.substr(at, stop - at);
        at = stop + 1;
        if (token.empty())
            continue;
        unsigned int childId;
        if (!parseSectionId(token.c_str(), childId)) {
            fprintf(stderr, "Warning: %s: section \"%s\" is not a positive number; skipped.\n",
                    path, token.c_str());
            continue;
        }
        if (reading.known(childId)) {
            fprintf(stderr, "Warning: %s: section %u is read already; skipped.\n", path, childId);
            continue;
        }
        add(new HelpNode(this, childId, reading));
    }
}

RefArray<Selectable> *HelpNode::getPrivateSelection(char &isPrivate)
{
    isPrivate = 1;
    return &selection;
}

const char *HelpNode::getPixmapFile()
{
    static bool registered = false;
    if (!registered) {
        WinView::addIcon("@HelpNode", const_cast<char **>(helpnode_xpm));
        registered = true;
    }
    return "@HelpNode";
}

char HelpNode::setName(const char *name)
{
    setTitle(name);
    return 1;
}

void HelpNode::newID(unsigned int &next)
{
    if (id >= next)
        next = id + 1;
    for (unsigned i = 0; i < getSize(); i++)
        (*this)[i]->newID(next);
}

void HelpNode::resolveLinks(HelpNode *root)
{
    for (unsigned i = 0; i < links.getSize(); i++) {
        HelpNodeLink *link = links[i];
        link->resolveRefers(root);
        if (!link->getHelpNode())
            fprintf(stderr, "Fatal Error: can't resolve hypertext link to %d\n",
                    link->getTargetId());
    }
    for (unsigned i = 0; i < getSize(); i++)
        (*this)[i]->resolveLinks(root);
}

HelpNode *HelpNode::find(unsigned int id)
{
    if (this->id == id)
        return this;
    for (unsigned i = 0; i < getSize(); i++) {
        HelpNode *found = (*this)[i]->find(id);
        if (found)
            return found;
    }
    return nullptr;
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
    char *copy = copyOf(title);
    free(this->title);
    this->title = copy;
    if (*ident)
        return;
    std::string derived = std::string("HID_") + copy;
    for (size_t i = 4; i < derived.size(); i++) {
        char c = derived[i];
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';
        derived[i] = c;
    }
    free(ident);
    ident = copyOf(derived.c_str());
}

void HelpNode::setIdent(const char *ident)
{
    char *copy = copyOf(ident);
    free(this->ident);
    this->ident = copy;
}

void HelpNode::setText(const char *text)
{
    char *copy = copyOf(text);
    free(this->text);
    this->text = copy;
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

void HelpNode::writeValue(FILE *file, const char *resource, const char *value)
{
    unsigned long length = 0;
    getResourceText(value, nullptr, length);
    std::vector<char> escaped(length);
    getResourceText(value, escaped.data(), length);
    fprintf(file, "*RyvHelp.%s.%s: %s\n", path, resource, escaped.data());
}

void HelpNode::writeTo(FILE *file)
{
    writeValue(file, "title", title);
    writeValue(file, "ident", ident);
    unsigned int length = 0;
    links.getString(nullptr, length);
    std::vector<char> linkText(length);
    links.getString(linkText.data(), length);
    writeValue(file, "hypertextLinks", linkText.data());
    if (getSize()) {
        fprintf(file, "*RyvHelp.%s.sections: ", path);
        for (unsigned i = 0; i < getSize(); i++)
            fprintf(file, " %u", (*this)[i]->id);
        fputc('\n', file);
    }
    writeValue(file, "text", text);
    fputc('\n', file);
    for (unsigned i = 0; i < getSize(); i++)
        (*this)[i]->writeTo(file);
}

void HelpNode::writeHeader(FILE *file)
{
    // An empty identifier would make a broken #define.
    if (*ident)
        fprintf(file, "#ifndef %s\n#define %s %d\n#endif\n\n", ident, ident, (int)id);
    for (unsigned i = 0; i < getSize(); i++)
        (*this)[i]->writeHeader(file);
}
