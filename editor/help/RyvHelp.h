#ifndef QUORVEL_RYVHELP_H
#define QUORVEL_RYVHELP_H

#include <vector>

#include "editor/help/HelpTextPainter.h"
#include "editor/help/RyvHelp_base.h"
#include "framework/core/Ref.h"
#include "help/HelpExport.h"
#include "help/HelpHistory.h"

class HelpNode;
class HelpTreeView;

// The hypertext help window: the contents tree of a help document beside
// the text of the shown section, its title, history arrows, menus to
// navigate, find and export; links show in their colour and a first-button
// click follows them. Made with a file name it edits the document (texts,
// titles, identifiers, sections, links) and saves it with its identifier
// header. Closing only hides it; the next request shows it again.
class RyvHelp : public RyvHelp_base, private HelpTextPainter::Source {
public:
    // A window under parent (null: the first application shell), whose
    // default resources it adds to parent's display where the user set
    // none. With fileName it is editable and saves there. root is the
    // document, which stays the caller's; null reads the one of the
    // window's own resources (the builder's help), which the window keeps.
    RyvHelp(const char *fileName, Widget parent, HelpNode *root);
    ~RyvHelp() override;

    // Shows the section with id; for an id the document lacks, the text
    // area says so and no section is shown until the next one.
    void find(unsigned int id);
    // Shows node after taking over an edit of the shown one; a node other
    // than the shown one joins the history. With search, every place of it
    // in the text is highlighted, in the shown node too.
    void setSelectedHelpNode(HelpNode *node, const char *search, char caseSensitive);
    // Open the title or identifier dialog on node.
    void editTitle(HelpNode *node);
    void editIdent(HelpNode *node);
    // The text area's selection becomes a link to target.
    void insertLink(HelpNode *target);
    // Deletes node with its sections and the links into them; the root
    // stays, with a bell.
    void deleteSection(HelpNode *node);
    // The help file and, derived from it, the header's name; a name whose
    // header would not fit is refused with a message, and false.
    bool setFilename(const char *name);
    // An edit of the shown section becomes its text.
    void saveText();
    // Takes over an edit and writes the help file and its header (each
    // failure shown as a system error); true when both were written, the
    // document then no longer unsaved. False in a read-only window, and
    // when the user keeps a file that askBeforeReplacing protects.
    bool save();
    // The help file is there but did not read as help: the first save asks
    // before it replaces the file (and writes nothing when told no).
    void askBeforeReplacing() { replaceAsks = true; }

    const char *getFilename() const { return filename; }
    const char *getHeaderName() const { return headerName; }
    char isEditable() const { return editable; }
    HelpNode *getHelpNode() const { return root; }
    HelpNode *getCurrent() const { return current; }
    HelpHistory &getHistory() { return history; }
    HelpTreeView *getTreeView() { return treeView; }
    // The search hits highlighted in the shown text, in bytes.
    const std::vector<TextRange> &getHighlights() const { return highlights; }

    void wmDelete() override;

    // The builder's own help at the section with id, in the read-only
    // window made at the first request.
    static void showBuiltinHelp(unsigned int id);
    // The read-only window; null before the first request.
    static RyvHelp *builtinWindow();
    // Makes the windows reachable: the builder's help behind every help
    // request of the windows, a project's help behind Lproject::getHelp.
    static void install();

protected:
    // Hides the help buttons of the dialogs.
    void dialogMade(Widget dialog) override;
    void titleDialogMap(Widget w, XtPointer callData) override;
    void titleChanged(Widget w, XtPointer callData) override;
    void identDialogMap(Widget w, XtPointer callData) override;
    void identChanged(Widget w, XtPointer callData) override;
    void cancelFindDialog(Widget w, XtPointer callData) override;
    void mapFindDialog(Widget w, XtPointer callData) override;
    void okFindDialog(Widget w, XtPointer callData) override;
    void saveFile(Widget w, XtPointer callData) override;
    void exitRyvHelp(Widget w, XtPointer callData) override;
    void contentsButtonChanged(Widget w, XtPointer callData) override;
    void do_backward(Widget w, XtPointer callData) override;
    void do_forward(Widget w, XtPointer callData) override;
    void do_lastSection(Widget w, XtPointer callData) override;
    void do_nextSection(Widget w, XtPointer callData) override;
    void textValueChanged(Widget w, XtPointer callData) override;
    void mapExportDialog(Widget w, XtPointer callData) override;
    void do_export(Widget w, XtPointer callData) override;
    void exportTypeChanged(Widget w, XtPointer callData) override;

private:
    std::vector<TextRange> links() override;
    std::vector<TextRange> hits() override { return inWidget(highlights); }
    // Byte ranges of the shown text as the text widget counts, and back.
    std::vector<TextRange> inWidget(std::vector<TextRange> ranges);
    // Both ends from one copy of the widget's text.
    TextRange inDocument(TextRange range);
    // The text the document's offsets count in: the section's until it is
    // edited, then the widget's.
    std::string documentText();
    void takeOverShownText();

    static Widget withDefaults(Widget parent);
    // Shows the history's current entry without changing the history.
    void showHistoryEntry();
    void show(HelpNode *node);
    void highlight(HelpNode *node, const char *search, char caseSensitive);
    void setTextArea(const char *value);
    void setSensitivity();
    static void setLabel(Widget label, const char *text);
    // The format of an entry of the format menu.
    HelpExport::Format exportFormat(Widget entry);
    HelpNode *linkAt(int x, int y);
    static void buttonPressEvent(Widget, XtPointer window, XEvent *event, Boolean *);
    static void mouseMotionEvent(Widget, XtPointer window, XEvent *event, Boolean *);

    std::vector<TextRange> highlights;
    Pixel charHighlightColor = 0;
    Pixel hypertextColor = 0;
    HelpTextPainter *painter = nullptr;
    char ignoreModify = 0;
    bool textEdited = false;  // typed into since the section was shown
    HelpNode *root;
    bool ownsRoot;
    HelpHistory history;
    Ref<HelpNode> current;
    Ref<HelpNode> titleNode;
    Ref<HelpNode> identNode;
    Widget identFault = nullptr;  // the identifier dialog's line saying why
    Ref<HelpTreeView> treeView;  // owned
    char filename[4096] = "";
    char headerName[4096] = "";
    char editable = 0;
    bool replaceAsks = false;
    // Per window: the project's help lives on another display.
    Cursor clickCursor = None;
};

#endif
