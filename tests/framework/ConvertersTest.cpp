#include "tests/support/XFixture.h"

#include <climits>
#include <cstring>
#include <string>

#include <X11/StringDefs.h>

#include "framework/Converters.h"

namespace {

class ConvertersTest : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        shell = createShell();
        addConverter(shell);
        addConverter(shell);  // registers once only
    }
    void TearDown() override { XtDestroyWidget(shell); }

    // Converts through the toolkit, which caches each result by its address
    // and, for "String", stores that address (a String) in to.
    template <typename T>
    const char *convert(const char *type, T value)
    {
        XrmValue from = {sizeof(T), reinterpret_cast<XPointer>(&value)};
        XrmValue to = {0, nullptr};
        if (!XtConvertAndStore(shell, type, &from, XtRString, &to))
            return "<failed>";
        const char *text = *reinterpret_cast<String *>(to.addr);
        EXPECT_EQ(to.size, std::strlen(text) + 1);
        return text;
    }

    Widget shell = nullptr;
};

TEST_F(ConvertersTest, ConvertToStringThroughTheToolkit)
{
    EXPECT_STREQ(convert<Boolean>(XtRBoolean, True), "True");
    EXPECT_STREQ(convert<Boolean>(XtRBoolean, False), "False");
    EXPECT_STREQ(convert<Boolean>(XtRBoolean, 2), "True");
    EXPECT_STREQ(convert<Dimension>(XtRDimension, 0), "0");
    EXPECT_STREQ(convert<Dimension>(XtRDimension, 65535), "65535");
    EXPECT_STREQ(convert<int>(XtRInt, -42), "-42");
    EXPECT_STREQ(convert<int>(XtRInt, INT_MIN), "-2147483648");
}

// The toolkit hands a cached address out again for the same value: an
// earlier result must still read its own text after later conversions.
TEST_F(ConvertersTest, EarlierResultsStayValid)
{
    const char *first = convert<int>(XtRInt, 1234567890);
    const char *second = convert<int>(XtRInt, -987654321);
    EXPECT_STREQ(first, "1234567890");
    EXPECT_STREQ(second, "-987654321");
    EXPECT_STREQ(convert<int>(XtRInt, 1234567890), "1234567890");
    const char *wide = convert<Dimension>(XtRDimension, 54321);
    convert<Dimension>(XtRDimension, 12345);
    EXPECT_STREQ(wide, "54321");
}

TEST_F(ConvertersTest, StorageTooSmallGetsNothingButTheSize)
{
    char storage[8] = "xxxxxxx";
    Boolean value = True;
    XrmValue from = {sizeof value, reinterpret_cast<XPointer>(&value)};
    XrmValue to = {4, storage};
    EXPECT_FALSE(XtConvertAndStore(shell, XtRBoolean, &from, XtRString, &to));
    EXPECT_EQ(to.size, 5u);
    EXPECT_STREQ(storage, "xxxxxxx");

    // Called directly, the converter copies into storage that is big enough.
    Cardinal none = 0;
    to = {4, storage};
    XtCvtBooleanToString(nullptr, &none, &from, &to);
    EXPECT_EQ(to.size, 5u);
    EXPECT_STREQ(storage, "xxxxxxx");
    to = {5, storage};
    XtCvtBooleanToString(nullptr, &none, &from, &to);
    EXPECT_EQ(to.size, 5u);
    EXPECT_STREQ(storage, "True");
    int number = -5;
    from = {sizeof number, reinterpret_cast<XPointer>(&number)};
    to = {sizeof storage, storage};
    XtCvtIntToString(nullptr, &none, &from, &to);
    EXPECT_EQ(to.size, 3u);
    EXPECT_STREQ(storage, "-5");
}

}  // namespace
