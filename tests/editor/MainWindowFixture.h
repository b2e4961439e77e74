#ifndef QUORVEL_TEST_MAINWINDOWFIXTURE_H
#define QUORVEL_TEST_MAINWINDOWFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "application/LApp.h"
#include "editor/MainWindow.h"
#include "framework/Converters.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "model/Lproject.h"
#include "tests/framework/WinBaseFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

// The application object and the main window over it as main builds them,
// in a fresh working, home and installation folder; the window's output
// pane gives the descriptors back when it goes. The toolkit starts with the
// resource text given (by default the window base's and the main window's
// lines; the program's own text sits above the editor).
class MainWindowTest : public WinBaseFixture {
protected:
    explicit MainWindowTest(const char *resources = editorResources()) : resources(resources) {}

    static const char *editorResources()
    {
        static const std::string text = std::string(KivView::builtInResources) + "\n" + MainWindow_base::resourceLines;
        return text.c_str();
    }

    void SetUp() override
    {
        if (!KivView::getContext()) {
            int argc = 1;
            static char name[] = "quorvel";
            static char *argv[] = {name, nullptr};
            KivView::init("Tarnu", argc, argv, resources);
        }
        WinBaseFixture::SetUp();
        addConverter(KivView::getTopLevel());
        if (!msgCat)
            msgCat = new MsgCat(display);
        std::string x11 = installation.file("lib/X11");
        ASSERT_EQ(mkdir(installation.file("lib").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(x11.c_str(), 0755), 0);
        ASSERT_EQ(symlink(QUORVEL_SOURCE_DIR "/data", (x11 + "/tarnu").c_str()), 0);
        ASSERT_EQ(symlink(QUORVEL_SOURCE_DIR "/data/pixmaps", (x11 + "/pixmaps").c_str()), 0);
        ASSERT_TRUE(getcwd(oldFolder, sizeof oldFolder));
        ASSERT_EQ(chdir(work.path().c_str()), 0);
        static char name[] = "quorvel";
        char *argv[] = {name, nullptr};
        application = new LApp(1, argv);
        window = new MainWindow(application);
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
        delete application;
        processPending();
        ASSERT_EQ(chdir(oldFolder), 0);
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

    TempDir home, installation, work, tmp;
    ScopedEnv homeEnv{"HOME", home.path().c_str()};
    ScopedEnv tarnuEnv{"TARNU_HOME", installation.path().c_str()};
    ScopedEnv tmpEnv{"TMPDIR", tmp.path().c_str()};
    LApp *application = nullptr;
    MainWindow *window = nullptr;
    char oldFolder[4096] = "";

private:
    const char *resources;
};

#endif
