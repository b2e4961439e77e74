#include "help/HelpExport.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/core/AtomicFile.h"
#include "help/HelpNode.h"
#include "help/HelpPrinter.h"
#include "help/HelpText.h"

namespace {

const int lineWidth = 75;

char *copyOf(const char *text)
{
    char *copy = strdup(text ? text : "");
    if (!copy)
        abort();
    return copy;
}

// Columns of a line: a UTF-8 sequence is one.
size_t columns(const std::string &line)
{
    size_t count = 0;
    for (char c : line)
        count += ((unsigned char)c & 0xC0) != 0x80;
    return count;
}

// One pass over the text, so that no escape is escaped again: the
// backslash's replacement holds characters that are special themselves.
const char *latexEscape(char c)
{
    switch (c) {
    case '\\': return "$\\backslash$";
    case '%': return "\\%";
    case '#': return "\\#";
    case '{': return "\\{";
    case '}': return "\\}";
    case '^': return "\\^{}";
    case '~': return "\\~{}";
    case '&': return "\\&";
    case '_': return "\\_";
    case '$': return "\\$";
    case '<': return "$<$";
    case '>': return "$>$";
    default: return nullptr;
    }
}

// Sectioning commands by depth; deeper levels stay paragraphs.
const char *latexSection(int depth)
{
    static const char *const commands[] = {"section", "subsection", "subsubsection", "paragraph"};
    return commands[depth < 4 ? depth - 1 : 3];
}

}  // namespace

char *HelpExport::htmlText(const char *text)
{
    // The ampersand first: the references put in after it keep theirs.
    char *copy = copyOf(text);
    copy = myReplace(copy, "&", "&#38;");
    copy = myReplace(copy, "<", "&#60;");
    copy = myReplace(copy, ">", "&#62;");
    return myReplace(copy, "\n", "<BR>\n");
}

char *HelpExport::latexText(const char *text)
{
    std::string escaped;
    for (const char *p = text ? text : ""; *p; p++) {
        if (const char *escape = latexEscape(*p))
            escaped += escape;
        else
            escaped += *p;
    }
    char *copy = copyOf(escaped.c_str());
    copy = myReplace(copy, "\n\n", "\\par\\medskip ");
    return myReplace(copy, "\n", "\\par ");
}

int HelpExport::save(HelpNode *root, Format format, const char *path)
{
    return AtomicFile::write(path, [root, format](FILE *file) {
        return HelpExport(file, format).write(root, nullptr, 0);
    });
}

int HelpExport::write(HelpNode *top, const char *parentNumber, int depth)
{
    HelpPrinter out(file);
    // HTML and LaTeX declare UTF-8, and their texts are made so.
    if (format == html)
        out("<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n");
    // A LaTeX2e frame: the compatibility mode of \documentstyle cannot
    // declare the input encoding, and letters beyond ASCII would be lost.
    if (format == latex && depth == 0)
        out("\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\n");

    // The open nodes from top down, each with the number of the child to
    // write next and the length of its own section number.
    struct Open {
        HelpNode *node;
        unsigned next;
        size_t numberLength;
    };
    std::string number = parentNumber ? parentNumber : "";
    if (HelpNode *parent = top->getParent()) {
        unsigned index = 0;
        while (index < parent->getSize() && (*parent)[index] != top)
            index++;
        number += (number.empty() ? "" : ".") + std::to_string(index + 1);
    }
    node(out, top, number, depth);
    std::vector<Open> open{{top, 0, number.size()}};
    while (!open.empty() && !out.error) {
        Open &last = open.back();
        if (last.next >= last.node->getSize()) {
            open.pop_back();
            continue;
        }
        HelpNode *child = (*last.node)[last.next++];
        number.resize(last.numberLength);
        number += (number.empty() ? "" : ".") + std::to_string(last.next);
        node(out, child, number, depth + (int)open.size());
        open.push_back({child, 0, number.size()});
    }
    if (format == latex && depth == 0)
        out("\\end{document}\n");
    return out.error;
}

void HelpExport::node(HelpPrinter &out, HelpNode *node, const std::string &number, int depth)
{
    switch (format) {
    case plainText: plainTextNode(out, node, number); break;
    case html: htmlNode(out, node, number); break;
    case latex: latexNode(out, node, depth); break;
    }
}

// Wraps text, writes it and frees it. A section text of plain text or HTML
// ends in exactly one empty line: one not ending in a newline once wrapped
// (an empty one too) gets one more; a LaTeX text is followed by an empty line.
void HelpExport::wrapped(HelpPrinter &out, char *text)
{
    makeItNice(text, lineWidth);
    size_t length = strlen(text);
    bool endsLine = length && text[length - 1] == '\n';
    out("%s\n%s", text, format == latex || !endsLine ? "\n" : "");
    free(text);
}

void HelpExport::plainTextNode(HelpPrinter &out, HelpNode *node, const std::string &number)
{
    std::string heading = node->getParent() ? number + " " + node->getName() : node->getName();
    out("%s\n%s\n\n", heading.c_str(), std::string(columns(heading), '-').c_str());
    wrapped(out, copyOf(node->getText()));
}

void HelpExport::htmlNode(HelpPrinter &out, HelpNode *node, const std::string &number)
{
    char *title = htmlText(utf8Text(node->getName()).c_str());
    if (node->getParent())
        out("<H2>%s %s</H2>\n\n\n", number.c_str(), title);
    else
        out("<H1>%s</H1>\n\n\n", title);
    free(title);
    wrapped(out, htmlText(utf8Text(node->getText()).c_str()));
}

void HelpExport::latexNode(HelpPrinter &out, HelpNode *node, int depth)
{
    char *title = latexText(utf8Text(node->getName()).c_str());
    if (depth == 0)
        out("\\title{%s}\n\\author{%s}\n\\parindent0cm\n\\begin{document}\n\n\\maketitle\n\n"
            "\\tableofcontents\n\\bigskip\n\n",
            title, "Latex Export");
    else
        out("\\%s{%s}\n\n", latexSection(depth), title);
    free(title);
    wrapped(out, latexText(utf8Text(node->getText()).c_str()));
}
