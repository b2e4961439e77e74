#ifndef QUORVEL_TEST_RECORDINGWINDOW_H
#define QUORVEL_TEST_RECORDINGWINDOW_H

#include <string>
#include <utility>
#include <vector>

#include <X11/Intrinsic.h>

// A generated window whose handlers only record that they ran, with its
// widget members listed by name in declaration order, so that a test can
// hold the built window against its design file.
class RecordingWindow {
public:
    struct Member {
        const char *name;
        Widget widget;
        const void *address;
    };

    virtual ~RecordingWindow() = default;
    virtual std::vector<Member> members() const = 0;
    virtual Widget root() const = 0;
    virtual const void *rootAddress() const = 0;
    // The dialog members, null until made.
    virtual std::vector<Member> dialogs() const = 0;
    // Makes every dialog, as a first need would.
    virtual void makeDialogs() = 0;

    // The member named name; null when there is none.
    Widget member(const std::string &name) const
    {
        for (const Member &m : members())
            if (name == m.name)
                return m.widget;
        return nullptr;
    }

    // The handlers run, with the widget that fired each.
    std::vector<std::pair<std::string, Widget>> calls;
};

// Recording<Name>: Name_base recording its handlers. WIDGETS and DIALOGS are
// the X-macro lists of the window's widgets and dialogs that genmembers
// writes from its design file (WindowMembers.inc), HANDLERS the window
// table's list of its handlers.
#define QUORVEL_RECORDING_WINDOW(Name, WIDGETS, HANDLERS, DIALOGS)                                \
    class Recording##Name : public Name##_base, public RecordingWindow {                          \
    public:                                                                                       \
        static constexpr const char *window = #Name;                                              \
        explicit Recording##Name(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0) \
            : Name##_base(parent, args, n)                                                        \
        {                                                                                         \
        }                                                                                         \
        std::vector<Member> members() const override { return {WIDGETS(QUORVEL_MEMBER_ENTRY)}; } \
        Widget root() const override { return baseWidget; }                                       \
        const void *rootAddress() const override { return &baseWidget; }                          \
        std::vector<Member> dialogs() const override { return {DIALOGS(QUORVEL_DIALOG_ENTRY)}; }  \
        void makeDialogs() override { DIALOGS(QUORVEL_MAKE_DIALOG) }                              \
        HANDLERS(QUORVEL_RECORD_HANDLER)                                                          \
    }

#define QUORVEL_MEMBER_ENTRY(m) {#m, m, &m},
#define QUORVEL_DIALOG_ENTRY(m, f) {#m, m, &m},
#define QUORVEL_MAKE_DIALOG(m, f) make##f();
#define QUORVEL_RECORD_HANDLER(h) \
    void h(Widget w, XtPointer) override { calls.emplace_back(#h, w); }

#endif
