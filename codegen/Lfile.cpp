#include "codegen/Lfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

Lfile::Lfile(const Ltmpl &filled, const char *dest, int user) : Lfile(Ltmpl(filled), dest, user) {}

Lfile::Lfile(Ltmpl &&filled, const char *dest, int user)
    : content(std::move(filled)), destinationFits(dest && std::strlen(dest) < DestinationSize), userFile(user)
{
    std::strcpy(destination, destinationFits ? dest : "");
}

// TEMPORARY plain write: to be replaced by the one atomic file writer of
// framework/core once it is in the tree.
int Lfile::write()
{
    if (!destinationFits)
        return ENAMETOOLONG;
    FILE *f = std::fopen(destination, "w");
    if (!f)
        return errno;
    int e = 0;
    if (std::fwrite(content.getText(), 1, content.getLength(), f) != content.getLength())
        e = errno;
    if (std::fclose(f) != 0 && !e)
        e = errno;
    return e;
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
