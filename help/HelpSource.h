#ifndef QUORVEL_HELPSOURCE_H
#define QUORVEL_HELPSOURCE_H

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

#endif
