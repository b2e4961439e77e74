#ifndef QUORVEL_HELPTEXT_H
#define QUORVEL_HELPTEXT_H

#include <string>

// The text operations of the help system: replacing substrings and wrapping
// lines for the exports, finding a text for the help window. They work on
// bytes and never split a UTF-8 sequence.

// Replaces every occurrence of from in text by to, left to right, without
// overlaps and without scanning inserted text again. text is a string from
// malloc; the result takes its place (it may have moved, as with realloc)
// and is returned. An empty from changes nothing.
char *myReplace(char *text, const char *from, const char *to);

// Wraps text in place so that no line is longer than width columns where a
// blank allows it: a line is broken at its last blank or tab, which becomes
// the newline. A word longer than the line stays whole on a line of its own;
// a newline in the text ends the line and its count. A UTF-8 sequence counts
// as one column.
void makeItNice(char *text, int width);

// text in UTF-8: each valid UTF-8 sequence kept, every other byte taken as
// the Latin-1 character of its value (as the program stores a text typed
// in a Latin-1 or "C" locale).
std::string utf8Text(const char *text);

// Whether a text widget would take long to wrap text into lines: its
// word-wrap search costs about the square of each run of characters
// without a blank, which a text of any length may hold. Such a text is
// shown unwrapped.
bool wrapsSlowly(const char *text);

// The first place in text where search starts; null when there is none.
// Without caseSensitive, letters match their other case (single-byte).
const char *findStrings(const char *text, const char *search, char caseSensitive);

#endif
