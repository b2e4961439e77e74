#include "editor/shared/GeneratedWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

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
    return type && (std::strstr(type, "Pixmap") || std::strstr(type, "Bitmap"));
}

bool isPixmapResource(WidgetClass cls, const char *name)
{
    XtResourceList list = nullptr;
    Cardinal n = 0;
    XtGetResourceList(cls, &list, &n);
    bool found = false;
    for (Cardinal i = 0; i < n && !found; i++)
        found = std::strcmp(list[i].resource_name, name) == 0 && isPixmapType(list[i].resource_type);
    XtFree((char *) list);
    return found;
}

// The pixmap of a picture in the toolkit's pixmap cache under name, made
// from the image that read gives the first time; XmUNSPECIFIED_PIXMAP when
// it cannot be read (the shape mask is not kept). A label asks the toolkit
// for its pixmap's size, a round trip to the server for a pixmap the toolkit
// did not make; and windows showing one picture share one pixmap.
template <typename Read>
Pixmap cachedPixmap(const std::string &picture, Read read)
{
    Widget top = KivView::getTopLevel();
    if (!top)
        return XmUNSPECIFIED_PIXMAP;
    Display *display = XtDisplay(top);
    Screen *screen = XtScreen(top);
    // Images are installed for the process, their pixels are a display's.
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%p:", (void *) display);
    std::string name = prefix + picture;
    static std::unordered_set<std::string> installed;
    if (!installed.count(name)) {
        XpmAttributes attributes;
        std::memset(&attributes, 0, sizeof attributes);
        attributes.valuemask = XpmReturnPixels;
        XpmColors::use(attributes);
        XImage *image = nullptr;
        XImage *shape = nullptr;
        int status = read(display, &image, &shape, &attributes);
        if (shape)
            XDestroyImage(shape);
        XpmFreeAttributes(&attributes);
        if (status != XpmSuccess || !image) {
            if (image)
                XDestroyImage(image);
            return XmUNSPECIFIED_PIXMAP;
        }
        // The toolkit keeps the image for the life of the process.
        if (!XmInstallImage(image, const_cast<char *>(name.c_str()))) {
            XDestroyImage(image);
            return XmUNSPECIFIED_PIXMAP;
        }
        installed.insert(name);
    }
    return XmGetPixmapByDepth(screen, const_cast<char *>(name.c_str()), BlackPixelOfScreen(screen),
                              WhitePixelOfScreen(screen), DefaultDepthOfScreen(screen));
}

// An inner cascade and the pane it gets when its menu is first opened.
struct PendingPane {
    WidgetRef button;
    WidgetRef pane;
};

void forgetPane(Widget, XtPointer pending, XtPointer) { delete (PendingPane *)pending; }

void givePane(Widget cascade, XtPointer client, XtPointer)
{
    PendingPane *pending = (PendingPane *)client;
    XtRemoveCallback(cascade, XmNcascadingCallback, givePane, client);
    XtRemoveCallback(cascade, XmNdestroyCallback, forgetPane, client);
    if (pending->button && pending->pane)
        XtVaSetValues(pending->button, XmNsubMenuId, (Widget)pending->pane, nullptr);
    delete pending;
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
    for (const char *c = home; *c; c++) {
        if (*c == '%' || *c == ':')
            path += '%';
        path += *c;
    }
    return path + "/lib/X11/%T/%N%S";
}

void GeneratedWindow::manageWidget(Widget, XtPointer clientData, XtPointer)
{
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
    Pixmap pixmap = cachedPixmap(path, [path](Display *d, XImage **image, XImage **shape, XpmAttributes *a) {
        return XpmFile::readImage(d, path, image, shape, a);
    });
    XtFree(path);
    return pixmap;
}

Pixmap GeneratedWindow::createPixmapFromData(char **data)
{
    if (!data)
        return XmUNSPECIFIED_PIXMAP;
    char address[32];
    std::snprintf(address, sizeof address, "data %p", (void *) data);
    return cachedPixmap(address, [data](Display *d, XImage **image, XImage **shape, XpmAttributes *a) {
        return XpmCreateImageFromData(d, data, image, shape, a);
    });
}

Widget GeneratedWindow::createRoot(const char *name, Widget parent, ArgList shellArgs, Cardinal shellCount,
                              ArgList args, Cardinal count)
{
    if (!parent)
        parent = getTopLevel();
    if (!XtIsShell(parent)) {
        frame = XtCreateWidget(name, xmFrameWidgetClass, parent, args, count);
        return frame;
    }
    shellCount = withoutUnsetPixmaps(topLevelShellWidgetClass, shellArgs, shellCount);
    Widget root = XtCreatePopupShell(name, topLevelShellWidgetClass, parent, shellArgs, shellCount);
    shell = root;
    return root;
}

void GeneratedWindow::givePaneWhenOpened(Widget cascade, Widget button, Widget pane)
{
    PendingPane *pending = new PendingPane;
    pending->button = button;
    pending->pane = pane;
    XtAddCallback(cascade, XmNcascadingCallback, givePane, pending);
    XtAddCallback(cascade, XmNdestroyCallback, forgetPane, pending);
}

Cardinal GeneratedWindow::withoutUnsetPixmaps(WidgetClass cls, ArgList args, Cardinal count)
{
    Cardinal kept = 0;
    for (Cardinal i = 0; i < count; i++)
        if (args[i].value != (XtArgVal) XmUNSPECIFIED_PIXMAP || !isPixmapResource(cls, args[i].name))
            args[kept++] = args[i];
    return kept;
}
