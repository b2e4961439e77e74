#ifndef QUORVEL_TEST_MAINWINDOWFIXTURE_H
#define QUORVEL_TEST_MAINWINDOWFIXTURE_H

#include "tests/support/AppFixture.h"

#include <cstdio>
#include <string>

#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "application/LApp.h"
#include "editor/main/MainWindow.h"
#include "editor/main/OutputPane.h"
#include "framework/KivView.h"
#include "model/Lproject.h"
#include "tests/support/Capture.h"

// MAIN_WINDOW_DIALOGS, listed from the window's design file.
#include "WindowMembers.inc"

#define QUORVEL_MAKE_DIALOG_OF_WINDOW(m, f) window->make##f();

// The main window over the application object, opened as main opens it; the
// window's output pane gives the descriptors back when it goes. The toolkit
// starts with the resource text given: by default the window base's and the
// main window's lines (the program's own text sits above the editor).
class MainWindowTest : public AppFixture {
protected:
    explicit MainWindowTest(const char *resources = editorResources(), bool withDialogs = true)
        : AppFixture(resources), withDialogs(withDialogs)
    {
    }

    static const char *editorResources()
    {
        static const std::string text = std::string(KivView::builtInResources) + "\n" + MainWindow_base::resourceLines;
        return text.c_str();
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        // As main does: what the start prints waits for the window's pane.
        OutputPane::holdStartup();
        if (startFile.empty()) {
            window = new MainWindow(start());
        } else {
            LApp *started = nullptr;
            startOutput = capture([&] { started = start(startFile.c_str()); });
            window = new MainWindow(started);
        }
        // The tests reach into every dialog, as a user who opened each would.
        if (withDialogs) {
            MAIN_WINDOW_DIALOGS(QUORVEL_MAKE_DIALOG_OF_WINDOW)
        }
        window->open();
        processPending();
    }
    void TearDown() override
    {
        // The pane took what gtest printed about failures: show it again.
        processPending();
        std::string shown = output();
        delete window;
        if (HasFailure())
            fputs(shown.c_str(), stdout);
        AppFixture::TearDown();
    }

    // Whether w's window is up on the screen.
    bool viewable(Widget w)
    {
        XWindowAttributes attributes;
        return XtIsRealized(w) && XGetWindowAttributes(display, XtWindow(w), &attributes) &&
               attributes.map_state == IsViewable;
    }
    Widget child(const char *name) { return XtNameToWidget(window->getPopupShell(), (std::string("*") + name).c_str()); }
    void activate(const char *name, const char *callback = XmNactivateCallback)
    {
        XmAnyCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        XtCallCallbacks(child(name), callback, &call);
    }
    void typeInto(const char *field, const char *text) { XmTextFieldSetString(child(field), (char *)text); }
    std::string field(const char *name)
    {
        char *t = XmTextFieldGetString(child(name));
        std::string r = t;
        XtFree(t);
        return r;
    }
    std::string boxText(const char *box)
    {
        XmString s = nullptr;
        XtVaGetValues(child(box), XmNtextString, &s, nullptr);
        std::string r = text(s);
        XmStringFree(s);
        return r;
    }
    void setBoxText(const char *box, const std::string &path)
    {
        XmString s = XmStringCreateLocalized((char *)path.c_str());
        XtVaSetValues(child(box), XmNtextString, s, nullptr);
        XmStringFree(s);
    }
    // The OK of a file box with path typed into it.
    void fileBoxOk(const char *box, const std::string &path)
    {
        setBoxText(box, path);
        activate(box, XmNokCallback);
    }
    std::string output()
    {
        char *t = XmTextGetString(window->getOutputText());
        std::string r = t;
        XtFree(t);
        return r;
    }
    // Waits until the output pane holds text.
    bool outputHas(const std::string &text)
    {
        return runUntil([&] { return output().find(text) != std::string::npos; });
    }
    Lproject *project() { return application->getProject(); }
    std::string title()
    {
        char *t = nullptr;
        XtVaGetValues(window->getPopupShell(), XmNtitle, &t, nullptr);
        return t ? t : "";
    }
    // An entry callback of a radio pane, as choosing entry (now set or not).
    void choose(const char *pane, const char *entry, bool set)
    {
        XmToggleButtonCallbackStruct toggle = {};
        toggle.reason = XmCR_VALUE_CHANGED;
        toggle.set = set;
        XmRowColumnCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        call.widget = child(entry);
        call.callbackstruct = (char *)&toggle;
        XmToggleButtonSetState(child(entry), set, False);
        XtCallCallbacks(child(pane), XmNentryCallback, &call);
    }

    // The design files the tests open.
    static inline const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/main";

    MainWindow *window = nullptr;
    bool withDialogs;
    // The design file named at start-up, and what its loading printed.
    std::string startFile;
    Captured startOutput;
};

#endif
