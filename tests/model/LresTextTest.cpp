// Text forms, fetched raw values and code forms of the kinds that need no
// display; code strings are compiled and run by the C compiler.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <Xm/Xm.h>

#include "model/CSourceText.h"
#include "model/LresRelation.h"
#include "tests/model/LresTestSupport.h"
#include "tests/support/Capture.h"

namespace {

class LresTextTest : public ::testing::Test {
protected:
    // Twice gives the value 1 two identifiers, for the lookup by value.
    void SetUp() override
    {
        useEnumTable("Alignment XmALIGNMENT_BEGINNING 0 XmALIGNMENT_CENTER 1 end\n"
                     "Twice XmFIRST 1 XmSECOND 1 XmOTHER 2 end\n");
    }
};

TEST_F(LresTextTest, NumbersAndBooleans)
{
    // Text is read from its leading digits ("12abc" gives 12, "" gives 0), and Boolean keeps a
    // signed 8-bit value: 255 (0xff) shows -1 and 257 (0x101) shows 1.
    struct Case {
        const char *type, *text, *shown;
    } cases[] = {
        {"Int", "12abc", "12"}, {"Int", "", "0"},       {"Int", "-2147483648", "-2147483648"},
        {"Boolean", "1", "1"},  {"Boolean", "0", "0"},  {"Boolean", "255", "-1"},
        {"Boolean", "257", "1"},
    };
    for (const Case &c : cases) {
        auto r = makeResource("r", c.type, 4);
        r->setString(c.text);
        EXPECT_EQ(textOf(*r), c.shown) << c.type << " " << c.text;
        // For these kinds the code form is the same as the text, and getValue matches it as a
        // number.
        EXPECT_EQ(codeOf(*r), c.shown) << c.type << " " << c.text;
        EXPECT_EQ(r->getValue(), std::strtol(c.shown, nullptr, 10));
    }
}

// What XtGetValues writes is as wide as the resource; unsigned types stay
// unsigned.
TEST_F(LresTextTest, FetchedRawValuesReadByTheResourceSize)
{
    // Each case has the width written and the value expected from it: unsigned types stay positive
    // (Dimension 40000, Cardinal 3000000000) and signed ones are extended (-5, -70000).
    struct Case {
        const char *type;
        unsigned size;
        int64_t raw;
        long value;
    } cases[] = {
        {"Dimension", 2, 40000, 40000},
        {"HorizontalPosition", 2, -5, -5},
        {"Int", 4, -70000, -70000},
        {"Cardinal", 4, 3000000000LL, 3000000000L},
        {"TextPosition", 8, 5000000000LL, 5000000000L},
        {"Boolean", 1, 1, 1},
        {"Bool", 4, 1, 1},
        {"Alignment", 1, 1, 1},
        {"Alignment", 1, 255, 255},  // an 8-bit identifier number is never negative
    };
    for (const Case &c : cases) {
        auto r = makeResource("r", c.type, c.size);
        // On a little-endian host the first c.size bytes of raw are its low-order bytes.
        std::memcpy(r->getAddrOfValue(), &c.raw, c.size);  // little-endian, as XtGetValues
        // applyToValue takes the fetched bytes as the value and keeps the resource at its default
        // and unchanged.
        r->applyToValue();
        EXPECT_EQ(r->getValue(), c.value) << c.type;
        EXPECT_TRUE(r->isDefault());
        EXPECT_FALSE(r->hasChanged());
    }
    auto alignment = makeResource("alignment", "Alignment", 1);
    int64_t center = 1;
    std::memcpy(alignment->getAddrOfValue(), &center, 1);
    alignment->applyToValue();
    EXPECT_EQ(textOf(*alignment), "XmALIGNMENT_CENTER");
}

TEST_F(LresTextTest, EnumIdentifiers)
{
    auto r = makeResource("alignment", "Alignment", 1);
    // A new enumeration resource reports a size of 0, so it has neither text nor code.
    EXPECT_EQ(textOf(*r), "<none>");
    EXPECT_EQ(codeOf(*r), "<none>");
    r->setString("XmALIGNMENT_CENTER");
    EXPECT_EQ(r->getValue(), 1);
    EXPECT_EQ(codeOf(*r), "XmALIGNMENT_CENTER");

    // An unknown identifier is reported on stderr, and the value and text stay as they were.
    Captured c = capture([&] { r->setString("XmALIGNMENT_END"); });
    EXPECT_EQ(c.err, "can not convert string XmALIGNMENT_END to enum\n");
    EXPECT_EQ(textOf(*r), "XmALIGNMENT_CENTER");
    EXPECT_EQ(r->getValue(), 1);

    // 256 keeps only its low 8 bits, 0, which names XmALIGNMENT_BEGINNING.
    r->setValue(256);  // kept to 8 bits
    EXPECT_EQ(textOf(*r), "XmALIGNMENT_BEGINNING");
    // The value 7 is stored, but the text keeps the last identifier found.
    r->setValue(7);  // no identifier: the last one stays
    EXPECT_EQ(r->getValue(), 7);
    EXPECT_EQ(textOf(*r), "XmALIGNMENT_BEGINNING");

    auto twice = makeResource("t", "Twice", 1);
    twice->setString("XmFIRST");
    // XmFIRST and XmSECOND are both 1, and the lookup by value gives the later one.
    EXPECT_EQ(textOf(*twice), "XmSECOND");  // the later identifier of that value

    unsigned n = 0;
    auto *e = static_cast<LresEnum *>(twice.get());
    // The null buffer returns nullptr and sets n to 3; a count of 2 is too small and also returns
    // nullptr, and only the exact count fills and returns names.
    EXPECT_EQ(e->getPossibleIdentifiers(nullptr, n), nullptr);
    ASSERT_EQ(n, 3u);
    const char *names[3];
    unsigned small = 2;
    EXPECT_EQ(e->getPossibleIdentifiers(names, small), nullptr);
    ASSERT_EQ(e->getPossibleIdentifiers(names, n), names);
    EXPECT_STREQ(names[0], "XmFIRST");
    EXPECT_STREQ(names[2], "XmOTHER");
}

TEST_F(LresTextTest, CompoundStrings)
{
    auto r = makeResource("labelString", "XmString");
    // Compound strings keep line breaks, a trailing newline and 300 characters, which is past the
    // 255 limit of callbacks, and they have no code form.
    EXPECT_EQ(textOf(*r), "");
    std::string long300(300, 'x');
    for (const std::string &text : {std::string("two\nwords"), std::string("end\n"), long300}) {
        r->setString(text.c_str());
        EXPECT_EQ(textOf(*r), text);
    }
    EXPECT_EQ(codeOf(*r), "<none>");
}

TEST_F(LresTextTest, TextsOfFixedSizeRefuseLongerOnes)
{
    struct Case {
        const char *type;
        unsigned longest;
    } cases[] = {{"Callback", 255}, {"Pixmap", 255}, {"Widget", 32}};
    for (const Case &c : cases) {
        auto r = makeResource("r", c.type);
        std::string fits(c.longest, 'a');
        r->setString(fits.c_str());
        EXPECT_EQ(textOf(*r), fits) << c.type;
        // One character over the limit is refused with a message, and the previous text is kept.
        Captured out = capture([&] { r->setString((fits + "b").c_str()); });
        EXPECT_EQ(out.err, "Error: value of r longer than " + std::to_string(c.longest) +
                               " characters: not taken.\n");
        EXPECT_EQ(textOf(*r), fits) << c.type;
    }
}

TEST_F(LresTextTest, CallbacksHandTheirOwnListToTheWidget)
{
    auto r = makeResource("activateCallback", "Callback");
    r->setString("onActivate");
    // The value points to a list whose single entry has the resource as its closure and is ended
    // by a null callback.
    auto *list = reinterpret_cast<XtCallbackRec *>(r->getValue());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0].closure, r.get());
    EXPECT_EQ(list[1].callback, nullptr);
    EXPECT_EQ(codeOf(*r), "<none>");
    // Clearing the text sets the value to 0 and is still a user change.
    r->setString("");
    EXPECT_EQ(r->getValue(), 0);
    EXPECT_FALSE(r->isDefault());
}

