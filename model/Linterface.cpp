/*
 * An interface is a designed window held as a tree of Lwidget under one shell, reached through the
 * reference top, and its name is the shell's name. Renaming keeps the name unique among the
 * project's interfaces and moves the links that named the old one. The window that shows the
 * interface is made at the first show, using the position and size kept here. Saving writes the
 * tree as a design-file record. Generation first checks link cycles, method names, callback
 * targets, pixmaps and file clashes, printing every refusal to standard error before any file is
 * made.
 */
#include "model/Linterface.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_set>

#include "codegen/FileGenerator.h"
#include "codegen/InterfaceInfo.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "model/AppHooks.h"
#include "model/DataFolder.h"
#include "model/InterfaceWindow.h"
#include "model/Lcreator.h"
#include "model/LinkGraph.h"
#include "model/LiveHooks.h"
#include "model/LprojectPaths.h"
#include "model/LresCallback.h"
#include "model/LoadWarning.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"
#include "model/WidgetGenerationInputs.h"
#include "model/WidgetNaming.h"
#include "model/WidgetRecords.h"

// Shared by every new interface of the process and never reset: after Interface_1 and Interface_2,
// the next default name starts from Interface_3 even when those were deleted.
int Linterface::count = 0;

Linterface::Linterface(Lcreator *shellClass) : top(nullptr, this)
{
    Lproject *project = Lproject::current();
    char name[32];
    // A number whose name the current project already uses is skipped and spent; without a project
    // the next number is taken as is.
    do
        snprintf(name, sizeof name, "Interface_%d", ++count);
    while (project && project->existNamedInterface(name));
    // A null shell class falls back to the catalogue's default shell.
    top = new Lwidget(shellClass ? shellClass : Lcreator::getDefaultShell(), name, Lwhere());
    // knownName is the name the links were last made with; linksFollowName compares the current
    // name against it.
    knownName = getName();
}

Linterface::Linterface(_YWidget *root, const char *source) : top(nullptr, this)
{
    // Without a root, top stays null: getName then gives "View", show does nothing, save reports
    // an error, and generationInfo gives null.
    if (!root) {
        fputs("Fatal error: yWidget is zero\n", stderr);
        return;
    }
    // reading stays alive while the tree is built and stray targets are dropped below.
    LoadWarning::Source reading(source);
    top = new Lwidget(root);
    knownName = getName();
    // Targets of non-method callbacks that name no widget of the loaded tree are cleared with a
    // warning.
    dropStrayTargets();
}

Linterface::~Linterface()
{
    // Set first, so that if deleting the shell below reaches delNotify, this object is not deleted
    // a second time.
    inDeletion = 1;
    // The window's live views read their widgets while they go: first.
    view.Delete();
    top.Delete();
}

void Linterface::delNotify(BaseRef *ref)
{
    // Deleting the shell from elsewhere deletes the interface with it; inside the destructor the
    // flag prevents this.
    if (ref == &top && !inDeletion)
        delete this;
}

void Linterface::changed(unsigned long flags)
{
    // Uniqueness comes first, so that the links move to the name the interface finally keeps, not
    // to a clashing one.
    if (flags & CHANGE_NAME) {
        makeNameUnique();
        linksFollowName();
    }
    Iconable::changed(flags);
}

char Linterface::getChangedFlag()
{
    Lwidget *shell = top;
    // True when the interface itself or its shell has changed; resetChangedFlag clears both.
    return Iconable::getChangedFlag() || (shell && shell->getChangedFlag());
}

void Linterface::resetChangedFlag()
{
    Iconable::resetChangedFlag();
    if (Lwidget *shell = top)
        shell->resetChangedFlag();
}

const char *Linterface::getName()
{
    Lwidget *shell = top;
    return shell ? shell->getName() : "View";
}

const char *Linterface::getPixmapFile()
{
    Lwidget *shell = top;
    return shell ? shell->getPixmapFile() : nullptr;
}

char Linterface::setName(const char *name)
{
    Lwidget *shell = top;
    return shell ? shell->setName(name) : 0;
}

void Linterface::linksFollowName()
{
    std::string old = knownName;
    knownName = getName();
    Lproject *project = Lproject::current();
    // Nothing moves without a project, before any name was known, or when a CHANGE_NAME left the
    // name as it was.
    if (project && !old.empty() && old != knownName)
        project->relink(old, knownName.c_str());
}

