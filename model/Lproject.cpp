#include "model/Lproject.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <X11/Xresource.h>

#include "codegen/FileGenerator.h"
#include "codegen/InterfaceInfo.h"
#include "codegen/ProgramKeys.h"
#include "designfile/YRecords.h"
#include "framework/DefaultFontSet.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "framework/SharedDisplay.h"
#include "framework/core/FileNames.h"
#include "framework/core/LocaleText.h"
#include "framework/core/RegularFile.h"
#include "help/HelpFile.h"
#include "model/AppHooks.h"
#include "model/DataFolder.h"
#include "model/FileFault.h"
#include "model/HelpHooks.h"
#include "model/LinkGraph.h"
#include "model/Lpalette.h"
#include "model/LprojectPaths.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"
#include "model/ProjectFile.h"
#include "model/WidgetNaming.h"

Lproject *Lproject::currentProject = nullptr;

namespace {

// Why a help file did not read, as the message about it says.
std::string unreadReason(const HelpFile::Fault &fault)
{
    char reason[256] = "";
    std::string offset = std::to_string(fault.nulAt);
    switch (fault.why) {
    case HelpFile::Unread::tooBig: msgCat->getMsg(reason, "HELP_UNREAD_TOO_BIG"); break;
    case HelpFile::Unread::notRegular: msgCat->getMsg(reason, "HELP_UNREAD_NOT_REGULAR"); break;
    case HelpFile::Unread::nulByte: msgCat->getMsg(reason, "HELP_UNREAD_NUL", offset.c_str()); break;
    case HelpFile::Unread::noHelp: msgCat->getMsg(reason, "HELP_UNREAD_NO_HELP"); break;
    default: return strerror(fault.err);
    }
    return reason;
}

}  // namespace

Lproject::Lproject(const char *file, _YResult *record)
{
    // The widgets built below find their interface and help nodes through
    // the current project.
    currentProject = this;
    AppHooks &app = AppHooks::get();
    lang = app.getLang("c");
    takePath(sourcePath, app.getStartupDir(), "source folder");
    if (msgCat)
        msgCat->getMsg(wysiwygResources, "DEFAULT_WYSIWYG_RESOURCES");
    setFilename(file);
    // Without an entry, the help file is the default one beside the project
    // file, wherever the program was started.
    const char *entry = record && record->helpfile[0] ? record->helpfile : defaultHelpFile;
    char path[PATH_SIZE];
    if (LprojectPaths::helpFileFromEntry(path, sizeof path, entry, filename))
        takePath(helpFile, path, "HELPFILE");
    else
        fprintf(stderr, "Error: HELPFILE '%s' in the project's folder is too long; not taken.\n", entry);
    // The interfaces of a record are shown at once; an empty project opens
    // its test display when first needed.
    if (record) {
        openTestDisplay();
        ProjectFile::read(*this, record);
    }
    if (palette.isNil())
        palette = new Lpalette();
}

Lproject::~Lproject()
{
    while (interfaces.getSize()) {
        Linterface *first = interfaces[0];
        if (first)
            delete first;  // the container drops it
        else
            interfaces.remove(nullptr);
    }
    // The window shows the root and lives on the test display.
    helpWindow.Delete();
    palette.Delete();
    helpRoot.Delete();
    if (topLevel) {
        if (Lresource::getTestShell() == topLevel)
            Lresource::setTestShell(nullptr);
        // The connection stays open for the next project (SharedDisplay).
        // Inside an event dispatch the widgets go when the dispatch is
        // through.
        XtDestroyWidget(topLevel);
        topLevel = nullptr;
    }
    if (currentProject == this)
        currentProject = nullptr;
}

Widget Lproject::getTopLevel()
{
    if (!topLevel)
        openTestDisplay();
    return topLevel;
}

HelpNode *Lproject::getHelpRoot()
{
    getTopLevel();
    return helpRoot;
}

