#ifndef QUORVEL_PROJECTFILE_H
#define QUORVEL_PROJECTFILE_H

#include <string>
#include <utility>
#include <vector>

class Linterface;
class Lproject;
struct _YInterface;
struct _YResult;

// The project file of a project: reading a parsed one into the project
// (its interfaces from their files, the start-up interface, the palette,
// the language and the source folder), and saving the project with every
// interface and the palette.
class ProjectFile {
public:
    // Reads the interfaces of the project file and takes its settings; a
    // link to an interface the project lacks is reported once all are read.
    static void read(Lproject &project, _YResult *record);
    // Lproject::save, and with copy Lproject::saveCopy.
    static char save(Lproject &project, const char *path, bool copy = false);

private:
    // Reads the interface file an entry of a project file names (its base
    // name, in the project's folder) and appends the interface; null when the
    // file cannot be read or parsed or holds a class the catalogue lacks,
    // each told to the user with the file's name (and the line of a syntax
    // error).
    // nameInFile: the name the file gives it, which loading may change.
    static Linterface *addInterface(Lproject &project, _YInterface *entry, std::string &nameInFile);
    // Leaves out, with a warning line each, the links that lead back to
    // their own interface, in project and tree order: the program would
    // make them without end.
    static void dropLinkCycles(Lproject &project);
    // Fills the project part of a record for a save into folder; a copy
    // names the palette file by its base name.
    static void fillRecord(Lproject &project, _YResult *record, const char *folder, bool copy);
    // The file name each interface of the project is saved into, by index:
    // its own; in a copy, one of its own name for each interface whose file
    // an earlier one, or an entry that did not read, already has.
    static std::vector<std::string> interfaceFiles(Lproject &project, bool copy);
    // The palette file a save into folder writes into target: empty when
    // there is no palette or its own file holds it unchanged; a copy writes
    // it into folder by its base name. False, told, when the path does not
    // fit.
    static bool paletteTarget(Lproject &project, const char *folder, bool copy, char *target);
    // Asks every question of a save before any file is written
    // (Lproject::agreeToReplace): for each interface file, the palette file
    // and the project file target (saveAs: a file the project does not own
    // is asked about too). False at the first that the user keeps.
    static bool askFirst(Lproject &project, const char *folder, const std::vector<std::string> &files,
                         const char *paletteFile, const char *target, bool saveAs);
    // Saves each interface into folder under its name of files and lists it
    // in the record; true when every one was written. A copy leaves each
    // interface's file and state alone. declined: the user kept a file of
    // somebody else's that an interface would have replaced.
    static char saveInterfaces(Lproject &project, _YResult *record, const char *folder,
                               const std::vector<std::string> &files, bool copy, bool &declined);
    // Saves the palette into target (paletteTarget); true when written.
    static char savePalette(Lproject &project, const char *target, bool &declined);
};

#endif
