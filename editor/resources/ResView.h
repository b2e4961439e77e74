#ifndef QUORVEL_RESVIEW_H
#define QUORVEL_RESVIEW_H

#include <string>
#include <utility>
#include <vector>

#include <X11/Intrinsic.h>

#include "framework/WinView.h"
#include "framework/WidgetRef.h"

class LresEditor;
class Lresource;

// One row of the resource editor: a view of one resource that shows whether
// it is set, its value in a widget that suits its kind, and its attribute.
// Edits stay in the row, marked by an asterisk before the resource's name,
// until the editor applies them; every update with CHANGE_VALUE shows the
// resource again and takes the mark away. The row classes add the value
// widget; each leaf class's constructor ends with showResource().
class ResView : public WinView {
public:
    // The row's form, named after the resource, under parent, with its set
    // toggle at the left and its attributes menu at the right; the value
    // widget goes between them (from VALUE_LEFT to valueRight()).
    ResView(Lresource *r, Widget parent, LresEditor *e);
    ResView(const ResView &) = delete;
    ResView &operator=(const ResView &) = delete;
    // Leaves the widgets without callbacks into the row, then destroys them.
    ~ResView() override;

    // CHANGE_VALUE shows the resource again: the value (showValue), the set
    // toggle, the attribute; the row is unchanged afterwards.
    void update(unsigned long flags) override;
    void act(const char *) override {}
    const char *getName() override { return "ResView"; }

    // The row's value as the resource's text form, by the two-call protocol
    // of Lresource::getString (buf null: the size, terminator included,
    // goes to len).
    virtual void getStringValue(char *buf, unsigned &len) = 0;
    // The row's value as one text.
    std::string stringValue();

    // Whether the resource refuses what the row would give it: a changed row
    // whose set toggle is on and whose value the resource does not accept.
    // Then why says so.
    bool refused(std::string &why);
    // Writes an edited row into its resource: a row switched off makes it
    // default, otherwise the chosen attribute and the value are set. The row
    // then shows the resource again. An unchanged row does nothing. True.
    char apply();
    // Follows another resource of the same name and kind.
    void setNewLresource(Lresource *r);

    char isChanged() const { return changed; }
    // Whether the set toggle is on.
    bool isSet() const;
    Lresource *getResource();
    Widget getRowForm() const { return rowForm; }
    // The name of the attribute that the menu shows.
    std::string chosenAttribute() const;

    // Marks the row edited: the asterisk, and the set toggle switched on
    // unless from is the toggle itself. Xt callback of every widget of the
    // row that edits it; the client data is the row.
    static void changeCB(Widget from, XtPointer row, XtPointer);

    // The rows' lines of the built-in resource text: the quick help of the
    // value widgets, the dialog buttons and the rows of common resources.
    static const char *const builtInResources;

protected:
    // Where a value widget starts and what its right side is attached to.
    enum { VALUE_LEFT = 170 };
    Widget valueRight() const { return attributesMenu; }
    // The first show of the resource, once the row is complete.
    void showResource();
    // Shows the resource's value in the value widget.
    virtual void showValue() = 0;
    // Connects a callback of w, a widget of the row, to changeCB.
    void watch(Widget w, const char *callback);

    LresEditor *editor;

private:
    // The set toggle's label: the name with or without the asterisk.
    void label(bool marked);
    void fillAttributesMenu();

    char changed = 0;
    WidgetRef rowForm;
    Widget setToggle = nullptr;
    Widget attributesMenu = nullptr;
    Widget attributesPane = nullptr;
    std::vector<std::pair<Widget, const char *>> watched;
};

#endif
