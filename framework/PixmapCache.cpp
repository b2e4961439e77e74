/*
 * Caches pictures by name and display connection in one singly linked list, newest first.
 * loadEntry builds an entry either from XPM data registered with addIcon or from a file;
 * getNamedPixmap and getNamedBitmap look an entry up and load it when it is missing. The 1-bit
 * version of a picture is derived on first request by thresholding the brightness of its colours,
 * and it is written through a GC kept per display. The first entry for a display registers an Xlib
 * close-display hook that drops that display's entries and GC. Drag icons are made either from a
 * named picture's bitmap or from raw bitmap data.
 */
#include "framework/PixmapCache.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <X11/Xlibint.h>  // XESetCloseDisplay needs the extension hooks
#include <Xm/DragIcon.h>
#include <Xm/Xm.h>

#include "framework/XpmColors.h"
#include "framework/XpmFile.h"
#include "framework/core/TArray.h"

using PixmapCache::Entry;

namespace {

// One built-in picture.
struct BuiltIn {
    const char *name;
    const char *const *data;
};

// Records made with new and never removed. Their name and data pointers are kept as given, not
// copied, so they must outlive the cache.
TArray<BuiltIn> builtIns;
// Head of the cache list across all displays; loadEntry prepends to it.
Entry *first = nullptr;

// Per display connection: the GC that writes 1-bit images, and the hook that
// drops the cache entries of the connection when it closes. Pixmap and GC ids
// die with their connection, and a later connection may reuse its address.
struct CacheDisplay {
    Display *display;
    // Null until the first createBitmap for this display makes the GC; after that it is reused for
    // every bitmap of the display.
    GC bitmapGC;
    CacheDisplay *next;
};

CacheDisplay *cacheDisplays = nullptr;

// Walks the list through a pointer to each link, so removing the head and removing an inner entry
// take the same path. XpmFreeAttributes releases what XpmReturnPixels made the library return. The
// pixmaps are not freed, since their ids die with the connection.
int closeDisplayHook(Display *display, XExtCodes *)
{
    Entry **link = &first;
    while (*link) {
        Entry *e = *link;
        if (e->display == display) {
            *link = e->next;
            XpmFreeAttributes(&e->attributes);
            delete e;
        } else {
            link = &e->next;
        }
    }
    // cacheDisplay never makes a second record for a display, so the loop stops at the first
    // match.
    for (CacheDisplay **c = &cacheDisplays; *c; c = &(*c)->next) {
        if ((*c)->display == display) {
            CacheDisplay *dead = *c;
            *c = dead->next;
            if (dead->bitmapGC)
                XFreeGC(display, dead->bitmapGC);
            delete dead;
            break;
        }
    }
    return 0;
}

// Finds the display's record or makes one. XAddExtension reserves extension codes for this
// connection, and the close hook is tied to those codes; when no codes come back, no hook is set.
CacheDisplay *cacheDisplay(Display *display)
{
    for (CacheDisplay *c = cacheDisplays; c; c = c->next)
        if (c->display == display)
            return c;
    XExtCodes *codes = XAddExtension(display);
    if (codes)
        XESetCloseDisplay(display, codes->extension, closeDisplayHook);
    cacheDisplays = new CacheDisplay{display, nullptr, cacheDisplays};
    return cacheDisplays;
}

// Failed loads are not cached, so each later request for a missing name tries the load again.
Entry *namedEntry(Widget widget, const char *name)
{
    Entry *e = PixmapCache::findEntry(XtDisplay(widget), name);
    return e ? e : PixmapCache::loadEntry(widget, name);
}

}  // namespace

// Names compare with strcmp, and the first registration of a name wins; later data under the same
// name is ignored.
void PixmapCache::addIcon(const char *name, const char *const *data)
{
    if (!findIcon(name))
        builtIns.add(new BuiltIn{name, data});
}

const char *const *PixmapCache::findIcon(const char *name)
{
    for (unsigned i = 0; i < builtIns.getSize(); i++)
        if (strcmp(builtIns[i]->name, name) == 0)
            return builtIns[i]->data;
    return nullptr;
}

// Displays compare by pointer, so the same name is cached separately for each connection.
Entry *PixmapCache::findEntry(Display *display, const char *name)
{
    for (Entry *e = first; e; e = e->next)
        if (e->display == display && strcmp(e->name, name) == 0)
            return e;
    return nullptr;
}

