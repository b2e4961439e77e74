/*
 * Keeps one Connection per pair of display name and application class, in a map that is never
 * freed. The first open calls KivView::init, records the resource database the display then has as
 * opened, and gives the display a copy of it. Each later open gives the display a fresh copy of
 * opened, destroys the database it replaces, unless that is opened itself, and creates a new
 * application shell on the kept display. copyOf builds each copy by enumerating every entry
 * through copyEntry.
 */
#include "framework/SharedDisplay.h"

#include <map>
#include <string>
#include <utility>

#include <X11/Shell.h>
#include <X11/Xresource.h>

#include "framework/KivView.h"
#include "framework/ResourceFile.h"

namespace {

struct Connection {
    Display *display;
    // The resources as opened; its users get copies.
    XrmDatabase opened;
};

std::map<std::pair<std::string, std::string>, Connection> &connections()
{
    // Kept to the end of the run, as the connections are.
    static auto *all = new std::map<std::pair<std::string, std::string>, Connection>;
    return *all;
}

Bool copyEntry(XrmDatabase *, XrmBindingList bindings, XrmQuarkList quarks, XrmRepresentation *type,
               XrmValue *value, XPointer copy)
{
    XrmQPutResource(reinterpret_cast<XrmDatabase *>(copy), bindings, quarks, *type, value);
    // False tells XrmEnumerateDatabase to continue, so every entry is copied.
    return False;  // on to the next
}

XrmDatabase copyOf(XrmDatabase db)
{
    XrmDatabase copy = ResourceFile::parse("");
    // An empty name and class list with XrmEnumAllLevels matches entries at every depth; a null db
    // leaves the copy empty.
    XrmQuark none[] = {NULLQUARK};
    if (db)
        XrmEnumerateDatabase(db, none, none, XrmEnumAllLevels, copyEntry, reinterpret_cast<XPointer>(&copy));
    return copy;
}

}  // namespace

Widget SharedDisplay::open(const char *appName, const char *appClass, const char *displayName, const char *fallback)
{
    // A null display name is keyed as an empty one, so both share one connection.
    std::string name = displayName ? displayName : "";
    auto key = std::make_pair(name, std::string(appClass));
    auto found = connections().find(key);
    if (found == connections().end()) {
        char option[] = "-display";
        std::string program = appName;
        // argv holds the program name and, for a named display, "-display" and the name; argc is
        // at most 3, so argv[argc] stays null.
        char *argv[4] = {&program[0], nullptr, nullptr, nullptr};
        int argc = 1;
        if (!name.empty()) {
            argv[argc++] = option;
            argv[argc++] = &name[0];
        }
        Widget shell = KivView::init(appClass, argc, argv, fallback);
        Display *display = XtDisplay(shell);
        connections()[key] = Connection{display, XrmGetDatabase(display)};
        // The first user also works on a copy, so what it adds never reaches opened.
        XrmSetDatabase(display, copyOf(XrmGetDatabase(display)));
        return shell;
    }
    const Connection &c = found->second;
    XrmDatabase used = XrmGetDatabase(c.display);
    XrmSetDatabase(c.display, copyOf(c.opened));
    if (used != c.opened)
        XrmDestroyDatabase(used);
    return XtAppCreateShell(nullptr, appClass, applicationShellWidgetClass, c.display, nullptr, 0);
}
