#include "help/HelpSource.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include <X11/StringDefs.h>

#include "help/ResourcePattern.h"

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
        // A backslash at the very end of the text goes too.
        if (at == text.size() && c == '\\')
            break;
        if (c != '\\') {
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

namespace {

// The section a pattern can give resources: the one component before the
// last that is neither the widget's name or class nor "?", which can match
// the path level only; "" where there is none, the line then giving every
// section alike. False where two components would have to match the path.
bool sectionOf(const ResourcePattern &pattern, std::string &path)
{
    path.clear();
    const std::vector<ResourcePattern::Component> &parts = pattern.components();
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        const std::string &text = parts[i].text;
        if (text == "RyvHelp" || text == "XmPushButton" || text == "?")
            continue;
        if (!path.empty())
            return false;
        path = text;
    }
    return true;
}

}  // namespace

void TableHelpSource::readLine(const std::string &name, std::string value)
{
    ResourcePattern pattern(name);
    std::string path;
    if (pattern.components().empty() || !sectionOf(pattern, path))
        return;
    // Only a name or class of a resource can match the last level.
    const std::string &last = pattern.components().back().text;
    unsigned i = 0;
    while (i < helpResourceCount && last != helpResourceNames[i].name && last != helpResourceNames[i].className)
        i++;
    if (i == helpResourceCount)
        return;
    const char *names[] = {"RyvHelp", path.c_str(), helpResourceNames[i].name};
    const char *classes[] = {"XmPushButton", path.c_str(), helpResourceNames[i].className};
    uint64_t rank = pattern.rank(names, classes, 3);
    if (!rank)
        return;
    // Of lines the manager ranks alike (lines of one name) the later wins.
    Value &slot = path.empty() ? anySection[i] : sections[path][i];
    if (rank >= slot.rank)
        slot = {rank, std::move(value)};
}

bool TableHelpSource::holds(const char *path) const
{
    if (sections.count(path))
        return true;
    for (const Value &value : anySection)
        if (value.rank)
            return true;
    return false;
}

void TableHelpSource::getResources(const char *path, HelpResources &record)
{
    memset(&record, 0, sizeof record);
    auto found = sections.find(path);
    for (unsigned i = 0; i < helpResourceCount; i++) {
        Value *value = &anySection[i];
        if (found != sections.end() && found->second[i].rank > value->rank)
            value = &found->second[i];
        if (value->rank)
            slot(record, helpResourceNames[i].offset) = &value->text[0];
    }
}
