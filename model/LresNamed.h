#ifndef QUORVEL_LRESNAMED_H
#define QUORVEL_LRESNAMED_H

#include "model/Lresource.h"

// A resource whose text is a name that the toolkit converts on the test
// display (a colour, a font): the value is the conversion's result.
class LresNamed : public Lresource {
public:
    enum { TEXT_SIZE = 256 };

    explicit LresNamed(const XtResource &r);

    // Converts text (at most 255 characters, else refused with a message);
    // when the toolkit converts it and the kind can use the result, it
    // becomes the text and the result the value, else the kind's message
    // goes to standard output and nothing changes.
    void setString(const char *text) override;
    // A name that fits and that the toolkit converts into a usable value.
    bool accepts(const char *text, std::string &why) override;
    char *getString(char *buf, unsigned &len) override;

protected:
    // Whether a converted value is what the name asked for.
    virtual bool usable(long) const { return true; }
    // What the name names, in the failure message ("color", "font").
    virtual const char *whatIsNamed() const = 0;

private:
    LresText text;
};

#endif
