#ifndef QUORVEL_YREADER_H
#define QUORVEL_YREADER_H

#include "designfile/YRecords.h"

// Reads a design file of any kind into a new record, never null, to be
// released with free_YResult. error holds an errno value of the reading
// (21 for a folder), parseError the text of a syntax error; both empty
// means the file was read. What was read before an error stays in the record.
_YResult *parse(const char *path);

#endif
