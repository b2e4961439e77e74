#ifndef QUORVEL_GENERATEDWINDOW_H
#define QUORVEL_GENERATEDWINDOW_H

#include <string>

#include <Xm/Xm.h>

#include "framework/KivView.h"
#include "framework/WidgetRef.h"

// What the generated lower layer of every editor window shares: the root it
// is built in, the callback that manages a dialog, and pixmaps read while
// its widgets are made. A generated class <Name>_base derives from it and
// holds only its widgets, handlers and the three building steps.
class GeneratedWindow : public KivView {
public:
    // Xt callback of a "manage" connection: manages the widget passed as
    // client data.
    static void manageWidget(Widget w, XtPointer clientData, XtPointer callData);

    // The pixmap of an XPM file found along the X file search path
    // ("pixmaps") of the first application shell's display, else in the
    // installation's pictures ($TARNU_HOME/lib/X11/pixmaps);
    // XmUNSPECIFIED_PIXMAP when it is not found or cannot be read.
    static Pixmap createPixmapFromFile(const char *name);
    // The search path of the installation's own files of a type (%T),
    // "$TARNU_HOME/lib/X11/%T/%N%S" with the folder's colons and percent
    // signs escaped; "" when TARNU_HOME is not set.
    static std::string installedSearchPath();
    // The pixmap of compiled-in XPM data; XmUNSPECIFIED_PIXMAP when the
    // data cannot be read.
    static Pixmap createPixmapFromData(char **data);

    // Destroys the window's frame when it was built as one (a shell goes with
    // KivView), so that no widget is left calling back into a dead window.
    ~GeneratedWindow() override;

protected:
    // A window with no model yet.
    GeneratedWindow() : KivView(nullptr) {}

    // The root of a window named name. A null parent stands for the first
    // application shell. Under a shell: a top-level popup shell made with
    // shellArgs (a pixmap among them that could not be made is left out, so
    // the shell keeps its default), which becomes the window's shell.
    // Otherwise a frame inside parent made with args.
    Widget createRoot(const char *name, Widget parent, ArgList shellArgs, Cardinal shellCount, ArgList args,
                      Cardinal count);

    // Called once a dialog of the window has been made (make<Dialog>), so
    // that the window can finish it.
    virtual void dialogMade(Widget) {}

    // Gives button (a cascade inside the menu that cascade opens) its pane
    // when cascade first opens that menu: a cascade with a pane measures its
    // arrow on the server when it gets the pane, so a menu's inner cascades
    // wait until the menu is first shown.
    static void givePaneWhenOpened(Widget cascade, Widget button, Widget pane);
    // Drops from args the pixmap-typed resources of cls whose value is
    // XmUNSPECIFIED_PIXMAP; returns the count left.
    static Cardinal withoutUnsetPixmaps(WidgetClass cls, ArgList args, Cardinal count);

private:
    WidgetRef frame;
};

#endif
