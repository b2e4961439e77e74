#ifndef QUORVEL_PROGRAMKEYS_H
#define QUORVEL_PROGRAMKEYS_H

#include <string>

#include "codegen/Ltmpl.h"

// The keys of a project's main program and Imakefile: HOME, PROGRAMM (the
// project file's base name without suffix), APPL_CLASS (PROGRAMM with a
// capital), OBJECTS, SOURCES and RESOURCEFILES (the program's and each
// interface's files), and STARTUP (the start-up interface, when set).
class ProgramKeys {
public:
    // home is TARNU_HOME; extension that of the language's sources.
    ProgramKeys(const char *home, const char *projectFile, const char *extension);

    // Adds an interface's files to OBJECTS, SOURCES and RESOURCEFILES.
    void addInterface(const char *name);
    void setStartup(const char *interfaceName) { startup = interfaceName; hasStartup = true; }

    // Fill HOME, RESOURCEFILES, OBJECTS, SOURCES, PROGRAMM, APPL_CLASS.
    void fillImakefile(Ltmpl &t) const;
    // Fill HOME, OBJECTS, SOURCES, RESOURCEFILES, STARTUP (when set),
    // APPL_CLASS, PROGRAMM.
    void fillMain(Ltmpl &t) const;

    // Whether the program name is safe in the Imakefile, the shell and C:
    // not empty, letters, digits, '_' and '-' only, not beginning with
    // '-', and none of the targets that make and the Imakefile's rules
    // have themselves (all, clean, Makefile, ...).
    bool usableProgram() const;

    // The main program's file name: the project file's base name with the
    // language's extension.
    const std::string &getMainFile() const { return mainFile; }
    const std::string &getObjects() const { return objects; }
    const std::string &getSources() const { return sources; }
    const std::string &getResourceFiles() const { return resourceFiles; }
    const std::string &getProgram() const { return program; }
    const std::string &getApplClass() const { return applClass; }

private:
    std::string home;
    std::string extension;
    std::string program;
    std::string applClass;
    std::string mainFile;
    std::string objects;
    std::string sources;
    std::string resourceFiles;
    std::string startup;
    bool hasStartup = false;
};

#endif
