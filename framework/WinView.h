#ifndef QUORVEL_WINVIEW_H
#define QUORVEL_WINVIEW_H

#include <X11/Intrinsic.h>
#include <X11/xpm.h>

#include "framework/core/RefArray.h"
#include "framework/core/TArray.h"
#include "framework/core/View.h"

// A view that owns widgets: binds widgets to named actions, and serves the
// process-wide pixmap cache and string-to-resource conversion.
class WinView : public View {
public:
    // One binding of a widget's activateCallback to an action name.
    class CBInfo : public Lobject {
    public:
        CBInfo(WinView *view, const char *name) : view(view), name(name) {}
        ~CBInfo() override = default;

        WinView *view;
        const char *name;  // not copied: callers pass literals
    };

    // One cached pixmap of one display connection.
    struct PixmapEntry {
        XpmAttributes attributes;
        Pixmap pixmap;
        Pixmap bitmap;  // the 1-bit form, 0 until first asked for
        Pixmap mask;    // 0 when the image has no transparent colour
        Display *display;
        char name[4096];
        PixmapEntry *next;
    };

    // One compiled-in XPM image, named by convention with a leading '@'.
    struct IconData {
        const char *name;
        char **data;
    };

    explicit WinView(Model *model);
    ~WinView() override;

    void addAction(Widget widget, const char *name);
    static void command(Widget, XtPointer client, XtPointer call);
    virtual void act(const char *name) = 0;

    static void addIcon(const char *name, char **data);
    static char **findIcon(const char *name);
    static PixmapEntry *findEntry(Display *display, const char *name);
    static PixmapEntry *loadEntry(Widget widget, const char *name);
    static int getNamedPixmap(Widget widget, const char *name, XpmAttributes &attributes,
                              Pixmap &pixmap, Pixmap &mask);
    static int getNamedBitmap(Widget widget, const char *name, XpmAttributes &attributes,
                              Pixmap &bitmap, Pixmap &mask);
    static void createBitmap(Widget widget, PixmapEntry *entry);
    static Widget getIconFromPixmapName(Widget widget, const char *name);
    static Widget getIconFromBits(Widget widget, char *bits, unsigned short width,
                                  unsigned short height, char *maskBits, unsigned short maskWidth,
                                  unsigned short maskHeight, short offsetX, short offsetY);
    static XtArgVal cvtResourceFromString(Widget widget, const char *type, const char *text);

    static PixmapEntry *first;
    static TArray<IconData> buildInIcons;

protected:
    RefArray<CBInfo> actions;

private:
    static PixmapEntry *namedEntry(Widget widget, const char *name);
};

#endif
