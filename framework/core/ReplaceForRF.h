#ifndef QUORVEL_REPLACEFORRF_H
#define QUORVEL_REPLACEFORRF_H

// Makes text fit on one line of an X resource file, so that the file reads
// back the same text: each newline becomes the two characters backslash and
// n, each backslash is doubled (else "\n" or "\101" in the text would be
// read as an escape), and blanks and tabs at the start get a backslash
// before them (else the reader would skip them).
// With a null dest, stores in size the length of the copy with its NUL.
// With a dest of size characters, writes the copy (cut before an escape that
// would not fit) and leaves size alone.
void replaceForRF(const char *text, char *dest, unsigned long &size);

#endif
