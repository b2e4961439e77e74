/*
 * Builds help trees for the tests and turns them into text: describe flattens a subtree into one
 * comparable string, written and header capture the file writer's output through a temporary file,
 * and readQuietly reads a resource text into a tree while keeping what it printed on standard
 * error.
 */
#include "tests/help/HelpTree.h"

#include <cstdio>

#include "help/HelpFileWriter.h"
#include "tests/support/Capture.h"

std::string describe(HelpNode *node)
{
    std::string s = std::to_string(node->getId()) + "{" + node->getTitle() + "|" +
                    node->getIdent() + "|" + node->getText() + "|";
    LinkArray &links = *node->getLinks();
    for (unsigned i = 0; i < links.getSize(); i++) {
        HelpNodeLink *link = links[i];
        // Each link prints as target id, colon, begin-end and a blank (e.g. "3:0-2 "), or "nil"
        // when it has no target node.
        s += link->getHelpNode() ? std::to_string(link->getHelpNode()->getId()) : "nil";
        s += ":" + std::to_string(link->getBegin()) + "-" + std::to_string(link->getEnd()) + " ";
    }
    // Children follow the links, each in its own braces, so any change of order or nesting changes
    // the string.
    for (unsigned i = 0; i < node->getSize(); i++)
        s += describe((*node)[i]);
    return s + "}";
}

namespace {

std::string output(HelpNode *node, int (*write)(HelpNode *, FILE *))
{
    FILE *file = tmpfile();
    EXPECT_EQ(write(node, file), 0);
    std::string text;
    // The file is rewound before reading back byte by byte, since the writer left its position at
    // the end.
    rewind(file);
    int c;
    while ((c = fgetc(file)) != EOF)
        text += (char)c;
    fclose(file);
    return text;
}

}  // namespace

std::string written(HelpNode *node) { return output(node, &HelpFileWriter::write); }

std::string header(HelpNode *node) { return output(node, &HelpFileWriter::writeHeader); }

HelpNode *smallTree()
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle("Help");
    root->setText("a\nb");
    HelpNode *one = new HelpNode(root, 0);
    root->add(one);
    one->setTitle("One");
    one->setText("ends\n");
    HelpNode *two = new HelpNode(root, 0);
    root->add(two);
    two->setTitle("Two");
    two->setIdent("");
    root->getLinks()->add(new HelpNodeLink(one, 0, 1));
    two->getLinks()->add(new HelpNodeLink(root, 2, 3));
    return root;
}

HelpNode *trickyDocument()
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle("  Top \\ level");
    root->setText("C:\\dir\\new\n\tindented\n  two blanks\n! not a comment\n#define X\n\\n\n");
    HelpNode *a = new HelpNode(root, 0);
    root->add(a);
    a->setTitle("\tTabbed");
    a->setText(" ");
    HelpNode *b = new HelpNode(a, 0);
    a->add(b);
    b->setTitle("Empty");
    b->setText("");
    HelpNode *c = new HelpNode(root, 0);
    root->add(c);
    c->setTitle("Trailing");
    c->setText("ends in blanks  \n\n");
    // Links run forward (root to c), backward (c to a), to c itself with the empty range 5-5, and
    // from b to the root with 0-0.
    root->getLinks()->add(new HelpNodeLink(c, 0, 2));
    c->getLinks()->add(new HelpNodeLink(a, 3, 5));
    c->getLinks()->add(new HelpNodeLink(c, 5, 5));
    b->getLinks()->add(new HelpNodeLink(root, 0, 0));
    return root;
}

HelpNode *readQuietly(const std::string &text, std::string &warnings)
{
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(text.c_str());
    HelpNode *root = nullptr;
    // The source and the read live inside the capture, so every warning printed while reading
    // lands in printed.err before the database is destroyed.
    Captured printed = capture([&] {
        DatabaseHelpSource source(db);
        root = new HelpNode(source);
    });
    XrmDestroyDatabase(db);
    warnings = printed.err;
    return root;
}
