// The fixture's helpers bring gtest, which must come before X: Xlib defines
// None and Bool as macros.
#include "tests/support/WinBaseFixture.h"

#include "tests/support/Boxes.h"

#include <utility>

#include <Xm/FileSB.h>
#include <Xm/MessageB.h>
#include <Xm/Text.h>

#include "framework/KivView.h"
#include "framework/WidgetRef.h"

namespace {

// Milliseconds between two looks for boxes that have opened.
const unsigned long period = 30;  // ms

void activate(Widget button)
{
    // Zeroed callback data with reason XmCR_ACTIVATE, handed straight to the button's activate
    // callbacks, presses it without any X event.
    XmPushButtonCallbackStruct call = {};
    call.reason = XmCR_ACTIVATE;
    XtCallCallbacks(button, XmNactivateCallback, &call);
}

}  // namespace

Boxes::Boxes(std::vector<bool> answers, std::string typed) : answers(std::move(answers)), typed(std::move(typed))
{
    // Armed here and removed by the destructor; tick re-arms it, so one timeout is pending while
    // the object lives.
    timer = XtAppAddTimeOut(KivView::getContext(), period, tick, this);
}

Boxes::~Boxes()
{
    XtRemoveTimeOut(timer);
}

bool Boxes::next(Widget shell, const std::string &text)
{
    char *title = nullptr;
    XtVaGetValues(shell, XmNtitle, &title, nullptr);
    // A box without a title is recorded as "|text".
    seen.push_back(std::string(title ? title : "") + "|" + text);
    size_t i = seen.size() - 1;
    // Called before the answer is chosen and given, so the box still waits while meanwhile runs.
    if (meanwhile)
        meanwhile(i);
    // The index is clamped to the last answer: with answers {true, false}, the third box (i = 2)
    // gets answers[1], false, as does every later box.
    return answers[i < answers.size() ? i : answers.size() - 1];
}

void Boxes::tick(XtPointer self, XtIntervalId *)
{
    Boxes *b = static_cast<Boxes *>(self);
    // Armed first: a box that opens meanwhile is answered by the next tick,
    // inside its own loop, while this one waits to answer the older box.
    b->timer = XtAppAddTimeOut(KivView::getContext(), period, tick, self);
    // Message boxes are handled before file boxes within one tick.
    for (Widget shell : WinBaseFixture::boxShells("MessageBoxShell")) {
        if (!b->take(shell))
            continue;
        Widget box = XtNameToWidget(shell, "MessageBox");
        bool ok = b->next(shell, WinBaseFixture::stringResource(box, XmNmessageString));
        activate(XmMessageBoxGetChild(box, ok ? XmDIALOG_OK_BUTTON : XmDIALOG_CANCEL_BUTTON));
    }
    for (Widget shell : WinBaseFixture::boxShells("FileBoxShell")) {
        if (!b->take(shell))
            continue;
        Widget box = XtNameToWidget(shell, "FileBox");
        Widget field = XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT);
        char *shown = XmTextGetString(field);
        bool ok = b->next(shell, shown ? shown : "");
        XtFree(shown);
        // The field is read for seen before typed replaces it.
        if (!b->typed.empty())
            XmTextSetString(field, (char *)b->typed.c_str());
        activate(XmFileSelectionBoxGetChild(box, ok ? XmDIALOG_OK_BUTTON : XmDIALOG_CANCEL_BUTTON));
    }
}

bool Boxes::take(Widget shell)
{
    // A shell taken before is skipped, so a box still waiting inside meanwhile is not answered a
    // second time by a later tick.
    for (const auto &held : taken)
        if (*held == shell)
            return false;
    taken.push_back(std::make_unique<WidgetRef>());
    *taken.back() = shell;
    return true;
}
