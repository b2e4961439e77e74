#ifndef QUORVEL_MSGCAT_H
#define QUORVEL_MSGCAT_H

#include <cstdarg>
#include <cstddef>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "framework/core/Lobject.h"

// Message texts looked up by key ("ERROR_TITLE") in the main display's
// resource database and formatted printf-style. The built-in texts come from
// the built-in resource text; a user's resources may replace any of them.
class MsgCat : public Lobject {
public:
    // Takes the display's database; it stays the display's.
    explicit MsgCat(Display *display);
    explicit MsgCat(XrmDatabase database);

    // Formats the text of key with the further arguments into buffer, cut to
    // the buffer's size. Returns 0.
    template <std::size_t N>
    int getMsg(char (&buffer)[N], const char *key, ...)
    {
        va_list args;
        va_start(args, key);
        vgetMsg(buffer, N, key, args);
        va_end(args);
        return 0;
    }
    // The same for a buffer that is not an array: size is its length.
    int getMsg(char *buffer, std::size_t size, const char *key, ...);
    int vgetMsg(char *buffer, std::size_t size, const char *key, va_list args);

private:
    // The format to use for key: the user's text when its conversions match
    // those of the built-in text, else the built-in text.
    std::string format(const char *key) const;

    XrmDatabase database;
};

extern MsgCat *msgCat;

#endif
