/*
 * Moves a project between its project file and memory. Reading takes a parsed record and loads
 * each listed interface from its own file through addInterface, remembering each entry that failed
 * and where it stood. It then repairs the links (renamed interfaces, cycles) before reporting
 * links to absent interfaces and taking the start-up, palette, language and source-folder
 * settings. Saving settles every target name (interfaceFiles, paletteTarget) and asks every
 * replacement question (askFirst) before anything is written. It then writes the interfaces, the
 * palette and last the project record, whose list keeps the unread entries in their places.
 */
#include "model/ProjectFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "framework/core/FileNames.h"
#include "model/AppHooks.h"
#include "model/FileFault.h"
#include "model/LinkGraph.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"
#include "model/LprojectPaths.h"
#include "model/Lwidget.h"

void ProjectFile::read(Lproject &project, _YResult *record)
{
    // Counts the project file among the files the project wrote, so a later save replaces it
    // without asking.
    project.noteOwnFile(project.filename);
    // Each loaded interface with the entry name it was listed under; the entry name locates its
    // source file for the missing-link report once all are read.
    std::vector<std::pair<Linterface *, const char *>> read;
    std::vector<std::pair<std::string, Linterface *>> renamed;
    for (_YInterface *entry = record->interfaces; entry; entry = entry->next) {
        std::string nameInFile;
        if (Linterface *loaded = addInterface(project, entry, nameInFile)) {
            loaded->show();
            read.emplace_back(loaded, entry->name);
            if (nameInFile != loaded->getName())
                renamed.emplace_back(nameInFile, loaded);
        } else {
            // A failed entry keeps its name and the number of interfaces loaded before it, so
            // saveInterfaces lists it again at the same place; e.g. an entry failing after two
            // loads is recorded with before = 2.
            project.unread.push_back({entry->name, project.interfaces.getSize()});
        }
    }
    // The links that name an interface by the name of its file follow it
    // when loading renamed it.
    for (const auto &[old, interface] : renamed)
        project.relink(old, interface->getName());
    // Runs after the relinks so that a cycle through a renamed interface is seen, and before the
    // missing-link report.
    dropLinkCycles(project);
    // A link may name an interface listed after its own.
    for (const auto &[loaded, entry] : read) {
        char path[Lproject::PATH_SIZE];
        // A path that does not fit skips the report for that interface only.
        if (LprojectPaths::interfaceSource(path, sizeof path, entry, project.filename))
            project.reportMissingLinks(loaded, path);
    }
    // An empty or unknown start-up name leaves project.startup as it was.
    if (record->startup[0])
        if (Linterface *named = project.getInterface(record->startup))
            project.startup = named;
    if (record->palette[0]) {
        // Saved where it was read from, named as the entry names it.
        char entry[Lproject::PATH_SIZE], path[Lproject::PATH_SIZE];
        // The entry is the record's palette name with the pal suffix, the form fillRecord writes
        // back.
        LprojectPaths::join(entry, sizeof entry, "", record->palette);
        withSuffix(entry, sizeof entry, "pal");
        if (LprojectPaths::paletteSource(path, sizeof path, entry, project.filename)) {
            project.palette = new Lpalette(path);
            project.palette->setFilename(entry);
            project.paletteSource = path;
            // Its file is the project's even when it did not read.
            project.noteOwnFile(path);
        } else {
            // When its path does not fit, the palette stays absent and the error names the entry
            // as the file writes it.
            AppHooks::get().showSystemError(record->palette, ENAMETOOLONG);
        }
    }
    if (record->lang[0]) {
        if (LangInfo *named = AppHooks::get().getLang(record->lang))
            project.lang = named;
        else
            fprintf(stderr, "Fatal error: Undefined programming language '%s'\nin project file.\n", record->lang);
    }
    if (record->sourcedir[0])
        Lproject::takePath(project.sourcePath, record->sourcedir, "SOURCEDIR");
}

