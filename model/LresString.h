#ifndef QUORVEL_LRESSTRING_H
#define QUORVEL_LRESSTRING_H

#include "model/Lresource.h"

// A String resource: the value is the resource's own copy of the text.
class LresString : public Lresource {
public:
    explicit LresString(const XtResource &r);
    ~LresString() override;
    LresString(const LresString &) = delete;
    LresString &operator=(const LresString &) = delete;

    // Replaces the text by a copy of text, which becomes the value.
    void setString(const char *text) override;
    // Any text, but where the toolkit copies the text into a buffer of its
    // own: an accelerator (a menu's too), and the event that posts a menu,
    // of at most 100 characters.
    bool accepts(const char *text, std::string &why) override;
    // The text; "" before any.
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresString"; }
    // The text as a C string literal.
    char *getCodeString(char *buf, unsigned &len) override;

    // Fetching a default: the widget's pointer becomes the value. The texts
    // that the toolkit hands out as copies of their own (a text widget's
    // "value", a label's "accelerator" and "mnemonicCharSet", a menu's
    // "menuAccelerator" through the manager's get-values hook) are kept by
    // the resource until the next fetch, a new text or its end.
    void *getAddrOfValue() override;
    void applyToValue() override;

    static char isValid(const char *typeName);

private:
    char *text = nullptr;
    XtArgVal scratch = 0;
    char *fetched = nullptr;  // the toolkit's copy; null when the value is none
};

#endif
