#ifndef QUORVEL_LFILE_H
#define QUORVEL_LFILE_H

#include "codegen/Ltmpl.h"
#include "framework/core/Lobject.h"

// One generated file held in memory until it is written: the filled text,
// where it goes, and whether the user is expected to edit it afterwards.
class Lfile : public Lobject {
public:
    // Size of the destination buffer, terminator included.
    static const unsigned DestinationSize = 4096;

    // Keeps a copy of the filled template. A destination that does not fit
    // its buffer is never cut: the file then has none, and write() fails.
    Lfile(const Ltmpl &filled, const char *destination, int userFile);
    // The same, taking the filled text over instead of copying it.
    Lfile(Ltmpl &&filled, const char *destination, int userFile);

    // Replaces the destination with the text, atomically: on failure the old
    // file keeps its content. 0, or the errno value of the failing step
    // (ENAMETOOLONG for a destination that did not fit). Prints nothing.
    int write();
    // 1 when the destination can be opened for reading, else 0.
    int fileExist() const;

    const char *getDestination() const { return destination; }
    const char *getText() const { return content.getText(); }
    int isUserFile() const { return userFile; }

private:
    Ltmpl content;
    char destination[DestinationSize];
    bool destinationFits;
    int userFile;
};

#endif
