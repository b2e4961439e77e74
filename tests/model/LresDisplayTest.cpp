// Kinds that need the test display: conversions, pixmaps, values fetched from
// real widgets, and the test callback.
#include "tests/support/XFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/xpm.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>

#include "framework/MessageResources.h"
#include "framework/core/View.h"
#include "framework/MsgCat.h"
#include "designfile/YRecords.h"
#include "model/Lproperty.h"
#include "tests/model/LresTestSupport.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

// The toolkit reads the X file search path once, before the first test can
// set it: a folder of this process's own is named before main.
const std::string searchFolder =
    std::string(getenv("TMPDIR") && *getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/qvl-lres-" +
    std::to_string(getpid());
const int searchPathSet = setenv("XFILESEARCHPATH", (searchFolder + "/%T/%N").c_str(), 1);

const char *const xpm =
    "/* XPM */\nstatic char *icon[] = {\n\"2 2 2 1\",\n\"a c #ff0000\",\n\"b c #0000ff\",\n"
    "\"ab\",\n\"ba\"};\n";

// Reads the text of its resource whenever the resource changes.
class TextReader : public View {
public:
    explicit TextReader(Lresource *r) : View(r), resource(r) {}
    void update(unsigned long) override { read = textOf(*resource); }
    Lresource *resource;
    std::string read;
};

class LresDisplayTest : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        shell = createShell();
        Lresource::setTestShell(shell);
        setDataFolder(QUORVEL_SOURCE_DIR "/data");
        LresEnum::readConfig();
    }
    void TearDown() override
    {
        Lresource::setTestShell(nullptr);
        XtDestroyWidget(shell);
    }

    // The real record of a resource of the class or its superclasses.
    static XtResource recordOf(WidgetClass cls, const char *name)
    {
        XtInitializeWidgetClass(cls);  // before, the list holds the class's own only
        XtResourceList list;
        Cardinal n;
        XtGetResourceList(cls, &list, &n);
        XtResource found = {};
        for (Cardinal i = 0; i < n; i++)
            if (std::string(list[i].resource_name) == name)
                found = list[i];
        XtFree(reinterpret_cast<char *>(list));
        EXPECT_NE(found.resource_name, nullptr) << name;
        return found;
    }

    static std::unique_ptr<Lresource> resourceOf(WidgetClass cls, const char *name)
    {
        return std::unique_ptr<Lresource>(createLresource(recordOf(cls, name), nullptr));
    }

    // A fresh resource of the class filled from the widget, as the
    // property lists fetch defaults.
    static std::unique_ptr<Lresource> fetched(Widget w, const char *name)
    {
        auto r = resourceOf(XtClass(w), name);
        Arg arg;
        XtSetArg(arg, const_cast<char *>(name), r->getAddrOfValue());
        XtGetValues(w, &arg, 1);
        r->applyToValue();
        return r;
    }

    static bool pixmapExists(Pixmap p)
    {
        static bool failed;
        failed = false;
        XSync(display, False);
        auto old = XSetErrorHandler([](Display *, XErrorEvent *) {
            failed = true;
            return 0;
        });
        Window root;
        int x, y;
        unsigned w, h, border, depth;
        XGetGeometry(display, p, &root, &x, &y, &w, &h, &border, &depth);
        XSync(display, False);
        XSetErrorHandler(old);
        return !failed;
    }

    Widget shell = nullptr;
};

