#ifndef QUORVEL_TEST_BOXES_H
#define QUORVEL_TEST_BOXES_H

#include <string>
#include <vector>

#include <Xm/MessageB.h>

#include "framework/KivView.h"
#include "tests/framework/WinBaseFixture.h"

// Answers every message box that opens while it lives, from an Xt timer (so
// also inside a box's own loop), and keeps what each showed. The answers are
// taken in turn (true: OK or Yes); the last one repeats.
class Boxes {
public:
    explicit Boxes(std::vector<bool> answers = {true}) : answers(answers)
    {
        timer = XtAppAddTimeOut(KivView::getContext(), 30, tick, this);
    }
    ~Boxes() { XtRemoveTimeOut(timer); }
    Boxes(const Boxes &) = delete;
    Boxes &operator=(const Boxes &) = delete;

    // "title|text" of each box, in order.
    std::vector<std::string> seen;

private:
    static void tick(XtPointer self, XtIntervalId *)
    {
        Boxes *b = static_cast<Boxes *>(self);
        for (Widget shell : WinBaseFixture::boxShells("MessageBoxShell")) {
            Widget box = XtNameToWidget(shell, "MessageBox");
            char *title = nullptr;
            XtVaGetValues(shell, XmNtitle, &title, nullptr);
            b->seen.push_back(std::string(title ? title : "") + "|" +
                              WinBaseFixture::stringResource(box, XmNmessageString));
            size_t i = b->seen.size() - 1;
            bool yes = b->answers[i < b->answers.size() ? i : b->answers.size() - 1];
            XmPushButtonCallbackStruct call = {};
            call.reason = XmCR_ACTIVATE;
            Widget button = XmMessageBoxGetChild(box, yes ? XmDIALOG_OK_BUTTON : XmDIALOG_CANCEL_BUTTON);
            XtCallCallbacks(button, XmNactivateCallback, &call);
        }
        b->timer = XtAppAddTimeOut(KivView::getContext(), 30, tick, self);
    }

    std::vector<bool> answers;
    XtIntervalId timer;
};

#endif
