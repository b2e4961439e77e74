#ifndef QUORVEL_CHOOSER_H
#define QUORVEL_CHOOSER_H

#include <string>

#include <Xm/Text.h>

#include "editor/resources/ChooserClient.h"
#include "framework/core/Ref.h"

// The life every chooser window shares, over its generated lower layer
// Base: it edits the text of one client, OK hands the chosen text to the
// client and closes the window, Cancel and the window manager's close only
// close it, and the window dies with its client. A chooser of no client
// hands nothing on: its OK does nothing.
template <class Base>
class Chooser : public Base {
public:
    Chooser(const Chooser &) = delete;
    Chooser &operator=(const Chooser &) = delete;

    // The client went away: so does the window.
    void delNotify(BaseRef *ref) override
    {
        if (ref == &life)
            delete this;
        else
            Base::delNotify(ref);
    }
    // The window manager's close: as Cancel.
    void wmDelete() override { delete this; }

protected:
    // The window of client (may be null), built as Base is under parent.
    explicit Chooser(ChooserClient *client, Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0)
        : Base(parent, args, n), client(client), life(client ? client->lifetime() : nullptr, this)
    {
    }

    // The client's text; "" without a client.
    std::string clientText() const { return life ? client->chooserText() : std::string(); }
    // OK: the text of field goes to the client and the window closes.
    void answer(Widget field)
    {
        if (!life)
            return;
        char *text = XmTextGetString(field);
        client->setText(text);
        XtFree(text);
        delete this;
    }
    // Cancel: the window closes; the client keeps its text.
    void dismiss() { delete this; }

private:
    ChooserClient *client;
    Ref<Lobject> life;
};

#endif
