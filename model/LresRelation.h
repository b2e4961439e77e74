#ifndef QUORVEL_LRESRELATION_H
#define QUORVEL_LRESRELATION_H

#include "model/Lresource.h"

// A resource that names another widget of the same interface (Widget,
// MenuWidget). The text is the named widget's name, at most 32 characters
// like every widget name; the value stays 0 because the live widget gets the
// reference only once every live widget exists. Never part of argument
// lists.
class LresRelation : public Lresource {
public:
    enum { TEXT_SIZE = 33 };

    LresRelation(const XtResource &r, Lwidget *owner);

    // Takes text as the named widget's name: a longer text is refused with
    // a message and nothing changes; else changed, not default, views told.
    void setString(const char *text) override;
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresRelation"; }
    char isRelation() override { return 1; }
    // The name.
    char *getCodeString(char *buf, unsigned &len) override;

    // The named widget was renamed ("" when it was destroyed): takes the new
    // name (refused like a text too long), flags untouched, views told.
    void changeNameTo(const char *name);

    Lwidget *getOwner() const { return owner; }

    static char isValid(const char *typeName);

private:
    Lwidget *owner;
    char text[TEXT_SIZE] = "";
};

#endif