TEST_F(LresDisplayTest, FailedConversionsPrintTheirMessageAndChangeNothing)
{
    auto pixel = resourceOf(xmPushButtonWidgetClass, "background");
    pixel->setString("red");
    EXPECT_EQ(pixel->getValue(), 0xff0000);  // 24-bit TrueColor
    Captured c = capture([&] { pixel->setString("no-such-colour"); });
    EXPECT_EQ(c.out, "Can't convert color no-such-colour.\n");
    EXPECT_EQ(textOf(*pixel), "red");
    EXPECT_EQ(pixel->getValue(), 0xff0000);

    // The toolkit puts a fallback in place of a font it cannot load.
    auto font = resourceOf(xmPushButtonWidgetClass, "fontList");
    struct FontCase {
        const char *text;
        bool taken;
    } fonts[] = {
        {"fixed", true},
        {"-no-such-font-*", false},
        {"fixed=a,-no-such-font-*=b", false},
        {"-*-fixed-*-*-*-*-13-*:", true},  // a font set
        {"-no-such-font-*:", false},
    };
    std::string lastTaken;
    for (const FontCase &f : fonts) {
        long before = font->getValue();
        c = capture([&] { font->setString(f.text); });
        if (f.taken) {
            EXPECT_EQ(c.out, "") << f.text;
            EXPECT_NE(font->getValue(), 0) << f.text;
            lastTaken = f.text;
        } else {
            EXPECT_EQ(c.out, std::string("Can't convert font ") + f.text + ".\n");
            EXPECT_EQ(font->getValue(), before) << f.text;
        }
        EXPECT_EQ(textOf(*font), lastTaken) << f.text;
    }

    auto keysym = resourceOf(xmPushButtonWidgetClass, "mnemonic");
    keysym->setString("a");
    EXPECT_EQ(keysym->getValue(), 'a');  // XK_a
    c = capture([&] { keysym->setString("NoSuchKey"); });
    EXPECT_EQ(c.out, "Can't convert NoSuchKey to KeySym.\n");
    EXPECT_EQ(textOf(*keysym), "a");
    EXPECT_EQ(keysym->getValue(), 'a');

    Lresource::setTestShell(nullptr);  // no project yet: nothing converts
    c = capture([&] { pixel->setString("blue"); });
    EXPECT_EQ(c.out, "Can't convert color blue.\n");
    EXPECT_EQ(textOf(*pixel), "red");
}

TEST_F(LresDisplayTest, ValuesSetOnAWidgetAreFetchedBack)
{
    TempDir dir;
    writeText(dir.file("icon.xpm"), xpm);
    struct Setting {
        const char *name, *text;
    } settings[] = {
        {"labelString", "two\nlines"},
        {"background", "red"},
        {"fontList", "fixed"},
        {"labelPixmap", ""},  // the file's path, below
        {"x", "-5"},
        {"width", "40000"},
        {"alignment", "XmALIGNMENT_END"},
        {"sensitive", "0"},
        {"mnemonicCharSet", "ISO8859-1"},
        {"translations", "<Btn1Down>: Arm()"},
        {"mnemonic", "a"},
    };
    std::vector<std::unique_ptr<Lresource>> given;
    Arg args[20];
    unsigned n = 0;
    for (const Setting &s : settings) {
        given.push_back(resourceOf(xmPushButtonWidgetClass, s.name));
        given.back()->setString(std::string(s.name) == "labelPixmap" ? dir.file("icon.xpm").c_str()
                                                                      : s.text);
        given.back()->setValues(args, n);
    }
    Widget button = XtCreateWidget("button", xmPushButtonWidgetClass, shell, args, n);

    EXPECT_EQ(textOf(*fetched(button, "labelString")), "two\nlines");
    EXPECT_EQ(fetched(button, "background")->getValue(), 0xff0000);
    long pixmap = fetched(button, "labelPixmap")->getValue();
    EXPECT_EQ(pixmap, given[3]->getValue());
    EXPECT_NE(pixmap, static_cast<long>(XmUNSPECIFIED_PIXMAP));
    EXPECT_EQ(fetched(button, "x")->getValue(), -5);
    EXPECT_EQ(fetched(button, "width")->getValue(), 40000);
    EXPECT_EQ(textOf(*fetched(button, "alignment")), "XmALIGNMENT_END");
    EXPECT_EQ(fetched(button, "sensitive")->getValue(), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(fetched(button, "mnemonicCharSet")->getValue()),
                 "ISO8859-1");
    EXPECT_NE(fetched(button, "translations")->getValue(), 0);
    EXPECT_EQ(fetched(button, "mnemonic")->getValue(), 'a');  // XK_a

    // The widget's own font list holds the font that was named.
    auto font = fetched(button, "fontList");
    XmRendition rendition =
        XmRenderTableGetRendition(reinterpret_cast<XmRenderTable>(font->getValue()),
                                  const_cast<char *>(XmFONTLIST_DEFAULT_TAG));
    ASSERT_NE(rendition, nullptr);
    char *fontName = nullptr;
    Arg nameArg;
    XtSetArg(nameArg, XmNfontName, &fontName);
    XmRenditionRetrieve(rendition, &nameArg, 1);
    EXPECT_STREQ(fontName, "fixed");
    XmRenditionFree(rendition);

    // A value as wide as a long.
    Arg textArgs[] = {{const_cast<char *>(XmNvalue), reinterpret_cast<XtArgVal>("hello world")},
                      {const_cast<char *>(XmNcursorPosition), 7}};
    Widget text = XtCreateWidget("text", xmTextWidgetClass, shell, textArgs, 2);
    auto position = fetched(text, "cursorPosition");
    EXPECT_EQ(position->getSize(), sizeof(XmTextPosition));
    EXPECT_EQ(position->getValue(), 7);
}

