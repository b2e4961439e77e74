#ifndef QUORVEL_PIXMAPCACHE_H
#define QUORVEL_PIXMAPCACHE_H

#include <X11/Intrinsic.h>
#include <X11/xpm.h>

// The process-wide pixmaps: pictures read once per display connection from
// XPM files or from built-in XPM data (named with a leading '@'), their 1-bit
// forms, and drag icons made from them or from bitmap data. Entries live
// until their connection closes; callers never free what they get.
namespace PixmapCache {

// One cached pixmap of one display connection.
struct Entry {
    XpmAttributes attributes;
    Pixmap pixmap;
    Pixmap bitmap;  // the 1-bit form, 0 until first asked for
    Pixmap mask;    // 0 when the image has no transparent colour
    Display *display;
    char name[4096];
    Entry *next;
};

// The one registration point of built-in pictures: the first registration of
// a name holds, a later one is no change. The data must live for the process.
void addIcon(const char *name, const char *const *data);
// The data registered under name, or null.
const char *const *findIcon(const char *name);

// The entry of name on display, or null when it is not read yet.
Entry *findEntry(Display *display, const char *name);
// Reads name (a built-in picture, else a file) on widget's display into a new
// entry; null, with a line on standard error, when that fails.
Entry *loadEntry(Widget widget, const char *name);
// The picture of name, read at the first request: 1 with its attributes,
// pixmap and mask, 0 when it cannot be read.
int getNamedPixmap(Widget widget, const char *name, XpmAttributes &attributes, Pixmap &pixmap,
                   Pixmap &mask);
// The same with the 1-bit form, made at its first request.
int getNamedBitmap(Widget widget, const char *name, XpmAttributes &attributes, Pixmap &bitmap,
                   Pixmap &mask);
// Makes entry's 1-bit form: dark colours 1, light ones 0.
void createBitmap(Widget widget, Entry *entry);

// A drag icon under widget from the 1-bit form of name; null when the
// picture cannot be read. The caller owns the icon.
Widget getIconFromPixmapName(Widget widget, const char *name);
// A drag icon under widget from bitmap data, placed at the offset from the
// pointer's hot spot. The caller owns the icon and its two pixmaps.
Widget getIconFromBits(Widget widget, const char *bits, unsigned short width, unsigned short height,
                       const char *maskBits, unsigned short maskWidth, unsigned short maskHeight,
                       short offsetX, short offsetY);

}  // namespace PixmapCache

#endif