void Linterface::makeNameUnique()
{
    Lproject *project = Lproject::current();
    Lwidget *shell = top;
    if (!project || !shell)
        return;
    Container<Linterface> *all = project->getInterfaces();
    auto takenElsewhere = [&](const std::string &name) {
        for (unsigned i = 0; i < all->getSize(); i++) {
            Linterface *other = (*all)[i];
            if (other && other != this && name == other->getName())
                return true;
        }
        return false;
    };
    std::string old = shell->getName();
    // Only a clash with another interface causes a rename; the interface's own name does not count
    // against it.
    if (!takenElsewhere(old))
        return;
    // A candidate is refused when another interface has it, or when a widget of this interface
    // other than the shell carries it.
    std::string fresh = WidgetNaming::freeName(old.c_str(), [&](const std::string &candidate) {
        Lwidget *holder = shell->findNamedWidget(candidate.c_str());
        return takenElsewhere(candidate) || (holder && holder != shell);
    });
    fprintf(stderr, "Warning: an interface named '%s' exists already; this one is renamed '%s'.\n", old.c_str(),
            fresh.c_str());
    shell->setName(fresh.c_str());
}

void Linterface::show()
{
    Lproject *project = Lproject::current();
    // The window is made on the first show only, and only when there is a project and a shell.
    if (!view) {
        if (!project || !top)
            return;
        view = LiveHooks::get().makeWindow(project->getTopLevel(), this);
    }
    InterfaceWindow *window = view;
    if (!window)
        return;
    // The stored position is applied only when both coordinates are non-negative; moveTo treats
    // both negative as no position yet.
    if (x >= 0 && y >= 0)
        window->moveTo(x, y);
    Lwidget *shell = top;
    // The stored size is applied only when both dimensions are non-zero and the shell's getSize is
    // 0.
    if (shell && shell->getSize() == 0 && width && height)
        window->setSize(width, height);
    window->open();
    window->toFront();
}

void Linterface::hide()
{
    if (InterfaceWindow *window = view)
        window->close();
}

void Linterface::moveTo(short newX, short newY, char fromWindow)
{
    // A move reported by the window is always recorded. A move from elsewhere only sets the first
    // position, while both values are negative; after that, the window is moved back to the
    // recorded place.
    if (fromWindow || (x < 0 && y < 0)) {
        x = newX;
        y = newY;
    }
    InterfaceWindow *window = view;
    if (!fromWindow && window) {
        printf("move(%d,%d)\n", x, y);
        window->moveTo(x, y);
    }
}

void Linterface::setSize(unsigned short newWidth, unsigned short newHeight)
{
    // Only recorded here; show applies it.
    width = newWidth;
    height = newHeight;
}

char Linterface::save(const char *path, bool *declined)
{
    AppHooks &app = AppHooks::get();
    Lproject *project = Lproject::current();
    char target[Lproject::PATH_SIZE];
    // interfaceTarget builds target from path, the project's file and fileName. A false result is
    // reported as a name too long for the buffer.
    if (!LprojectPaths::interfaceTarget(target, sizeof target, path, project ? project->getFilename() : "",
                                        fileName().c_str())) {
        app.showSystemError(path ? path : getName(), ENAMETOOLONG);
        return 0;
    }
    Lwidget *shell = top;
    if (!shell) {
        app.showSystemError(target, EINVAL);
        return 0;
    }
    // The file it is saved into becomes its file in the project's folder.
    const char *slash = strrchr(target, '/');
    // The project may refuse this base name for this interface, and then nothing is written.
    if (project && project->refusesSharedFile(this, slash ? slash + 1 : target))
        return 0;
    // A file of somebody else's, or one changed on disk since, is not
    // replaced unasked.
    bool agreed = project ? project->mayReplace(target) : access(target, F_OK) != 0 || app.askOverwrite(target);
    // Without a project, the file is written when it is absent or the user agrees to overwrite it.
    // A refusal sets *declined, so callers can tell it from a failed write.
    if (!agreed) {
        if (declined)
            *declined = true;
        return 0;
    }
    // writeTo gives 0 on success or an errno value, which is shown with the target's name.
    if (int err = writeTo(target)) {
        app.showSystemError(target, err);
        return 0;
    }
    // The file is bound only after a successful write, so fileName keeps the old file when saving
    // fails; the project is then told the file is its own.
    bindFile(target);
    if (project)
        project->noteOwnFile(target);
    // Both the interface's and the shell's changed flags are cleared last, and only on success.
    resetChangedFlag();
    return 1;
}

