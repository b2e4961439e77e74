#ifndef QUORVEL_OVERWRITELIST_H
#define QUORVEL_OVERWRITELIST_H

#include <cstddef>
#include <string>
#include <vector>

// The rows of the overwrite list: one per generated file, the path followed
// by a remark that warns when writing may destroy the user's changes. The
// remarks of all rows start in one column, two places after the longest
// path, so that they line up in a fixed-width font.
class OverwriteList {
public:
    // Formats the message of key with the path and the run of blanks that
    // follows it; the row's text.
    using Format = std::string (*)(const char *key, const char *path, const char *blanks);

    // Adds a file at the end: its destination, and whether it is a user file
    // that exists already (its remark then says it may contain changes).
    void add(const char *path, bool existingUserFile);
    size_t size() const { return entries.size(); }
    // "CARE_OVERWRITE" for an existing user file, else "SHOULD_BE_WRITTEN".
    const char *key(size_t row) const;
    // The blanks after the path of row: two more than the longest path has.
    std::string blanks(size_t row) const;
    // The text of row, formatted by format.
    std::string text(size_t row, Format format) const;

    // Whether path names an Imakefile (its last nine characters).
    static bool isImakefile(const char *path);

private:
    struct Entry {
        std::string path;
        bool care;
    };
    std::vector<Entry> entries;
    size_t longest = 0;
};

#endif
