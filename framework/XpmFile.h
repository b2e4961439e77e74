#ifndef QUORVEL_XPMFILE_H
#define QUORVEL_XPMFILE_H

#include <X11/xpm.h>

// Pictures the program reads from files itself: as XpmReadFileToPixmap
// reads them, but opened as RegularFile opens every file, so that a FIFO or
// a device in their place is not read.
class XpmFile {
public:
    // The most a picture file may hold; a larger one is not read.
    static const unsigned long LIMIT = 16ul << 20;

    // The picture of the file at path on drawable's screen: an Xpm status,
    // XpmOpenFailed when the file is missing, not a regular file or
    // unreadable, XpmFileInvalid when it holds more than LIMIT bytes.
    static int read(Display *display, Drawable drawable, const char *path, Pixmap *pixmap, Pixmap *mask,
                    XpmAttributes *attributes);
    // The same as an image, as XpmReadFileToImage reads it.
    static int readImage(Display *display, const char *path, XImage **image, XImage **shape,
                         XpmAttributes *attributes);
};

#endif