TEST_F(LresTextTest, WidgetReferencesFollowRenames)
{
    auto r = makeResource("topWidget", "Widget");
    r->setString("okButton");
    // Setting the name marks the resource changed but leaves the value 0.
    EXPECT_EQ(r->getValue(), 0);  // the live widget gets it only by applying
    EXPECT_TRUE(r->hasChanged());
    EXPECT_EQ(codeOf(*r), "okButton");

    auto *relation = static_cast<LresRelation *>(r.get());
    r->setDefault(1);
    relation->changeNameTo("acceptButton");
    EXPECT_EQ(textOf(*r), "acceptButton");
    EXPECT_TRUE(r->isDefault());  // flags untouched
    // A name over 32 characters is refused silently, while an empty name is taken.
    relation->changeNameTo(std::string(33, 'n').c_str());
    EXPECT_EQ(textOf(*r), "acceptButton");
    relation->changeNameTo("");
    EXPECT_EQ(textOf(*r), "");
}

TEST_F(LresTextTest, PixmapsWithoutADisplay)
{
    auto r = makeResource("labelPixmap", "PrimForegroundPixmap");
    // With no file set, the code is XmUNSPECIFIED_PIXMAP, and without a display the value stays
    // that constant.
    EXPECT_EQ(codeOf(*r), "XmUNSPECIFIED_PIXMAP");
    r->setString("icons/Logo.xpm");
    EXPECT_EQ(textOf(*r), "icons/Logo.xpm");
    EXPECT_EQ(r->getValue(), static_cast<long>(XmUNSPECIFIED_PIXMAP));
    EXPECT_EQ(codeOf(*r), "createPixmapFromFile(\"icons/Logo.xpm\")");  // load, the default
    r->setAttribute("include");
    // With include, the data identifier comes from the file name, as cIdentifierOfFile makes it.
    EXPECT_EQ(codeOf(*r), "createPixmapFromData(Logo_xpm)");
}