int Linterface::writeTo(const char *path)
{
    if (!top)
        return EINVAL;
    // The record is freed whether or not the write succeeded.
    _YResult *record = (_YResult *)calloc(1, sizeof(_YResult));
    record->root = WidgetRecords::createYWidget(top);
    int err = writeFile(path, record);
    free_YResult(record);
    return err;
}

void Linterface::bindFile(const char *path)
{
    const char *slash = strrchr(path, '/');
    // Only the base name is kept, together with the interface name it was saved under; each is cut
    // to its buffer.
    snprintf(boundFile, sizeof boundFile, "%s", slash ? slash + 1 : path);
    snprintf(boundName, sizeof boundName, "%s", getName());
}

std::string Linterface::fileName()
{
    // Example: saved into dir/panel.i while named Main, this gives panel.i; once renamed Tools, it
    // gives Tools.i until saved again.
    if (boundFile[0] && strcmp(boundName, getName()) == 0)
        return boundFile;
    return std::string(getName()) + ".i";
}

char Linterface::existNamedWidget(const char *name)
{
    Lwidget *shell = top;
    return shell && shell->existNamedWidget(name);
}

Lwidget *Linterface::linkInto(const Lwhere &where)
{
    Lwidget *container = where.parent;
    if (where.cancelled || !container)
        return nullptr;
    Linterface *holder = container->getInterface();
    // Refused when the container lies in no interface, is inside this interface itself, or a link
    // would lead back; roomBelow is asked only after those checks pass.
    if (!holder || strcmp(holder->getName(), getName()) == 0 || linkLeadsBack(holder) ||
        !Lwidget::roomBelow(container, 1))
        return nullptr;
    // The link widget carries this interface's name, and x and y are set to the place where it was
    // dropped.
    Lwidget *link = new Lwidget(container, getName(), "Link");
    if (Lproperty *props = link->getProperties()) {
        props->setResource("x", (long)where.x);
        props->setResource("y", (long)where.y);
    }
    container->changed(CHANGE_CHILDREN);
    return link;
}

bool Linterface::linkLeadsBack(Linterface *holder)
{
    Lproject *project = Lproject::current();
    if (!project)
        return false;
    // A path from this interface to the holder means the new link holder -> this would close a
    // loop. Example: B links to A and A would hold a link to B, so path(B, A) is B, A, and with A
    // put in front the box shows A -> B -> A.
    std::vector<std::string> back = LinkGraph(*project).path(getName(), holder->getName());
    if (back.empty())
        return false;
    back.insert(back.begin(), holder->getName());
    std::string text = std::string("A link to '") + getName() + "' in '" + holder->getName() +
                       "' would lead back to it (" + LinkGraph::shown(back) + ").";
    AppHooks::get().showError(text.c_str());
    return true;
}

// A method becomes a handler function, and in C++ a member beside the
// widgets: it needs a name the generated code can use, and none of the
// widgets'. Each one that has not is told on standard error. The widget
// names are gathered once: an interface may have thousands of each.
bool Linterface::methodsUsable(const InterfaceInfo &info)
{
    bool usable = true;
    std::unordered_set<std::string_view> widgetNames;
    if (Lwidget *shell = top)
        for (Lwidget *w : shell->subtree())
            widgetNames.insert(w->getName());
    for (const MethodInfo *m : info.getMethods()) {
        // A method passes only when its name is acceptable and no widget of the interface carries
        // it. widgetNames views the widgets' own name strings, so these must stay unchanged during
        // the loop.
        const char *method = m->getMethod().c_str();
        if (WidgetNaming::acceptableMethod(method) && !widgetNames.count(method))
            continue;
        std::fprintf(stderr, "%s: %s.\n", getName(), LresCallback::unusableMethod(method).c_str());
        usable = false;
    }
    return usable;
}

