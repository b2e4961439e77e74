#include "framework/XpmFile.h"

#include <cerrno>
#include <string>

#include "framework/core/RegularFile.h"

int XpmFile::read(Display *display, Drawable drawable, const char *path, Pixmap *pixmap, Pixmap *mask,
                  XpmAttributes *attributes)
{
    std::string text;
    if (int err = RegularFile::read(path, text, LIMIT))
        return err == EFBIG ? XpmFileInvalid : XpmOpenFailed;
    return XpmCreatePixmapFromBuffer(display, drawable, &text[0], pixmap, mask, attributes);
}
