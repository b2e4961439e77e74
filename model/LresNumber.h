#ifndef QUORVEL_LRESNUMBER_H
#define QUORVEL_LRESNUMBER_H

#include "model/Lresource.h"

// A numeric resource (dimensions, positions, counts). Its width in the
// widget is the resource's own size, so a long text position reads whole.
class LresNumber : public Lresource {
public:
    explicit LresNumber(const XtResource &r);

    void *getAddrOfValue() override;
    void applyToValue() override;
    // strtol of text in base 10: "12abc" gives 12, "" gives 0.
    void setString(const char *text) override;
    // A decimal number alone (blanks around it allowed) that the resource's
    // width holds, signed or not as the type is; a count of columns at
    // least 1; a depth the test display screen's.
    bool accepts(const char *text, std::string &why) override;
    // The decimal number.
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresNumber"; }
    // The decimal number.
    char *getCodeString(char *buf, unsigned &len) override;

    static char isValid(const char *typeName);
};

#endif