void Lproject::openTestDisplay()
{
    // The display of the program's own windows (its -display option, else
    // DISPLAY), whatever DISPLAY says now.
    // One connection serves every project of the run, each starting from its
    // resources as opened.
    const char *programDisplay = nullptr;
    if (Widget main = KivView::getTopLevel())
        programDisplay = DisplayString(XtDisplay(main));
    // The help window and popup menus there take the fonts of the locale.
    std::string fallbacks = LocaleText::withFontSets(wysiwygResources);
    topLevel = SharedDisplay::open(testName, testClass, programDisplay, fallbacks.empty() ? nullptr : fallbacks.c_str());
    // Text the user types in the locale shows as typed.
    DefaultFontSet::install(XtDisplay(topLevel));
    // The document is read from the help file alone.
    HelpFile::Fault fault;
    std::unique_ptr<TableHelpSource> help = HelpFile::read(helpFile, fault);
    if (!help && fault.why != HelpFile::Unread::missing) {
        helpUnread = true;
        std::string text(PATH_SIZE + 512, '\0');
        if (msgCat)
            msgCat->getMsg(&text[0], text.size(), "HELP_FILE_UNREAD", helpFile, unreadReason(fault).c_str());
        AppHooks::get().showError(text.c_str());
    }
    TableHelpSource none("");
    helpRoot = new HelpNode(help ? *help : none);
    Lresource::setTestShell(topLevel);
}

bool Lproject::takePath(char *field, const char *text, const char *what)
{
    size_t length = strlen(text);
    if (length >= PATH_SIZE) {
        fprintf(stderr, "Error: %s of %zu characters refused (at most %d).\n", what, length, PATH_SIZE - 1);
        return false;
    }
    memcpy(field, text, length + 1);
    return true;
}

void Lproject::setFilename(const char *name)
{
    if (!takePath(filename, name ? name : "Untitled.prj", "project file name"))
        return;
    LprojectPaths::programFilename(programFilename, sizeof programFilename, filename);
    unspecFilename = strchr(filename, '/') == nullptr;
}

void Lproject::setSourcePath(const char *path)
{
    takePath(sourcePath, path ? path : "", "source folder");
}

char Lproject::getChangedFlag()
{
    Lpalette *templates = palette;
    HelpNode *help = helpRoot;
    return Model::getChangedFlag() || interfaces.getChangedFlag() || (templates && templates->getChangedFlag()) ||
           (help && help->getChangedFlag());
}

void Lproject::resetChangedFlag()
{
    Model::resetChangedFlag();
    interfaces.resetChangedFlag();
    if (Lpalette *templates = palette)
        templates->resetChangedFlag();
}

namespace {

// One name for one file: the resolved path of a file that exists.
std::string fileKey(const char *path)
{
    char resolved[PATH_MAX];
    return realpath(path, resolved) ? resolved : path;
}

}  // namespace

bool Lproject::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           content == other.content;
}

Lproject::FileStamp Lproject::stampOf(const std::string &path)
{
    FileStamp stamp;
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
        stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, contentHash(path)};
    return stamp;
}

uint64_t Lproject::contentHash(const std::string &path)
{
    // Where timestamps count whole seconds, a change of the same size
    // within the second shows only in the content.
    int err = 0;
    FILE *file = RegularFile::open(path.c_str(), err);
    if (!file)
        return 0;
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0)
        for (size_t i = 0; i < n; i++)
            hash = (hash ^ (unsigned char)chunk[i]) * 1099511628211ull;
    fclose(file);
    return hash;
}

void Lproject::noteOwnFile(const char *path)
{
    std::string key = fileKey(path);
    ownFiles[key] = stampOf(key);
}

bool Lproject::ownsFile(const char *path) const
{
    return ownFiles.count(fileKey(path)) != 0;
}

bool Lproject::mayReplace(const char *path, bool askForeign)
{
    FileStamp now = stampOf(path);
    if (!now.exists)
        return true;
    AppHooks &app = AppHooks::get();
    auto yes = agreed.find(fileKey(path));
    if (yes != agreed.end() && now == yes->second)
        return true;
    auto own = ownFiles.find(fileKey(path));
    if (own == ownFiles.end())
        return !askForeign || app.askOverwrite(path);
    // Another program (another instance on the same project) wrote it:
    // replacing it unasked would lose what that one saved.
    return now == own->second || app.askReplaceChanged(path);
}

bool Lproject::agreeToReplace(const char *path, bool askForeign)
{
    if (!mayReplace(path, askForeign))
        return false;
    std::string key = fileKey(path);
    agreed[key] = stampOf(key);
    return true;
}

