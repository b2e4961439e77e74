#ifndef QUORVEL_WINVIEW_H
#define QUORVEL_WINVIEW_H

#include <X11/Intrinsic.h>
#include <X11/xpm.h>

#include "framework/PixmapCache.h"
#include "framework/WidgetRef.h"
#include "framework/core/RefArray.h"
#include "framework/core/View.h"

// A view that owns widgets: binds widgets to named actions, and serves the
// process-wide pixmap cache and string-to-resource conversion.
class WinView : public View {
public:
    // One binding of a widget's activateCallback to an action name. The
    // widget may outlive the binding (Xt destroys widgets late): the
    // binding leaves it when it dies.
    class CBInfo : public Lobject {
    public:
        CBInfo(WinView *view, const char *name, Widget widget);
        ~CBInfo() override;

        WinView *view;
        const char *name;  // not copied: callers pass literals
        WidgetRef widget;
    };

    using PixmapEntry = PixmapCache::Entry;

    explicit WinView(Model *model);
    ~WinView() override;

    void addAction(Widget widget, const char *name);
    static void command(Widget, XtPointer client, XtPointer call);
    virtual void act(const char *name) = 0;

    // The pixmap cache's services under the names windows know them by.
    static void addIcon(const char *name, const char *const *data) { PixmapCache::addIcon(name, data); }
    static const char *const *findIcon(const char *name) { return PixmapCache::findIcon(name); }
    static PixmapEntry *findEntry(Display *display, const char *name)
    {
        return PixmapCache::findEntry(display, name);
    }
    static int getNamedPixmap(Widget widget, const char *name, XpmAttributes &attributes, Pixmap &pixmap,
                              Pixmap &mask)
    {
        return PixmapCache::getNamedPixmap(widget, name, attributes, pixmap, mask);
    }
    static int getNamedBitmap(Widget widget, const char *name, XpmAttributes &attributes, Pixmap &bitmap,
                              Pixmap &mask)
    {
        return PixmapCache::getNamedBitmap(widget, name, attributes, bitmap, mask);
    }
    static Widget getIconFromPixmapName(Widget widget, const char *name)
    {
        return PixmapCache::getIconFromPixmapName(widget, name);
    }
    static Widget getIconFromBits(Widget widget, const char *bits, unsigned short width, unsigned short height,
                                  const char *maskBits, unsigned short maskWidth, unsigned short maskHeight,
                                  short offsetX, short offsetY)
    {
        return PixmapCache::getIconFromBits(widget, bits, width, height, maskBits, maskWidth, maskHeight, offsetX,
                                            offsetY);
    }

    // text converted from "String" to the representation type for widget;
    // 0, with a line on standard output, when the conversion fails.
    static XtArgVal cvtResourceFromString(Widget widget, const char *type, const char *text);

protected:
    RefArray<CBInfo> actions;
};

#endif
