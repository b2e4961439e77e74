/*
 * Keeps the overwrite list's rows in the order they were added and tracks the longest path seen.
 * blanks() pads every row out to one shared column from that length, and text() hands the key,
 * path and padding to the caller's formatter.
 */
#include "editor/main/OverwriteList.h"

#include <cstring>

void OverwriteList::add(const char *path, bool existingUserFile)
{
    entries.push_back({path, existingUserFile});
    if (entries.back().path.size() > longest)
        longest = entries.back().path.size();
}

const char *OverwriteList::key(size_t row) const
{
    return entries[row].care ? "CARE_OVERWRITE" : "SHOULD_BE_WRITTEN";
}

std::string OverwriteList::blanks(size_t row) const
{
    // This never runs below zero, because longest is at least this row's length. For example, a
    // 10-character path in a list whose longest path is 14 gets 14 + 2 - 10 = 6 blanks.
    return std::string(longest + 2 - entries[row].path.size(), ' ');
}

std::string OverwriteList::text(size_t row, Format format) const
{
    return format(key(row), entries[row].path.c_str(), blanks(row).c_str());
}

bool OverwriteList::isImakefile(const char *path)
{
    static const char name[] = "Imakefile";
    size_t length = strlen(path), nameLength = sizeof name - 1;
    // This is a suffix test. For "src/Imakefile" (13 characters) the compare starts at offset 13 -
    // 9 = 4; a path shorter than nine characters answers false.
    return length >= nameLength && !strcmp(path + length - nameLength, name);
}