void ProjectFile::dropLinkCycles(Lproject &project)
{
    // Holds only the links kept so far, so the outcome depends on order: of the links that close a
    // cycle, the one met later in project and pre-order tree order is dropped.
    LinkGraph accepted;
    for (unsigned i = 0; i < project.interfaces.getSize(); i++) {
        Linterface *holder = project.interfaces[i];
        if (!holder || !holder->getShell())
            continue;
        std::string name = holder->getName();
        for (Lwidget *w : holder->getShell()->subtree()) {
            const char *linked = w->getNameOfLinkedInterface();
            if (!linked)
                continue;
            if (!accepted.closesCycle(name, linked)) {
                accepted.add(name, linked);
                continue;
            }
            // The cycle shown starts at the holder and follows the accepted path from the linked
            // interface back to it; when that path adds nothing, the holder's name is repeated so
            // the cycle reads from holder to holder.
            std::vector<std::string> back = accepted.path(linked, name);
            back.insert(back.begin(), name);
            if (back.size() == 1)
                back.push_back(name);
            fprintf(stderr, "Warning: the link '%s' in the interface '%s' leads back to it (%s); it is left out.\n",
                    w->getName(), name.c_str(), LinkGraph::shown(back).c_str());
            // The list from subtree() was taken before the walk; a link widget holds no children,
            // so deleting it leaves every later pointer in that list in place.
            delete w;  // no children: its parent announces the loss
        }
    }
}

Linterface *ProjectFile::addInterface(Lproject &project, _YInterface *entry, std::string &nameInFile)
{
    if (!entry)
        return nullptr;
    AppHooks &app = AppHooks::get();
    char path[Lproject::PATH_SIZE];
    if (!LprojectPaths::interfaceSource(path, sizeof path, entry->name, project.filename)) {
        app.showSystemError(entry->name, ENAMETOOLONG);
        return nullptr;
    }
    // Only one outcome is taken: a system error, a syntax error, an empty file or an unknown class
    // leaves built null; a fault text is shown after the result is freed.
    _YResult *result = parse(path);
    Linterface *built = nullptr;
    std::string fault;
    if (result->error)
        app.showSystemError(path, result->error);
    else if (result->parseError[0])  // half a tree is not taken
        fault = FileFault::parseError(path, result);
    else if (!result->root)
        fault = std::string(path) + ": holds no interface.";
    else if ((fault = FileFault::unknownClass(path, result->root)).empty()) {
        // Read before construction, which may rename the interface; read() compares the two names
        // to relink.
        nameInFile = result->root->name;
        built = new Linterface(result->root, path);
    }
    free_YResult(result);
    if (!fault.empty())
        app.showError(fault.c_str());
    // Only a built interface is bound, owned and appended; read() records a failed entry as
    // unread.
    if (built) {
        built->bindFile(path);
        project.noteOwnFile(path);
        project.append(built);
    }
    return built;
}

