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
    // Lproject::save.
    static char save(Lproject &project, const char *path);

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
    // Fills the project part of a record for a save into folder.
    static void fillRecord(Lproject &project, _YResult *record, const char *folder);
    // Saves each interface into folder and lists it in the record; true
    // when every one was written. declined: the user kept a file of somebody
    // else's that an interface would have replaced.
    static char saveInterfaces(Lproject &project, _YResult *record, const char *folder, bool &declined);
    // Saves the palette into folder when its file there does not hold it
    // yet; true when it was written or needed not be.
    static char savePalette(Lproject &project, const char *folder, bool &declined);
};

#endif
