/*
 * Parses the language list word by word. readWord fills one fixed field and reports whether the
 * word fitted or the file ended. The constructor reads three such words per entry and blanks the
 * name of any faulty entry. readList keeps only the named, unflagged entries.
 */
#include "application/LangInfo.h"

#include <cctype>
#include <cstring>

LangInfo::LangInfo(FILE *file)
{
    char flagWord[FLAG_SIZE] = "";
    struct Field {
        char *text;
        int size;
    } fields[] = {{name, NAME_SIZE}, {extension, EXTENSION_SIZE}, {flagWord, FLAG_SIZE}};
    bool complete = true;
    for (Field &f : fields) {
        Word got = readWord(file, f.text, f.size);
        if (got == TOO_LONG)
            fprintf(stderr, "Error: lang.cf: a word longer than %d characters ('%.20s...'); the entry is left out.\n",
                    f.size - 1, f.text);
        if (got != READ)
            complete = false;
        // Breaking at the end of the file leaves the later fields empty, and no further getc is
        // made after EOF was seen.
        if (got == END)
            break;
    }
    if (!complete)
        name[0] = '\0';
    specialLib = !strcmp(flagWord, "TRUE") || !strcmp(flagWord, "True") || !strcmp(flagWord, "true");
}

LangInfo::Word LangInfo::readWord(FILE *file, char *field, int size)
{
    int c;
    while ((c = getc(file)) != EOF && isspace(c))
        ;
    if (c == EOF) {
        field[0] = '\0';
        return END;
    }
    int length = 0;
    bool fits = true;
    for (; c != EOF && !isspace(c); c = getc(file)) {
        if (length < size - 1)
            field[length++] = (char)c;
        else
            fits = false;
    }
    field[length] = '\0';
    return fits ? READ : TOO_LONG;
}

void LangInfo::readList(FILE *file, RefArray<LangInfo> &kept)
{
    // A newline after the last entry leaves feof unset, so one more entry is built. Its first word
    // meets EOF, its name stays empty and it is deleted.
    while (!feof(file) && !ferror(file)) {
        LangInfo *entry = new LangInfo(file);
        if (entry->name[0] && !entry->specialLib)
            kept.add(entry);
        else
            delete entry;
    }
}
