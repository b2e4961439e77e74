#ifndef QUORVEL_LANGINFO_H
#define QUORVEL_LANGINFO_H

#include <cstdio>

#include "framework/core/Lobject.h"
#include "framework/core/RefArray.h"

// A target language of code generation, one entry of the language list
// "lang.cf": three words separated by white space (line breaks carry no
// meaning): the name, the extension of the generated sources and a flag word.
// Entries live for the process: projects keep plain pointers to them.
class LangInfo : public Lobject {
public:
    enum { NAME_SIZE = 64, EXTENSION_SIZE = 32, FLAG_SIZE = 32 };

    // Reads the next entry of file. An entry cut short by the end of the file
    // or holding a word longer than its field (then one error line on
    // standard error) gets an empty name; a long word is read whole, so the
    // next entry starts at the right word.
    explicit LangInfo(FILE *file);

    // Reads the entries of file to its end and appends each that has a name
    // and whose flag is not set to kept; the others are deleted.
    static void readList(FILE *file, RefArray<LangInfo> &kept);

    const char *getName() const { return name; }
    const char *getExtension() const { return extension; }
    // 1 when the flag word is "TRUE", "True" or "true".
    char getSpecialLib() const { return specialLib; }

private:
    enum Word { READ, TOO_LONG, END };
    // Reads one white-space separated word into field (size bytes with NUL);
    // a longer word is skipped to its end.
    static Word readWord(FILE *file, char *field, int size);

    char name[NAME_SIZE] = "";
    char extension[EXTENSION_SIZE] = "";
    char specialLib = 0;
};

#endif
