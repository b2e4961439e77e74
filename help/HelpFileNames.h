#ifndef QUORVEL_HELPFILENAMES_H
#define QUORVEL_HELPFILENAMES_H

#include <cstddef>
#include <string>

#include "help/HelpExport.h"

// The names of the files that go with a help file.

// The identifier header of the help file file: its name with every dot of
// the last component made an underscore, followed by ".h" ("docs/my.app.hlp"
// gives "docs/my_app_hlp.h"). Written into header of size characters;
// false, and header left as it was, when the name does not fit.
bool helpHeaderName(const char *file, char *header, size_t size);

// name with the suffix of format (".txt", ".tex", ".html") in place of the
// suffix of its last component; a last component without a dot keeps its
// name.
std::string exportFileName(const char *name, HelpExport::Format format);

#endif
