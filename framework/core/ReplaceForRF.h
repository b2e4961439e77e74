#ifndef QUORVEL_REPLACEFORRF_H
#define QUORVEL_REPLACEFORRF_H

// Makes text fit on one line of an X resource file: each newline becomes the
// two characters backslash and n. A run of backslashes at the end of the text
// or before a newline is doubled, so that it neither continues the line nor
// combines with the escape, and the file reads back the same text.
// With a null dest, stores in size the length of the copy with its NUL.
// With a dest of size characters, writes the copy (cut before an escape that
// would not fit) and leaves size alone.
void replaceForRF(const char *text, char *dest, unsigned long &size);

#endif