bool Lproject::refusesSharedFile(Linterface *interface, const std::string &file)
{
    std::string other;
    for (unsigned i = 0; i < interfaces.getSize() && other.empty(); i++) {
        Linterface *each = interfaces[i];
        if (each && each != interface && each->fileName() == file)
            other = each->getName();
    }
    for (size_t i = 0; i < unread.size() && other.empty(); i++) {
        char entry[PATH_SIZE];
        if (LprojectPaths::interfaceSource(entry, sizeof entry, unread[i].name.c_str(), "") && file == entry)
            other = unread[i].name;
    }
    if (other.empty())
        return false;
    std::string text(strlen(interface->getName()) + other.size() + file.size() + 256, '\0');
    if (msgCat)
        msgCat->getMsg(&text[0], text.size(), "INTERFACE_FILE_SHARED", interface->getName(), other.c_str(),
                       file.c_str());
    AppHooks::get().showError(text.c_str());
    return true;
}

Linterface *Lproject::addInterface(Lcreator *shellClass)
{
    Linterface *created = new Linterface(shellClass);
    append(created);
    interfaces.changed(CHANGE_CHILDREN);
    return created;
}

Linterface *Lproject::addInterface(Linterface *interface, const char *source)
{
    if (!interface)
        return nullptr;
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (interfaces[i] == interface)
            return interface;
    append(interface);
    if (source)
        reportMissingLinks(interface, source);
    interfaces.changed(CHANGE_CHILDREN);
    return interface;
}

void Lproject::relink(const std::string &old, const char *fresh)
{
    if (getInterface(old.c_str()))
        return;
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (Linterface *each = interfaces[i]; each && each->getShell())
            for (Lwidget *w : each->getShell()->subtree())
                if (const char *linked = w->getNameOfLinkedInterface(); linked && old == linked)
                    w->relink(fresh);
}

void Lproject::reportMissingLinks(Linterface *interface, const char *path)
{
    if (Lwidget *top = interface->getShell())
        for (const std::string &fault : FileFault::missingLinks(path, top, this))
            fprintf(stderr, "Warning: %s\n", fault.c_str());
}

void Lproject::append(Linterface *interface)
{
    interfaces.add(interface);
    interface->makeNameUnique();
    if (interfaces.getSize() == 1)
        startup = interface;
}

Linterface *Lproject::getInterface(const char *name)
{
    if (!name)
        return nullptr;
    for (unsigned i = 0; i < interfaces.getSize(); i++) {
        Linterface *each = interfaces[i];
        if (each && strcmp(each->getName(), name) == 0)
            return each;
    }
    return nullptr;
}

Linterface *Lproject::getInterface(Lwidget *top)
{
    if (!top)
        return nullptr;
    for (unsigned i = 0; i < interfaces.getSize(); i++) {
        Linterface *each = interfaces[i];
        if (each && each->getShell() == top)
            return each;
    }
    return nullptr;
}

char Lproject::save(const char *path)
{
    return ProjectFile::save(*this, path);
}

char Lproject::saveCopy(const char *path)
{
    return ProjectFile::save(*this, path, true);
}

void Lproject::getHelp(int id)
{
    HelpNode *root = getHelpRoot();
    if (!root || !topLevel || id < 0)
        return;
    HelpHooks &hooks = HelpHooks::get();
    if (!helpWindow)
        helpWindow = hooks.makeWindow(helpFile, topLevel, root, helpUnread);
    if (helpWindow)
        hooks.show(helpWindow, (unsigned int)id);
}

HelpNode *Lproject::findHelpNode(int id)
{
    HelpNode *root = getHelpRoot();
    return root && id >= 0 ? root->find(id) : nullptr;
}

namespace {

// Prints each line of a check; whether there was none.
bool told(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        std::fprintf(stderr, "%s\n", line.c_str());
    return lines.empty();
}

}  // namespace

bool Lproject::programNameUsable(const ProgramKeys &keys)
{
    if (keys.usableProgram())
        return true;
    std::vector<char> base(filename, filename + strlen(filename) + 1);
    getBasename(base.data());
    fprintf(stderr,
            "%s: the program cannot be named after this project file (letters, digits, '_' and '-' only, and no "
            "target of make); rename the project file.\n",
            base.data());
    return false;
}

bool Lproject::startupUsable()
{
    if (startup)
        return true;
    std::vector<char> base(filename, filename + strlen(filename) + 1);
    getBasename(base.data());
    fprintf(stderr, "%s: the project has no start-up interface; add an interface to it.\n", base.data());
    return false;
}

