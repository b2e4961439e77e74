/*
 * Holds one generated text with its destination, writes it out through AtomicFile, or checks
 * whether that destination can already be read.
 */
#include "codegen/Lfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "framework/core/AtomicFile.h"

Lfile::Lfile(const Ltmpl &filled, const char *dest, int user) : Lfile(Ltmpl(filled), dest, user) {}

Lfile::Lfile(Ltmpl &&filled, const char *dest, int user)
    : content(std::move(filled)), destinationFits(dest && std::strlen(dest) < DestinationSize), userFile(user)
{
    // A null or too-long destination leaves an empty string, so getDestination still returns a
    // valid text.
    std::strcpy(destination, destinationFits ? dest : "");
}

int Lfile::write()
{
    if (!destinationFits)
        return ENAMETOOLONG;
    return AtomicFile::write(destination, [this](FILE *f) {
        if (std::fwrite(content.getText(), 1, content.getLength(), f) == content.getLength())
            return 0;
        // A short write with errno unset still reports a failure, as EIO.
        return errno ? errno : EIO;
    });
}

int Lfile::fileExist() const
{
    if (!destinationFits)
        return 0;
    FILE *f = std::fopen(destination, "r");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}
