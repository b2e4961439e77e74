#ifndef QUORVEL_LRESCVTFROMSTRING_H
#define QUORVEL_LRESCVTFROMSTRING_H

#include "model/Lresource.h"

// A resource whose value the toolkit converts from its text (key symbols,
// accelerator and translation tables, string tables).
class LresCvtFromString : public Lresource {
public:
    explicit LresCvtFromString(const XtResource &r);
    ~LresCvtFromString() override;
    LresCvtFromString(const LresCvtFromString &) = delete;
    LresCvtFromString &operator=(const LresCvtFromString &) = delete;

    // Converts text on the test display; on success a copy of text becomes
    // the text and the result the value, else "Can't convert %s to %s."
    // (text, type) goes to standard output and nothing changes.
    void setString(const char *text) override;
    // A text that the toolkit converts to the resource's type.
    bool accepts(const char *text, std::string &why) override;
    // The text; "" before any.
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresCvtFromString"; }
    // The entries of the table of compound strings that text converts to
    // (XmStringTable); 0 for another type or a text that converts to none.
    long tableEntries(const char *text) const;
    // The entries of a table of compound strings as a value (ends with null).
    static long entriesOf(long value);

    static char isValid(const char *typeName);

private:
    char *text = nullptr;
};

#endif
