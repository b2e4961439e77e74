#ifndef QUORVEL_LPROJECT_H
#define QUORVEL_LPROJECT_H

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <X11/Intrinsic.h>

#include "framework/core/Container.h"
#include "framework/core/Model.h"
#include "framework/core/Ref.h"
#include "framework/KivView.h"
#include "help/HelpNode.h"
#include "model/Linterface.h"

class FileGenerator;
class InterfaceInfo;
class LangInfo;
class Lcreator;
class Lfile;
class Lpalette;
class Lwidget;
class ProgramKeys;
struct _YResult;

// The open project: its interfaces in order, the start-up interface, the
// template palette, the target language, the folder of the generated
// sources, the help file and the project file's name. There is one project
// at a time, the current one.
//
// Each project has a test display on the display of the program's windows
// (application "test", class "TarnuTest"), whose resources start from the
// message DEFAULT_WYSIWYG_RESOURCES and the project's help file. The live
// widgets of the interfaces and the project's help tree live there. The
// projects of a run take the one connection over in turn, each with the
// resources as the connection opened with them and its own help file.
class Lproject : public Model {
public:
    enum { PATH_SIZE = 4096 };

    // The new current project named file (null: "Untitled.prj"): empty
    // without a record, else built from a parsed project file, whose
    // interface files are read from the project's folder and shown.
    Lproject(const char *file, _YResult *record);
    Lproject(const Lproject &) = delete;
    Lproject &operator=(const Lproject &) = delete;
    // Deletes the interfaces, the palette and the help tree, then the test
    // display's application shell (after the event being dispatched, when
    // called from one), leaving the connection to the next project; no
    // project is current afterwards.
    ~Lproject() override;

    // The own flag, the interface list's (an interface added or gone), any
    // interface's, the palette's.
    char getChangedFlag() override;
    void resetChangedFlag() override;
    const char *getClassName() { return "Lproject"; }

    // name (null: "Untitled.prj") becomes the project file's name; a name
    // that does not fit is refused with a warning line.
    void setFilename(const char *name);
    const char *getFilename() { return filename; }
    // The project file's base name with ' ', '$', '(', ')' and ':' replaced by
    // '_': the name generated file and program names are made from.
    const char *getProgramFilename() { return programFilename; }
    // True while the file name holds no folder (no place chosen yet).
    char isUnspecFilename() { return unspecFilename; }

    // Writes the project file and every interface into the project file's
    // folder, and the palette file (a name with a folder of its own names
    // it there) when the palette changed or that file is not the one the
    // project read or wrote. path null or empty: the current file name;
    // ending with '/': the file name's base name in that folder; ".prj" is
    // added unless present, and the target becomes the file name once every
    // file was written (the old name stays after a failure). A file of
    // somebody else's (the project file too when path is given) or one
    // changed on disk since is replaced only when the user agrees; every
    // such question comes first, and a no writes nothing. Each file that
    // fails is shown as one system error and the others are still written,
    // but for the project file, which is not written when the palette file
    // was not.
    // Interface entries whose files could not be read when the project was
    // opened are written back as they were. True when every file was
    // written: the changed state of the whole project is then cleared.
    // HELPFILE is written only for another help file than the default.
    // Makes no X call. The work is ProjectFile's.
    char save(const char *path);
    // Writes a copy of the project to path as save does, for when the
    // program ends: no file is refused and nothing is asked (each interface
    // gets a file of its own, the palette lies beside the project file), and
    // the project keeps its files, name and changed state.
    char saveCopy(const char *path);

    // Appends a new empty interface whose top widget has that shell class
    // (null: the default shell).
    Linterface *addInterface(Lcreator *shellClass);
    // Appends interface (null: nothing, null). source: the file it was read
    // from, named in one warning line for each link of the interface to an
    // interface the project lacks.
    Linterface *addInterface(Linterface *interface, const char *source = nullptr);
    // The first interface added becomes the start-up interface.

    // The links that name the interface old name it fresh, unless an
    // interface of the project bears old (their links are its own).
    void relink(const std::string &old, const char *fresh);

    // Appends to files (not emptied first): with interfaces, each
    // interface's generated files in project order, stopping at the first
    // that fails; with imakefile, the Imakefile; with mainProgram, the main
    // program named after the project file with the language's extension.
    // The program's keys name every interface even when generation stopped.
    // A refused project appends nothing and gives 0, each refusal told on
    // standard error: a project file name the program cannot be named after
    // (with the Imakefile or the main program), no start-up interface, two
    // makers of one file, a file the project reads as a generated file's
    // destination, links that lead back to their interface, what an
    // interface's records refuse (Linterface::generationInfo), an included
    // pixmap that cannot be compiled in (FileGenerator::pixmapFaults), two
    // interfaces defining one name, or (C) a handler named like a name of
    // the toolkit's headers.
    // Writes nothing. 1 when everything was produced, else 0 (each template
    // that could not be read reported as by Linterface::generate).
    int generate(char interfaces, char overwriteStubs, char imakefile, char mainProgram, RefArray<Lfile> &files);
    // The files that generating these interfaces and the program files
    // would write, checked against each other and against the files the
    // project reads (FileGenerator::clashes): one line for each clash.
    std::vector<std::string> fileClashes(FileGenerator &generator, const std::vector<std::string> &names);
    // Prints the message CANT_OPEN_FILE with path and a newline on standard
    // error (the built-in text without a message catalogue).
    static void reportUnopened(const char *path);

