#ifndef QUORVEL_LRESXMSTRING_H
#define QUORVEL_LRESXMSTRING_H

#include <Xm/Xm.h>

#include "model/Lresource.h"

// A compound-string resource. The value is an XmString that the resource
// owns; its text form has a newline for every separator. The toolkit fails
// on a compound string of more than 32767 lines or 65534 characters, or
// with a line of more than 32767 characters: the text set is kept whole, and
// the value holds as much of its start as the toolkit takes.
class LresXmString : public Lresource {
public:
    explicit LresXmString(const XtResource &r);
    ~LresXmString() override;

    // The toolkit hands out a copy of the widget's string, which becomes
    // the resource's own.
    void *getAddrOfValue() override;
    void applyToValue() override;
    // A compound string of text, a separator for every newline.
    void setString(const char *text) override;
    // False for a text past the toolkit's limits.
    bool accepts(const char *text, std::string &why) override;
    // Any text: one past the toolkit's limits is kept whole and shown cut.
    bool acceptsSaved(const char *, std::string &) override { return true; }
    // The text set, else the string's text; "" without value.
    char *getString(char *buf, unsigned &len) override;
    bool shownWhole(std::string &why) const override;
    // Frees the string held before; the text set goes with it.
    void setValue(long v) override;
    const char *getClassName() override { return "LresXmString"; }

    static char isValid(const char *typeName);

private:
    // Frees the string held before and holds v, with text as the text set
    // (null: none).
    void replace(long v, const char *text);

    XtArgVal scratch = 0;
    LresText whole;
};

#endif
