/*
 * Tests the design-file reader, which turns interface, project and palette text into a _YResult.
 * The result holds a widget tree linked through child, next and up, resource and method lists,
 * interface and module lists, and project strings. Reading goes through parse, parseBuffer or
 * parseStream, and the writer through writeFile and writeWidget. Every parse runs inside parsed,
 * which captures both output streams, requires standard error to stay empty, and keeps standard
 * output, where echoed characters, length warnings and error messages appear. The tests cover
 * error texts and lines, length limits, system errors, the nesting limit, and that each parse
 * starts with no state from the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <pthread.h>
#include <string>
#include <sys/stat.h>

#include "tests/support/Capture.h"
#include "tests/designfile/Records.h"
#include "tests/support/TempDir.h"
#include "designfile/YReader.h"
#include "designfile/YWriter.h"

namespace {

std::string fixture(const char *name)
{
    return std::string(QUORVEL_FIXTURES) + "/designfile/" + name;
}

// r owns the whole result tree, so each Parsed frees its parse when it goes away.
struct Parsed {
    ResultPtr r;
    std::string out;
};

// The reader reports only through standard output and fields of the result, so any text on
// standard error fails the calling test.
Parsed parsed(const std::function<_YResult *()> &read)
{
    Parsed p;
    Captured c = capture([&] { p.r.reset(read()); });
    EXPECT_EQ(c.err, "");  // the reader never writes to standard error
    p.out = c.out;
    return p;
}

Parsed parseFile(const std::string &path)
{
    return parsed([&] { return parse(path.c_str()); });
}

Parsed parseText(const std::string &text)
{
    // The explicit size lets text with an embedded NUL reach the scanner, as the last Strings case
    // needs.
    return parsed([&] { return parseBuffer(text.data(), text.size()); });
}

// The fields a widget must have, in the order the grammar requires them; the SyntaxErrors cases
// drop them one at a time and get each missing one named.
const char *naming = "NAME \"n\" CLASS \"c\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n";

// inner goes between the fields and the closing brace, where resources and child widgets belong.
std::string widget(const std::string &inner = "")
{
    return std::string("WIDGET {\n") + naming + inner + "}\n";
}

// A widget whose QUICKHELP string and the line after it are given.
std::string widgetWith(const std::string &quickhelp, const std::string &line = "")
{
    // line sits between QUICKHELP and VIEWDATA, which is where an optional HELPID is accepted.
    return "WIDGET {\nNAME \"n\" CLASS \"c\" MANAGED \"m\" QUICKHELP " + quickhelp + " " + line +
           " VIEWDATA \"\" }";
}

TEST(Reader, InterfaceFile)
{
    Parsed p = parseFile(fixture("example.i"));
    ASSERT_EQ(p.r->error, 0);
    ASSERT_STREQ(p.r->parseError, "");
    EXPECT_EQ(p.out, "");
    _YWidget *top = p.r->root;
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->name, "mainShell");
    EXPECT_STREQ(top->className, "TopLevelShell");
    EXPECT_STREQ(top->managed, "TRUE");
    // helpid is -1 when the widget has no HELPID line, as the first HelpIds case also shows.
    EXPECT_EQ(top->helpid, -1);
    EXPECT_STREQ(top->viewdata, "");
    ASSERT_NE(top->resources, nullptr);
    EXPECT_STREQ(top->resources->name, "title");
    // The backslash that kept the string open is gone from the value, leaving only the quote.
    EXPECT_STREQ(top->resources->value, "Say \"hello\"");
    EXPECT_STREQ(top->resources->type, "public");
    EXPECT_EQ(top->resources->next, nullptr);
    EXPECT_EQ(top->next, nullptr);
    _YWidget *ok = top->child;
    ASSERT_NE(ok, nullptr);
    EXPECT_STREQ(ok->name, "okButton");
    EXPECT_STREQ(ok->quickhelp, "Confirm");
    EXPECT_EQ(ok->helpid, 3);
    EXPECT_EQ(ok->up, top);
    EXPECT_STREQ(ok->resources->value, "120");
    EXPECT_STREQ(ok->resources->type, "private");
    EXPECT_EQ(ok->child, nullptr);
    EXPECT_EQ(ok->next, nullptr);
    EXPECT_EQ(p.r->methods, nullptr);
    EXPECT_EQ(p.r->interfaces, nullptr);
}

// Strings may span lines, and a '!' inside a string is not a comment. A METHOD with an empty body
// gives an empty text, not a null one.
TEST(Reader, MethodsAndMultiLineStrings)
{
    Parsed p = parseFile(fixture("methods.i"));
    ASSERT_STREQ(p.r->parseError, "");
    _YWidget *top = p.r->root;
    EXPECT_STREQ(top->quickhelp, "multi\nline");
    EXPECT_EQ(top->helpid, 12);
    EXPECT_STREQ(top->viewdata, "LONG tree x 4 ");
    ASSERT_NE(top->resources->next, nullptr);
    EXPECT_STREQ(top->resources->next->name, "y");
    EXPECT_STREQ(top->resources->next->type, "public");
    _YMethod *m = p.r->methods;
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->name, "init");
    EXPECT_STREQ(m->text, "{ puts(\"hi\"); } ! kept");
    ASSERT_NE(m->next, nullptr);
    EXPECT_STREQ(m->next->name, "quit");
    EXPECT_STREQ(m->next->text, "");
    EXPECT_EQ(m->next->next, nullptr);
}

// A project file gives no widget tree, and its interface and module lists keep the order of the
// file.
TEST(Reader, ProjectFile)
{
    Parsed p = parseFile(fixture("project.prj"));
    ASSERT_STREQ(p.r->parseError, "");
    EXPECT_EQ(p.r->root, nullptr);
    EXPECT_STREQ(p.r->palette, "templates.pal");
    ASSERT_NE(p.r->interfaces, nullptr);
    EXPECT_STREQ(p.r->interfaces->name, "main.i");
    ASSERT_NE(p.r->interfaces->next, nullptr);
    EXPECT_STREQ(p.r->interfaces->next->name, "dialogs/about.i");
    EXPECT_EQ(p.r->interfaces->next->next, nullptr);
    ASSERT_NE(p.r->modules, nullptr);
    EXPECT_STREQ(p.r->modules->name, "util.c");
    EXPECT_EQ(p.r->modules->next, nullptr);
    EXPECT_STREQ(p.r->lang, "c");
    EXPECT_STREQ(p.r->startup, "main");
    EXPECT_STREQ(p.r->helpfile, "kiv.hlp");
    EXPECT_STREQ(p.r->sourcedir, "src");
}

// A file with no records still yields a result, with empty strings rather than null pointers for
// palette and lang.
TEST(Reader, EmptyAndCommentOnlyFilesAreEmptyProjects)
{
    for (const char *name : {"empty.prj", "comments.prj"}) {
        Parsed p = parseFile(fixture(name));
        EXPECT_EQ(p.r->error, 0) << name;
        EXPECT_STREQ(p.r->parseError, "") << name;
        EXPECT_EQ(p.out, "") << name;
        EXPECT_EQ(p.r->root, nullptr);
        EXPECT_EQ(p.r->interfaces, nullptr);
        EXPECT_EQ(p.r->modules, nullptr);
        EXPECT_EQ(p.r->methods, nullptr);
        EXPECT_STREQ(p.r->palette, "");
        EXPECT_STREQ(p.r->lang, "");
    }
}

TEST(Reader, PaletteBlock)
{
    Parsed p = parseFile(fixture("palette.pal"));
    ASSERT_STREQ(p.r->parseError, "");
    _YWidget *top = p.r->root;
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->name, "");
    EXPECT_STREQ(top->className, "");
    EXPECT_EQ(top->helpid, -1);
    // Unlike a widget read from an interface file, the palette's top widget has a null viewdata.
    EXPECT_EQ(top->viewdata, nullptr);
    _YWidget *box = top->child;
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->name, "okBox");
    EXPECT_EQ(box->helpid, -1);
    EXPECT_STREQ(box->viewdata, "BOOLEAN tree expanded TRUE ");
    ASSERT_NE(box->child, nullptr);
    EXPECT_STREQ(box->child->name, "label");
    EXPECT_STREQ(box->child->managed, "FALSE");
    EXPECT_EQ(box->child->helpid, 0);
    ASSERT_NE(box->next, nullptr);
    EXPECT_STREQ(box->next->name, "form");
    EXPECT_EQ(box->next->up, top);
    EXPECT_EQ(box->next->next, nullptr);
}

// out holds any characters the scanner echoed, then the message and a newline. For example, in
// "PALETTE_INF \"x\"" the keyword PALETTE is read and the '_' is echoed. "INF" is then a name
// where a STRING was expected. A syntax error never sets error, which is kept for system errors.
TEST(Reader, SyntaxErrors)
{
    const std::string w = "WIDGET {\n";
    const std::string ok = widget();
    struct Case {
        std::string text, message, echoed = "";
    } cases[] = {
        {"\"stray\"", "parse error, expecting `$'"},
        {"PALETTE_INFO", "parse error, expecting `$'"},
        {"PALETTE_INF \"x\"", "parse error, expecting `STRING'", "_"},
        {"PALETTE \"a\" PALETTE \"b\"", "parse error, expecting `$'"},
        {"LANG \"c\" INTERFACE \"a.i\"", "parse error, expecting `$'"},
        {ok + ok, "parse error, expecting `$'"},
        {ok + "METHOD \"a\" \"b\" \"c\"", "parse error, expecting `$'"},
        {ok + "x", "parse error, expecting `$'"},
        {"WIDGET", "parse error, expecting `BRACKET_OPEN'"},
        {"WIDGET NAME", "parse error, expecting `BRACKET_OPEN'"},
        {w + "}", "parse error, expecting `WIDGET'"},
        {w + "QUICKHELP", "parse error, expecting `WIDGET'"},
        {w + naming + w + "}", "parse error, expecting `NAME'"},
        {"LANG", "parse error, expecting `STRING'"},
        {"INTERFACE x", "parse error, expecting `STRING'"},
        {ok + "METHOD", "parse error, expecting `STRING'"},
        {ok + "METHOD \"m\"", "parse error, expecting `STRING'"},
        {w + naming + "width }", "parse error, expecting `STRING'"},
        {w + naming + "a_b \"1\" public }", "parse error, expecting `STRING'", "_"},
        {w + "NAME \"n\" }", "parse error, expecting `CLASS'"},
        {w + "NAME \"n\" CLASS \"c\" }", "parse error, expecting `MANAGED'"},
        {w + "NAME \"n\" CLASS \"c\" MANAGED \"m\" }", "parse error, expecting `QUICKHELP'"},
        {w + "NAME \"n\" CLASS \"c\" MANAGED \"m\" QUICKHELP \"q\" }",
         "parse error, expecting `VIEWDATA'"},
        {w + "NAME \"n\" CLASS \"c\" MANAGED \"m\" QUICKHELP \"q\" HELPID \"1\" HELPID",
         "parse error, expecting `VIEWDATA'"},
        {w + naming + "width \"1\" }", "parse error, expecting `RES_NAME'"},
        {w + naming, "parse error, expecting `BRACKET_CLOSE'"},
        {w + naming + "x \"1\" public", "parse error, expecting `BRACKET_CLOSE'"},
        {w + naming + ok + "x \"1\" public }", "parse error, expecting `BRACKET_CLOSE'"},
        {w + naming + "\"stray\" }", "parse error, expecting `BRACKET_CLOSE'"},
        {w + ok, "parse error, expecting `WIDGET' or `BRACKET_CLOSE'"},
        {w + ok + ok + "x", "parse error, expecting `WIDGET' or `BRACKET_CLOSE'"},
    };
    for (const Case &c : cases) {
        Parsed p = parseText(c.text);
        EXPECT_STREQ(p.r->parseError, c.message.c_str()) << c.text;
        EXPECT_EQ(p.out, c.echoed + c.message + "\n") << c.text;
        // The syntax-error path must not touch the system error field.
        EXPECT_EQ(p.r->error, 0);
    }
}

// The parser stops at the second LANG, yet the records read before it stay in the result.
TEST(Reader, PartialRecordsStayAfterAnError)
{
    Parsed p = parseText("INTERFACE \"a.i\" MODULE \"m.c\" LANG \"c\" LANG");
    EXPECT_STREQ(p.r->parseError, "parse error, expecting `$'");
    ASSERT_NE(p.r->interfaces, nullptr);
    EXPECT_STREQ(p.r->interfaces->name, "a.i");
    EXPECT_STREQ(p.r->lang, "c");
}

TEST(Reader, Tokens)
{
    // Keywords only in exact case and length; names are letters only, and
    // other characters outside strings are echoed.
    // A quote whose string never ends is one more such character.
    Parsed p = parseText(widget("WIDGETS \"1\" Widget\nx1 \"2\" public ! WIDGET }\n"
                                "_y \"3\" PALETTEs\xe9\n") +
                         "\"9\\\"\\");
    ASSERT_STREQ(p.r->parseError, "") << p.out;
    // The echoed characters in order: '1' from "x1", '_' from "_y", the 0xE9 byte after
    // "PALETTEs", then each character of the unterminated string at the end.
    EXPECT_EQ(p.out, "1_\xe9\"9\\\"\\");
    _YResource *r = p.r->root->resources;
    ASSERT_NE(r, nullptr);
    // "WIDGETS" is not the keyword WIDGET, so it is read as a resource name, and "Widget" as the
    // resource's type.
    EXPECT_STREQ(r->name, "WIDGETS");
    EXPECT_STREQ(r->type, "Widget");
    ASSERT_NE(r->next, nullptr);
    EXPECT_STREQ(r->next->name, "x");
    EXPECT_STREQ(r->next->value, "2");
    EXPECT_STREQ(r->next->type, "public");
    ASSERT_NE(r->next->next, nullptr);
    EXPECT_STREQ(r->next->next->name, "y");
    EXPECT_STREQ(r->next->next->type, "PALETTEs");
}

// The only escape is a backslash before a quote; any other backslash stays in the value.
TEST(Reader, Strings)
{
    struct Case {
        std::string raw, value;
    } cases[] = {
        {"\"a\\\"b\"", "a\"b"},
        {"\"two\nlines\"", "two\nlines"},
        {"\"\"", ""},
        {"\"ends\\\" here\"", "ends\" here"},  // backslash before a quote keeps the string open
        {"\"x\\n\"", "x\\n"},                   // no other escapes
        {"\"!no comment\"", "!no comment"},
        {"\"Gr\xfc\xdf" "e \x80\xff\"", "Gr\xfc\xdf" "e \x80\xff"},  // single-byte text, all 8 bits
        {std::string("\"a\\\0\"", 5), "a\\ "},  // a NUL would leave a backslash at the end
    };
    for (const Case &c : cases) {
        Parsed p = parseText(widgetWith(c.raw));
        ASSERT_STREQ(p.r->parseError, "") << c.raw;
        EXPECT_EQ(p.r->root->quickhelp, c.value) << c.raw;
    }
}

// The text is read as a number after leading spaces and up to the first non-digit. Text with no
// number gives 0, and values outside int are clamped to its range.
TEST(Reader, HelpIds)
{
    struct Case {
        const char *line;
        int helpid;
    } cases[] = {
        {"", -1}, {"HELPID \"abc\"", 0}, {"HELPID \" 42\"", 42}, {"HELPID \"-7x\"", -7},
        {"HELPID \"99999999999999\"", 2147483647}, {"HELPID \"-99999999999999\"", -2147483647 - 1},
    };
    for (const Case &c : cases) {
        Parsed p = parseText(widgetWith("\"\"", c.line));
        ASSERT_STREQ(p.r->parseError, "") << c.line;
        EXPECT_EQ(p.r->root->helpid, c.helpid) << c.line;
    }
}

// Limits shown here are 63 for names, class, language and method names, 255 for QUICKHELP and 15
// for a resource's type. Each cut value warns once, in file order, naming the widget by its
// already-cut name. The class would be cut at 63 to end in a backslash, so it is cut to 62
// instead.
TEST(Reader, OverlongValuesAreCutWithOneWarningEach)
{
    std::string name(100, 'n');
    std::string quickhelp(300, 'q');
    std::string klass = std::string(62, 'c') + "\\x";  // the cut would end in a backslash
    Parsed p = parseText("WIDGET {\nNAME \"" + name + "\" CLASS \"" + klass +
                         "\" MANAGED \"TRUE\" QUICKHELP \"" + quickhelp + "\" VIEWDATA \"\"\n" +
                         std::string(70, 'r') + " \"v\" " + std::string(20, 't') + " }\n" +
                         "METHOD \"" + std::string(80, 'm') + "\" \"\"");
    ASSERT_STREQ(p.r->parseError, "");
    _YWidget *w = p.r->root;
    std::string cutName(63, 'n');
    EXPECT_EQ(w->name, cutName);
    EXPECT_EQ(w->className, std::string(62, 'c'));
    EXPECT_EQ(w->quickhelp, std::string(255, 'q'));
    EXPECT_EQ(w->resources->name, std::string(63, 'r'));
    EXPECT_EQ(w->resources->type, std::string(15, 't'));
    EXPECT_EQ(p.r->methods->name, std::string(63, 'm'));
    EXPECT_EQ(p.out,
              "Warning: NAME of widget \"" + cutName + "\" cut to 63 characters\n"
              "Warning: CLASS of widget \"" + cutName + "\" cut to 63 characters\n"
              "Warning: QUICKHELP of widget \"" + cutName + "\" cut to 255 characters\n"
              "Warning: resource name of widget \"" + cutName + "\" cut to 63 characters\n"
              "Warning: attribute of resource " + std::string(63, 'r') + " of widget \"" +
              cutName + "\" cut to 15 characters\n"
              "Warning: METHOD name \"" + std::string(63, 'm') + "\" cut to 63 characters\n");
}

// A file-name value over 4095 characters stops the parse entirely; the message goes to parseError
// and to standard output, and nothing after it is read. Exactly 4095 is accepted.
TEST(Reader, OverlongFileNamesAreRefusedAndTheLanguageIsCut)
{
    std::string path(5000, 'p');
    for (const char *keyword : {"PALETTE", "INTERFACE", "MODULE", "STARTUP", "HELPFILE", "SOURCEDIR"}) {
        Parsed p = parseText(std::string(keyword) + " \"" + path + "\"\nLANG \"c\"");
        std::string message = std::string(keyword) + " value longer than 4095 characters";
        EXPECT_EQ(p.r->parseError, message);
        EXPECT_EQ(p.out, message + "\n");
        EXPECT_STREQ(p.r->lang, "");  // nothing read behind it
    }
    Parsed fits = parseText("SOURCEDIR \"" + std::string(4095, 's') + "\"");
    EXPECT_STREQ(fits.r->parseError, "");
    EXPECT_EQ(strlen(fits.r->sourcedir), 4095u);

    // The language is a name, not a file: it is cut.
    Parsed lang = parseText("LANG \"" + std::string(70, 'l') + "\"");
    EXPECT_STREQ(lang.r->parseError, "");
    EXPECT_EQ(lang.r->lang, std::string(63, 'l'));
    EXPECT_EQ(lang.out, "Warning: LANG \"" + std::string(63, 'l') + "\" cut to 63 characters\n");
}

TEST(Reader, SystemErrors)
{
    TempDir dir;
    // A fifo path exists but is not a regular file.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        int error;
    } cases[] = {
        {dir.path(), 21},
        {dir.file("missing.i"), ENOENT},
        {dir.file("fifo"), EINVAL},  // would wait for a writer
        {"/dev/zero", EINVAL},       // would never end
    };
    // A system error sets error, leaves parseError empty and prints nothing.
    for (const Case &c : cases) {
        Parsed p = parseFile(c.path);
        EXPECT_EQ(p.r->error, c.error) << c.path;
        EXPECT_STREQ(p.r->parseError, "") << c.path;
        EXPECT_EQ(p.out, "") << c.path;
    }
}

TEST(Reader, StreamIsReadFromWhereItStandsToItsEndAndLeftOpen)
{
    // Larger than the first piece read at once.
    std::string text = "LANG \"c\"\n";
    for (int i = 0; i < 10000; i++)
        text += "INTERFACE \"" + std::to_string(i) + ".i\"\n";
    text += "LANG \"c\"\n";
    FILE *f = fmemopen(&text[0], text.size(), "r");
    ASSERT_NE(f, nullptr);
    // "LANG \"c\"\n" is 9 bytes, so reading starts at the first INTERFACE line and only the final
    // LANG is seen.
    ASSERT_EQ(fseek(f, 9, SEEK_SET), 0);
    Parsed p = parsed([&] { return parseStream(f); });
    EXPECT_STREQ(p.r->parseError, "");
    int count = 0;
    const _YInterface *last = nullptr;
    for (const _YInterface *i = p.r->interfaces; i; i = i->next, count++)
        last = i;
    EXPECT_EQ(count, 10000);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->name, "9999.i");
    EXPECT_STREQ(p.r->lang, "c");
    // Afterwards the stream stands at its end, and the fclose that follows shows parseStream did
    // not close it.
    EXPECT_EQ(ftell(f), long(text.size()));
    EXPECT_EQ(fclose(f), 0);

    EXPECT_EQ(parsed([] { return parseStream(nullptr); }).r->error, EINVAL);
}

TEST(Reader, FailingReadIsReportedLikeASyntaxError)
{
    // Reading this file fails at once with EIO; the scanner then sees an
    // empty file, which is a project.
    FILE *mem = fopen("/proc/self/mem", "r");
    ASSERT_NE(mem, nullptr);
    Parsed byPath = parseFile("/proc/self/mem");
    Parsed byStream = parsed([&] { return parseStream(mem); });
    fclose(mem);
    // Both ways of reading must report the failure as scanner text, with error left at 0.
    for (const Parsed *p : {&byPath, &byStream}) {
        EXPECT_EQ(p->r->error, 0);
        EXPECT_STREQ(p->r->parseError, "input in flex scanner failed");
        EXPECT_EQ(p->out, "input in flex scanner failed\n");
    }
}

// The second parse must show nothing from the first, neither its records nor the lines its scanner
// had already buffered.
TEST(Reader, AGoodParseAfterAFailedOneHoldsNothingOfIt)
{
    // The failed parse stops inside a long file whose rest the scanner has
    // already read ahead.
    std::string bad = "PALETTE \"old.pal\" MODULE \"old.c\" MODULE \"old2.c\" LANG \"x\" INTERFACE\n";
    for (int i = 0; i < 3000; i++)
        bad += "INTERFACE \"stale.i\" LANG \"stale\"\n";
    Parsed first = parseText(bad);
    ASSERT_STRNE(first.r->parseError, "");

    Parsed second = parseText("INTERFACE \"new.i\"\n");
    EXPECT_STREQ(second.r->parseError, "");
    EXPECT_EQ(second.out, "");
    ASSERT_NE(second.r->interfaces, nullptr);
    EXPECT_STREQ(second.r->interfaces->name, "new.i");
    EXPECT_EQ(second.r->interfaces->next, nullptr);
    EXPECT_EQ(second.r->modules, nullptr);
    EXPECT_STREQ(second.r->palette, "");
    EXPECT_STREQ(second.r->lang, "");

    // The widget left open here must not appear as a second child or anything else in the next,
    // good parse.
    Parsed broken = parseText(widget() + "WIDGET {\n" + naming + "x \"1\"");
    ASSERT_STRNE(broken.r->parseError, "");
    Parsed good = parseFile(fixture("example.i"));
    EXPECT_STREQ(good.r->parseError, "");
    EXPECT_STREQ(good.r->root->name, "mainShell");
    EXPECT_EQ(good.r->root->child->next, nullptr);
    EXPECT_EQ(good.r->methods, nullptr);
}

// Opens levels widgets, each inside the one before, and only then closes them all.
std::string nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; i++)
        text += std::string("WIDGET {\n") + naming;
    for (int i = 0; i < levels; i++)
        text += "}\n";
    return text;
}

// Counts levels along first children only, which is the shape that nested and chain build.
int depthOf(const _YWidget *w)
{
    int levels = 0;
    for (; w; w = w->child)
        levels++;
    return levels;
}

// A chain of levels forms, named w0, w1, ...
ResultPtr chain(int levels)
{
    ResultPtr tree = newResult();
    tree->root = makeWidget("w0", "XmForm");
    _YWidget *w = tree->root;
    // Each new widget becomes the only child of the previous one, so the tree is levels deep.
    for (int i = 1; i < levels; i++) {
        w->child = makeWidget(("w" + std::to_string(i)).c_str(), "XmForm");
        w = w->child;
    }
    return tree;
}

TEST(Reader, NestingUpToTheLimitIsWrittenAndReadBack)
{
    TempDir dir;
    std::string file = dir.file("deep.i");
    ASSERT_EQ(writeFile(file.c_str(), chain(Y_MAX_DEPTH).get()), 0);
    Parsed back = parseFile(file);
    ASSERT_STREQ(back.r->parseError, "");
    EXPECT_EQ(depthOf(back.r->root), Y_MAX_DEPTH);

    // One level more is neither written (the old file stays) nor read.
    std::string before = readText(file);
    // One level over the limit makes writeFile return EOVERFLOW before touching the old file, and
    // no other file is left in the folder.
    EXPECT_EQ(writeFile(file.c_str(), chain(Y_MAX_DEPTH + 1).get()), EOVERFLOW);
    EXPECT_EQ(readText(file), before);
    EXPECT_EQ(dir.entries(), "deep.i");
    FILE *out = tmpfile();
    // writeWidget refuses before writing anything, so the stream position stays at 0.
    EXPECT_EQ(writeWidget(out, chain(Y_MAX_DEPTH + 1)->root, ""), EOVERFLOW);
    EXPECT_EQ(ftell(out), 0);
    fclose(out);
}

// Errors name the line of the token at which they were found.
TEST(Reader, ErrorsNameTheirLine)
{
    std::string tooDeep = nested(Y_MAX_DEPTH + 1);
    size_t lastOpening = 0;
    for (int i = 0; i < Y_MAX_DEPTH; i++)
        lastOpening = tooDeep.find("WIDGET {", lastOpening + 1);
    int deepLine = 1 + int(std::count(tooDeep.begin(), tooDeep.begin() + lastOpening, '\n'));
    struct Case {
        std::string text, message;
        int line;
    } cases[] = {
        {widget(), "", 0},
        {"\n\nWIDGET {\nNAME \"n\"\n}\n", "parse error, expecting `CLASS'", 5},
        {"WIDGET {\n" + std::string(naming) + "\n\n", "parse error, expecting `BRACKET_CLOSE'", 5},
        {tooDeep, "widgets nested deeper than 1000 levels", deepLine},
    };
    for (const Case &c : cases) {
        Parsed p = parseText(c.text);
        EXPECT_EQ(p.r->parseError, c.message) << c.text.substr(0, 60);
        EXPECT_EQ(p.r->errorLine, c.line) << c.text.substr(0, 60);
    }
}

// Runs body on a thread whose stack is far too small for a recursion per
// level of the trees it handles.
void onSmallStack(const std::function<void()> &body)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // A 256 KiB stack, far below what one recursion per level of a 100000-level tree would need.
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // pthread_create takes.
    auto run = [](void *b) -> void * {
        (*static_cast<const std::function<void()> *>(b))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()> *>(&body)), 0);
    // Joining before returning keeps body alive for as long as the thread runs it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST(Reader, TooDeepTreesAreRefusedAndFreedWithoutRecursion)
{
    std::string text = nested(100000);
    // Both parsing and freeing run on the small stack, so neither may recurse per level.
    onSmallStack([&] {
        Parsed deep = parseText(text);
        EXPECT_STREQ(deep.r->parseError, "widgets nested deeper than 1000 levels");
        // What was read before the refusal stays, as after any error.
        EXPECT_EQ(depthOf(deep.r->root), Y_MAX_DEPTH);
        // Freeing the partial tree happens here, inside the thread, rather than after onSmallStack
        // returns.
        deep.r.reset();
    });
}

}  // namespace
