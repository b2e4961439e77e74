/*
 * Loads a palette file's templates and writes them back under one empty root record. It also
 * copies widgets into the palette and templates into containers. Reading notes a file it could not
 * take completely, with its resolved path and the reason, and save refuses to write over that file
 * so its unread parts survive. target resolves each save's destination against the current
 * project's folder.
 */
#include "model/Lpalette.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "framework/core/FileNames.h"
#include "model/AppHooks.h"
#include "model/FileFault.h"
#include "model/Lcreator.h"
#include "model/LoadWarning.h"
#include "model/LprojectPaths.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "model/WidgetRecords.h"

Lpalette::Lpalette() = default;

Lpalette::Lpalette(const char *path)
{
    char name[PATH_SIZE];
    // The path's base name with ".pal" added becomes the palette's name; a path that does not fit
    // keeps the default name.
    if (LprojectPaths::join(name, sizeof name, "", path)) {
        getBasename(name);
        withSuffix(name, sizeof name, "pal");
        setFilename(name);
    }
    read(path);
    resetChangedFlag();
}

void Lpalette::read(const char *path)
{
    AppHooks &app = AppHooks::get();
    _YResult *result = parse(path);
    // A project that never had a template has no palette file yet.
    if (result->error && result->error != ENOENT) {
        app.showSystemError(path, result->error);
        keepUnread(path, std::string(path) + ": " + std::strerror(result->error));
    } else if (result->parseError[0]) {  // half a palette is not taken
        keepUnread(path, FileFault::parseError(path, result));
        app.showError(unreadFault.c_str());
    }
    if (result->error || result->parseError[0] || !result->root) {
        free_YResult(result);
        return;
    }
    _YWidget *root = result->root;
    // Names path in the load warnings of the templates built below until this function returns.
    LoadWarning::Source reading(path);
    for (_YWidget *child = root->child; child; child = child->next) {
        std::string fault = FileFault::unknownClass(path, child);
        if (!fault.empty()) {
            app.showError(fault.c_str());
            // Only the first fault is kept as the reason, but any such fault makes the file one
            // that save will not replace.
            if (unreadFile.empty())
                keepUnread(path, fault);
            continue;
        }
        add(new Lwidget(child));
    }
    parseViewData(root->viewdata);  // none: no settings
    free_YResult(result);
}

void Lpalette::keepUnread(const char *path, const std::string &fault)
{
    // Compared by resolved path, so another spelling of the same file still matches; a path that
    // cannot be resolved gives an empty string.
    char *resolved = realpath(path, nullptr);
    unreadFile = resolved ? resolved : "";
    free(resolved);
    unreadFault = fault;
}

bool Lpalette::wouldLoseUnread(const char *file)
{
    if (unreadFile.empty())
        return false;
    char *resolved = realpath(file, nullptr);
    bool same = resolved && unreadFile == resolved;
    free(resolved);
    return same;
}

void Lpalette::setFilename(const char *name)
{
    const char *text = name ? name : defaultFilename;
    size_t length = strlen(text);
    // Example: a 4096-character name does not fit, because the buffer holds at most 4095
    // characters beside its terminator, so the old name stays.
    if (length >= sizeof filename) {
        fprintf(stderr, "Error: palette file name of %zu characters refused (at most %zu).\n", length,
                sizeof filename - 1);
        return;
    }
    memcpy(filename, text, length + 1);
}

bool Lpalette::target(const char *path, char *dest, std::size_t size)
{
    Lproject *project = Lproject::current();
    return LprojectPaths::paletteTarget(dest, size, path, project ? project->getFilename() : "", filename);
}

char Lpalette::save(const char *path)
{
    AppHooks &app = AppHooks::get();
    char file[PATH_SIZE];
    if (!target(path, file, sizeof file)) {
        // ENAMETOOLONG, because target fails only when the resulting path does not fit.
        app.showSystemError(path ? path : filename, ENAMETOOLONG);
        return 0;
    }
    if (wouldLoseUnread(file)) {
        app.showError(FileFault::keptUnread(file, unreadFault).c_str());
        return 0;
    }
    _YResult *record = (_YResult *)calloc(1, sizeof(_YResult));
    _YWidget *root = new_widget();
    record->root = root;
    // The root carries no name or class and help id 0, which is the form the palette file
    // requires.
    root->helpid = 0;
    // The model's buffer changes with its next use: the record keeps a copy.
    m_strcpy(&root->viewdata, getViewData());
    // tail always points at the link that the next template record goes into, which keeps the
    // palette's order.
    _YWidget **tail = &root->child;
    for (unsigned i = 0; i < getSize(); i++)
        if (Lwidget *templ = (*this)[i]) {
            *tail = WidgetRecords::createYWidget(templ);
            tail = &(*tail)->next;
        }
    int err = writeFile(file, record);
    free_YResult(record);
    if (err) {
        app.showSystemError(file, err);
        return 0;
    }
    // Only a complete write clears the changed state; a failure leaves it set for a later save.
    resetChangedFlag();
    return 1;
}

Lwidget *Lpalette::addCopyOf(Lwidget *w)
{
    Lwidget *copy = w ? w->copy() : nullptr;
    if (!copy)
        return nullptr;
    Lcreator *cls = copy->getClass();
    // Unset properties are filled from the class's prototype widget; this is skipped when there is
    // no class, prototype or properties.
    if (Lproperty *props = copy->getProperties())
        if (Widget prototype = cls ? cls->getDummy() : nullptr)
            props->fillWithDefaults(prototype);
    add(copy);
    changed(CHANGE_CHILDREN);
    return copy;
}

Lwidget *Lpalette::place(Lwidget *templ, const Lwhere &where)
{
    Lwidget *container = where.parent;
    if (where.cancelled || !container || !templ)
        return nullptr;
    // Shell templates are refused, and so are classes that the container does not take.
    if ((templ->getClass() && templ->getClass()->isShell()) || !Lwidget::takesPlaced(container, templ->getClass()))
        return nullptr;
    if (!Lwidget::roomBelow(container, templ->countLevels()))
        return nullptr;
    Lwidget *copy = templ->copy();
    if (!copy)
        return nullptr;
    if (Lproperty *props = copy->getProperties()) {
        // Coordinates are stored as given, in the placement's pixels.
        props->setResource("x", (long)where.x);
        props->setResource("y", (long)where.y);
    }
    container->add(copy);
    container->changed(CHANGE_CHILDREN);
    return copy;
}
