#ifndef QUORVEL_FONTSELECT_H
#define QUORVEL_FONTSELECT_H

#include <string>
#include <vector>

#include "editor/resources/Chooser.h"
#include "editor/resources/FontSelect_base.h"

// The font chooser of a font row of the resource editor: it lists the X
// server's fonts, narrows the list by foundry, family and pixel size (the
// three option menus, whose entries without a font under the other two
// choices are greyed out) or by a typed pattern, shows a sample text in the
// chosen font and on OK hands the font's name to the row. The server's
// fonts are read once per process and shared by every chooser. The window
// dies with its row.
class FontSelect : public Chooser<FontSelect_base> {
public:
    // The chooser of a row, on the row's text (not opened).
    explicit FontSelect(ChooserClient *row);
    // A chooser of no row, built under parent as the generated windows are;
    // its OK hands nothing on.
    FontSelect(Widget parent, ArgList args, Cardinal n);
    FontSelect(const FontSelect &) = delete;
    FontSelect &operator=(const FontSelect &) = delete;

    const char *getName() override { return "FontSelect"; }

    // Fills the list with the server's fonts that match pattern, in the
    // server's order.
    void readFonts(const char *pattern);
    // Shows the sample in the font (or font list) name when every font it
    // names exists on the server; otherwise says so on standard output and
    // leaves the sample as it was. False then; a null name does nothing.
    bool setFont(const char *name);
    // Filters the list by the three menus' choices and greys out each entry
    // for which the server has no font under the other two choices.
    void updateOptionMenus();

    // The names the list shows, position by position.
    const std::vector<const char *> &getMatching() const { return matching; }

protected:
    void fontSelectOk(Widget w, XtPointer callData) override;
    void fontSelectCancel(Widget w, XtPointer callData) override;
    void fontSelectHelp(Widget w, XtPointer callData) override;
    void fontTextChanged(Widget w, XtPointer callData) override;
    void fontSelected(Widget w, XtPointer callData) override;
    void companyChanged(Widget w, XtPointer callData) override;
    void familyChanged(Widget w, XtPointer callData) override;
    void sizeChanged(Widget w, XtPointer callData) override;

private:
    // What both constructors do once the widgets exist: the sample, the
    // text, the list and the menus' entries.
    void fill(const char *text);
    void addMenuEntries(Widget menu, const std::vector<std::string> &values, bool small);
    // A menu's choice becomes its option menu's history; the menus follow.
    void choose(Widget optionMenu, XtPointer callData);
    // The server's font names, read on the first call in the process.
    const std::vector<const char *> &serverFonts();

    std::vector<const char *> matching;
};

#endif
