#ifndef QUORVEL_YREADER_H
#define QUORVEL_YREADER_H

#include <cstddef>
#include <cstdio>

#include "designfile/YRecords.h"

// The design-file reader. Each entry point reads one design file of any kind
// into a new record, never null, to be released with free_YResult. error
// holds an errno value of the reading, parseError the text of a syntax error
// (also printed on standard output) and errorLine its line; both empty means
// the file was read. Widgets nested below Y_MAX_DEPTH levels are refused
// with the error "widgets nested deeper than 1000 levels".
// What was read before an error stays in the record. The text is read whole
// before it is parsed, and reading takes time linear in its size. One parse
// at a time: the reader keeps its state in globals.

// Reads the file at path. A folder gives error 21 (EISDIR), anything else
// that is not a regular file (a FIFO, a device) EINVAL, without waiting on it.
_YResult *parse(const char *path);

// Reads file from where it stands to its end and leaves it open there. A
// failing read is reported as the parse error "input in flex scanner failed";
// what was read before it is parsed. A null file gives error EINVAL.
_YResult *parseStream(FILE *file);

// Reads the size bytes at data, which may hold NUL bytes.
_YResult *parseBuffer(const char *data, size_t size);

#endif
