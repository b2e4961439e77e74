#ifndef QUORVEL_TEST_TEMPDIR_H
#define QUORVEL_TEST_TEMPDIR_H

#include <string>

// A fresh folder under $TMPDIR (or /tmp), removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return dir; }
    std::string file(const char *name) const { return dir + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::string entries() const;

private:
    std::string dir;
};

void writeText(const std::string &path, const std::string &text);
std::string readText(const std::string &path);

#endif
