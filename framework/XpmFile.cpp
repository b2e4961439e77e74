/*
 * Reads a picture file's whole text through RegularFile, capped at LIMIT, and then hands that text
 * to the Xpm buffer readers, so the library never opens the path itself.
 */
#include "framework/XpmFile.h"

#include <cerrno>
#include <string>

#include "framework/core/RegularFile.h"

namespace {

// The file's text, or the Xpm status that refuses it.
int readText(const char *path, std::string &text)
{
    if (int err = RegularFile::read(path, text, XpmFile::LIMIT))
        return err == EFBIG ? XpmFileInvalid : XpmOpenFailed;
    return XpmSuccess;
}

}  // namespace

int XpmFile::read(Display *display, Drawable drawable, const char *path, Pixmap *pixmap, Pixmap *mask,
                  XpmAttributes *attributes)
{
    std::string text;
    if (int status = readText(path, text))
        return status;
    // &text[0] passes the string's own writable buffer, which ends in a null character; text must
    // outlive the call.
    return XpmCreatePixmapFromBuffer(display, drawable, &text[0], pixmap, mask, attributes);
}

int XpmFile::readImage(Display *display, const char *path, XImage **image, XImage **shape,
                       XpmAttributes *attributes)
{
    std::string text;
    if (int status = readText(path, text))
        return status;
    return XpmCreateImageFromBuffer(display, &text[0], image, shape, attributes);
}
