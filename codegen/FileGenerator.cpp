#include "codegen/FileGenerator.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>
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

bool FileGenerator::readList(std::vector<Row> &rows, bool warn)
{
    Ltmpl list(joinPath(dataFolder.c_str(), (language + ".tmpl").c_str()).c_str());
    if (!readable(list))
        return false;
    std::vector<std::string> words = wordsOf(list.getText());
    if (warn && words.size() % 4)
        std::fprintf(stderr, "Warning: the last row of the template list %s is incomplete and ignored.\n",
                     list.getPath());
    for (std::size_t row = 0; row + 4 <= words.size(); row += 4)
        rows.push_back({words[row], words[row + 1], words[row + 2], words[row + 3][0] == 'y'});
    return true;
}

std::string FileGenerator::destinationOf(const Row &row, const std::string &interface) const
{
    if (row.part[0] == '>')
        return joinPath(sourceFolder.c_str(), row.extension.c_str());
    std::string name = interface;
    if (row.part[0] != '*')
        name += row.part;
    return joinPath(sourceFolder.c_str(), (name + "." + row.extension).c_str());
}

int FileGenerator::addInterface(const InterfaceInfo &info, bool overwriteStubs)
{
    std::vector<Row> rows;
    if (!readList(rows, true))
        return 0;
    for (const Row &row : rows) {
        Ltmpl t(joinPath(dataFolder.c_str(), row.file.c_str()).c_str());
        if (!readable(t))
            return 0;
        if (row.userFile && !overwriteStubs)
            continue;
        std::string destination = destinationOf(row, info.getName());
        if (listed(destination))
            continue;
        if (row.part[0] != '>')
            info.fillout(t);
        files.add(new Lfile(std::move(t), destination.c_str(), row.userFile));
    }
    return 1;
}

std::vector<std::string> FileGenerator::clashes(const std::vector<std::string> &interfaces, const ProgramKeys &keys)
{
    std::vector<std::string> found;
    std::map<std::string, std::string> makers;  // destination -> what writes it
    auto claim = [&](const std::string &destination, const std::string &maker) {
        auto [at, fresh] = makers.emplace(destination, maker);
        if (!fresh && at->second != maker)
            found.push_back(destination + ": written for " + at->second + " and for " + maker +
                            "; rename one of them.");
    };
    std::vector<Row> rows;
    std::string kept = unopened;
    bool read = readList(rows, false);
    unopened = kept;  // generation itself tells of a list it cannot read
    if (read)
        for (const std::string &interface : interfaces)
            for (const Row &row : rows)
                claim(destinationOf(row, interface),
                      row.part[0] == '>' ? "the support files" : "the interface " + interface);
    claim(joinPath(sourceFolder.c_str(), "Imakefile"), "the Imakefile");
    claim(joinPath(sourceFolder.c_str(), keys.getMainFile().c_str()), "the main program");
    return found;
}

std::vector<std::string> FileGenerator::symbolClashes(const std::vector<const InterfaceInfo *> &interfaces,
                                                      const std::function<bool(const std::string &)> &ofHeaders) const
{
    std::vector<std::string> found;
    if (language != "c")  // C++ makes them members and the create functions differ by name
        return found;
    std::unordered_map<std::string, const char *> definer;
    auto define = [&](const std::string &symbol, const char *interface) {
        auto [at, fresh] = definer.emplace(symbol, interface);
        if (!fresh && std::strcmp(at->second, interface) != 0)
            found.push_back(symbol + ": defined by the interface " + at->second + " and by the interface " +
                            interface + "; rename one of them.");
    };
    for (const InterfaceInfo *info : interfaces) {
        std::string name = info->getName();
        define(name, info->getName());
        define("create" + name, info->getName());
        for (const MethodInfo *m : info->getMethods()) {
            std::string handler = name + "_" + m->getMethod();
            if (ofHeaders(handler))
                found.push_back(handler + ": the handler of the method " + m->getMethod() + " of the interface " +
                                name + " is a name of the toolkit's headers; rename the method.");
            define(handler, info->getName());
        }
    }
    return found;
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
