#ifndef QUORVEL_REPLACEALL_H
#define QUORVEL_REPLACEALL_H

// A copy of s (from malloc; null when memory runs out) in which every
// occurrence of pattern is replaced by text, left to right, without overlaps
// and without scanning inserted text again. An empty pattern replaces nothing.
char *replaceAll(const char *s, const char *pattern, const char *text);

#endif
