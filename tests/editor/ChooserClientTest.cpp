// The life the three choosers share, seen from a client that is no row of
// the resource editor: OK hands the field's text back, the window manager's
// close hands nothing, and a client that goes away takes its chooser along.
#include "tests/editor/ChooserFixture.h"

#include "editor/resources/ColorSelect.h"
#include "editor/resources/FontSelect.h"
#include "editor/resources/TextEdit.h"

namespace {

class Client : public Lobject, public ChooserClient {
public:
    explicit Client(const char *start) : start(start) {}
    std::string chooserText() override { return start; }
    void setText(const char *text) override { given.push_back(text); }
    Lobject *lifetime() override { return this; }

    std::string start;
    std::vector<std::string> given;
};

class ChooserClientTest : public ChooserFixture {
protected:
    // Each way a chooser of type T on a client ends; ok names its OK button
    // and field its text field.
    template <class T>
    void expectTheSharedLife(const char *start, const char *ok, const char *field)
    {
        SCOPED_TRACE(start);
        {
            Client client(start);
            auto *c = new T(&client);
            c->open();
            EXPECT_EQ(fieldText(child(c, field)), start);
            XmTextSetString(child(c, field), (char *)"chosen");
            activate(child(c, ok));
            EXPECT_EQ(onlyOpen<T>(), nullptr);
            EXPECT_EQ(client.given, std::vector<std::string>{"chosen"});
        }
        {
            Client client(start);
            auto *c = new T(&client);
            c->open();
            insideDispatch(editor->getPopupShell(), [c] { c->wmDelete(); });
            processPending();
            EXPECT_EQ(onlyOpen<T>(), nullptr);
            EXPECT_TRUE(client.given.empty());
        }
        auto *client = new Client(start);
        (new T(client))->open();
        delete client;
        processPending();
        EXPECT_EQ(onlyOpen<T>(), nullptr);
    }
};

TEST_F(ChooserClientTest, OkHandsTheTextBackAndTheWindowGoesOnCloseAndWithItsClient)
{
    expectTheSharedLife<ColorSelect>("#ff0000", "okButton", "colorText");
    expectTheSharedLife<FontSelect>("fixed", "okButton", "fontSelection");
    expectTheSharedLife<TextEdit>("Hello", "fileCloseAndSave", "text");
}

}  // namespace