TEST_F(LresTextTest, TwoCallProtocolLeavesAShortBufferAlone)
{
    auto r = makeResource("r", "String");
    EXPECT_EQ(textOf(*r), "");
    EXPECT_EQ(codeOf(*r), "\"\"");
    r->setString("hello");
    EXPECT_EQ(reinterpret_cast<const char *>(r->getValue()), textOf(*r));
    char buf[6] = "#####";
    unsigned len = 5;
    // "hello" needs 6 bytes with its terminator, so a length of 5 returns nullptr and leaves buf
    // untouched.
    EXPECT_EQ(r->getString(buf, len), nullptr);
    EXPECT_STREQ(buf, "#####");
    len = 0;
    r->getCodeString(nullptr, len);
    // The code form is "hello" with its quotes, 7 characters, plus the terminator, which gives 8.
    EXPECT_EQ(len, 8u);
}

// Compiles a C program with the C compiler of the build and runs it;
// returns its standard output, or "<failed>" with the compiler's words.
std::string compileAndRun(const std::string &program)
{
    TempDir dir;
    writeText(dir.file("p.c"), program);
    std::string command = std::string(QUORVEL_C_COMPILER) + " -std=c99 -trigraphs -Wall -Werror -I" +
                          QUORVEL_MOTIF_INCLUDE + " -o " + dir.file("p") + " " + dir.file("p.c") +
                          " 2>" + dir.file("err") + " && " + dir.file("p") + " >" + dir.file("out");
    if (std::system(command.c_str()) != 0)
        return "<failed>" + readText(dir.file("err"));
    return readText(dir.file("out"));
}

std::string hexOf(const std::string &bytes)
{
    // Each byte is read as unsigned char so that high bytes print as two hex digits, and snprintf
    // needs room for those digits and the terminator.
    std::string hex;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        hex += two;
    }
    return hex;
}

