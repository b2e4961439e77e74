// The shipped template files: every language of lang.cf has its template
// list, main program and Imakefile, and every file that a list row or a list
// key names is there. A missing sub-template would only expand to nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/codegen/DemoDesign.h"
#include "tests/support/TempDir.h"

namespace {

bool exists(const std::string &path)
{
    return std::ifstream(path).good();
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
        std::string folder = languageFolder(name.c_str()) + "/";
        std::set<std::string> files = listedTemplates(folder + name + ".tmpl");
        files.insert(name + ".main.tmpl");
        files.insert(name + ".Imakefile.tmpl");
        // Each list key's sub-template, and those they name in turn.
        static const std::regex listKey(
            R"(\$\((?:LINKS|WIDGETS|METHODS|CALLBACKS|RELATIONS|HEADERS|LOCALHEADERS|SHELLRESOURCES|RESOURCES),)"
            R"(([^)]+)\))");
        std::set<std::string> seen;
        while (!files.empty()) {
            std::string file = *files.begin();
            files.erase(files.begin());
            if (!seen.insert(file).second)
                continue;
            ASSERT_TRUE(exists(folder + file)) << name << ": " << file << " is missing";
            std::string text = readText(folder + file);
            for (std::sregex_iterator m(text.begin(), text.end(), listKey), end; m != end; ++m)
                files.insert((*m)[1]);
        }
    }
    EXPECT_EQ((std::set<std::string>{"c", "c++"}), names);
}

}  // namespace
