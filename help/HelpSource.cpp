#include "help/HelpSource.h"

#include <cstddef>
#include <cstring>

#include <X11/StringDefs.h>

#include <vector>

namespace {

// Names, classes and record slots of the five resources, in lookup order.
struct HelpResourceName {
    const char *name;
    const char *className;
    size_t offset;
};

const HelpResourceName helpResourceNames[] = {
    {"title", "Title", offsetof(HelpResources, title)},
    {"ident", "Ident", offsetof(HelpResources, ident)},
    {"sections", "Sections", offsetof(HelpResources, sections)},
    {"hypertextLinks", "HyperTextLinks", offsetof(HelpResources, hypertextLinks)},
    {"text", "Text", offsetof(HelpResources, text)},
    {"nextId", "NextId", offsetof(HelpResources, nextId)},
};
const unsigned helpResourceCount = sizeof helpResourceNames / sizeof helpResourceNames[0];

String &slot(HelpResources &record, size_t offset)
{
    return *reinterpret_cast<String *>(reinterpret_cast<char *>(&record) + offset);
}

}  // namespace

void WidgetHelpSource::getResources(const char *path, HelpResources &record)
{
    XtResource helpResources[helpResourceCount];
    for (unsigned i = 0; i < helpResourceCount; i++) {
        XtResource &r = helpResources[i];
        r.resource_name = const_cast<String>(helpResourceNames[i].name);
        r.resource_class = const_cast<String>(helpResourceNames[i].className);
        r.resource_type = const_cast<String>(XtRString);
        r.resource_size = sizeof(String);
        r.resource_offset = (Cardinal)helpResourceNames[i].offset;
        r.default_type = const_cast<String>(XtRImmediate);
        r.default_addr = nullptr;
    }
    memset(&record, 0, sizeof record);
    XtGetSubresources(anchor, &record, const_cast<String>(path), const_cast<String>(path),
                      helpResources, helpResourceCount, nullptr, 0);
}

void DatabaseHelpSource::getResources(const char *path, HelpResources &record)
{
    memset(&record, 0, sizeof record);
    XrmInitialize();
    XrmQuark pathQuark = XrmStringToQuark(path);
    for (unsigned i = 0; i < helpResourceCount; i++) {
        XrmQuark names[] = {XrmStringToQuark("RyvHelp"), pathQuark,
                            XrmStringToQuark(helpResourceNames[i].name), NULLQUARK};
        XrmQuark classes[] = {XrmStringToQuark("XmPushButton"), pathQuark,
                              XrmStringToQuark(helpResourceNames[i].className), NULLQUARK};
        XrmRepresentation type;
        XrmValue value;
        if (database && XrmQGetResource(database, names, classes, &type, &value))
            slot(record, helpResourceNames[i].offset) = value.addr;
    }
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The value from at on up to the end of its line, escapes resolved, and at
// past that end.
std::string valueAt(const std::string &text, size_t &at)
{
    std::string value;
    while (at < text.size() && isBlank(text[at]))
        at++;
    while (at < text.size() && text[at] != '\n') {
        char c = text[at++];
        if (c != '\\' || at == text.size()) {
            value += c;
            continue;
        }
        char next = text[at];
        if (next == '\n') {
            at++;
        } else if (next == 'n') {
            value += '\n';
            at++;
        } else if (next == '\\' || isBlank(next)) {
            value += next;
            at++;
        } else if (at + 2 < text.size() && isOctal(next) && isOctal(text[at + 1]) && isOctal(text[at + 2])) {
            value += (char)((next - '0') * 64 + (text[at + 1] - '0') * 8 + (text[at + 2] - '0'));
            at += 3;
        }
        // Before any other character the backslash goes.
    }
    at++;
    return value;
}

// The parts of a resource name between its bindings.
std::vector<std::string> components(const std::string &name)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= name.size(); i++)
        if (i == name.size() || name[i] == '.' || name[i] == '*') {
            if (i > start)
                parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

}  // namespace

TableHelpSource::TableHelpSource(const std::string &lines)
{
    size_t at = 0;
    while (at < lines.size()) {
        while (at < lines.size() && isBlank(lines[at]))
            at++;
        size_t end = lines.find('\n', at);
        if (end == std::string::npos)
            end = lines.size();
        size_t colon = lines.find(':', at);
        if (at == end || lines[at] == '!' || lines[at] == '#' || colon > end) {
            at = end + 1;
            continue;
        }
        std::string name = lines.substr(at, colon - at);
        while (!name.empty() && isBlank(name.back()))
            name.pop_back();
        at = colon + 1;
        readLine(name, valueAt(lines, at));
    }
}

void TableHelpSource::readLine(const std::string &name, std::string value)
{
    std::vector<std::string> parts = components(name);
    if (parts.size() < 2 || parts.size() > 3)
        return;
    if (parts.size() == 3 && parts[0] != "RyvHelp" && parts[0] != "XmPushButton")
        return;
    const std::string &resource = parts.back();
    for (unsigned i = 0; i < helpResourceCount; i++)
        if (resource == helpResourceNames[i].name || resource == helpResourceNames[i].className) {
            Section &section = sections[parts[parts.size() - 2]];
            section.values[i] = std::move(value);
            section.present |= 1u << i;
            return;
        }
}

void TableHelpSource::getResources(const char *path, HelpResources &record)
{
    memset(&record, 0, sizeof record);
    auto found = sections.find(path);
    if (found == sections.end())
        return;
    Section &section = found->second;
    for (unsigned i = 0; i < helpResourceCount; i++)
        if (section.present & (1u << i))
            slot(record, helpResourceNames[i].offset) = &section.values[i][0];
}
