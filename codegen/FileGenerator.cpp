#include "codegen/FileGenerator.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "codegen/ListExpansion.h"

namespace {

std::vector<std::string> wordsOf(const char *text)
{
    std::vector<std::string> words;
    const char *p = text;
    for (;;) {
        while (*p && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (!*p)
            return words;
        const char *start = p;
        while (*p && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        words.emplace_back(start, p);
    }
}

}  // namespace

FileGenerator::FileGenerator(const char *data, const char *source, const char *lang, RefArray<Lfile> &list)
    : dataFolder(data), sourceFolder(source), language(lang), files(list)
{
}

bool FileGenerator::listed(const std::string &destination)
{
    for (unsigned i = 0; i < files.getSize(); i++)
        if (destination == files[i]->getDestination())
            return true;
    return false;
}

bool FileGenerator::readable(const Ltmpl &t)
{
    if (!t.isRead())
        unopened = t.getPath();
    return t.isRead();
}

int FileGenerator::addInterface(const InterfaceInfo &info, bool overwriteStubs)
{
    Ltmpl list(joinPath(dataFolder.c_str(), (language + ".tmpl").c_str()).c_str());
    if (!readable(list))
        return 0;
    std::vector<std::string> words = wordsOf(list.getText());
    if (words.size() % 4)
        std::fprintf(stderr, "Warning: the last row of the template list %s is incomplete and ignored.\n",
                     list.getPath());
    for (std::size_t row = 0; row + 4 <= words.size(); row += 4) {
        const std::string &file = words[row], &part = words[row + 1];
        const std::string &extension = words[row + 2];
        bool userFile = words[row + 3][0] == 'y';

        Ltmpl t(joinPath(dataFolder.c_str(), file.c_str()).c_str());
        if (!readable(t))
            return 0;
        if (userFile && !overwriteStubs)
            continue;
        std::string destination;
        if (part[0] == '>') {
            destination = joinPath(sourceFolder.c_str(), extension.c_str());
        } else {
            std::string name = info.getName();
            if (part[0] != '*')
                name += part;
            destination = joinPath(sourceFolder.c_str(), (name + "." + extension).c_str());
        }
        if (listed(destination))
            continue;
        if (part[0] != '>')
            info.fillout(t);
        files.add(new Lfile(std::move(t), destination.c_str(), userFile));
    }
    return 1;
}

int FileGenerator::addImakefile(const ProgramKeys &keys)
{
    return addProgramFile(".Imakefile.tmpl", keys, &ProgramKeys::fillImakefile, "Imakefile");
}

int FileGenerator::addMainProgram(const ProgramKeys &keys)
{
    return addProgramFile(".main.tmpl", keys, &ProgramKeys::fillMain, keys.getMainFile());
}

int FileGenerator::addProgramFile(const char *templateSuffix, const ProgramKeys &keys,
                                  void (ProgramKeys::*fill)(Ltmpl &) const, const std::string &file)
{
    Ltmpl t(joinPath(dataFolder.c_str(), (language + templateSuffix).c_str()).c_str());
    if (!readable(t))
        return 0;
    (keys.*fill)(t);
    files.add(new Lfile(std::move(t), joinPath(sourceFolder.c_str(), file.c_str()).c_str(), 1));
    return 1;
}
