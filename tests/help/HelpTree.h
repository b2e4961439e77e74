#ifndef QUORVEL_TEST_HELPTREE_H
#define QUORVEL_TEST_HELPTREE_H

#include <gtest/gtest.h>

#include <string>

#include "help/HelpNode.h"

// The whole subtree as one comparable text: ids, texts, links and order.
std::string describe(HelpNode *node);

// What HelpFileWriter::write writes for the subtree.
std::string written(HelpNode *node);
// What HelpFileWriter::writeHeader writes for the subtree.
std::string header(HelpNode *node);

// Root "Help" (text a, newline, b; a link to One), One (text ending in a
// newline), Two (empty text and identifier; a link to the root).
HelpNode *smallTree();

// A small document with texts that the resource syntax makes hard to keep
// (backslashes, leading blanks and tabs, newlines, comment-like lines) and
// links forward, backward and to the node itself.
HelpNode *trickyDocument();

// The document of a help resource text; what reading it printed on
// standard error goes to warnings.
HelpNode *readQuietly(const std::string &text, std::string &warnings);

#endif