// Each literal, compiled, holds exactly the bytes of its value.
TEST(LresCodeTest, StringLiteralsSayWhatTheValueSays)
{
    // The values cover quotes, backslash, control characters, a byte followed by digits that an
    // escape must not swallow, a trigraph sequence, high bytes and the empty string.
    const std::vector<std::string> values = {
        "say \"hi\"", "back\\slash", "two\nlines\n", "tab\there", "caf\xe9",
        "\x01" "2 digits follow", "what?\?/ no trigraph", "\x7f\x80\xff", "",
    };
    std::string program = "#include <stdio.h>\nstatic const char *const v[] = {\n";
    for (const std::string &value : values) {
        auto r = makeResource("r", "String");
        r->setString(value.c_str());
        program += "    " + codeOf(*r) + ",\n";
    }
    // The program prints each string's bytes in hex, one line per value, so an empty value gives
    // an empty line.
    program += "};\nint main(void) {\n"
               "    for (unsigned i = 0; i < sizeof v / sizeof v[0]; i++) {\n"
               "        for (const char *p = v[i]; *p; p++) printf(\"%02x\", (unsigned char)*p);\n"
               "        printf(\"\\n\");\n    }\n    return 0;\n}\n";
    std::string expected;
    for (const std::string &value : values)
        expected += hexOf(value) + "\n";
    EXPECT_EQ(compileAndRun(program), expected) << program;
}

TEST(LresCodeTest, IncludedPixmapNamesAreIdentifiers)
{
    // The directory is dropped, characters that are not allowed become '_', and a leading digit
    // does too, as in "3d" giving "_d".
    struct Case {
        const char *file, *identifier;
    } cases[] = {
        {"icons/Logo.xpm", "Logo_xpm"},
        {"/usr/share/my-icon.v2.xpm", "my_icon_v2_xpm"},
        {"3d arrow.xpm", "_d_arrow_xpm"},
    };
    std::string program = "#include <stdio.h>\n";
    std::string expected;
    for (const Case &c : cases) {
        EXPECT_EQ(cIdentifierOfFile(c.file), c.identifier);
        // Each name is declared as a variable, so a name that is not a valid identifier fails to
        // compile.
        program += "static const char *" + cIdentifierOfFile(c.file) + " = \"" + c.file + "\";\n";
    }
    program += "int main(void) {\n";
    for (const Case &c : cases) {
        program += "    puts(" + cIdentifierOfFile(c.file) + ");\n";
        expected += std::string(c.file) + "\n";
    }
    program += "    return 0;\n}\n";
    EXPECT_EQ(compileAndRun(program), expected) << program;
}

// The shipped table names the toolkit's own constants with their values.
TEST(LresCodeTest, ShippedEnumerationTableMatchesTheToolkit)
{
    // The shipped table is read with the same grammar: a type, then identifier and number pairs up
    // to "end".
    std::ifstream in(QUORVEL_SOURCE_DIR "/data/enums.cf");
    ASSERT_TRUE(in) << "data/enums.cf";
    std::string program = "#include <X11/Shell.h>\n#include <Xm/XmAll.h>\n";
    std::string word, type;
    bool inType = false, sawUnitType = false;
    unsigned pairs = 0;
    while (in >> word) {
        if (!inType) {
            type = word;
            inType = true;
            sawUnitType |= type == "UnitType";
        } else if (word == "end") {
            inType = false;
        } else {
            long value;
            ASSERT_TRUE(in >> value) << word;
            // Each pair becomes a _Static_assert, so a wrong number or an unknown constant stops
            // the compile and the message names the type and identifier.
            program += "_Static_assert(" + word + " == " + std::to_string(value) + ", \"" + type +
                       " " + word + "\");\n";
            pairs++;
        }
    }
    // The reader accepts a last type without "end", but the shipped table must close every type.
    EXPECT_FALSE(inType) << "last type without end";
    EXPECT_TRUE(sawUnitType);
    EXPECT_GT(pairs, 0u);
    program += "int main(void) { return 0; }\n";
    EXPECT_EQ(compileAndRun(program), "");
}

}  // namespace
