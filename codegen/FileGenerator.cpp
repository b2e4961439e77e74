/*
 * Builds, from a language's templates, the in-memory list of files that one generation run writes,
 * and checks beforehand for files, symbols and pixmaps that would clash or fail to compile.
 * readList parses the template list into rows, and destinationOf turns a row and an interface into
 * an output path. addInterface and addProgramFile fill templates and append Lfile records to the
 * caller's list. readable keeps the path of the last template that would not open in unopened, and
 * pixmapFault writes each usable pixmap's array name into its record.
 */
#include "codegen/FileGenerator.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "codegen/ListExpansion.h"
#include "codegen/XpmSource.h"
#include "framework/core/RegularFile.h"

namespace {

// One name for each file, whether it exists or not: the absolute path with
// links, "." and ".." resolved as far as the path exists.
std::string sameFile(const std::string &path)
{
    // The error_code overloads report failure instead of throwing; when even the absolute path
    // fails, the path is returned as given.
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed)
        return path;
    // weakly_canonical resolves the part of the path that exists; on failure the absolute path is
    // only normalized lexically, so "/s/a/./b/../c" still becomes "/s/a/c".
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, failed);
    return (failed ? absolute.lexically_normal() : resolved).string();
}

// Splits on runs of whitespace; the cast to unsigned char keeps isspace defined for bytes above
// 127. "  x.tmpl  *\n" gives {"x.tmpl", "*"}, and blank text gives no words, so every word has at
// least one character.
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

// Compares exact strings, so two spellings of one path count as different destinations.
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

// With 10 words, rows start at 0 and 4; the last two words are dropped, with a warning if warn.
// The fourth word is never empty, so reading its first character is valid.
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

// The first character of part picks the case. For interface "Main": part "_ui" with extension "c"
// gives "<source>/Main_ui.c", part "*" gives "Main.c", and a part beginning with ">" uses the
// extension as the whole name, whatever the interface.
std::string FileGenerator::destinationOf(const Row &row, const std::string &interface) const
{
    if (row.part[0] == '>')
        return joinPath(sourceFolder.c_str(), row.extension.c_str());
    std::string name = interface;
    if (row.part[0] != '*')
        name += row.part;
    return joinPath(sourceFolder.c_str(), (name + "." + row.extension).c_str());
}

// Each template is opened before the user-file and duplicate checks, so an unreadable template
// stops the run even when its row would be skipped. Rows copied unchanged are not filled.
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

std::vector<std::string> FileGenerator::clashes(const std::vector<std::string> &interfaces, const ProgramKeys &keys,
                                                const std::vector<std::pair<std::string, std::string>> &projectFiles)
{
    std::vector<std::string> found;
    std::map<std::string, std::string> readFiles;  // one name for a file -> what the project reads it as
    for (const auto &[path, what] : projectFiles)
        readFiles.emplace(sameFile(path), what);
    std::map<std::string, std::string> makers;  // destination -> what writes it
    // A destination is reported when a second, different maker claims it; the same maker claiming
    // it again (the support files, once per interface) is not. The project's files are checked
    // only on the first claim, so each overwrite is reported once.
    auto claim = [&](const std::string &destination, const std::string &maker) {
        auto [at, fresh] = makers.emplace(destination, maker);
        if (!fresh && at->second != maker)
            found.push_back(destination + ": written for " + at->second + " and for " + maker +
                            "; rename one of them.");
        auto own = fresh ? readFiles.find(sameFile(destination)) : readFiles.end();
        if (own != readFiles.end())
            found.push_back(destination + ": the project reads it as " + own->second +
                            ", and generation would write it for " + maker + "; choose another source folder.");
    };
    std::vector<Row> rows;
    // Saved and restored so that this check leaves getUnopened as it was.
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
    // C++ makes the handlers members; the classes and create functions are
    // global in both languages.
    bool globalHandlers = language == "c";
    std::unordered_map<std::string, const char *> definer;
    // A symbol defined twice by the same interface is not reported.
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
        if (!globalHandlers)
            continue;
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

std::vector<std::string> FileGenerator::pixmapFaults(const std::vector<const InterfaceInfo *> &interfaces,
                                                     const std::function<bool(const std::string &)> &unusable) const
{
    std::vector<std::string> found;
    for (const InterfaceInfo *info : interfaces)
        for (LocalHeaderInfo *pixmap : info->getLocalHeaders()) {
            std::string fault = pixmapFault(*pixmap, unusable);
            if (fault.empty())
                continue;
            // The line stays one line whatever the file is named.
            std::string shown = pixmap->getHeader();
            // Control characters and DEL become '?', so "a\nb.xpm" is shown as "a?b.xpm".
            for (char &c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    c = '?';
            found.push_back(std::string(info->getName()) + ": the included pixmap '" + shown + "' " + fault);
        }
    return found;
}

std::string FileGenerator::pixmapFault(LocalHeaderInfo &pixmap,
                                       const std::function<bool(const std::string &)> &unusable) const
{
    // The checks run in order and the first failure is returned: a name that cannot be included, a
    // file that cannot be read, no array, then an unusable array name.
    const std::string file = pixmap.getHeader();
    if (!XpmSource::includable(file))
        return "cannot be named in an #include (letters, digits and '._+-/' only); rename the file.";
    bool relative = file[0] != '/';
    std::string text;
    // 64 << 20 is 67,108,864 bytes.
    const std::size_t limit = 64 << 20;  // far beyond any picture a window shows
    // A nonzero result is treated as an error number and shown through strerror.
    if (int err = RegularFile::read(relative ? joinPath(sourceFolder.c_str(), file.c_str()).c_str() : file.c_str(),
                                    text, limit))
        return "cannot be read (" + std::string(std::strerror(err)) + ")" +
               (relative ? "; a relative name is read in the source folder." : ".");
    std::string array = XpmSource::arrayName(text);
    if (array.empty())
        return "declares no array of XPM data (static char *name[]); choose an XPM file.";
    if (unusable(array))
        return "names its array '" + array + "', a name the language or the headers of the generated code take; "
               "rename the array.";
    // The array is stored only when every check passes; a faulty record keeps whatever array it
    // had.
    pixmap.setArray(array);
    return "";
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
    // The template is "<language><suffix>": language "c" with ".main.tmpl" opens "c.main.tmpl" in
    // the data folder. The filled file is appended with the user-file flag set.
    Ltmpl t(joinPath(dataFolder.c_str(), (language + templateSuffix).c_str()).c_str());
    if (!readable(t))
        return 0;
    (keys.*fill)(t);
    files.add(new Lfile(std::move(t), joinPath(sourceFolder.c_str(), file.c_str()).c_str(), 1));
    return 1;
}
