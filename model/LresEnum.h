#ifndef QUORVEL_LRESENUM_H
#define QUORVEL_LRESENUM_H

#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"
#include "model/LresNumber.h"

// A resource of an enumerated type listed in the enumeration table
// ("enums.cf" in the data folder): a number whose text form is one of the
// type's identifiers, its value that identifier's number cut to 8 bits.
class LresEnum : public LresNumber {
public:
    // One identifier of a type and its number.
    class EnumValue : public Lobject {
    public:
        EnumValue(const char *name, long value);
        ~EnumValue() override;
        EnumValue(const EnumValue &) = delete;
        EnumValue &operator=(const EnumValue &) = delete;

        const char *getName() const { return name; }
        long getValue() const { return value; }

    private:
        char *name;
        long value;
    };

    // One type of the table with its identifiers in file order; owns them.
    class EnumType : public Lobject {
    public:
        explicit EnumType(const char *name);
        ~EnumType() override;
        EnumType(const EnumType &) = delete;
        EnumType &operator=(const EnumType &) = delete;

        const char *getName() const { return name; }
        void add(EnumValue *v) { values.add(v); }
        unsigned getSize() const { return values.getSize(); }
        EnumValue *at(unsigned i) { return values[i]; }

    private:
        char *name;
        RefArray<EnumValue> values;
    };

    // Takes the last type of the table named like the resource's type.
    explicit LresEnum(const XtResource &r);

    // The first identifier of the type named text becomes current and its
    // number the value; an unknown one prints "can not convert string %s to
    // enum" on standard error and changes nothing.
    void setString(const char *text) override;
    // One of the type's identifiers.
    bool accepts(const char *text, std::string &why) override;
    // The current identifier; size 0 when there is none.
    char *getString(char *buf, unsigned &len) override;
    // Keeps the low 8 bits, unsigned; the last identifier with that number,
    // if any, becomes current.
    void setValue(long v) override;
    const char *getClassName() override { return "LresEnum"; }
    // The identifier.
    char *getCodeString(char *buf, unsigned &len) override;

    // With out null, the number of the type's identifiers goes to n; with out
    // given and n at least that number, out gets the identifiers in file
    // order and is returned; else null.
    const char **getPossibleIdentifiers(const char **out, unsigned &n);

    // Whether the table lists typeName; reads the table at the first call.
    static char isValid(const char *typeName);
    // Reads "enums.cf" from the data folder into the table, replacing what
    // the table held. A missing file prints "Fatal error: can't find config
    // file %s" and leaves the table empty; a word longer than 1023
    // characters or an identifier without its number is refused with a
    // message, and reading stops there as at the end of the file.
    static void readConfig();
    // How many times the table was read (it is read first here when it
    // was not yet): what was taken from an earlier reading is stale.
    static unsigned generation();

private:
    static EnumType *findType(const char *name);
    // The type, null when the table it came from was replaced since.
    EnumType *getEnumType() const;
    EnumValue *getCurrent() const;

    // Plain pointer and index rather than references: a widget has many
    // enumerations, and the table's types die only when it is read again.
    EnumType *type;
    unsigned typeGeneration;
    int current = -1;  // index in the type's identifiers; -1: none
};

#endif
