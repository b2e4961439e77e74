#ifndef QUORVEL_TEST_BUILDCONSOLEFIXTURE_H
#define QUORVEL_TEST_BUILDCONSOLEFIXTURE_H

#include "tests/editor/MainWindowFixture.h"

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <Xm/List.h>
#include <Xm/ToggleB.h>

#include "tests/support/TempDir.h"

// The main window with the shop project copied into the working folder,
// which is its source folder; not loaded yet. The helpers read the overwrite
// list and the Execute dialog, and drive the menus by real clicks.
class BuildConsoleFixture : public MainWindowTest {
protected:
    explicit BuildConsoleFixture(const char *resources = editorResources()) : MainWindowTest(resources) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        installTemplates();
        for (const char *name : {"shop.prj", "orders.i", "stock.i"})
            writeText(work.file(name), readText(fixtures + "/" + name));
    }

    std::vector<std::string> rows(bool selectedOnly = false)
    {
        XmStringTable items = nullptr;
        int count = 0;
        XtVaGetValues(child("overwriteFilesList"), selectedOnly ? XmNselectedItems : XmNitems, &items,
                      selectedOnly ? XmNselectedItemCount : XmNitemCount, &count, nullptr);
        std::vector<std::string> result;
        for (int i = 0; i < count; i++)
            result.push_back(text(items[i]));
        return result;
    }
    bool isSet(const char *toggle) { return XmToggleButtonGetState(child(toggle)); }
    // The one set step toggle.
    std::string selectedStep()
    {
        std::string set;
        for (const char *t : {"xmkmfToggleButton", "makeDependToggleButton", "makeToggleButton", "execToggleButton"})
            if (isSet(t))
                set += t;
        return set;
    }
    bool running()
    {
        Boolean mapped = False;
        XtVaGetValues(child("StopIcon"), XmNmappedWhenManaged, &mapped, nullptr);
        bool stopShown = mapped && XtIsSensitive(child("StopIcon"));
        EXPECT_EQ(stopShown, !XtIsSensitive(child("execOkButton")));
        EXPECT_EQ(stopShown, !XtIsSensitive(child("executeRowColumn")));
        return stopShown;
    }
    // Starts the step of toggle and waits for its end line.
    void runStep(const char *toggle, const std::string &endLine)
    {
        XmToggleButtonSetState(child(toggle), True, True);
        activate("execOkButton");
        EXPECT_TRUE(outputHas(endLine)) << toggle << "\n" << output();
        EXPECT_FALSE(running());
    }
    // Waits until lines show in the pane in this order. The builder's own
    // lines may come between a child's lines: the pane reads the child's
    // pipe and the builder's queue in turns.
    bool inOrder(const std::vector<std::string> &lines)
    {
        return runUntil([&] {
            std::string all = output();
            size_t at = 0;
            for (const std::string &line : lines) {
                at = all.find(line, at);
                if (at == std::string::npos)
                    return false;
                at += line.size();
            }
            return true;
        });
    }
    // A click on the button named button, done once effect holds.
    bool click(const char *button, std::function<bool()> effect)
    {
        return playGesture(clickSteps(child(button), std::move(effect)));
    }
    // The entry of the menu of cascade in the menu bar, chosen by clicks:
    // the one on the cascade posts the menu; done once dialog is up.
    bool fromMenu(const char *cascade, const char *entry, const char *dialog)
    {
        // The project's windows open at the screen's corner, over the menu
        // bar: the main window comes to the front first, as a user brings it.
        XRaiseWindow(display, XtWindow(window->getPopupShell()));
        processPending();
        Widget menu = nullptr;
        XtVaGetValues(child(cascade), XmNsubMenuId, &menu, nullptr);
        return playGesture(joined({clickSteps(child(cascade), [=] { return viewable(menu); }),
                                   clickSteps(child(entry), [=] { return viewable(child(dialog)); })}));
    }
    // The steps of the parts, one part after the other.
    static std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (const std::vector<Step> &part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    size_t count(const std::string &text)
    {
        std::string all = output();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            n++;
        return n;
    }
};

#endif