Entry *PixmapCache::loadEntry(Widget widget, const char *name)
{
    Display *display = XtDisplay(widget);
    Window root = RootWindowOfScreen(XtScreen(widget));
    Entry *e = new Entry();
    // XpmReturnPixels asks the Xpm library to report the colours it allocated in attributes;
    // XpmFreeAttributes releases them later.
    e->attributes.valuemask = XpmReturnPixels;
    XpmColors::use(e->attributes);
    int status;
    // The name must fit in e->name together with its NUL. A longer one fails as XpmOpenFailed
    // before any X call is made.
    if (strlen(name) >= sizeof e->name)
        status = XpmOpenFailed;  // no file system takes a path this long
    else if (const char *const *data = findIcon(name))
        status = XpmCreatePixmapFromData(display, root, const_cast<char **>(data), &e->pixmap, &e->mask, &e->attributes);
    else
        status = XpmFile::read(display, root, name, &e->pixmap, &e->mask, &e->attributes);
    // Xpm reports errors as negative codes and warnings as positive ones. Only a warning can leave
    // pixmaps and attributes behind that need freeing.
    if (status != XpmSuccess) {
        fprintf(stderr, "Error:%d while pixmap loading\n", status);
        if (status > 0) {  // a warning: something was made, but it is not kept
            if (e->pixmap)
                XFreePixmap(display, e->pixmap);
            if (e->mask)
                XFreePixmap(display, e->mask);
            XpmFreeAttributes(&e->attributes);
        }
        delete e;
        return nullptr;
    }
    // The display is registered before the entry is linked in, so every display that has entries
    // also has its close hook.
    cacheDisplay(display);
    strcpy(e->name, name);
    e->display = display;
    // Zero marks the bitmap as not yet derived; getNamedBitmap tests for it.
    e->bitmap = 0;
    e->next = first;
    first = e;
    return e;
}

int PixmapCache::getNamedPixmap(Widget widget, const char *name, XpmAttributes &attributes,
                            Pixmap &pixmap, Pixmap &mask)
{
    Entry *e = namedEntry(widget, name);
    if (!e)
        return 0;
    // The copy is shallow: its pixels pointer is still the entry's, and the close hook frees it.
    attributes = e->attributes;
    pixmap = e->pixmap;
    mask = e->mask;
    return 1;
}

int PixmapCache::getNamedBitmap(Widget widget, const char *name, XpmAttributes &attributes,
                            Pixmap &bitmap, Pixmap &mask)
{
    Entry *e = namedEntry(widget, name);
    if (!e)
        return 0;
    // The bitmap is derived once, then kept with the entry.
    if (!e->bitmap)
        createBitmap(widget, e);
    attributes = e->attributes;
    bitmap = e->bitmap;
    mask = e->mask;
    return 1;
}

void PixmapCache::createBitmap(Widget widget, Entry *entry)
{
    Display *display = XtDisplay(widget);
    Screen *screen = XtScreen(widget);
    Window root = RootWindowOfScreen(screen);
    // The window serves only to find a colormap; an unrealized widget has no window, so the root's
    // is used.
    Window window = XtIsRealized(widget) ? XtWindow(widget) : root;
    unsigned depth = DefaultDepthOfScreen(screen);
    unsigned w = entry->attributes.width, h = entry->attributes.height;

    entry->bitmap = XCreatePixmap(display, root, w, h, 1);
    if (!entry->bitmap) {
        fputs("Fatal error: can't create pixmap with depth = 1\n", stderr);
        return;
    }
    // Masks the picture's planes, for example depth 24 gives 0xFFFFFF. The guard avoids shifting
    // by the full width of unsigned long.
    unsigned long planes = depth >= sizeof(unsigned long) * 8 ? ~0UL : (1UL << depth) - 1;
    XImage *source = XGetImage(display, entry->pixmap, 0, 0, w, h, planes, XYPixmap);
    if (!source) {
        fputs("Fatal error: can't get image\n", stderr);
        return;
    }
    // Reading the new bitmap back gives an XImage with the right 1-bit layout. A pixel whose value
    // did not make the 256-entry table keeps what this image held.
    XImage *dest = XGetImage(display, entry->bitmap, 0, 0, w, h, 1, XYPixmap);
    if (!dest) {
        fputs("Fatal error: can't get destination image\n", stderr);
        XDestroyImage(source);
        return;
    }

    XWindowAttributes wa;
    Colormap colormap = 0;
    if (XGetWindowAttributes(display, window, &wa))
        colormap = wa.colormap;
    if (!colormap)
        colormap = DefaultColormapOfScreen(screen);

    // Distinct pixel values in order of first appearance, column by column.
    XColor colors[256];
    // At most 256 distinct values are collected; any further values are skipped.
    int count = 0;
    for (unsigned x = 0; x < w; x++) {
        for (unsigned y = 0; y < h; y++) {
            unsigned long pixel = XGetPixel(source, x, y);
            int i = 0;
            while (i < count && colors[i].pixel != pixel)
                i++;
            if (i == count && count < 256)
                colors[count++].pixel = pixel;
        }
    }
    // Fills in the red, green and blue of every collected pixel value from the colormap.
    XQueryColors(display, colormap, colors, count);

    int brightness[256];
    int lo = 0, hi = 0;
    for (int i = 0; i < count; i++) {
        // Brightness is the length of the 8-bit colour vector, from 0 for black to 441 for white.
        double r = colors[i].red >> 8, g = colors[i].green >> 8, b = colors[i].blue >> 8;
        brightness[i] = (int)sqrt(r * r + g * g + b * b);
        if (i == 0 || brightness[i] < lo)
            lo = brightness[i];
        if (i == 0 || brightness[i] > hi)
            hi = brightness[i];
    }
    // With black and white, lo is 0 and hi is 441, so the threshold is 220. Pure red, at 255, then
    // gives 0, and black gives 1. When all colours are equally bright, every pixel gives 1.
    int threshold = lo + (hi - lo) / 2;  // dark colours, at or below it, give 1

    for (unsigned x = 0; x < w; x++) {
        for (unsigned y = 0; y < h; y++) {
            unsigned long pixel = XGetPixel(source, x, y);
            for (int i = 0; i < count; i++) {
                if (colors[i].pixel == pixel) {
                    XPutPixel(dest, x, y, brightness[i] <= threshold ? 1 : 0);
                    break;
                }
            }
        }
    }

    CacheDisplay *c = cacheDisplay(display);
    // Made on the bitmap so the GC has depth 1; plane mask 1 limits writes to that plane.
    if (!c->bitmapGC) {
        XGCValues values;
        values.plane_mask = 1;
        c->bitmapGC = XCreateGC(display, entry->bitmap, GCPlaneMask, &values);
    }
    XPutImage(display, entry->bitmap, c->bitmapGC, dest, 0, 0, 0, 0, w, h);
    XDestroyImage(source);
    XDestroyImage(dest);
}

