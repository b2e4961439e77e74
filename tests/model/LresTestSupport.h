#ifndef QUORVEL_TEST_LRESTESTSUPPORT_H
#define QUORVEL_TEST_LRESTESTSUPPORT_H

// Helpers of the resource tests: resource records, the text forms by the
// two-call protocol, and the enumeration table of the process.

#include <memory>
#include <string>

#include <X11/Intrinsic.h>

#include "model/DataFolder.h"
#include "model/LresEnum.h"
#include "model/Lresource.h"
#include "tests/support/TempDir.h"

// A toolkit record of a resource whose name and class are name.
inline XtResource resourceRecord(const char *name, const char *type, unsigned size = sizeof(long))
{
    XtResource r = {};
    r.resource_name = const_cast<String>(name);
    r.resource_class = const_cast<String>(name);
    r.resource_type = const_cast<String>(type);
    r.resource_size = size;
    return r;
}

inline std::unique_ptr<Lresource> makeResource(const char *name, const char *type,
                                               unsigned size = sizeof(long))
{
    return std::unique_ptr<Lresource>(createLresource(resourceRecord(name, type, size), nullptr));
}

// The text of getString or getCodeString, asked for by size first; "<none>"
// for size 0, "<refused>" when the sized call fails.
template <typename Get>
std::string twoCalls(Get get)
{
    unsigned len = 0;
    get(nullptr, len);
    if (len == 0)
        return "<none>";
    std::string buf(len, '#');
    if (get(&buf[0], len) != &buf[0])
        return "<refused>";
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return buf;
}

inline std::string textOf(Lresource &r)
{
    return twoCalls([&](char *b, unsigned &n) { return r.getString(b, n); });
}

inline std::string codeOf(Lresource &r)
{
    return twoCalls([&](char *b, unsigned &n) { return r.getCodeString(b, n); });
}

// Makes text the content of the data folder's enums.cf and reads it.
inline void useEnumTable(const std::string &text)
{
    static TempDir dir;
    writeText(dir.file("enums.cf"), text);
    setDataFolder(dir.path().c_str());
    LresEnum::readConfig();
}

#endif
