#ifndef QUORVEL_TEST_PROJECTFIXTURE_H
#define QUORVEL_TEST_PROJECTFIXTURE_H

#include "tests/model/CatalogueFixture.h"

#include <cstring>
#include <functional>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "model/AppHooks.h"
#include "model/DataFolder.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"
#include "tests/support/WinBaseFixture.h"

// A language as the tests' application hands it out.
class LangInfo {
public:
    explicit LangInfo(const char *name) : name(name) {}
    std::string name;
};

// An application started in /start/folder that knows the languages "c" and
// "c++", keeps the system errors and faults it is asked to show and the
// files it is asked to overwrite (foreign ones, and own ones changed on
// disk), and answers those questions with overwrite and replaceChanged.
class TestHooks : public AppHooks {
public:
    const char *getStartupDir() override { return "/start/folder"; }
    LangInfo *getLang(const char *name) override
    {
        for (LangInfo *l : {&c, &cpp})
            if (l->name == name)
                return l;
        return nullptr;
    }
    const char *getLangName(LangInfo *lang) override { return lang->name.c_str(); }
    void showSystemError(const char *path, int err) override { errors.emplace_back(path ? path : "(null)", err); }
    void showError(const char *text) override { faults.emplace_back(text); }
    bool askOverwrite(const char *path) override
    {
        asked.emplace_back(path);
        return overwrite;
    }
    bool askReplaceChanged(const char *path) override
    {
        askedChanged.emplace_back(path);
        return replaceChanged;
    }

    LangInfo c{"c"}, cpp{"c++"};
    std::vector<std::pair<std::string, int>> errors;
    std::vector<std::string> faults, asked, askedChanged;
    bool overwrite = true, replaceChanged = true;
};

// The catalogue, a message catalogue and the tests' hooks; the project a
// test makes is deleted after it.
class ProjectFixture : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        if (!*getDataFolder())
            setDataFolder(QUORVEL_SOURCE_DIR "/data");
        build();
        AppHooks::install(&hooks);
    }
    void TearDown() override
    {
        delete project;
        project = nullptr;
        processPending();
        AppHooks::install(nullptr);
        CatalogueFixture::TearDown();
    }

    // The project of the project file at path, as the application builds it.
    static Lproject *load(const std::string &path)
    {
        _YResult *record = parse(path.c_str());
        Lproject *loaded = new Lproject(path.c_str(), record);
        free_YResult(record);
        return loaded;
    }

    static std::vector<std::string> interfaceNames(Lproject *p)
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < p->getInterfaces()->getSize(); i++)
            names.push_back((*p->getInterfaces())[i]->getName());
        return names;
    }

    // The text of w's resource of that name; "<no resource>" when it has none.
    static std::string resourceText(Lwidget *w, const char *resource)
    {
        Lproperty *props = w->getProperties();
        for (RefArray<Lresource> *list :
             {&props->getCore(), &props->getSpecific(), &props->getConstraint(), &props->getCallbacks()})
            for (unsigned i = 0; i < list->getSize(); i++)
                if (std::strcmp((*list)[i]->getName(), resource) == 0) {
                    unsigned len = 0;
                    (*list)[i]->getString(nullptr, len);
                    std::string buf(len, '\0');
                    (*list)[i]->getString(&buf[0], len);
                    return buf.c_str();
                }
        return "<no resource>";
    }

    // Runs body with the current folder set to folder.
    static void inFolder(const std::string &folder, const std::function<void()> &body)
    {
        char old[4096];
        ASSERT_TRUE(getcwd(old, sizeof old));
        ASSERT_EQ(chdir(folder.c_str()), 0);
        body();
        ASSERT_EQ(chdir(old), 0);
    }

    // Replaces the project by a new empty one from inside an event dispatch,
    // as a menu command does, and dispatches until the old one is gone.
    void replaceInsideADispatch()
    {
        Widget source = createShell();
        XtVaSetValues(source, XmNwidth, 10, XmNheight, 10, XmNmappedWhenManaged, False, nullptr);
        XtRealizeWidget(source);
        struct Replace {
            Lproject **held;
            bool done = false;
            static void now(Widget, XtPointer p, XEvent *event, Boolean *)
            {
                if (event->type != ClientMessage)
                    return;
                Replace *r = static_cast<Replace *>(p);
                delete *r->held;
                *r->held = new Lproject(nullptr, nullptr);
                r->done = true;
            }
        } replace{&project};
        XtAddEventHandler(source, NoEventMask, True, Replace::now, &replace);
        XEvent message = {};
        message.xclient.type = ClientMessage;
        message.xclient.window = XtWindow(source);
        message.xclient.format = 32;
        XSendEvent(display, XtWindow(source), False, NoEventMask, &message);
        EXPECT_TRUE(runUntil([&] { return replace.done; }));
        processPending();
        XtDestroyWidget(source);
    }

    TestHooks hooks;
    Lproject *project = nullptr;
};

#endif