Widget PixmapCache::getIconFromPixmapName(Widget widget, const char *name)
{
    XpmAttributes attributes;
    Pixmap bitmap, mask;
    if (!getNamedBitmap(widget, name, attributes, bitmap, mask))
        return nullptr;
    Arg args[5];
    Cardinal n = 0;
    // Five slots cover four fixed arguments plus the mask, which is added only when the picture
    // has one.
    XtSetArg(args[n], XmNwidth, attributes.width); n++;
    XtSetArg(args[n], XmNheight, attributes.height); n++;
    XtSetArg(args[n], XmNpixmap, bitmap); n++;
    XtSetArg(args[n], XmNdepth, 1); n++;
    if (mask) {
        XtSetArg(args[n], XmNmask, mask); n++;
    }
    return XmCreateDragIcon(widget, (char *)"dragIcon", args, n);
}

Widget PixmapCache::getIconFromBits(Widget widget, const char *bits, unsigned short width,
                                    unsigned short height, const char *maskBits, unsigned short maskWidth,
                                    unsigned short maskHeight, short offsetX, short offsetY)
{
    Display *display = XtDisplay(widget);
    Window root = DefaultRootWindow(display);
    Pixmap pixmap = XCreateBitmapFromData(display, root, bits, width, height);
    Pixmap mask = XCreateBitmapFromData(display, root, maskBits, maskWidth, maskHeight);
    unsigned int maxWidth = 0, maxHeight = 0;
    // Asks the server for the largest cursor size it supports near 64 by 64; that size becomes the
    // icon's maximum.
    XQueryBestCursor(display, root, 64, 64, &maxWidth, &maxHeight);
    Arg args[9];
    Cardinal n = 0;
    // The icon takes the smaller of the picture and mask sizes in each dimension, so it never
    // extends past either.
    XtSetArg(args[n], XmNwidth, width < maskWidth ? width : maskWidth); n++;
    XtSetArg(args[n], XmNheight, height < maskHeight ? height : maskHeight); n++;
    XtSetArg(args[n], XmNmaxWidth, maxWidth); n++;
    XtSetArg(args[n], XmNmaxHeight, maxHeight); n++;
    XtSetArg(args[n], XmNpixmap, pixmap); n++;
    XtSetArg(args[n], XmNmask, mask); n++;
    XtSetArg(args[n], XmNdepth, 1); n++;
    XtSetArg(args[n], XmNoffsetX, offsetX); n++;
    XtSetArg(args[n], XmNoffsetY, offsetY); n++;
    return XmCreateDragIcon(widget, (char *)"dragIcon", args, n);
}