std::vector<std::pair<Lwidget *, Lresource *>> Linterface::strayCallbacks()
{
    std::vector<std::pair<Lwidget *, Lresource *>> stray;
    Lwidget *shell = top;
    if (!shell)
        return stray;
    for (Lwidget *w : shell->subtree())
        if (Lproperty *props = w->getProperties())
            for (Lresource *r : props->group(Lproperty::CALLBACKS)) {
                if (r->isDefault())
                    continue;
                std::string text = r->valueText();
                bool method = r->getAttribute() == &LresAttribute::attrMethod;
                // Callbacks left at their default are skipped. A method is stray when its text
                // starts with '$'; any other callback is stray when its text names no widget of
                // the interface.
                if (method ? text[0] == '$' : !shell->existNamedWidget(text.c_str()))
                    stray.emplace_back(w, r);
            }
    return stray;
}

std::string Linterface::strayTarget(Lwidget *w, Lresource *r)
{
    return std::string("the callback ") + r->getName() + " of '" + w->getName() + "' manages '" + r->valueText() +
           "', which is no widget of the interface";
}

void Linterface::dropStrayTargets()
{
    for (const auto &[w, r] : strayCallbacks()) {
        // Methods are kept, since generation reports them. Other targets are cleared and set back
        // to default, so strayCallbacks no longer finds them.
        if (r->getAttribute() == &LresAttribute::attrMethod)
            continue;  // generation tells of it
        std::fprintf(stderr, "Warning: %s: %s; it is left out.\n", getName(), strayTarget(w, r).c_str());
        r->setString("");
        r->setDefault(1);
    }
}

// A callback that manages a widget manages one of this interface: the code
// knows no other. A method's text beginning with "$" would be taken for
// such a callback. Each one that fails is told on standard error.
bool Linterface::callbacksUsable()
{
    std::vector<std::pair<Lwidget *, Lresource *>> stray = strayCallbacks();
    for (const auto &[w, r] : stray)
        if (r->getAttribute() == &LresAttribute::attrMethod)
            std::fprintf(stderr, "%s: %s.\n", getName(), LresCallback::unusableMethod(r->valueText().c_str()).c_str());
        else
            std::fprintf(stderr, "%s: %s; choose another.\n", getName(), strayTarget(w, r).c_str());
    // Passes only when nothing stray was found; each stray callback is reported with its own
    // reason first.
    return stray.empty();
}

std::unique_ptr<InterfaceInfo> Linterface::generationInfo()
{
    if (!top)
        return nullptr;
    auto info = std::make_unique<InterfaceInfo>(getName(), getDataFolder());
    WidgetGenerationInputs::fillInterfaceInfo(info.get(), top);
    // Computed before the && so that both checks always run, and method faults and callback faults
    // are each reported even when the other also fails.
    bool methods = methodsUsable(*info);
    return callbacksUsable() && methods ? std::move(info) : nullptr;
}

int Linterface::generate(const char *language, char overwriteStubs, RefArray<Lfile> &files)
{
    // Only cycles through this interface count, and the first line found is printed before
    // refusing.
    if (Lproject *project = Lproject::current())
        for (const std::string &line : LinkGraph(*project).cycles({getName()})) {
            std::fprintf(stderr, "%s\n", line.c_str());
            return 0;
        }
    std::unique_ptr<InterfaceInfo> info = generationInfo();
    if (!info)
        return 0;
    // Checked as the whole project's generation checks them, before
    // anything is made.
    Lproject *project = Lproject::current();
    FileGenerator generator(getDataFolder(), project ? project->getSourcePath() : "", language, files);
    // Pixmap faults and file clashes are all gathered and printed before refusing, so one run
    // reports every fault.
    std::vector<std::string> refused = generator.pixmapFaults({info.get()}, WidgetNaming::takenByLanguage);
    if (project)
        for (const std::string &line : project->fileClashes(generator, {getName()}))
            refused.push_back(line);
    for (const std::string &line : refused)
        std::fprintf(stderr, "%s\n", line.c_str());
    return refused.empty() ? generate(*info, language, overwriteStubs, files) : 0;
}

int Linterface::generate(const InterfaceInfo &info, const char *language, char overwriteStubs, RefArray<Lfile> &files)
{
    Lproject *project = Lproject::current();
    FileGenerator generator(getDataFolder(), project ? project->getSourcePath() : "", language, files);
    // addInterface is true on success; otherwise the files it could not open are reported.
    if (generator.addInterface(info, overwriteStubs))
        return 1;
    Lproject::reportUnopened(generator.getUnopened().c_str());
    return 0;
}
