/*
 * Checks what HelpFileWriter puts out for the tree built by smallTree: the resource file, the
 * header, and the escaping of section text. It also checks that saving keeps the old file when the
 * new one would be too big or a write fails. Saved files are read back two ways, by HelpFile::read
 * into a TableHelpSource and by XrmGetFileDatabase into a DatabaseHelpSource, and each result must
 * describe the same tree as the one saved. Failing writes come from /dev/full and from a child
 * process with a lowered file size limit, so the test process keeps its own limits.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/ResourceFile.h"
#include "help/HelpFile.h"
#include "help/HelpFileWriter.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "tests/support/Capture.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempDir.h"

namespace {

TEST(HelpFileWriter, WriteWritesEachNodeInPreOrder)
{
    HelpNode *root = smallTree();
    // Each section gets title, ident and hypertextLinks lines, a sections line only when it has
    // children, then its escaped text and a blank line. The newline inside help_0's "a\nb" becomes
    // \n plus a backslash-continued line, while help_1's final newline is escaped with no
    // continuation.
    EXPECT_EQ(written(root),
              "*RyvHelp.help_0.title: Help\n"
              "*RyvHelp.help_0.ident: HID_HELP\n"
              "*RyvHelp.help_0.hypertextLinks: 1 0 1 \n"
              "*RyvHelp.help_0.sections:  1 2\n"
              "*RyvHelp.help_0.text: a\\n\\\n"
              "b\n"
              "\n"
              "*RyvHelp.help_1.title: One\n"
              "*RyvHelp.help_1.ident: HID_ONE\n"
              "*RyvHelp.help_1.hypertextLinks: \n"
              "*RyvHelp.help_1.text: ends\\n\n"
              "\n"  // the line's own newline after the escaped one
              "\n"
              "*RyvHelp.help_2.title: Two\n"
              "*RyvHelp.help_2.ident: \n"
              "*RyvHelp.help_2.hypertextLinks: 0 2 3 \n"
              "*RyvHelp.help_2.text: \n"
              "\n");
    delete root;
}

TEST(HelpFileWriter, WriteHeaderDefinesEveryIdentifierAndSkipsEmptyOnes)
{
    HelpNode *root = smallTree();
    // Only the two sections with a non-empty ident get a guarded #define whose value is their id;
    // help_2, with an empty ident, adds nothing.
    EXPECT_EQ(header(root),
              "#ifndef HID_HELP\n#define HID_HELP 0\n#endif\n\n"
              "#ifndef HID_ONE\n#define HID_ONE 1\n#endif\n\n");
    delete root;
}

TEST(HelpFileWriter, ResourceTextEscapesWhatTheResourceReaderWouldChange)
{
    // Newlines become \n, with a backslash continuation unless the newline is last. Backslashes
    // are doubled, and carriage returns become \015. Blanks and tabs at the very start of the text
    // are backslash-escaped, while blanks later on, even right after a continuation, stay as they
    // are.
    struct Case {
        const char *value;
        const char *escaped;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\nb", "a\\n\\\nb"},
        {"a\n", "a\\n\n"},
        {"\n\n", "\\n\\\n\\n\n"},
        {"C:\\dir\\n", "C:\\\\dir\\\\n"},
        {"  two", "\\ \\ two"},
        {"\t x y ", "\\\t\\ x y "},
        {"a\n  b", "a\\n\\\n  b"},
        {"a\rb\r", "a\\015b\\015"},
    };
    for (const Case &c : cases) {
        // The first call, with a null buffer, only stores the needed size in length; the '#' fill
        // makes a missing terminator or a short write show up in the comparison.
        unsigned long length = 0;
        HelpFileWriter::getResourceText(c.value, nullptr, length);
        std::string buffer(length, '#');
        HelpFileWriter::getResourceText(c.value, &buffer[0], length);
        EXPECT_EQ(buffer.c_str(), std::string(c.escaped)) << "value \"" << c.value << "\"";
        // length may be larger than the escaped text plus its NUL, so only a lower bound is
        // checked.
        EXPECT_GE(length, strlen(c.escaped) + 1);
    }
}

// Every byte a text may hold, at its start, inside and at its end, reads
// back from the saved file as it was, both by the builder's reader and by
// the resource manager, through which a program shows the same file; a
// carriage return pasted from another system cuts no text and names no
// other section's resource.
TEST(HelpFileWriter, EveryByteOfATextReadsBackAsSaved)
{
    // Under a UTF-8 locale, bytes above 127 take part in multibyte sequences; the test stops if
    // the system has no such locale.
    ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.available());
    // The first text hides a carriage return followed by what looks like a resource line for
    // help_1; the readers must keep all of it as help_0's text.
    std::vector<std::string> texts = {"pasted line\r*RyvHelp.help_1.title: Injected\rsecond line",
                                      "\r\n\r", "ends in a backslash\\"};
    // Each byte from 1 to 255 goes at the start, in the middle, doubled and at the end of a text;
    // byte 0 is left out because the texts are C strings.
    for (int b = 1; b < 256; b++) {
        const std::string c(1, (char)b);
        texts.push_back(c + "x" + c + c + "y" + c);
    }
    TempDir dir;
    const std::string file = dir.file("kiv.hlp");
    for (const std::string &text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::unique_ptr<HelpNode> root(smallTree());
        root->setText(text.c_str());
        (*root)[0]->setIdent(("HID" + text).c_str());
        // Both the text and an ident carrying the same bytes go through the writer's escaping.
        ASSERT_EQ(HelpFileWriter::save(root.get(), file.c_str()), 0);
        HelpFile::Fault fault;
        std::unique_ptr<TableHelpSource> table = HelpFile::read(file.c_str(), fault);
        ASSERT_NE(table, nullptr);
        // A byte taken differently by either reader makes its describe output differ from the
        // saved tree's.
        HelpNode fromTable(*table);
        EXPECT_EQ(describe(&fromTable), describe(root.get()));
        XrmDatabase db = XrmGetFileDatabase(file.c_str());
        DatabaseHelpSource fromManager(db);
        HelpNode managed(fromManager);
        XrmDestroyDatabase(db);
        EXPECT_EQ(describe(&managed), describe(root.get()));
    }
}

// A document is saved only as a file that reads back: up to the size of the
// largest file read, and not a byte more, the old file then kept.
TEST(HelpFileWriter, AFileTooBigToReadBackIsNotSavedAndTheOldOneIsKept)
{
    std::unique_ptr<HelpNode> root(smallTree());
    root->setText("");
    // The file size with an empty root text is the fixed overhead; a text of LIMIT minus that many
    // 'x' bytes, which need no escaping, makes the file exactly LIMIT bytes.
    const size_t empty = written(root.get()).size();
    TempDir dir;
    const std::string file = dir.file("kiv.hlp");
    const size_t limit = ResourceFile::LIMIT;
    std::string text(limit - empty, 'x');
    root->setText(text.c_str());
    ASSERT_EQ(HelpFileWriter::save(root.get(), file.c_str()), 0);
    const std::string saved = readText(file);
    EXPECT_EQ(saved.size(), limit);
    HelpFile::Fault fault;
    std::unique_ptr<TableHelpSource> table = HelpFile::read(file.c_str(), fault);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(HelpNode(*table).getText(), text);

    // One byte more passes the limit: save answers TOO_BIG, the earlier file is unchanged byte for
    // byte, and no other file is left in the directory.
    text += 'y';
    root->setText(text.c_str());
    EXPECT_EQ(HelpFileWriter::save(root.get(), file.c_str()), HelpFileWriter::TOO_BIG);
    EXPECT_TRUE(readText(file) == saved);
    EXPECT_EQ(dir.entries(), "kiv.hlp");
}

// Runs save in a child process with SIGXFSZ ignored, as the program runs,
// and a file size limit of a few bytes; answers its result.
int withSizeLimit(const std::function<int()> &save)
{
    // The limits are set only in the child; _exit ends it without running the atexit handlers or
    // flushing the stdio buffers it copied from the test process.
    pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of killing the
        // process.
        signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes is less than any file saved here, so each save hits the limit.
        struct rlimit limit = {16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit status carries save's result; only its low eight bits reach the parent, which
        // is enough for errno values.
        _exit(save());
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal all give -1, which equals no errno
    // value.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(HelpFileWriter, SavingReportsWriteErrorsAndLeavesTheOldFiles)
{
    HelpNode *root = smallTree();
    TempDir dir;
    std::string file = dir.file("kiv.hlp"), headerFile = dir.file("kiv_hlp.h");
    ASSERT_EQ(HelpFileWriter::save(root, file.c_str()), 0);
    ASSERT_EQ(HelpFileWriter::saveHeader(root, headerFile.c_str()), 0);
    EXPECT_EQ(readText(file), written(root));
    EXPECT_EQ(readText(headerFile), header(root));

    // Every write to this device fails for want of space.
    EXPECT_EQ(HelpFileWriter::save(root, "/dev/full"), ENOSPC);
    EXPECT_EQ(HelpFileWriter::saveHeader(root, "/dev/full"), ENOSPC);

    // The tree changes before the failing saves, so any partial write of the new content would
    // show in the files read afterwards.
    root->setText("changed");
    root->setIdent("HID_CHANGED");
    EXPECT_EQ(withSizeLimit([&] { return HelpFileWriter::save(root, file.c_str()); }), EFBIG);
    EXPECT_EQ(withSizeLimit([&] { return HelpFileWriter::saveHeader(root, headerFile.c_str()); }), EFBIG);
    EXPECT_EQ(readText(file).find("changed"), std::string::npos);
    EXPECT_EQ(readText(headerFile).find("CHANGED"), std::string::npos);
    // Neither failed save leaves a temporary file behind.
    EXPECT_EQ(dir.entries(), "kiv.hlp kiv_hlp.h");
    delete root;
}

TEST(HelpFileWriter, HeaderDefinesOnlyValidIdentifiersOnceAndWarnsOfTheOthers)
{
    std::string warnings;
    // readQuietly keeps the reading warnings in warnings, so the capture below holds only what
    // writing the header prints.
    HelpNode *root = readQuietly("*RyvHelp.help_0.ident: HID_TOP\n"
                                 "*RyvHelp.help_0.sections: 1 2 3\n"
                                 "*RyvHelp.help_1.ident: HID_SAME\n"
                                 "*RyvHelp.help_2.ident: HID_SAME\n"
                                 "*RyvHelp.help_3.ident: not one\n",
                                 warnings);
    std::string text;
    // Section 2 repeats section 1's identifier and section 3's is not a C identifier, so neither
    // gets a #define and each gets one warning on stderr.
    Captured printed = capture([&] { text = header(root); });
    EXPECT_EQ(text, "#ifndef HID_TOP\n#define HID_TOP 0\n#endif\n\n"
                    "#ifndef HID_SAME\n#define HID_SAME 1\n#endif\n\n");
    EXPECT_EQ(printed.err, "Warning: section 2 has the identifier HID_SAME of section 1; it is not defined again.\n"
                           "Warning: section 3: 'not one' is not a C identifier; it is not defined.\n");
    delete root;
}

}  // namespace
