#ifndef QUORVEL_FILEGENERATOR_H
#define QUORVEL_FILEGENERATOR_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "codegen/InterfaceInfo.h"
#include "codegen/Lfile.h"
#include "codegen/ProgramKeys.h"
#include "framework/core/RefArray.h"

// Turns filled templates into the files of one generation run, held in
// memory in the caller's list; writes nothing. The templates of a language
// lie in the data folder: its template list "<language>.tmpl", the
// templates the list names, "<language>.main.tmpl" and
// "<language>.Imakefile.tmpl". Every output goes to the source folder.
//
// A template list is a sequence of rows of four words: the template's file
// name; the part appended to the interface name ("*" for none), or a word
// beginning with ">" for a template copied unchanged; the output's extension,
// or the whole file name of a copy; "y..." for a file the user edits (made
// only when stubs are asked for) or anything else for one made every time.
class FileGenerator {
public:
    FileGenerator(const char *dataFolder, const char *sourceFolder, const char *language,
                  RefArray<Lfile> &files);

    // Appends the files of one interface in template-list order; a file
    // whose destination is already in the list is not added again. 0 when
    // the list or one of its templates cannot be opened (getUnopened()
    // names it; the files appended before stay), else 1.
    int addInterface(const InterfaceInfo &info, bool overwriteStubs);
    // The files that generating these interfaces and the program files
    // would write, user files included whether or not they are asked for
    // this time, checked against each other: one line for each file that
    // two of them would write ("<path>: written for the interface A and for
    // the main program; rename one of them."). Empty when every file has
    // one maker. A template list that cannot be read gives no files here;
    // generation reports it. projectFiles lists the files the project reads (path,
    // what it reads it as: "the help file"): one line for each that
    // generation would write over ("<path>: the project reads it as the help
    // file, and generation would write it for the interface A; choose another
    // source folder."), whatever the path's spelling.
    std::vector<std::string> clashes(const std::vector<std::string> &interfaces, const ProgramKeys &keys,
                                     const std::vector<std::pair<std::string, std::string>> &projectFiles);
    // The names that two of these interfaces would both define, where the
    // language makes them global (the type or class "<interface>", its
    // function "create<interface>", and in C the handlers
    // "<interface>_<method>"): one
    // line for each ("<symbol>: defined by the interface A and by the
    // interface B; rename one of them."); and each handler named like a
    // name of the toolkit's headers (ofHeaders): "<handler>: the handler of
    // the method M of the interface A is a name of the toolkit's headers;
    // rename the method.". Such a program does not compile or link.
    std::vector<std::string> symbolClashes(const std::vector<const InterfaceInfo *> &interfaces,
                                           const std::function<bool(const std::string &)> &ofHeaders) const;

    // Reads the file of each pixmap these interfaces compile in, as the
    // generated code includes it (a relative name in the source folder),
    // and gives each record the name of the array its file declares. One
    // line for each that cannot be compiled in ("<interface>: the included
    // pixmap '<file>' cannot be read (No such file or directory); ..."): a
    // file name an #include cannot hold, a file that does not read, one
    // that declares no array, or an array named as unusable says.
    std::vector<std::string> pixmapFaults(const std::vector<const InterfaceInfo *> &interfaces,
                                          const std::function<bool(const std::string &)> &unusable) const;

    // Append the Imakefile and the main program, both user files; 0 when
    // the template cannot be opened (getUnopened() names it), else 1.
    int addImakefile(const ProgramKeys &keys);
    int addMainProgram(const ProgramKeys &keys);

    // The path of the last template that could not be opened.
    const std::string &getUnopened() const { return unopened; }

private:
    // The template <language><templateSuffix> filled by fill, as the user
    // file of that name.
    int addProgramFile(const char *templateSuffix, const ProgramKeys &keys,
                       void (ProgramKeys::*fill)(Ltmpl &) const, const std::string &file);
    bool listed(const std::string &destination);
    // The rows of the template list: template, part, extension, user file;
    // false when the list cannot be read. warn: tell of an incomplete last
    // row.
    struct Row {
        std::string file, part, extension;
        bool userFile;
    };
    bool readList(std::vector<Row> &rows, bool warn);
    std::string destinationOf(const Row &row, const std::string &interface) const;
    // What keeps the pixmap from being compiled in, said after its name;
    // empty when nothing does, its array then named.
    std::string pixmapFault(LocalHeaderInfo &pixmap, const std::function<bool(const std::string &)> &unusable) const;
    // Whether t could be read; notes its path when not.
    bool readable(const Ltmpl &t);

    std::string dataFolder;
    std::string sourceFolder;
    std::string language;
    RefArray<Lfile> &files;
    std::string unopened;
};

#endif
