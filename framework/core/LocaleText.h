#ifndef QUORVEL_LOCALETEXT_H
#define QUORVEL_LOCALETEXT_H

#include <string>

// Text between the program and the toolkit in the user's locale. The
// program's own texts are ISO 8859-1 and its files and models count bytes;
// the toolkit takes text in the locale's encoding, its text widget counts
// characters, and in a multibyte locale it draws with font sets.
class LocaleText {
public:
    // True in a locale whose characters may take more than one byte.
    static bool multibyte();

    // text, ISO 8859-1, in the locale's encoding. Unchanged where that is
    // ISO 8859-1 or ASCII (the "C" locale, whose bytes the toolkit shows as
    // ISO 8859-1), or where the locale cannot hold a character of it.
    static std::string fromLatin1(const char *text);

    // Resource lines in which, in a multibyte locale, every font list of one
    // ISO 8859-1 font ("...-iso8859-1") names a font set of the locale of the
    // same family, weight and size, with the fallback fonts below for the
    // charsets that family lacks; other lines stay as they are.
    static std::string withFontSets(const char *lines);
    // The names that follow font (an XLFD name) in a font list's font set,
    // separated by semicolons as there, so that every charset of the locale
    // the server has a font for finds one: any family at font's height,
    // then any font.
    static std::string fallbackFonts(const char *font);

    // The characters in the first bytes of text, and the bytes of its first
    // characters. A byte that starts no character of the locale, and every
    // place past the text's end, counts as one character.
    static long characters(const char *text, long bytes);
    static long bytes(const char *text, long characters);
};

#endif