TEST_F(LresDisplayTest, PixmapsAreSearchedForWhenLoadedAndFreedOnlyWhenMadeHere)
{
    ASSERT_EQ(searchPathSet, 0);
    mkdir(searchFolder.c_str(), 0700);
    mkdir((searchFolder + "/pixmaps").c_str(), 0700);
    writeText(searchFolder + "/pixmaps/Icon.xpm", xpm);

    auto loaded = resourceOf(xmPushButtonWidgetClass, "labelPixmap");
    loaded->setString("Icon.xpm");  // "load" until another is chosen
    Pixmap made = loaded->getValue();
    EXPECT_NE(made, XmUNSPECIFIED_PIXMAP);
    EXPECT_TRUE(pixmapExists(made));

    auto included = resourceOf(xmPushButtonWidgetClass, "labelPixmap");
    included->setAttribute("include");
    included->setString("Icon.xpm");  // the name itself, not in the current folder
    EXPECT_EQ(included->getValue(), static_cast<long>(XmUNSPECIFIED_PIXMAP));
    remove((searchFolder + "/pixmaps/Icon.xpm").c_str());
    remove((searchFolder + "/pixmaps").c_str());
    remove(searchFolder.c_str());

    loaded->setString("");
    EXPECT_EQ(loaded->getValue(), static_cast<long>(XmUNSPECIFIED_PIXMAP));
    EXPECT_FALSE(pixmapExists(made));

    // A pixmap fetched from a widget is the widget's: it stays.
    Pixmap widgetOwn = XCreatePixmap(display, DefaultRootWindow(display), 2, 2,
                                     DefaultDepth(display, DefaultScreen(display)));
    Arg arg;
    XtSetArg(arg, XmNlabelPixmap, widgetOwn);
    Widget button = XtCreateWidget("button", xmPushButtonWidgetClass, shell, &arg, 1);
    auto fromWidget = fetched(button, "labelPixmap");
    EXPECT_EQ(static_cast<Pixmap>(fromWidget->getValue()), widgetOwn);
    fromWidget->setString("");
    EXPECT_TRUE(pixmapExists(widgetOwn));
    XFreePixmap(display, widgetOwn);
}

// A picture takes its colours from the colour cache that the program's own
// pictures share: each colour is asked of the server at most once per
// display (on a TrueColor screen not at all), and the pixels are the file's.
TEST_F(LresDisplayTest, PicturesShareTheColourCache)
{
    TempDir dir;
    std::string file = dir.file("icon.xpm");
    writeText(file, xpm);
    auto pixelsOf = [](Pixmap p) {
        XImage *image = XGetImage(display, p, 0, 0, 2, 2, AllPlanes, ZPixmap);
        std::vector<unsigned long> pixels;
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 2; x++)
                pixels.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
        return pixels;
    };

    XpmAttributes attributes = {};
    attributes.valuemask = XpmReturnPixels;
    Pixmap plain = 0, mask = 0;
    unsigned long before = NextRequest(display);
    ASSERT_EQ(XpmReadFileToPixmap(display, DefaultRootWindow(display), file.c_str(), &plain, &mask, &attributes),
              XpmSuccess);
    unsigned long plainRequests = NextRequest(display) - before;
    XpmFreeAttributes(&attributes);

    auto picture = resourceOf(xmPushButtonWidgetClass, "labelPixmap");
    picture->setString(file.c_str());  // the first picture may fill the cache
    auto again = resourceOf(xmPushButtonWidgetClass, "labelPixmap");
    before = NextRequest(display);
    again->setString(file.c_str());
    unsigned long cachedRequests = NextRequest(display) - before;

    EXPECT_GE(plainRequests, cachedRequests + 2);  // one colour request less for each of the two
    EXPECT_EQ(pixelsOf(Pixmap(again->getValue())), pixelsOf(plain));
    XFreePixmap(display, plain);
}

