#ifndef QUORVEL_TEST_WINBASEFIXTURE_H
#define QUORVEL_TEST_WINBASEFIXTURE_H

#include "tests/support/XFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include <X11/IntrinsicP.h>  // the popup list of the first shell
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Xm.h>

#include "framework/KivView.h"

// A window as the generated classes build one: a shell under the first
// application shell with a form of a fixed resource size.
class TestWindow : public KivView {
public:
    TestWindow(Model *m, const char *windowName, char keepSize = 0)
        : KivView(m), windowName(windowName), keepSize(keepSize)
    {
        shell = XtVaCreatePopupShell(windowName, topLevelShellWidgetClass, getTopLevel(), nullptr);
        form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, XmNwidth, 200, XmNheight,
                                       100, nullptr);
    }
    const char *getName() override { return windowName; }
    char saveSize() override { return keepSize; }
    void wmDelete() override
    {
        wmDeletes++;
        KivView::wmDelete();
    }
    Widget label() { return quickHelp.getLabel(); }
    void setShell(Widget s) { shell = s; }

    const char *windowName;
    char keepSize;
    Widget form;
    static inline int wmDeletes = 0;
};

// The shared X fixture with helpers that read compound strings back.
class WinBaseFixture : public XFixture {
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

    // The box shells under the first application shell, oldest first.
    static std::vector<Widget> boxShells(const char *name)
    {
        std::vector<Widget> found;
        Widget top = KivView::getTopLevel();
        for (Cardinal i = 0; i < top->core.num_popups; i++)
            if (strcmp(XtName(top->core.popup_list[i]), name) == 0 &&
                !top->core.popup_list[i]->core.being_destroyed)
                found.push_back(top->core.popup_list[i]);
        return found;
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
