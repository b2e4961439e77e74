#ifndef QUORVEL_YWRITER_H
#define QUORVEL_YWRITER_H

#include <cstdio>

#include "designfile/YRecords.h"

// Writes the design file: 0 on success, 22 when path or r is null, EOVERFLOW
// when widgets nest deeper than Y_MAX_DEPTH levels, otherwise the errno value
// of the step that failed. The file is replaced only when all
// of it was written; on failure the old file is left as it was.
int writeFile(const char *path, _YResult *r);

// The writer's steps: each writes its record and all that follow it in its
// list and returns 0 or the errno value of the first failing write
// (EOVERFLOW, writing nothing, for widgets nested too deep).
int writeWidget(FILE *f, _YWidget *w, const char *indent);
int writeResource(FILE *f, _YResource *r, const char *indent);
int writeMethod(FILE *f, _YMethod *m);
int writeInterface(FILE *f, _YInterface *i);
int writeModule(FILE *f, _YModule *m);
// Whether text, written as a quoted value, reads back as it is: the format's
// one escape (backslash-quote) leaves no way to end a text in a backslash.
bool writesBack(const char *text);

#endif
