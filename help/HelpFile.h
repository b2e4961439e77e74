#ifndef QUORVEL_HELPFILE_H
#define QUORVEL_HELPFILE_H

#include <memory>

#include "help/HelpSource.h"

// Reading a help file into a table of its resources.
class HelpFile {
public:
    // Why a help file gave no document. A missing file is no fault: the
    // document is new. Any other file that did not read is left for the
    // user, who must agree before it is replaced.
    enum class Unread { none, missing, tooBig, notRegular, nulByte, noHelp, system };
    struct Fault {
        Unread why = Unread::none;
        int err = 0;      // system: the errno value
        long nulAt = -1;  // nulByte: the byte's offset
    };

    // The resources of the help file at path, a CR LF or a lone CR line
    // end read as a newline (a file written on another system keeps its continued values);
    // null, with fault saying why, when there is no regular file of a sane
    // size to read, when it holds a NUL byte (where the resource reader would
    // silently stop) or when it holds no resource of a document's top
    // section (it is no help file).
    static std::unique_ptr<TableHelpSource> read(const char *path, Fault &fault);
};

#endif
