#ifndef QUORVEL_LRESRELATION_H
#define QUORVEL_LRESRELATION_H

#include <functional>

#include "model/Lresource.h"

// A resource that names another widget of the same interface (Widget,
// MenuWidget). The text is the named widget's name, at most 32 characters
// like every widget name; the value stays 0 because the live widget gets the
// reference only once every live widget exists. Never part of argument
// lists.
class LresRelation : public Lresource {
public:
    enum { TEXT_SIZE = 33 };

    // The live widget of a name among those a reference of a live widget may
    // name: the live widgets under its parent's live view.
    typedef std::function<Widget(const char *name)> NamedWidgets;

    LresRelation(const XtResource &r, Lwidget *owner);

    // Takes text as the named widget's name: a longer text is refused with
    // a message and nothing changes; else the resource leaves the name
    // references of the widget it named and joins those of the widget now
    // named (when the tree has one; while the owner's tree is loading, the
    // tree ties it later: tieTo), and is changed, not default, views told.
    // While the owner's tree is loading, a text as long as a name in a file
    // is taken: the tree renames a widget whose name is too long, and the
    // text follows it (changeNameTo) or is refused then (refuseOverlong).
    void setString(const char *text) override;
    // A text that fits the field and names no widget that mayName refuses.
    bool accepts(const char *text, std::string &why) override;
    // Any text: setString bounds a saved text itself, and the loaded tree
    // checks what it names once it stands (mayName).
    bool acceptsSaved(const char *, std::string &) override { return true; }
    char *getString(char *buf, unsigned &len) override;
    const char *getClassName() override { return "LresRelation"; }
    char isRelation() override { return 1; }
    // The name.
    char *getCodeString(char *buf, unsigned &len) override;

    // The named widget was renamed ("" when it was destroyed): takes the new
    // name (refused like a text too long), flags untouched, views told.
    void changeNameTo(const char *name);

    // Hands w, the owner's live widget, the live widget the text names,
    // looked for with named; nothing for a top view (named empty) or an
    // empty text, a line on stderr when no live widget bears the name or
    // the widget named is one mayName refuses. Joins
    // the named widget's references if not yet done.
    void apply(Widget w, const NamedWidgets &named);

    // Joins the name references of target, the widget the text names.
    void tieTo(Lwidget *target);
    // A text taken while loading that is still longer than a name may be
    // is refused as setString refuses it: the message, and the default.
    void refuseOverlong();
    // Whether the owner may refer to target: not to itself or an ancestor
    // (the parent), and a constraint (a form's attachment, a container's
    // entry parent) only to a sibling laid out in the same parent, not to
    // a dialog or menu the toolkit puts in a shell of its own; a cascade's
    // or option menu's subMenuId only to a pulldown menu. When not, why
    // names both widgets.
    bool mayName(Lwidget *target, std::string &why);
    // Back to the default, naming nothing, without a message.
    void leaveOut();

    Lwidget *getOwner() const { return owner; }

    static char isValid(const char *typeName);

protected:
    const LresAttribute *const *offered() const override;

private:
    // The widget of that name in the owner's tree; null when none or while
    // the tree is loading.
    Lwidget *named(const char *name) const;
    // Whether the resource is one of the constraints the owner's parent gives.
    bool isConstraint();
    // Joins the name references of the widget of that name, if there is one.
    void registerWith(const char *name);

    Lwidget *owner;
    // Whether the named widget knows this resource among its name
    // references, so that its renames and its death reach the text.
    char registered = 0;
    LresText text;
};

#endif
