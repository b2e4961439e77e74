/*
 * Derives the program-wide names from the project file and fills them into the Imakefile and main
 * templates. The constructor starts the object and source lists with the program's own files.
 * addInterface then appends each interface's two code files and its resource file, so it must run
 * for every interface before either fill method.
 */
#include "codegen/ProgramKeys.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "framework/core/FileNames.h"

namespace {

// name with its suffix, if any, replaced by suffix (or suffix appended).
std::string withNewSuffix(const std::string &name, const char *suffix)
{
    // The two extra bytes leave room for a dot and the terminator when the suffix has to be
    // appended.
    std::vector<char> buffer(name.size() + std::strlen(suffix) + 2);
    std::memcpy(buffer.data(), name.c_str(), name.size() + 1);
    changeSuffix(buffer.data(), buffer.size(), suffix);
    return buffer.data();
}

std::string baseName(const char *projectFile, bool keepSuffix)
{
    // A writable copy, since getBasename and withoutSuffix take a char buffer.
    std::vector<char> buffer(projectFile, projectFile + std::strlen(projectFile) + 1);
    getBasename(buffer.data());
    if (!keepSuffix)
        withoutSuffix(buffer.data());
    return buffer.data();
}

}  // namespace

ProgramKeys::ProgramKeys(const char *h, const char *projectFile, const char *ext)
    : home(h), extension(ext), program(baseName(projectFile, false))
{
    // The program name with its first letter upper-cased: "editor" gives "Editor".
    applClass = program;
    if (!applClass.empty())
        applClass[0] = std::toupper(static_cast<unsigned char>(applClass[0]));
    mainFile = withNewSuffix(baseName(projectFile, true), ext);
    objects = program + ".o";
    sources = program + "." + extension;
}

bool ProgramKeys::usableProgram() const
{
    static const char *const targets[] = {"Imakefile", "Makefile", "Makefiles", "all",       "clean",
                                          "cleandir",  "depend",   "distclean", "emptyrule", "html_index",
                                          "includes",  "install",  "lint",      "lint1",     "man_keywords",
                                          "tags"};
    // The name becomes a target, so it must not be empty, start with '-', hold characters other
    // than letters, digits, '_' and '-', or equal one of the targets listed above.
    if (program.empty() || program[0] == '-')
        return false;
    for (char c : program)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    for (const char *target : targets)
        if (program == target)
            return false;
    return true;
}

void ProgramKeys::addInterface(const char *name)
{
    std::string base = std::string(name) + "_base";
    // Each interface adds its own file and its _base file: "editor" adds "editor.o editor_base.o".
    objects += " " + withNewSuffix(name, "o") + " " + withNewSuffix(base, "o");
    sources += " " + withNewSuffix(name, extension.c_str()) + " " + withNewSuffix(base, extension.c_str());
    // Unlike the object and source lists, this list starts empty, so the first name gets no
    // leading space.
    resourceFiles += (resourceFiles.empty() ? "" : " ") + withNewSuffix(name, "rf");
}

void ProgramKeys::fillImakefile(Ltmpl &t) const
{
    t.insertVariable("HOME", home.c_str());
    t.insertVariable("RESOURCEFILES", resourceFiles.c_str());
    t.insertVariable("OBJECTS", objects.c_str());
    t.insertVariable("SOURCES", sources.c_str());
    t.insertVariable("PROGRAMM", program.c_str());
    t.insertVariable("APPL_CLASS", applClass.c_str());
}

void ProgramKeys::fillMain(Ltmpl &t) const
{
    t.insertVariable("HOME", home.c_str());
    t.insertVariable("OBJECTS", objects.c_str());
    t.insertVariable("SOURCES", sources.c_str());
    t.insertVariable("RESOURCEFILES", resourceFiles.c_str());
    // Without a startup value the STARTUP key stays in the text.
    if (hasStartup)
        t.insertVariable("STARTUP", startup.c_str());
    t.insertVariable("APPL_CLASS", applClass.c_str());
    t.insertVariable("PROGRAMM", program.c_str());
}
