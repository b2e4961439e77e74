#include "help/HelpFileWriter.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ResourceFile.h"
#include "framework/core/AtomicFile.h"
#include "help/HelpNode.h"

// Written so that the resource reader gives back exactly the value: a
// newline as \n (continuing the value on the next line unless it is the
// last character), a carriage return as \015 (the reader knows no \r, and
// a raw one ends the line for readers of another system's files), a
// backslash doubled, and blanks or tabs at the start escaped, since the
// reader drops white space in front of a value.
void HelpFileWriter::getResourceText(const char *value, char *buffer, unsigned long &length)
{
    if (!buffer) {
        unsigned long size = 1;
        bool leading = true;
        for (const char *p = value; *p; p++) {
            leading = leading && (*p == ' ' || *p == '\t');
            if (*p == '\n' || *p == '\r')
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
        } else if (*p == '\r') {
            memcpy(out, "\\015", 4);
            out += 4;
        } else if (*p == '\\' || leading) {
            *out++ = '\\';
            *out++ = *p;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
}

void HelpFileWriter::writeValue(HelpPrinter &out, HelpNode *node, const char *resource, const char *value)
{
    unsigned long length = 0;
    getResourceText(value, nullptr, length);
    std::vector<char> escaped(length);
    getResourceText(value, escaped.data(), length);
    out("*RyvHelp.%s.%s: %s\n", node->getPath(), resource, escaped.data());
}

// The node's own resources and the empty line after them.
void HelpFileWriter::writeOwn(HelpPrinter &out, HelpNode *node)
{
    const char *path = node->getPath();
    writeValue(out, node, "title", node->getTitle());
    writeValue(out, node, "ident", node->getIdent());
    unsigned int length = 0;
    node->getLinks()->getString(nullptr, length);
    std::vector<char> linkText(length);
    node->getLinks()->getString(linkText.data(), length);
    writeValue(out, node, "hypertextLinks", linkText.data());
    if (node->getSize()) {
        out("*RyvHelp.%s.sections: ", path);
        for (unsigned i = 0; i < node->getSize(); i++)
            out(" %u", (*node)[i]->getId());
        out("\n");
    }
    writeValue(out, node, "text", node->getText());
    if (!node->getParent()) {
        unsigned int next = 0;
        node->newID(next);
        if (node->nextFree > next)
            out("*RyvHelp.%s.nextId: %u\n", path, node->nextFree);
    }
    out("\n");
}

int HelpFileWriter::write(HelpNode *top, FILE *file)
{
    HelpPrinter out(file, ResourceFile::LIMIT);
    HelpNode::preOrder(top, [&out](HelpNode *node) {
        writeOwn(out, node);
        return !out.error;
    });
    return out.error;
}

int HelpFileWriter::writeHeader(HelpNode *top, FILE *file)
{
    HelpPrinter out(file);
    std::unordered_map<std::string, unsigned int> defined;
    HelpNode::preOrder(top, [&out, &defined](HelpNode *node) {
        // An empty identifier defines nothing; one that is no C identifier
        // would break the header, and a second section's would be lost.
        const char *ident = node->getIdent();
        if (!*ident)
            return true;
        if (!HelpNode::isCIdentifier(ident)) {
            fprintf(stderr, "Warning: section %u: '%s' is not a C identifier; it is not defined.\n", node->getId(),
                    ident);
            return true;
        }
        auto first = defined.emplace(ident, node->getId());
        if (!first.second)
            fprintf(stderr, "Warning: section %u has the identifier %s of section %u; it is not defined again.\n",
                    node->getId(), ident, first.first->second);
        else
            out("#ifndef %s\n#define %s %d\n#endif\n\n", ident, ident, (int)node->getId());
        return !out.error;
    });
    return out.error;
}

int HelpFileWriter::save(HelpNode *top, const char *path)
{
    return AtomicFile::write(path, [top](FILE *file) { return write(top, file); });
}

int HelpFileWriter::saveHeader(HelpNode *top, const char *path)
{
    return AtomicFile::write(path, [top](FILE *file) { return writeHeader(top, file); });
}
