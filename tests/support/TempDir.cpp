/*
 * Makes a uniquely named folder for one test and removes it with everything in it when the object
 * ends; entries() gives its names as one sorted, blank-separated string for comparisons, and
 * writeText and readText move whole files as raw bytes.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <vector>

TempDir::TempDir()
{
    const char *tmp = getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp fills in the six X's in place, so the pattern has
    // to live in a writable buffer.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvl-test-XXXXXX";
    if (mkdtemp(&pattern[0]))
        dir = pattern;
    else
        ADD_FAILURE() << "mkdtemp failed";
}

TempDir::~TempDir()
{
    if (dir.empty())
        return;
    // FTW_DEPTH visits a folder's content before the folder, so remove() finds each folder empty;
    // FTW_PHYS removes links without following them.
    nftw(dir.c_str(),
         [](const char *path, const struct stat *, int, struct FTW *) { return remove(path); }, 16,
         FTW_DEPTH | FTW_PHYS);
}

std::string TempDir::entries() const
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::string all;
    for (const std::string &n : names)
        all += (all.empty() ? "" : " ") + n;
    return all;
}

void writeText(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
