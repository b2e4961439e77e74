#include "tests/support/XFixture.h"

#include <X11/Xresource.h>

#include "framework/MessageResources.h"
#include "framework/MsgCat.h"

namespace {

using MsgCatDisplayTest = XFixture;

// The catalogue reads the database of the display it is given, as merged at
// start-up: the user's lines first, the built-in text under them.
TEST_F(MsgCatDisplayTest, ReadsTheDisplaysDatabase)
{
    XrmDatabase saved = XrmGetDatabase(display);
    XrmDatabase db = XrmGetStringDatabase("*QUERY_QUIT_TITLE: Leave?\n");
    XrmCombineDatabase(XrmGetStringDatabase(messageResources), &db, False);
    XrmSetDatabase(display, db);

    MsgCat catalogue(display);
    char title[256], text[1024];
    catalogue.getMsg(title, "QUERY_QUIT_TITLE");
    catalogue.getMsg(text, "INTERFACE_NOT_EXIST", "main");
    EXPECT_STREQ(title, "Leave?");
    EXPECT_STREQ(text, "A interface called 'main' don't exist.");

    XrmSetDatabase(display, saved);
    XrmDestroyDatabase(db);
}

}  // namespace
