#ifndef QUORVEL_LRESCALLBACK_H
#define QUORVEL_LRESCALLBACK_H

#include "model/Lresource.h"

class Lwidget;

// A callback resource. Its text names the method the user implements
// (attribute "method") or the widget the callback manages ("manage"). The
// live widget gets the resource's own one-entry callback list, so in test
// mode the widget's callback reaches testCallback.
class LresCallback : public Lresource {
public:
    enum { TEXT_SIZE = 256 };

    // owner: the widget whose callback it is (null for none).
    LresCallback(const XtResource &r, Lwidget *owner);
    ~LresCallback() override;
    LresCallback(const LresCallback &) = delete;
    LresCallback &operator=(const LresCallback &) = delete;

    // Takes text (at most 255 characters, else refused with a message); the
    // value is the callback list, or null for "".
    void setString(const char *text) override;
    // A text that fits the field and can name a handler of the generated
    // code (WidgetNaming::acceptableMethod), or "" for none. A design file may
    // still hold another: generation refuses it then.
    bool accepts(const char *text, std::string &why) override;
    // With the attribute "manage", text names a widget of the owner's
    // interface (any text outside an interface), or is "".
    bool acceptsAs(const char *attribute, const char *text, std::string &why) override;
    // A text that fits: a method name generated code cannot use is kept, to
    // be renamed (generation refuses it).
    bool acceptsSaved(const char *text, std::string &why) override { return textFits(text, TEXT_SIZE, why); }
    // Why generated code cannot use method, in the words of both the
    // resource editor and generation.
    static std::string unusableMethod(const char *method);
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresCallback"; }

    static char isValid(const char *typeName);

    // The callback installed in live widgets; resource is the LresCallback.
    // With the attribute "method" it prints the message SAY_CALLBACK_CALLED
    // with the text and the calling widget's name on standard output; with
    // "manage" the live views manage the live widget of that name in the
    // caller's interface (a button that opens a dialog).
    static void testCallback(Widget w, XtPointer resource, XtPointer callData);

protected:
    const LresAttribute *const *offered() const override;

private:
    Lwidget *owner;
    LresText text;
    XtCallbackRec *callbacks = nullptr;  // made with the first text, kept: live widgets hold it
};

#endif
