#include <gtest/gtest.h>

#include <string>

#include "framework/ResourceFile.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempDir.h"

namespace {

// The value of resource name (class the same) in db; "<none>" without one.
std::string valueOf(XrmDatabase db, const char *name)
{
    char *type = nullptr;
    XrmValue value = {};
    if (!XrmGetResource(db, name, name, &type, &value) || !value.addr)
        return "<none>";
    return std::string(value.addr, value.size ? value.size - 1 : 0);
}

// A line may end with LF, CR LF or CR alone, or not at all at the end of the
// file; each reads as a line. Lines ended by CR alone crash the resource
// parser in a UTF-8 locale when they reach it as they are.
TEST(ResourceFile, EveryLineEndReadsAsTheEndOfALine)
{
    ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.available());
    struct Case {
        const char *what;
        std::string text;
        const char *gridOn, *note;
    } cases[] = {
        {"LF", "! my settings\nTarnu.gridOn: TRUE\nTarnu.note: n\n", "TRUE", "n"},
        {"CR alone, a long line", "! my settings\rTarnu.gridOn: TRUE\r" + std::string(3000, 'x') + "\r", "TRUE",
         "<none>"},
        {"CR alone, a bare last line", "! The ts name.\r*", "<none>", "<none>"},
        {"CR LF, a value continued", "Tarnu.note: one\\\r\ntwo\r\nTarnu.gridOn: FALSE\r\n", "FALSE", "onetwo"},
        {"all three", "Tarnu.gridOn: 1\rTarnu.other: 2\nTarnu.note: 3\r\n", "1", "3"},
        {"no end", "Tarnu.gridOn: TRUE", "TRUE", "<none>"},
        {"empty", "", "<none>", "<none>"},
    };
    TempDir dir;
    const std::string path = dir.file(".tarnurc");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeText(path, c.text);
        XrmDatabase db = ResourceFile::read(path.c_str());
        EXPECT_EQ(valueOf(db, "Tarnu.gridOn"), c.gridOn);
        EXPECT_EQ(valueOf(db, "Tarnu.note"), c.note);
        if (db)
            XrmDestroyDatabase(db);
    }
}

}  // namespace
