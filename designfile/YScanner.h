#ifndef QUORVEL_YSCANNER_H
#define QUORVEL_YSCANNER_H

#include <cstdio>

// Runs the parser over file from its start, forgetting any text read ahead
// for an earlier file. Answers 0 when the file was accepted.
int scanFile(FILE *file);

#endif
