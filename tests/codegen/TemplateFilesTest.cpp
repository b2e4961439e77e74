// The shipped template files: every language of lang.cf has its template
// list, main program and Imakefile, and every file that a list row or a list
// key names is there. A missing sub-template would only expand to nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string &path)
{
    return std::ifstream(path).good();
}

// The files named by the list keys in text.
std::set<std::string> subTemplatesOf(const std::string &text)
{
    static const char *const lists[] = {"LINKS",   "WIDGETS",      "METHODS",        "CALLBACKS", "RELATIONS",
                                        "HEADERS", "LOCALHEADERS", "SHELLRESOURCES", "RESOURCES"};
    std::set<std::string> files;
    for (const char *list : lists) {
        std::string key = std::string("$(") + list + ",";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            size_t start = at + key.size();
            files.insert(text.substr(start, text.find(')', start) - start));
        }
    }
    return files;
}

// The file names of the template list's rows that are templates.
std::set<std::string> listedTemplates(const std::string &list)
{
    std::istringstream words(readText(list));
    std::set<std::string> names;
    for (std::string file, part, extension, user; words >> file >> part >> extension >> user;)
        names.insert(file);
    return names;
}

TEST(TemplateFiles, EveryNamedTemplateOfEveryLanguageExists)
{
    std::istringstream languages(readText(QUORVEL_DATA "/lang.cf"));
    std::set<std::string> names;
    for (std::string name, extension, flag; languages >> name >> extension >> flag;) {
        names.insert(name);
        std::string folder = QUORVEL_TEMPLATES "/" + name + "/";
        std::set<std::string> files = listedTemplates(folder + name + ".tmpl");
        files.insert(name + ".main.tmpl");
        files.insert(name + ".Imakefile.tmpl");
        // Each list key's sub-template, and those they name in turn.
        std::set<std::string> seen;
        while (!files.empty()) {
            std::string file = *files.begin();
            files.erase(files.begin());
            if (!seen.insert(file).second)
                continue;
            ASSERT_TRUE(exists(folder + file)) << name << ": " << file << " is missing";
            for (const std::string &sub : subTemplatesOf(readText(folder + file)))
                files.insert(sub);
        }
    }
    EXPECT_EQ((std::set<std::string>{"c", "c++"}), names);
}

}  // namespace