std::vector<std::pair<std::string, std::string>> Lproject::readFiles()
{
    std::vector<std::pair<std::string, std::string>> read{{filename, "the project file"}, {helpFile, "the help file"}};
    char path[PATH_SIZE];
    auto interfaceFile = [&](const std::string &entry, const std::string &name) {
        if (LprojectPaths::interfaceSource(path, sizeof path, entry.c_str(), filename))
            read.emplace_back(path, "the file of the interface " + name);
    };
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (Linterface *interface = interfaces[i])
            interfaceFile(interface->fileName(), interface->getName());
    for (const UnreadEntry &entry : unread)
        interfaceFile(entry.name, entry.name);
    // The file read, and the one the next save writes and the next open reads.
    if (!paletteSource.empty())
        read.emplace_back(paletteSource, "the templates file");
    if (Lpalette *templates = palette; templates && templates->target(nullptr, path, sizeof path))
        read.emplace_back(path, "the templates file");
    return read;
}

bool Lproject::interfacesUsable(FileGenerator &generator, const std::vector<std::string> &names,
                                std::vector<std::unique_ptr<InterfaceInfo>> &infos)
{
    if (!told(LinkGraph(*this).cycles(names)))
        return false;
    // A link to an interface the project lacks includes code that is not there.
    bool usable = true;
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (Linterface *interface = interfaces[i]; interface && interface->getShell())
            usable = told(FileFault::missingLinks(interface->getName(), interface->getShell(), this)) && usable;
    if (!usable)
        return false;
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (Linterface *interface = interfaces[i]) {
            infos.push_back(interface->generationInfo());
            usable = usable && infos.back();
        }
    if (!usable)
        return false;
    std::vector<const InterfaceInfo *> all;
    for (const auto &info : infos)
        all.push_back(info.get());
    auto ofHeaders = [](const std::string &name) { return WidgetNaming::ofHeaders(name.c_str()); };
    bool pixmaps = told(generator.pixmapFaults(all, WidgetNaming::takenByLanguage));
    return told(generator.symbolClashes(all, ofHeaders)) && pixmaps;
}

ProgramKeys Lproject::programKeys()
{
    AppHooks &app = AppHooks::get();
    const char *home = getenv("TARNU_HOME");
    return ProgramKeys(home ? home : "", programFilename, app.getLangExtension(lang));
}

std::vector<std::string> Lproject::fileClashes(FileGenerator &generator, const std::vector<std::string> &names)
{
    return generator.clashes(names, programKeys(), readFiles());
}

int Lproject::generate(char withInterfaces, char overwriteStubs, char imakefile, char mainProgram,
                       RefArray<Lfile> &files)
{
    const char *language = AppHooks::get().getLangName(lang);
    ProgramKeys keys = programKeys();
    int result = 1;
    // The program's name matters only to the Imakefile and the main program.
    if ((imakefile || mainProgram) && !(programNameUsable(keys) && startupUsable()))
        return 0;
    FileGenerator generator(getDataFolder(), sourcePath, language, files);
    // Nothing is generated when two makers would write one file: the later
    // one would overwrite the other (a main program named like an interface's
    // stub, an interface named like another's base files).
    std::vector<std::string> names;
    for (unsigned i = 0; i < interfaces.getSize(); i++)
        if (interfaces[i])
            names.push_back(interfaces[i]->getName());
    if (!told(fileClashes(generator, names)))
        return 0;
    // Whatever is refused stops the whole project before any file is made:
    // a program without some of its interfaces does not build.
    std::vector<std::unique_ptr<InterfaceInfo>> infos;
    if (withInterfaces && !interfacesUsable(generator, names, infos))
        return 0;
    for (unsigned i = 0, at = 0; i < interfaces.getSize(); i++) {
        Linterface *interface = interfaces[i];
        if (!interface)
            continue;
        if (withInterfaces && result && !interface->generate(*infos[at++], language, overwriteStubs, files))
            result = 0;
        keys.addInterface(interface->getName());
    }
    if (startup)
        keys.setStartup(startup->getName());
    if (imakefile && !generator.addImakefile(keys)) {
        reportUnopened(generator.getUnopened().c_str());
        result = 0;
    }
    if (mainProgram && !generator.addMainProgram(keys)) {
        reportUnopened(generator.getUnopened().c_str());
        result = 0;
    }
    return result;
}

void Lproject::reportUnopened(const char *path)
{
    // Generation also runs without the editor's display and its catalogue.
    static MsgCat builtin(static_cast<XrmDatabase>(nullptr));
    char line[PATH_SIZE + 64];
    (msgCat ? msgCat : &builtin)->getMsg(line, "CANT_OPEN_FILE", path);
    fprintf(stderr, "%s\n", line);
}
