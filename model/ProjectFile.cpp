#include "model/ProjectFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"
#include "model/LprojectPaths.h"

void ProjectFile::read(Lproject &project, _YResult *record)
{
    project.noteOwnFile(project.filename);
    std::vector<std::pair<Linterface *, const char *>> read;
    for (_YInterface *entry = record->interfaces; entry; entry = entry->next) {
        if (Linterface *loaded = addInterface(project, entry)) {
            loaded->show();
            read.emplace_back(loaded, entry->name);
        } else {
            project.unread.push_back({entry->name, project.interfaces.getSize()});
        }
    }
    // A link may name an interface listed after its own.
    for (const auto &[loaded, entry] : read) {
        char path[Lproject::PATH_SIZE];
        if (LprojectPaths::interfaceSource(path, sizeof path, entry, project.filename))
            project.reportMissingLinks(loaded, path);
    }
    if (record->startup[0])
        if (Linterface *named = project.getInterface(record->startup))
            project.startup = named;
    if (record->palette[0]) {
        char path[Lproject::PATH_SIZE];
        if (LprojectPaths::interfaceSource(path, sizeof path, record->palette, project.filename)) {
            project.palette = new Lpalette(path);
            // Its file is the project's even when it did not read.
            project.noteOwnFile(path);
        } else {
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

Linterface *ProjectFile::addInterface(Lproject &project, _YInterface *entry)
{
    if (!entry)
        return nullptr;
    AppHooks &app = AppHooks::get();
    char path[Lproject::PATH_SIZE];
    if (!LprojectPaths::interfaceSource(path, sizeof path, entry->name, project.filename)) {
        app.showSystemError(entry->name, ENAMETOOLONG);
        return nullptr;
    }
    _YResult *result = parse(path);
    Linterface *built = nullptr;
    std::string fault;
    if (result->error)
        app.showSystemError(path, result->error);
    else if (result->parseError[0])  // half a tree is not taken
        fault = FileFault::parseError(path, result);
    else if (!result->root)
        fault = std::string(path) + ": holds no interface.";
    else if ((fault = FileFault::unknownClass(path, result->root)).empty())
        built = new Linterface(result->root, path);
    free_YResult(result);
    if (!fault.empty())
        app.showError(fault.c_str());
    if (built) {
        built->bindFile(path);
        project.noteOwnFile(path);
        project.append(built);
    }
    return built;
}

char ProjectFile::save(Lproject &project, const char *path)
{
    AppHooks &app = AppHooks::get();
    char target[Lproject::PATH_SIZE];
    if (!LprojectPaths::projectTarget(target, sizeof target, path, project.filename)) {
        app.showSystemError(path, ENAMETOOLONG);
        return 0;
    }
    char folder[Lproject::PATH_SIZE] = "";
    getPath(target, folder, sizeof folder);

    _YResult *record = (_YResult *)calloc(1, sizeof(_YResult));
    bool declined = false;
    char written = saveInterfaces(project, record, folder, declined);
    if (!savePalette(project, folder, declined))
        written = 0;
    fillRecord(project, record, folder);
    // A project file naming somebody else's file would adopt it.
    if (declined) {
        written = 0;
    } else if (int err = writeFile(target, record)) {
        app.showSystemError(target, err);
        written = 0;
    } else {
        project.noteOwnFile(target);
    }
    free_YResult(record);
    if (written) {
        if (path && *path)
            project.setFilename(target);
        project.resetChangedFlag();
    }
    return written;
}

char ProjectFile::saveInterfaces(Lproject &project, _YResult *record, const char *folder, bool &declined)
{
    char written = 1;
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
    for (unsigned i = 0; i <= interfaces.getSize(); i++) {
        for (; next < unread.size() && unread[next].before <= i; next++)
            list(unread[next].name);
        if (i == interfaces.getSize())
            break;
        Linterface *each = interfaces[i];
        if (!each)
            continue;
        list(each->fileName());
        if (!each->save(folder, &declined))
            written = 0;
    }
    return written;
}

char ProjectFile::savePalette(Lproject &project, const char *folder, bool &declined)
{
    Lpalette *templates = project.palette;
    if (!templates)
        return 1;
    char target[Lproject::PATH_SIZE];
    if (!templates->target(folder, target, sizeof target)) {
        AppHooks::get().showSystemError(templates->getFilename(), ENAMETOOLONG);
        return 0;
    }
    bool exists = access(target, F_OK) == 0;
    // Unchanged, its own file holds it: a file that did not read stays as
    // it is for the user to mend.
    if (exists && project.ownsFile(target) && !templates->getChangedFlag())
        return 1;
    if (exists && !project.ownsFile(target) && !AppHooks::get().askOverwrite(target)) {
        declined = true;
        return 0;
    }
    if (!templates->save(target))
        return 0;
    project.noteOwnFile(target);
    return 1;
}

void ProjectFile::fillRecord(Lproject &project, _YResult *record, const char *folder)
{
    if (LangInfo *language = project.lang)
        snprintf(record->lang, sizeof record->lang, "%s", AppHooks::get().getLangName(language));
    if (Linterface *first = project.startup)
        LprojectPaths::join(record->startup, sizeof record->startup, "", first->getName());
    if (Lpalette *templates = project.palette)
        LprojectPaths::join(record->palette, sizeof record->palette, "", templates->getFilename());
    LprojectPaths::join(record->sourcedir, sizeof record->sourcedir, "", project.sourcePath);
    const char *helpFile = project.helpFile;
    if (strcmp(helpFile, Lproject::defaultHelpFile) == 0)
        return;
    char cwd[Lproject::PATH_SIZE];
    if (!getcwd(cwd, sizeof cwd))
        cwd[0] = '\0';
    // An entry that would not fit names the file as the program knows it.
    if (!LprojectPaths::helpFileEntry(record->helpfile, sizeof record->helpfile, helpFile, folder, cwd))
        LprojectPaths::join(record->helpfile, sizeof record->helpfile, "", helpFile);
    // The default beside the project file goes without saying.
    if (strcmp(record->helpfile, Lproject::defaultHelpFile) == 0)
        record->helpfile[0] = '\0';
}
