#ifndef QUORVEL_TEST_WINBASEFIXTURE_H
#define QUORVEL_TEST_WINBASEFIXTURE_H

#include "XFixture.h"

#include <string>

#include <Xm/Xm.h>

#include "KivView.h"

// The shared X fixture with the application context owned by KivView::init,
// as in the program: boxes and windows need KivView's context and first
// application shell.
class WinBaseFixture : public XFixture {
protected:
    void SetUp() override
    {
        if (!KivView::context) {
            static char name[] = "quorveltest";
            static char *argv[] = {name, nullptr};
            int argc = 1;
            KivView::init("QuorvelTest", argc, argv, KivView::builtInResources);
            app = KivView::context;
            display = XtDisplay(KivView::firstTopLevel);
        }
        XFixture::SetUp();
    }

public:
    static std::string text(XmString s)
    {
        if (!s)
            return "<null>";
        // Separators come out as line breaks.
        static XmParseMapping newline = [] {
            XmString separator = XmStringSeparatorCreate();
            Arg args[3];
            XtSetArg(args[0], XmNpattern, "\n");
            XtSetArg(args[1], XmNincludeStatus, XmINSERT);
            XtSetArg(args[2], XmNsubstitute, separator);
            XmParseMapping m = XmParseMappingCreate(args, 3);
            XmStringFree(separator);
            return m;
        }();
        XmParseTable table = &newline;
        char *t = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, table, 1,
                                          XmOUTPUT_ALL);
        std::string r = t ? t : "";
        XtFree(t);
        return r;
    }

    // The text of a compound-string resource of a widget.
    static std::string stringResource(Widget w, const char *resource)
    {
        XmString s = nullptr;
        XtVaGetValues(w, resource, &s, nullptr);
        std::string r = text(s);
        if (s)
            XmStringFree(s);
        return r;
    }
};

#endif