char ProjectFile::save(Lproject &project, const char *path, bool copy)
{
    AppHooks &app = AppHooks::get();
    char target[Lproject::PATH_SIZE];
    if (!LprojectPaths::projectTarget(target, sizeof target, path, project.filename)) {
        app.showSystemError(path, ENAMETOOLONG);
        return 0;
    }
    char folder[Lproject::PATH_SIZE] = "";
    // folder is the target's directory; the interface and palette targets below are placed in it.
    getPath(target, folder, sizeof folder);
    // Two interfaces in one file: one would be lost. Refused before anything
    // is written; a copy gives each a file of its own instead.
    Container<Linterface> &interfaces = project.interfaces;
    // The loop stops at once for a copy, which gets distinct names from interfaceFiles instead.
    for (unsigned i = 0; i < interfaces.getSize() && !copy; i++)
        if (Linterface *each = interfaces[i])
            if (project.refusesSharedFile(each, each->fileName()))
                return 0;
    std::vector<std::string> files = interfaceFiles(project, copy);
    char paletteFile[Lproject::PATH_SIZE] = "";
    if (!paletteTarget(project, folder, copy, paletteFile))
        return 0;
    // A file the project did not write is replaced only when the user
    // agrees, the one a save as names too; every question comes before any
    // file is written, so that a "no" leaves every file as it was.
    bool saveAs = path && *path && !copy;
    // Clears the agreements askFirst gathers on every return from here on, early ones included, so
    // the next save asks again.
    struct Agreements {
        Lproject &project;
        ~Agreements() { project.agreed.clear(); }
    } agreements{project};
    if (!copy && !askFirst(project, folder, files, paletteFile, target, saveAs))
        return 0;

    // calloc zeroes the record: the fields fillRecord leaves alone stay empty strings and the
    // interface list starts null.
    _YResult *record = (_YResult *)calloc(1, sizeof(_YResult));
    bool declined = false;
    char written = saveInterfaces(project, record, folder, files, copy, declined);
    // A project file naming a palette file that was not written would read
    // an empty palette, and the next save would call that a success.
    bool paletteWritten = !paletteFile[0] || savePalette(project, paletteFile, declined);
    if (!paletteWritten)
        written = 0;
    fillRecord(project, record, folder, copy);
    // The project file is written only when no file was declined and the palette went through; a
    // failed interface write still lets it be written, but the result is 0.
    if (declined || !paletteWritten || !project.mayReplace(target, saveAs)) {
        written = 0;
    } else if (int err = writeFile(target, record)) {
        app.showSystemError(target, err);
        written = 0;
    } else if (!copy) {
        project.noteOwnFile(target);
    }
    free_YResult(record);
    // A copy never renames the project nor clears its changed flag; a plain save without a path
    // keeps the filename.
    if (written && !copy) {
        if (path && *path)
            project.setFilename(target);
        project.resetChangedFlag();
    }
    return written;
}

std::vector<std::string> ProjectFile::interfaceFiles(Lproject &project, bool copy)
{
    std::vector<std::string> files;
    std::set<std::string> taken;
    // Names of unread entries are taken from the start, so a copy never gives an interface the
    // file of an entry that did not read.
    for (const auto &entry : project.unread)
        taken.insert(entry.name);
    Container<Linterface> &interfaces = project.interfaces;
    for (unsigned i = 0; i < interfaces.getSize(); i++) {
        Linterface *each = interfaces[i];
        // A null slot gets an empty name so that files stays indexed like interfaces.
        std::string file = each ? each->fileName() : std::string();
        if (copy && each) {
            // The first keeps the shared name, the others take their own.
            for (int n = 1; taken.count(file); n++)
                file = std::string(each->getName()) + (n > 1 ? "-" + std::to_string(n) : "") + ".i";
            taken.insert(file);
        }
        files.push_back(file);
    }
    return files;
}

bool ProjectFile::askFirst(Lproject &project, const char *folder, const std::vector<std::string> &files,
                           const char *paletteFile, const char *target, bool saveAs)
{
    Container<Linterface> &interfaces = project.interfaces;
    for (unsigned i = 0; i < interfaces.getSize(); i++) {
        char file[Lproject::PATH_SIZE];
        // An interface whose path does not fit is not asked about here.
        if (interfaces[i] &&
            LprojectPaths::interfaceTarget(file, sizeof file, folder, project.filename, files[i].c_str()) &&
            !project.agreeToReplace(file))
            return false;
    }
    return (!paletteFile[0] || project.agreeToReplace(paletteFile)) && project.agreeToReplace(target, saveAs);
}

