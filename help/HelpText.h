#ifndef QUORVEL_HELPTEXT_H
#define QUORVEL_HELPTEXT_H

// The two text operations of the help exports: replacing substrings and
// wrapping lines. Both work on bytes and never split a UTF-8 sequence.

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

#endif