    char existNamedInterface(const char *name) { return getInterface(name) != nullptr; }
    // The first interface of that name; null when none.
    Linterface *getInterface(const char *name);
    // The interface whose top widget is top; null when none.
    Linterface *getInterface(Lwidget *top);
    Container<Linterface> *getInterfaces() { return &interfaces; }
    Linterface *getStartupInterface() { return startup; }
    // Null clears.
    void setStartupInterface(Linterface *interface) { startup = interface; }

    // The template palette, owned: read from the file the project file names
    // (its base name in the project's folder), else empty.
    Lpalette *getPalette() { return palette; }
    // The target language; null when the application knows none of that
    // name.
    LangInfo *getLang() { return lang; }
    void setLang(LangInfo *language) { lang = language; }
    const char *getSourcePath() { return sourcePath; }
    // A text that does not fit is refused with a warning line.
    void setSourcePath(const char *path);
    const char *getHelpFile() { return helpFile; }
    // The help file of a project whose file names none, in the folder of
    // the project file.
    static constexpr const char *defaultHelpFile = "kiv.hlp";

    // Files the project read or wrote, however their paths are written: a
    // save may replace them unasked as long as they stay as the project
    // last read or wrote them. noteOwnFile records the file as it is now.
    void noteOwnFile(const char *path);
    bool ownsFile(const char *path) const;
    // Whether a save may replace the file at path: yes for no file there and
    // for the project's own as it last read or wrote it; the project's own
    // changed on disk since, when the user agrees (askReplaceChanged);
    // somebody else's, when the user agrees (askOverwrite), or unasked
    // without askForeign.
    bool mayReplace(const char *path, bool askForeign = true);
    // mayReplace; a yes holds, for the save running now, as long as the
    // file stays as it is.
    bool agreeToReplace(const char *path, bool askForeign = true);
    // Whether the file name file (a base name, saved into the project's
    // folder) is another's than interface's: another interface's file, or
    // an entry of the project file that did not read. Then says so in one
    // error naming both: neither is saved into it.
    bool refusesSharedFile(Linterface *interface, const std::string &file);

    // The test display's application shell, parent of every live interface.
    // The test display is opened, and the project's help read, at the
    // first call of these three.
    Widget getTopLevel();
    // The node of the project's help tree with that id; null when none.
    HelpNode *findHelpNode(int id);
    HelpNode *getHelpRoot();
    // Opens the project's help window at the section with id; the window,
    // editable on the help file, is made at the first call (HelpHooks) and
    // goes with the project.
    void getHelp(int id);
    // The help window; null before the first getHelp.
    KivView *getHelpWindow() { return helpWindow; }

    static Lproject *current() { return currentProject; }

private:
    // Reads and writes the project file (ProjectFile).
    friend class ProjectFile;

    void openTestDisplay();
    // Whether the program can be named after the project file; tells why
    // not on standard error.
    bool programNameUsable(const ProgramKeys &keys);
    // The keys of the program files, in the project's language.
    ProgramKeys programKeys();
    // Whether the project has a start-up interface for the main program to
    // open; tells why not on standard error.
    bool startupUsable();
    // The files the project reads, each with what it reads it as: the
    // project file, each interface's file (those that did not read too),
    // the templates file and the help file.
    std::vector<std::pair<std::string, std::string>> readFiles();
    // Whether every interface can be generated (the checks of generate);
    // each one's records go to infos.
    bool interfacesUsable(FileGenerator &generator, const std::vector<std::string> &names,
                          std::vector<std::unique_ptr<InterfaceInfo>> &infos);
    // One warning line for each link of interface, read from the file at
    // path, to an interface the project lacks.
    void reportMissingLinks(Linterface *interface, const char *path);
    // Appends an interface (its name made unique), makes the first one the
    // start-up interface.
    void append(Linterface *interface);
    // Copies a path into a field of PATH_SIZE; refused with a warning line
    // naming the field when it does not fit.
    static bool takePath(char *field, const char *text, const char *what);

    // Interface entries of the project file whose files could not be read,
    // with the number of interfaces read before each.
    struct UnreadEntry {
        std::string name;
        unsigned before;
    };
    std::vector<UnreadEntry> unread;
    // The templates file the project file named, as read.
    std::string paletteSource;
    // What a file was when the project last read or wrote it.
    struct FileStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        struct timespec modified = {};
        uint64_t content = 0;  // contentHash
        bool operator==(const FileStamp &other) const;
    };
    static FileStamp stampOf(const std::string &path);
    // A hash of the file's content; 0 for a file that cannot be read.
    static uint64_t contentHash(const std::string &path);
    std::map<std::string, FileStamp> ownFiles;
    // The files the user agreed to have replaced by the save running now.
    std::map<std::string, FileStamp> agreed;

    Container<Linterface> interfaces;
    Ref<Linterface> startup;
    LangInfo *lang = nullptr;  // the application's; lives for the process
    char wysiwygResources[PATH_SIZE] = "";
    const char *testClass = "TarnuTest";
    char testName[5] = "test";
    char filename[PATH_SIZE] = "Untitled.prj";
    char programFilename[PATH_SIZE] = "Untitled.prj";
    char sourcePath[PATH_SIZE] = "";
    char helpFile[PATH_SIZE] = "kiv.hlp";  // defaultHelpFile
    Widget topLevel = nullptr;
    Ref<HelpNode> helpRoot;  // owned
    bool helpUnread = false;  // the help file is there but did not read
    Ref<KivView> helpWindow;  // owned
    Ref<Lpalette> palette;   // owned
    char unspecFilename = 1;

    static Lproject *currentProject;
};

#endif
