#ifndef QUORVEL_HELPNODE_H
#define QUORVEL_HELPNODE_H

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "help/HelpSource.h"
#include "help/LinkArray.h"
#include "framework/core/TreeNode.h"

class HelpFileReader;

// One section of a hypertext help document: id, title, identifier for the
// application's sources, text and links. A document is read from X
// resources, five per node (HelpFileReader), and written back as a resource
// file (HelpFileWriter).
class HelpNode : public TreeNode<HelpNode> {
public:
    // A whole document read under the anchor widget, links resolved.
    explicit HelpNode(Widget anchor);
    // A whole document read from source; with no display it is the way to
    // build and check documents.
    explicit HelpNode(HelpSource &source);
    // id > 0: the node with that id and its subtree, read under the parent's
    // anchor; links are resolved by the root. id 0: a new empty section
    // with the next free id of the parent's tree. The caller adds the node.
    HelpNode(HelpNode *parent, unsigned int id);
    ~HelpNode() override;

    const char *getClassName() override { return "HelpNode"; }
    RefArray<Selectable> *getPrivateSelection(char &isPrivate) override;
    const char *getName() override { return title; }
    const char *getPixmapFile() override;
    char setName(const char *name) override;
    char nameChangeable() override { return 1; }
    char asChildOk(HelpNode *) override { return 1; }

    void newID(unsigned int &next);
    // Whether the document has a number left for a new section: the reader
    // takes no id beyond INT_MAX.
    bool canAddSection();
    void resolveLinks(HelpNode *root);
    HelpNode *find(unsigned int id);
    HelpNode *getNext();
    HelpNode *getLast();

    // Each replaces its text by a copy of the one given; setTitle also
    // derives a missing identifier from the title.
    void setTitle(const char *title);
    void setIdent(const char *ident);
    void setText(const char *text);

    enum class IdentFault { none, notIdentifier, inUse };
    // Why ident cannot be this section's identifier, which the header
    // defines: it must be a C identifier (not a keyword) that no other
    // section of the document has. An empty one can: it defines nothing.
    IdentFault identFault(const char *ident);
    // The first other section of the document with that identifier; null
    // when none.
    HelpNode *identOwner(const char *ident);

    // A change announced; any but a selection or an opened or closed
    // section marks the document unsaved.
    void changed(unsigned long flags) override;
    // Marks the document unsaved without announcing a change: for an edit
    // that the help window holds until it takes it over.
    void edited();
    // Whether the document changed since it was read or saved, the same for
    // every section of it; reset after a save.
    char getChangedFlag() override;
    void resetChangedFlag() override;

    // The subtree exported as plain text, HTML or LaTeX (HelpExport): number
    // is the parent's section number, null for the root; depth is the
    // node's depth, 0 for the root, which then writes the document's frame.
    // 0 or the errno value of the first failing write.
    int exportPlainText(FILE *file, const char *number);
    int exportHTML(FILE *file, const char *number);
    int exportLatex(FILE *file, int depth);

    // Whether text is a C identifier that is no keyword of C or C++: what
    // a #define of a header for either can name.
    static bool isCIdentifier(const char *text);
    // A title is one line: line ends become blanks.
    static std::string oneLine(const char *text);

    // Calls visit for top and every node below it in pre-order, with a stack
    // of its own rather than recursion, so that no depth of a document
    // overflows the program's stack; stops at the first visit that answers
    // false.
    template <class Visit>
    static void preOrder(HelpNode *top, Visit visit);

    unsigned int getId() const { return id; }
    const char *getIdent() const { return ident; }
    const char *getTitle() const { return title; }
    const char *getText() const { return text; }
    const char *getPath() const { return path; }
    LinkArray *getLinks() { return &links; }

    // Help nodes keep a selection of their own.
    static RefArray<Selectable> selection;

private:
    // The reader fills the fields, the writer writes the root's nextId.
    friend class HelpFileReader;
    friend class HelpFileWriter;

    // Reads the node's own resources, not its sections.
    HelpNode(HelpNode *parent, unsigned int id, HelpFileReader &reader);
    void buildPath();
    void deleteSections();
    HelpNode *top();
    // The identifier derived from the title, made unique in the document.
    std::string derivedIdent();
    static void replace(char *&field, const char *value);

    LinkArray links;
    Widget anchor = nullptr;
    char *path = nullptr;
    unsigned int id = 0;
    HelpResources resources = {};
    char *title = nullptr;
    char *text = nullptr;
    char *ident = nullptr;
    // Kept by the root: the document changed since it was read or saved, and
    // the number the next new section takes, above every number the document
    // gave out or read (written as the root's "nextId" when a deleted
    // section's number would otherwise come back).
    char unsaved = 0;
    unsigned int nextFree = 0;
};

template <class Visit>
void HelpNode::preOrder(HelpNode *top, Visit visit)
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

#endif
