#ifndef QUORVEL_FILENAMES_H
#define QUORVEL_FILENAMES_H

// File names held in the caller's buffers, changed in place. A null name does
// nothing; the functions that lengthen a name never write past size and leave
// the name alone when the result would not fit.

// Appends "." and suffix (given without its dot) unless the name ends in it.
void withSuffix(char *name, unsigned long size, const char *suffix);
// Replaces the name's suffix, if it has one, by suffix.
void changeSuffix(char *name, unsigned long size, const char *suffix);
// Cuts the name's suffix; a dot in the first character never starts one.
void withoutSuffix(char *name);
// Keeps the text behind the last '/' (a '/' in the first character stays).
void getBasename(char *path);
// Copies the folder part of path with its trailing '/' into dest, or the
// empty text when path has no '/'; warns and leaves dest alone when it does
// not fit in size characters.
void getPath(const char *path, char *dest, unsigned long size);

#endif
