/*
 * Builds the settings text in memory through put, escaping each value, and hands it whole to
 * AtomicFile::write. The file is touched only once all lines are collected.
 */
#include "application/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "framework/core/AtomicFile.h"

bool SettingsFile::path(char *path, size_t size)
{
    const char *home = getenv("HOME");
    if (!home || !*home)
        return false;
    int length = snprintf(path, size, "%s/.tarnurc", home);
    // snprintf returns the full length it wanted, so a length equal to or above size means the
    // path was cut.
    return length >= 0 && (size_t)length < size;
}

void SettingsFile::put(const char *name, const char *value)
{
    text += "Tarnu.";
    text += name;
    text += ":\t";
    if (*value == ' ' || *value == '\t')
        text += '\\';  // the reader skips blanks before a value
    for (const char *s = value; *s; s++) {
        unsigned char c = (unsigned char)*s;
        if (c == '\n')
            text += "\\n";
        else if (c == '\\')
            text += "\\\\";
        else if ((c < ' ' && c != '\t') || (c >= 0x7f && c < 0xa0)) {
            // Other control characters, DEL and bytes 0x80 to 0x9f become a backslash and three
            // octal digits: byte 1 gives \001, which is four characters plus the NUL.
            char octal[5];
            snprintf(octal, sizeof octal, "\\%03o", c);
            text += octal;
        } else
            text += (char)c;
    }
    text += '\n';
}

int SettingsFile::write(const char *path) const
{
    return AtomicFile::write(path, [this](FILE *file) {
        if (fwrite(text.data(), 1, text.size(), file) != text.size())
            return errno ? errno : EIO;
        return 0;
    });
}
