/*
 * Helpers for windows built from generated code. They find and read XPM pixmaps, build the
 * window's root as an unmanaged frame under a plain parent or as a popup top-level shell, and drop
 * unset pixmap arguments from that shell's list. Both pixmap readers share readPixmap, which needs
 * the application's top level and gives XmUNSPECIFIED_PIXMAP on any failure. The destructor
 * destroys the frame.
 */
#include "editor/GeneratedWindow.h"

#include <cstdlib>
#include <cstring>

#include <X11/Shell.h>
#include <X11/xpm.h>
#include <Xm/Frame.h>

#include "framework/XpmColors.h"
#include "framework/XpmFile.h"

namespace {

// Whether an Xt representation type holds a pixmap ("Pixmap", "Bitmap",
// "DynamicPixmap" and Motif's variants).
bool isPixmapType(const char *type)
{
    // A substring test, so "DynamicPixmap" matches too; null gives false.
    return type && (std::strstr(type, "Pixmap") || std::strstr(type, "Bitmap"));
}

bool isPixmapResource(WidgetClass cls, const char *name)
{
    XtResourceList list = nullptr;
    Cardinal n = 0;
    // Xt hands back a copy of the class's list, which is freed below after a linear search.
    XtGetResourceList(cls, &list, &n);
    bool found = false;
    for (Cardinal i = 0; i < n && !found; i++)
        found = std::strcmp(list[i].resource_name, name) == 0 && isPixmapType(list[i].resource_type);
    XtFree((char *) list);
    return found;
}

// The pixmap that read makes on the root window of the first application
// shell's screen, or XmUNSPECIFIED_PIXMAP; the shape mask is not kept.
template <typename Read>
Pixmap readPixmap(Read read)
{
    Widget top = KivView::getTopLevel();
    if (!top)
        return XmUNSPECIFIED_PIXMAP;
    XpmAttributes attributes;
    std::memset(&attributes, 0, sizeof attributes);
    // Asks Xpm to report the pixels it allocates; XpmFreeAttributes below releases what it fills
    // in.
    attributes.valuemask = XpmReturnPixels;
    XpmColors::use(attributes);
    Pixmap pixmap = 0;
    Pixmap mask = 0;
    int status = read(XtDisplay(top), RootWindowOfScreen(XtScreen(top)), &pixmap, &mask, &attributes);
    // Callers receive the pixmap alone, so the mask is freed at once.
    if (mask)
        XFreePixmap(XtDisplay(top), mask);
    XpmFreeAttributes(&attributes);
    return status == XpmSuccess && pixmap ? pixmap : XmUNSPECIFIED_PIXMAP;
}

}  // namespace

GeneratedWindow::~GeneratedWindow()
{
    if (Widget f = frame)
        XtDestroyWidget(f);
}

std::string GeneratedWindow::installedSearchPath()
{
    const char *home = getenv("TARNU_HOME");
    if (!home || !*home)
        return "";
    // The folder's own colons and percent signs are not the path's.
    std::string path;
    // XtResolvePathname reads '%' as a substitution and ':' as a separator, so each is escaped
    // with '%': "/opt/a:b" becomes "/opt/a%:b/lib/X11/%T/%N%S".
    for (const char *c = home; *c; c++) {
        if (*c == '%' || *c == ':')
            path += '%';
        path += *c;
    }
    return path + "/lib/X11/%T/%N%S";
}

void GeneratedWindow::manageWidget(Widget, XtPointer clientData, XtPointer)
{
    // Xt callback: clientData is the widget to manage.
    XtManageChild((Widget) clientData);
}

Pixmap GeneratedWindow::createPixmapFromFile(const char *name)
{
    Widget top = getTopLevel();
    if (!top || !name)
        return XmUNSPECIFIED_PIXMAP;
    // The user's search path first, then the installation's own folder.
    String path = XtResolvePathname(XtDisplay(top), "pixmaps", name, "", nullptr, nullptr, 0, nullptr);
    if (!path) {
        std::string installed = installedSearchPath();
        if (!installed.empty())
            path = XtResolvePathname(XtDisplay(top), "pixmaps", name, "", installed.c_str(), nullptr, 0, nullptr);
    }
    if (!path)
        return XmUNSPECIFIED_PIXMAP;
    Pixmap pixmap = readPixmap([path](Display *d, Window root, Pixmap *p, Pixmap *m, XpmAttributes *a) {
        return XpmFile::read(d, root, path, p, m, a);
    });
    // Freed only after the read, since the lambda holds the same pointer.
    XtFree(path);
    return pixmap;
}

Pixmap GeneratedWindow::createPixmapFromData(char **data)
{
    if (!data)
        return XmUNSPECIFIED_PIXMAP;
    return readPixmap([data](Display *d, Window root, Pixmap *p, Pixmap *m, XpmAttributes *a) {
        return XpmCreatePixmapFromData(d, root, data, p, m, a);
    });
}

Widget GeneratedWindow::createRoot(const char *name, Widget parent, ArgList shellArgs, Cardinal shellCount,
                              ArgList args, Cardinal count)
{
    if (!parent)
        parent = getTopLevel();
    if (!XtIsShell(parent)) {
        // Created unmanaged; the shell arguments go unused in this case.
        frame = XtCreateWidget(name, xmFrameWidgetClass, parent, args, count);
        return frame;
    }
    shellCount = withoutUnsetPixmaps(topLevelShellWidgetClass, shellArgs, shellCount);
    Widget root = XtCreatePopupShell(name, topLevelShellWidgetClass, parent, shellArgs, shellCount);
    shell = root;
    return root;
}

Cardinal GeneratedWindow::withoutUnsetPixmaps(WidgetClass cls, ArgList args, Cardinal count)
{
    Cardinal kept = 0;
    // Compacts in place and keeps the order: {iconPixmap unset, title} becomes {title} and 1 is
    // returned. Only a pixmap resource set to XmUNSPECIFIED_PIXMAP is dropped, so it keeps the
    // class default.
    for (Cardinal i = 0; i < count; i++)
        if (args[i].value != (XtArgVal) XmUNSPECIFIED_PIXMAP || !isPixmapResource(cls, args[i].name))
            args[kept++] = args[i];
    return kept;
}