char ProjectFile::saveInterfaces(Lproject &project, _YResult *record, const char *folder,
                                 const std::vector<std::string> &files, bool copy, bool &declined)
{
    char written = 1;
    // tail always points at the next field of the last entry, so entries keep the order in which
    // list is called.
    _YInterface **tail = &record->interfaces;
    auto list = [&tail](const std::string &name) {
        _YInterface *entry = new_interface();
        LprojectPaths::join(entry->name, sizeof entry->name, "", name.c_str());
        withSuffix(entry->name, sizeof entry->name, "i");
        *tail = entry;
        tail = &entry->next;
    };
    Container<Linterface> &interfaces = project.interfaces;
    const auto &unread = project.unread;
    size_t next = 0;
    // Runs one step past the last interface so that unread entries recorded after every loaded one
    // are listed too; an unread entry with before = 1 is listed after interface 0 and before
    // interface 1.
    for (unsigned i = 0; i <= interfaces.getSize(); i++) {
        for (; next < unread.size() && unread[next].before <= i; next++)
            list(unread[next].name);
        if (i == interfaces.getSize())
            break;
        Linterface *each = interfaces[i];
        if (!each)
            continue;
        list(files[i]);
        if (!copy) {
            // A plain save lets the interface write itself; declined is set through it when the
            // user keeps a file.
            if (!each->save(folder, &declined))
                written = 0;
            continue;
        }
        // A copy leaves the interface bound to its own file.
        std::string file = std::string(folder) + files[i];
        if (int err = each->writeTo(file.c_str())) {
            AppHooks::get().showSystemError(file.c_str(), err);
            written = 0;
        }
    }
    return written;
}

bool ProjectFile::paletteTarget(Lproject &project, const char *folder, bool copy, char *target)
{
    target[0] = '\0';
    Lpalette *templates = project.palette;
    if (!templates)
        return true;
    // A copy holds the palette beside its other files.
    std::string name = templates->getFilename();
    // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so a bare name is kept
    // whole.
    if (copy)
        name = name.substr(name.rfind('/') + 1);
    char file[Lproject::PATH_SIZE];
    if (!LprojectPaths::paletteTarget(file, sizeof file, folder, project.filename, name.c_str())) {
        AppHooks::get().showSystemError(name.c_str(), ENAMETOOLONG);
        return false;
    }
    // Unchanged, its own file holds it: a file that did not read stays as
    // it is for the user to mend.
    bool exists = access(file, F_OK) == 0;
    // Only a plain save skips; a copy always writes, and so does a save whose file is missing, not
    // the project's, or whose palette changed.
    if (!copy && exists && project.ownsFile(file) && !templates->getChangedFlag())
        return true;
    // target must hold PATH_SIZE bytes; the copy includes the terminator.
    memcpy(target, file, strlen(file) + 1);
    return true;
}

char ProjectFile::savePalette(Lproject &project, const char *target, bool &declined)
{
    // A refusal counts as declined, which keeps save from writing the project file.
    if (!project.mayReplace(target)) {
        declined = true;
        return 0;
    }
    if (!project.palette->save(target))
        return 0;
    project.noteOwnFile(target);
    return 1;
}

void ProjectFile::fillRecord(Lproject &project, _YResult *record, const char *folder, bool copy)
{
    if (LangInfo *language = project.lang)
        snprintf(record->lang, sizeof record->lang, "%s", AppHooks::get().getLangName(language));
    if (Linterface *first = project.startup)
        LprojectPaths::join(record->startup, sizeof record->startup, "", first->getName());
    if (Lpalette *templates = project.palette) {
        std::string name = templates->getFilename();
        if (copy)
            name = name.substr(name.rfind('/') + 1);
        LprojectPaths::join(record->palette, sizeof record->palette, "", name.c_str());
    }
    LprojectPaths::join(record->sourcedir, sizeof record->sourcedir, "", project.sourcePath);
    const char *helpFile = project.helpFile;
    // A help file still at the default is not recorded, so helpfile stays empty from calloc.
    if (strcmp(helpFile, Lproject::defaultHelpFile) == 0)
        return;
    char cwd[Lproject::PATH_SIZE];
    // Without a working directory, cwd is empty and helpFileEntry works from that.
    if (!getcwd(cwd, sizeof cwd))
        cwd[0] = '\0';
    // An entry that would not fit names the file as the program knows it.
    if (!LprojectPaths::helpFileEntry(record->helpfile, sizeof record->helpfile, helpFile, folder, cwd))
        LprojectPaths::join(record->helpfile, sizeof record->helpfile, "", helpFile);
    // The default beside the project file goes without saying.
    if (strcmp(record->helpfile, Lproject::defaultHelpFile) == 0)
        record->helpfile[0] = '\0';
}