// A saved picture is read as its attribute says, whatever order the record
// gives: "load" along the X file search path, "include" from the named
// file, here one of the same name in the current folder.
TEST_F(LresDisplayTest, SavedPicturesAreReadAsTheirAttributeSays)
{
    ASSERT_EQ(searchPathSet, 0);
    TempDir current;
    mkdir(searchFolder.c_str(), 0700);
    mkdir((searchFolder + "/pixmaps").c_str(), 0700);
    writeText(searchFolder + "/pixmaps/Pic.xpm", xpm);  // 2 by 2
    writeText(current.file("Pic.xpm"),
              "/* XPM */\nstatic char *p[] = {\n\"3 3 1 1\",\n\". c #336699\",\n\"...\",\n\"...\",\n\"...\"};\n");
    char oldFolder[4096];
    ASSERT_TRUE(getcwd(oldFolder, sizeof oldFolder));
    ASSERT_EQ(chdir(current.path().c_str()), 0);
    const struct {
        const char *attribute;
        unsigned width;
    } cases[] = {{"load", 2}, {"include", 3}};
    for (const auto &c : cases) {
        _YWidget *record = new_widget();
        record->resources = new_resource();
        std::snprintf(record->resources->name, sizeof record->resources->name, "labelPixmap");
        std::snprintf(record->resources->type, sizeof record->resources->type, "%s", c.attribute);
        m_strcpy(&record->resources->value, "Pic.xpm");
        Lproperty properties(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, record->resources);
        free_YWidget(record);
        Window root;
        int x, y;
        unsigned width = 0, height, border, depth;
        Pixmap pixmap = properties.getResource("labelPixmap");
        ASSERT_TRUE(XGetGeometry(display, pixmap, &root, &x, &y, &width, &height, &border, &depth)) << c.attribute;
        EXPECT_EQ(width, c.width) << c.attribute;
    }
    ASSERT_EQ(chdir(oldFolder), 0);
    remove((searchFolder + "/pixmaps/Pic.xpm").c_str());
    remove((searchFolder + "/pixmaps").c_str());
    remove(searchFolder.c_str());
}

TEST_F(LresDisplayTest, TestCallbackSaysWhichMethodWasCalled)
{
    XrmDatabase messages = XrmGetStringDatabase(messageResources);
    MsgCat catalogue(messages);
    msgCat = &catalogue;
    auto callback = resourceOf(xmPushButtonWidgetClass, "activateCallback");
    callback->setString("onActivate");
    Arg args[1];
    unsigned n = 0;
    callback->setValues(args, n);
    Widget button = XtCreateWidget("okButton", xmPushButtonWidgetClass, shell, args, n);

    Captured c = capture([&] { XtCallCallbacks(button, XmNactivateCallback, nullptr); });
    EXPECT_EQ(c.out, "");  // no attribute chosen: nothing to say
    callback->setAttribute("method");
    c = capture([&] { XtCallCallbacks(button, XmNactivateCallback, nullptr); });
    EXPECT_EQ(c.out, "Callback 'onActivate' called by widget 'okButton'.\n");

    msgCat = nullptr;
    XrmDestroyDatabase(messages);
}

