#ifndef QUORVEL_HELPSOURCE_H
#define QUORVEL_HELPSOURCE_H

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <X11/Intrinsic.h>

// The five resources of one help node as the resource manager hands them
// out: pointers into the database, null when missing; and the number of the
// next new section, which only the root may have.
struct HelpResources {
    String title;
    String sections;
    String text;
    String ident;
    String hypertextLinks;
    String nextId;
};

// Where a help document's resources are looked up, by the node's path
// ("help_<id>").
class HelpSource {
public:
    virtual ~HelpSource() = default;
    virtual void getResources(const char *path, HelpResources &record) = 0;
};

// The resources under an anchor widget, through the toolkit's subresource
// lookup: what the program reads.
class WidgetHelpSource : public HelpSource {
public:
    explicit WidgetHelpSource(Widget anchor) : anchor(anchor) {}
    void getResources(const char *path, HelpResources &record) override;

private:
    Widget anchor;
};

// The resources of a resource database as they apply under a widget named
// "RyvHelp"; needs no display, so help files can be read and checked
// without one.
class DatabaseHelpSource : public HelpSource {
public:
    explicit DatabaseHelpSource(XrmDatabase database) : database(database) {}
    void getResources(const char *path, HelpResources &record) override;

private:
    XrmDatabase database;
};

// The help resources of a resource file's text, read in one pass into a
// table by section path: what a help file is read into. The resource
// manager would take time that grows with the square of the sections, its
// tables holding every section's name at one level.
// Lines are read as the resource manager reads them (comments, continued
// lines, the escapes \n, \\, \<blank>, \ooo, a backslash before another
// character dropped), and each resource takes the line that the manager
// gives for "RyvHelp.<path>.<resource>" of class
// "XmPushButton.<path>.<Resource>"; of two lines of one name the later.
class TableHelpSource : public HelpSource {
public:
    explicit TableHelpSource(const std::string &lines);
    void getResources(const char *path, HelpResources &record) override;
    // Whether a line gave any resource of the section at path.
    bool holds(const char *path) const;

private:
    struct Value {
        uint64_t rank = 0;  // 0: no line gave it
        std::string text;
    };
    using Section = std::array<Value, 6>;
    void readLine(const std::string &name, std::string value);

    std::unordered_map<std::string, Section> sections;
    // What lines that name no section give every section.
    Section anySection;
};

#endif
