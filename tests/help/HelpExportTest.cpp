/*
 * Tests the help exporters: plain text, HTML and LaTeX output of a HelpNode tree, the escape
 * tables behind them, line wrapping, recoding to UTF-8, very deep trees and saving to a file.
 * Trees are built by hand with section, smallDocument and specialDocument, or from resource text
 * through readQuietly. Each export writes to a temporary stream, and exported reads that stream
 * back into a string for exact comparison. The last two tests pass saved files to xmllint or latex
 * when those programs are installed, and skip otherwise.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <pthread.h>
#include <string>

#include "help/HelpExport.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "tests/support/TempDir.h"

namespace {

// Appends a new child under parent, after its earlier children, with the given title and text. The
// numbering in the tests below follows that order.
HelpNode *section(HelpNode *parent, const char *title, const char *text)
{
    HelpNode *node = new HelpNode(parent, 0);
    parent->add(node);
    node->setTitle(title);
    node->setText(text);
    return node;
}

// Top, its sections One and Two, Two's A, B and C, and below C a chain to
// depth 5; C's title needs escapes, Two's text is empty.
HelpNode *smallDocument(HelpNode *&c)
{
    // The root is built from a source with no database, so its content comes from the setters
    // below.
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle("Top");
    root->setText("Intro");
    section(root, "One", "Line one\nLine two\n");
    HelpNode *two = section(root, "Two", "");
    section(two, "A", "a");
    section(two, "B", "b");
    c = section(two, "C & <co>", "c_1");
    section(section(section(c, "Deep", "d"), "Deeper", "e"), "Deepest", "f");
    // Links and identifiers are not exported.
    root->getLinks()->add(new HelpNodeLink(c, 0, 3));
    return root;
}

// Runs a writer on an anonymous temporary file and expects it to return 0. It then reads back
// every byte, NULs included, so that the output can be compared whole.
std::string exported(const std::function<int(FILE *)> &write)
{
    FILE *file = tmpfile();
    EXPECT_EQ(write(file), 0);
    std::string text;
    rewind(file);
    for (int c; (c = fgetc(file)) != EOF;)
        text += (char)c;
    fclose(file);
    return text;
}

const char *const plainC = "2.3 C & <co>\n------------\n\nc_1\n\n"
                           "2.3.1 Deep\n----------\n\nd\n\n"
                           "2.3.1.1 Deeper\n--------------\n\ne\n\n"
                           "2.3.1.1.1 Deepest\n-----------------\n\nf\n\n";

// Top has no number. Its sections are numbered 1 and 2 by position, and their children 2.1 to 2.3,
// down to 2.3.1.1.1. Two's empty text still leaves its blank lines.
TEST(HelpExport, PlainTextNumbersAndUnderlinesEachHeading)
{
    HelpNode *c;
    HelpNode *root = smallDocument(c);
    EXPECT_EQ(exported([root](FILE *f) { return root->exportPlainText(f, nullptr); }),
              std::string("Top\n---\n\nIntro\n\n"
                          "1 One\n-----\n\nLine one\nLine two\n\n"
                          "2 Two\n-----\n\n\n\n"
                          "2.1 A\n-----\n\na\n\n"
                          "2.2 B\n-----\n\nb\n\n") +
                  plainC);
    // A subtree is numbered from the number its parent passes.
    EXPECT_EQ(exported([c](FILE *f) { return c->exportPlainText(f, "2"); }), plainC);
    delete root;
}

// The root is H1, and every deeper level is H2 with its number in the heading. &, < and > become
// numeric references, and each newline in a text gets <BR>.
TEST(HelpExport, HtmlDeclaresItsCharacterSetAndEscapesTitlesAndTexts)
{
    HelpNode *c;
    HelpNode *root = smallDocument(c);
    EXPECT_EQ(exported([root](FILE *f) { return root->exportHTML(f, nullptr); }),
              "<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
              "<H1>Top</H1>\n\n\nIntro\n\n"
              "<H2>1 One</H2>\n\n\nLine one<BR>\nLine two<BR>\n\n"
              "<H2>2 Two</H2>\n\n\n\n\n"
              "<H2>2.1 A</H2>\n\n\na\n\n"
              "<H2>2.2 B</H2>\n\n\nb\n\n"
              "<H2>2.3 C &#38; &#60;co&#62;</H2>\n\n\nc_1\n\n"
              "<H2>2.3.1 Deep</H2>\n\n\nd\n\n"
              "<H2>2.3.1.1 Deeper</H2>\n\n\ne\n\n"
              "<H2>2.3.1.1.1 Deepest</H2>\n\n\nf\n\n");
    delete root;
}

// Depth picks the command: \section for the root's children, \subsection below them,
// \subsubsection at the next level, and \paragraph for every deeper level, as Deeper and Deepest
// show. The root's title goes into \title, and its text follows the table of contents.
TEST(HelpExport, LatexWritesTheFrameAndSectionsByDepth)
{
    HelpNode *c;
    HelpNode *root = smallDocument(c);
    EXPECT_EQ(exported([root](FILE *f) { return root->exportLatex(f, 0); }),
              "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\n"
              "\\title{Top}\n\\author{Latex Export}\n\\parindent0cm\n\\begin{document}\n\n"
              "\\maketitle\n\n\\tableofcontents\n\\bigskip\n\n"
              "Intro\n\n"
              "\\section{One}\n\nLine one\\par Line two\\par \n\n"
              "\\section{Two}\n\n\n\n"
              "\\subsection{A}\n\na\n\n"
              "\\subsection{B}\n\nb\n\n"
              "\\subsection{C \\& $<$co$>$}\n\nc\\_1\n\n"
              "\\subsubsection{Deep}\n\nd\n\n"
              "\\paragraph{Deeper}\n\ne\n\n"
              "\\paragraph{Deepest}\n\nf\n\n"
              "\\end{document}\n");
    delete root;
}

// Both declare UTF-8: texts typed in a Latin-1 or "C" locale hold Latin-1
// bytes, which go out as the UTF-8 of their characters; UTF-8 stays.
TEST(HelpExport, HtmlAndLatexTextsAreInTheUtf8TheyDeclare)
{
    // Latin-1 byte E9 becomes C3 A9, and BD becomes C2 BD. Valid UTF-8 is kept as it is. In the
    // mixed case the lone E9 is recoded, while the final C3, with no byte after it, is taken as
    // Latin-1 and becomes C3 83.
    struct {
        const char *stored;
        const char *exported;
    } cases[] = {
        {"caf\xE9 \xBD", "caf\xC3\xA9 \xC2\xBD"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"mixed \xC3\xA9 \xE9 \xC3", "mixed \xC3\xA9 \xC3\xA9 \xC3\x83"},
    };
    for (const auto &c : cases) {
        DatabaseHelpSource nothing(nullptr);
        HelpNode root(nothing);
        root.setTitle(c.stored);
        root.setText(c.stored);
        // The same root is exported both ways. The checks find the recoded text in the H1 heading
        // and body, in \title, and in the body after \bigskip.
        std::string html = exported([&root](FILE *f) { return root.exportHTML(f, nullptr); });
        std::string latex = exported([&root](FILE *f) { return root.exportLatex(f, 0); });
        EXPECT_NE(html.find(std::string("<H1>") + c.exported + "</H1>\n\n\n" + c.exported + "\n"),
                  std::string::npos)
            << html;
        EXPECT_NE(latex.find(std::string("\\title{") + c.exported + "}"), std::string::npos) << latex;
        EXPECT_NE(latex.find(std::string("\\bigskip\n\n") + c.exported + "\n"), std::string::npos) << latex;
    }
}

// htmlText and latexText return heap strings that are released with free. HTML escapes only &, <
// and >. LaTeX escapes its specials, puts <, > and backslash in math mode, and adds {} after ^ and
// ~. A newline becomes <BR> or \par, a blank line becomes \par\medskip, and text that is already
// escaped is escaped again.
TEST(HelpExport, EscapeTables)
{
    struct Case {
        const char *text, *html, *latex;
    } cases[] = {
        {"&", "&#38;", "\\&"},
        {"<", "&#60;", "$<$"},
        {">", "&#62;", "$>$"},
        {"\\", "\\", "$\\backslash$"},
        {"%", "%", "\\%"},
        {"#", "#", "\\#"},
        {"{", "{", "\\{"},
        {"}", "}", "\\}"},
        {"^", "^", "\\^{}"},
        {"~", "~", "\\~{}"},
        {"_", "_", "\\_"},
        {"$", "$", "\\$"},
        {"\"'", "\"'", "\"'"},
        {"a\nb", "a<BR>\nb", "a\\par b"},
        {"a\n\nb", "a<BR>\n<BR>\nb", "a\\par\\medskip b"},
        {"&#60;", "&#38;#60;", "\\&\\#60;"},
        {"\\&{}", "\\&#38;{}", "$\\backslash$\\&\\{\\}"},
        {"\xc3\xa9", "\xc3\xa9", "\xc3\xa9"},
    };
    for (const Case &c : cases) {
        char *html = HelpExport::htmlText(c.text);
        char *latex = HelpExport::latexText(c.text);
        EXPECT_STREQ(html, c.html) << c.text;
        EXPECT_STREQ(latex, c.latex) << c.text;
        free(html);
        free(latex);
    }
}

// Turns the line breaks that wrapping added back into blanks, so the wrapped output can be
// searched for the escaped text as one piece.
std::string blanksForNewlines(std::string text)
{
    for (char &c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

TEST(HelpExport, LinesBreakAtBlanksNeverInsideAnEscape)
{
    // Escapes are longer than the characters they stand for: lines are
    // counted after escaping, and broken only where a blank was.
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle("T");
    std::string text;
    // 30 repeats of 11 characters make 330 characters, well over one line, and each repeat holds
    // escapes several characters long.
    for (int i = 0; i < 30; i++)
        text += "<a> & {b}_ ";
    root->setText(text.c_str());
    struct Format {
        std::function<int(FILE *)> write;
        char *escaped;
    } formats[] = {
        {[root](FILE *f) { return root->exportHTML(f, nullptr); }, HelpExport::htmlText(text.c_str())},
        {[root](FILE *f) { return root->exportLatex(f, 0); }, HelpExport::latexText(text.c_str())},
    };
    for (Format &format : formats) {
        std::string out = exported(format.write);
        EXPECT_NE(blanksForNewlines(out).find(format.escaped), std::string::npos) << out;
        // The escaped text must not appear in one piece, which shows that the output was wrapped
        // at all.
        EXPECT_EQ(out.find(format.escaped), std::string::npos) << "not wrapped: " << out;
        size_t start = 0;
        // No line may be longer than 75 characters once the escapes are counted.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LE(end - start, 75u) << out.substr(start, end - start);
        free(format.escaped);
    }
    delete root;
}

// A document of 40,000 levels, each section under the one before.
HelpNode *deepDocument(unsigned depth)
{
    // Each line gives help_i one section, help_i+1. So depth 3 makes help_0 over help_1 over
    // help_2, and depth − 1 lines chain depth nodes.
    std::string resources;
    for (unsigned i = 0; i + 1 < depth; i++)
        resources += "*RyvHelp.help_" + std::to_string(i) + ".sections: " + std::to_string(i + 1) + "\n";
    std::string warnings;
    return readQuietly(resources, warnings);
}

// The export runs on a thread with a 256 KiB stack. The count of \paragraph headings shows that
// every level was written: the root uses \title, levels 1 to 3 use \section, \subsection and
// \subsubsection, and that leaves depth − 4 paragraphs.
TEST(HelpExport, DeepDocumentExportsOnASmallStack)
{
    const unsigned depth = 40000;
    HelpNode *root = deepDocument(depth);
    struct Run {
        HelpNode *root;
        std::string latex;
    } run{root, {}};
    // 256 KiB hold no recursion over 40,000 levels.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void *data) -> void * {
                      Run *run = (Run *)data;
                      run->latex = exported([run](FILE *f) { return run->root->exportLatex(f, 0); });
                      return nullptr;
                  },
                  &run),
              0);
    // The join comes before run is read, because the thread writes it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    size_t sections = 0;
    for (size_t at = 0; (at = run.latex.find("\\paragraph{", at)) != std::string::npos; at++)
        sections++;
    EXPECT_EQ(sections, depth - 4);
    // 15 is the length of \end{document} plus its newline, so an export cut off early cannot pass.
    EXPECT_EQ(run.latex.substr(run.latex.size() - 15), "\\end{document}\n");
    delete root;
}

// save returns 0 or an errno value: ENOENT for a missing folder, and ENOSPC when /dev/full refuses
// the write. The saved file equals the export, and afterwards the folder holds only doc.txt.
TEST(HelpExport, SaveWritesTheWholeFileOrReportsTheFailure)
{
    HelpNode *c;
    HelpNode *root = smallDocument(c);
    TempDir dir;
    std::string path = dir.file("doc.txt");
    EXPECT_EQ(HelpExport::save(root, HelpExport::plainText, path.c_str()), 0);
    EXPECT_EQ(readText(path), exported([root](FILE *f) { return root->exportPlainText(f, nullptr); }));
    EXPECT_EQ(HelpExport::save(root, HelpExport::html, dir.file("none/doc.html").c_str()), ENOENT);
    EXPECT_EQ(HelpExport::save(root, HelpExport::latex, "/dev/full"), ENOSPC);
    EXPECT_EQ(dir.entries(), "doc.txt");
    delete root;
}

// A document whose titles and texts hold every character that HTML or
// LaTeX treat specially, in the places where they hurt most.
HelpNode *specialDocument()
{
    // Each special appears alone and doubled, along with sequences that would close a heading or
    // end the LaTeX document early, and several UTF-8 characters. The root's text repeats them
    // across a blank line and a single newline.
    const char *specials = "\\ % # { } ^ ~ & _ $ < > \" ' \\\\ {} $$ %% && <> </H2> &amp; \\end{document} "
                           "caf\xc3\xa9 \\par \xc3\xbc \xe2\x82\xac \xe2\x80\x94";
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle(specials);
    root->setText((std::string(specials) + "\n\n" + specials + "\n" + specials).c_str());
    HelpNode *parent = root;
    // Five sections, each under the one before, use every LaTeX heading command from \section to
    // \paragraph.
    for (int depth = 1; depth <= 5; depth++)
        parent = section(parent, specials, specials);
    return root;
}

bool installed(const char *program)
{
    // command -v, run by the shell that system starts, succeeds only if the program can be found;
    // its output is discarded.
    return system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string runIn(const std::string &folder, const std::string &command, int &status)
{
    std::string output;
    // Runs the command inside folder, with stderr joined to stdout and no input, so a tool that
    // asks for input gets end of file. folder must not contain a single quote.
    FILE *pipe = popen(("cd '" + folder + "' && " + command + " 2>&1 </dev/null").c_str(), "r");
    for (int c; (c = fgetc(pipe)) != EOF;)
        output += (char)c;
    // pclose gives the command's wait status, which is 0 only on a clean exit.
    status = pclose(pipe);
    return output;
}

TEST(HelpExport, SpecialCharactersMakeValidHtml)
{
    if (!installed("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    HelpNode *root = specialDocument();
    TempDir dir;
    ASSERT_EQ(HelpExport::save(root, HelpExport::html, dir.file("doc.html").c_str()), 0);
    int status;
    std::string output = runIn(dir.path(), "xmllint --html --noout doc.html", status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "");
    // What a reader sees is the text as written.
    std::string text = runIn(dir.path(), "xmllint --html --xpath 'string(//h2[1])' doc.html", status);
    EXPECT_NE(text.find("1 \\ % # { } ^ ~ & _ $ < > \" ' \\\\ {} $$ %% && <> </H2> &amp; \\end{document} "
                        "caf\xc3\xa9 \\par"),
              std::string::npos)
        << text;
    delete root;
}

TEST(HelpExport, SpecialCharactersCompileWithLatex)
{
    // pdflatex is tried first, then latex.
    const char *latex = installed("pdflatex") ? "pdflatex" : installed("latex") ? "latex" : nullptr;
    if (!latex)
        GTEST_SKIP() << "neither pdflatex nor latex is installed";
    HelpNode *root = specialDocument();
    TempDir dir;
    ASSERT_EQ(HelpExport::save(root, HelpExport::latex, dir.file("doc.tex").c_str()), 0);
    int status;
    // Nonstop mode with halt-on-error keeps latex from waiting for input, and makes any error give
    // a nonzero status.
    std::string output = runIn(dir.path(), std::string(latex) + " -interaction=nonstopmode -halt-on-error doc.tex",
                               status);
    EXPECT_EQ(status, 0) << output;
    // No error, even one that nonstop mode goes past, and every letter in
    // the fonts.
    EXPECT_EQ(output.find("\n! "), std::string::npos) << output;
    // The log is written beside the source in dir and records the characters the font lacks.
    std::string log = readText(dir.file("doc.log"));
    EXPECT_EQ(log.find("Missing character"), std::string::npos) << log;
    delete root;
}

}  // namespace
