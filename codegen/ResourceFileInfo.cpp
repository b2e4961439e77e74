/*
 * Gathers an interface's resource-file lines in one string, escaping each value with replaceForRF,
 * and hands the whole text to the RESOURCEFILE key.
 */
#include "codegen/ResourceFileInfo.h"

#include <cstring>

#include "framework/core/ReplaceForRF.h"

void ResourceFileInfo::addLine(const char *widgetName, const char *resourceName, const char *value)
{
    // The first call, with no output, only reports a size. The second call writes into a string of
    // that size, and its last byte is then dropped.
    unsigned long size = 0;
    replaceForRF(value, nullptr, size);
    std::string escaped(size, '\0');
    replaceForRF(value, &escaped[0], size);
    escaped.resize(size - 1);

    text += '*';
    text += interface;
    if (std::strcmp(widgetName, interface) != 0) {
        text += '*';
        text += widgetName;
    }
    text += '.';
    text += resourceName;
    text += ": ";
    text += escaped;
    text += '\n';
}

void ResourceFileInfo::fillout(Ltmpl &t) const
{
    t.insertVariable("RESOURCEFILE", text.c_str());
}