// Names the toolkit converts are accepted exactly when setString takes them.
TEST_F(LresDisplayTest, ConvertedTextsAreAcceptedAsSetStringTakesThem)
{
    struct Case {
        const char *resource, *text, *why;  // why null: accepted
    } cases[] = {
        {"background", "red", nullptr},
        {"background", "no-such-tint", "no color \"no-such-tint\""},
        {"fontList", "fixed", nullptr},
        {"fontList", "fixed=a,-no-such-face-*=b", "no font \"fixed=a,-no-such-face-*=b\""},
        {"mnemonic", "a", nullptr},
        {"mnemonic", "NoSuchKeyAtAll", "\"NoSuchKeyAtAll\" is no KeySym"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto r = resourceOf(xmPushButtonWidgetClass, c.resource);
        std::string why;
        // The refusal is ours alone: the toolkit's own warning would repeat it.
        Captured out = capture([&] { EXPECT_EQ(r->accepts(c.text, why), c.why == nullptr); });
        EXPECT_EQ(out.out, "");
        EXPECT_EQ(out.err, "");
        EXPECT_EQ(why, c.why ? c.why : "");
        EXPECT_TRUE(r->isDefault());
        out = capture([&] { r->setString(c.text); });
        EXPECT_EQ(out.err, "");
        EXPECT_EQ(r->isDefault(), c.why != nullptr);
    }
}

// The toolkit fails on a compound string of 32768 lines, of 65535
// characters or with a line of 32768: such a text is refused where it is
// typed, and one set all the same (from a file) is kept whole while the live
// value holds its start. The views of the resource read the whole text as
// soon as they hear of it.
// (The toolkit keeps some separators of a long string for good, so this
// runs with the display's tests, without leak detection.)
TEST_F(LresDisplayTest, CompoundStringsPastTheToolkitsLimits)
{
    auto lines = [](size_t count, const std::string &line) {
        std::string text;
        for (size_t i = 0; i < count; i++)
            text += (i ? "\n" : "") + line;
        return text;
    };
    const std::string line(32767, 'x');
    struct Case {
        const char *what;
        std::string text;
        const char *why;     // null: the toolkit takes it whole
        size_t shownLength;  // of the live value's text, separators left out
    } cases[] = {
        {"a line of 32767 characters", line, nullptr, 32767},
        {"a line of 32768 characters", line + "x", "a line of 32768 characters, more than the toolkit's 32767", 32767},
        {"a long line among short ones", "a\n" + std::string(40000, 'w') + "\nb",
         "a line of 40000 characters, more than the toolkit's 32767", 32768},
        {"65534 characters", line + "\n" + line.substr(1), nullptr, 65533},
        {"65535 characters", line + "\n" + line, "65535 characters, more than the toolkit's 65534", 65533},
        {"70000 characters", std::string(70000, 'x'), "70000 characters, more than the toolkit's 65534", 32767},
        {"32767 lines", lines(32767, "a"), nullptr, 32767},
        {"32768 lines", lines(32768, "a"), "32768 lines, more than the toolkit's 32767", 32767},
        {"262,143 characters", lines(32768, "1234567"), "32768 lines, more than the toolkit's 32767", 8191 * 7 + 6},
        {"a cut inside a character", line.substr(1) + "\xc3\xa9",
         "a line of 32768 characters, more than the toolkit's 32767", 32766},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = resourceOf(xmPushButtonWidgetClass, "labelString");
        std::string why;
        EXPECT_EQ(r->accepts(c.text.c_str(), why), c.why == nullptr);
        EXPECT_EQ(why, c.why ? c.why : "");
        EXPECT_TRUE(r->isDefault());
        TextReader reader(r.get());
        r->setString(c.text.c_str());
        EXPECT_EQ(reader.read, c.text);
        EXPECT_EQ(textOf(*r), c.text);
        why.clear();
        EXPECT_EQ(r->shownWhole(why), c.why == nullptr);
        EXPECT_EQ(why, c.why ? c.why : "");
        // The live value: the text's start, in whole characters.
        XmString live = reinterpret_cast<XmString>(r->getValue());
        ASSERT_NE(live, nullptr);
        EXPECT_LE(XmStringLineCount(live), 32767);
        char *shown = static_cast<char *>(
            XmStringUnparse(live, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
        ASSERT_NE(shown, nullptr);
        std::string start = c.text;
        start.erase(std::remove(start.begin(), start.end(), '\n'), start.end());
        EXPECT_EQ(std::string(shown), start.substr(0, c.shownLength));
        XtFree(shown);
    }
}

}  // namespace
