/*
 * Runs the help window: the constructor adds the default resources to the display's database
 * before the base builds the widgets, reads the link and hit colours, joins a painter to the text
 * widget and decides from the file name whether the window edits. A section is shown by
 * setSelectedHelpNode, which takes over any edit, records the history, collects search hits and
 * hands the text to setTextArea. The document counts link and hit offsets in bytes, while the
 * widget counts characters of the locale. inWidget and inDocument convert between the two against
 * documentText. From the first keystroke, takeOverShownText makes the widget's text the section's
 * own. Editing, saving, finding and exporting all call saveText first, so that a typed edit is in
 * the document before it is used.
 */
#include "editor/help/RyvHelp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/cursorfont.h>
#include <Xm/FileSB.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/SelectioB.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "editor/shared/BoxText.h"
#include "editor/help/HelpTreeView.h"
#include "framework/core/TextImport.h"
#include "framework/MsgCat.h"
#include "framework/ResourceFile.h"
#include "framework/core/LocaleText.h"
#include "help/HelpFileNames.h"
#include "help/HelpFileWriter.h"
#include "help/HelpNode.h"
#include "help/HelpText.h"
#include "model/AppHooks.h"
#include "model/HelpHooks.h"

namespace {

// Whether the two names lead to one existing file.
bool sameFile(const char *a, const char *b)
{
    // Device and inode are compared, so a relative and an absolute name, or two hard links, count
    // as one file; when either stat fails the answer is false.
    struct stat first, second;
    return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// What a text widget holds.
std::string textOf(Widget w)
{
    // XmTextGetString hands out a copy, which is freed once it is in the string; a null result
    // reads as empty.
    char *text = XmTextGetString(w);
    std::string result = text ? text : "";
    XtFree(text);
    return result;
}

// A project's help window, for the domain.
class ProjectHelpHooks : public HelpHooks {
public:
    // A file that exists but did not read as help is protected: the window's first save will ask
    // before replacing it.
    KivView *makeWindow(const char *helpFile, Widget parent, HelpNode *root, bool fileUnread) override
    {
        RyvHelp *window = new RyvHelp(helpFile, parent, root);
        if (fileUnread)
            window->askBeforeReplacing();
        return window;
    }
    // Windows of any other kind are ignored; a help window is opened, then brought to the section.
    void show(KivView *window, unsigned int id) override
    {
        if (RyvHelp *help = dynamic_cast<RyvHelp *>(window)) {
            help->open();
            help->find(id);
        }
    }
};

// A reference, so that showBuiltinHelp can store the window made at the first request.
Ref<RyvHelp> &builtin()
{
    // Lives as long as the process: the window may be alive at exit.
    static Ref<RyvHelp> *window = new Ref<RyvHelp>;
    return *window;
}

// Filled by XtGetApplicationResources through the offsets in colourResources.
struct Colours {
    Pixel hypertext;
    Pixel charHighlight;
};

// Each colour is converted from its string default when the user's resources set none.
XtResource colourResources[] = {
    {(String) "hypertextColor", (String) "hypertextColor", XtRPixel, sizeof(Pixel), XtOffsetOf(Colours, hypertext),
     XtRString, (XtPointer) "steelblue4"},
    {(String) "charHighlightColor", (String) "charHighlightColor", XtRPixel, sizeof(Pixel),
     XtOffsetOf(Colours, charHighlight), XtRString, (XtPointer) "red"},
};

}  // namespace

// The window's labels live in the database of the display it is made on,
// which for a project's help is the test display.
Widget RyvHelp::withDefaults(Widget parent)
{
    // With no parent the window is made on the first application shell, so its labels go to that
    // display's database.
    Widget on = parent ? parent : getTopLevel();
    Display *display = XtDisplay(on);
    XrmDatabase database = XrmGetDatabase(display);
    // With override False the entries already in the database win, so the user's own settings stay
    // over these defaults.
    XrmCombineDatabase(ResourceFile::parse(LocaleText::withFontSets(resourceLines)), &database, False);
    // Set again because the combine can make a database where the display had none.
    XrmSetDatabase(display, database);
    // parent comes back unchanged: the call exists so the defaults are in place before
    // RyvHelp_base, built from its result, creates its widgets.
    return parent;
}

// A null root means the window makes its own document and deletes it in the destructor.
RyvHelp::RyvHelp(const char *fileName, Widget parent, HelpNode *root)
    : RyvHelp_base(withDefaults(parent)), root(root), ownsRoot(!root)
{
    setQuickHelpLabel(quickHelp);
    Colours colours;
    XtGetApplicationResources(baseWidget, &colours, colourResources, XtNumber(colourResources), nullptr, 0);
    hypertextColor = colours.hypertext;
    charHighlightColor = colours.charHighlight;
    // The window is the painter's Source: each line the widget draws asks links() and hits() for
    // their ranges.
    painter = new HelpTextPainter(text, hypertextColor, charHighlightColor, this);
    XtAddEventHandler(text, ButtonPressMask, False, buttonPressEvent, this);
    XtAddEventHandler(text, PointerMotionMask, False, mouseMotionEvent, this);

    // A file name that setFilename refuses leaves the window read-only, after its error message;
    // Save and Edit appear only in an editable window.
    editable = fileName && setFilename(fileName);
    if (editable) {
        XtManageChild(Save);
        XtManageChild(Edit);
    }
    // A read-only text shows no insertion cursor either.
    XtVaSetValues(text, XmNeditable, (Boolean)editable, XmNcursorPositionVisible, (Boolean)editable, nullptr);

    if (!this->root)
        this->root = new HelpNode(baseWidget);
    HelpTreeView *tree = new HelpTreeView(this->root, frame, this);
    treeView = tree;
    XtManageChild(tree->getTop());
    // False: the toggle is set without calling contentsButtonChanged.
    XmToggleButtonSetState(contentsButton, True, False);
    // current is still null, so the root becomes the first history entry and is shown.
    setSelectedHelpNode(this->root, nullptr, 0);
}

RyvHelp::~RyvHelp()
{
    // Xt destroys the widgets late: the text must not call back into the
    // window or draw for it in between.
    XtRemoveEventHandler(text, ButtonPressMask, False, buttonPressEvent, this);
    XtRemoveEventHandler(text, PointerMotionMask, False, mouseMotionEvent, this);
    XtRemoveAllCallbacks(text, XmNmodifyVerifyCallback);
    // The painter goes before the widgets, handing the line drawing back to the text widget.
    delete painter;
    treeView.Delete();
    // The cursor exists only when the pointer was once over a link.
    if (clickCursor != None)
        XFreeCursor(XtDisplay(text), clickCursor);
    if (ownsRoot)
        delete root;
}

void RyvHelp::install()
{
    // Static, so the hooks given to install live as long as the process.
    static ProjectHelpHooks hooks;
    HelpHooks::install(&hooks);
    setHelpHook(showBuiltinHelp);
}

RyvHelp *RyvHelp::builtinWindow() { return builtin(); }

void RyvHelp::showBuiltinHelp(unsigned int id)
{
    // The builtin window is read-only, made on the first shell and holds its own document.
    if (!builtin())
        builtin() = new RyvHelp(nullptr, nullptr, nullptr);
    builtin()->open();
    builtin()->find(id);
}

bool RyvHelp::setFilename(const char *name)
{
    // The header buffer has the size of headerName, so a derived header that fits there can be
    // copied without a check.
    char header[sizeof headerName];
    // The name must fit filename with its terminator, and a header name must be derivable from it;
    // the message quotes at most the first 64 bytes of the name.
    if (strlen(name) >= sizeof filename || !helpHeaderName(name, header, sizeof header)) {
        char message[1024] = "";
        if (msgCat)
            msgCat->getMsg(message, "TEXT_TOO_LONG", std::string(name).substr(0, 64).c_str());
        AppHooks::get().showError(message);
        return false;
    }
    // Only an accepted name replaces the stored ones; on refusal both stay as they were.
    strcpy(filename, name);
    strcpy(headerName, header);
    return true;
}

// Closing only hides the window, which the next request opens again.
void RyvHelp::wmDelete() { close(); }

void RyvHelp::exitRyvHelp(Widget, XtPointer) { close(); }

// Showing

void RyvHelp::find(unsigned int id)
{
    // A found section is shown without a search, so old highlights go.
    if (HelpNode *node = root->find(id)) {
        setSelectedHelpNode(node, nullptr, 0);
        return;
    }
    // Not an edit, and no section's text: no section is shown until the next.
    saveText();
    // With current null, links(), saveText and the section buttons all act as if no section is
    // shown.
    current = nullptr;
    highlights.clear();
    char message[64];
    snprintf(message, sizeof message, "Fatal error: Help for ID %d not found\n", (int)id);
    // setTextArea also marks the text unedited, so the message is never saved as a section's text.
    setTextArea(message);
    XmTextSetString(titleText, (char *)"");
    setSensitivity();
}

void RyvHelp::setSelectedHelpNode(HelpNode *node, const char *search, char caseSensitive)
{
    saveText();
    // A null node changes nothing, except that an edit has been taken over.
    if (!node)
        return;
    // The shown node is neither shown again nor added to the history, so its text and edit stay;
    // without a search even its old highlights stay.
    if (node == current) {
        // Found again where it is shown: the hits of this search.
        if (search) {
            highlight(node, search, caseSensitive);
            painter->redraw();
        }
        return;
    }
    // Hits are collected before show, so they are ready when the new text is drawn.
    history.visit(node);
    highlight(node, search, caseSensitive);
    show(node);
}

// Every place of search in node's text, places that overlap included.
void RyvHelp::highlight(HelpNode *node, const char *search, char caseSensitive)
{
    highlights.clear();
    if (!search || !*search)
        return;
    size_t length = strlen(search);
    const char *all = node->getText();
    // Searching again from one byte past each hit gives overlaps: "aa" in "aaa" yields bytes 0 to
    // 2 and 1 to 3.
    for (const char *hit = findStrings(all, search, caseSensitive); hit; hit = findStrings(hit + 1, search, caseSensitive))
        highlights.push_back({hit - all, (long)(hit - all + length)});
}

void RyvHelp::show(HelpNode *node)
{
    // current is set before the text changes, so that links() answers for the new section while
    // the widget draws it.
    current = node;
    node->select(0);
    if (HelpTreeView *tree = treeView)
        tree->scrollToMakeVisible(node);
    setTextArea(node->getText());
    // The title is converted for the locale the way the text is.
    XmTextSetString(titleText, (char *)TextImport(node->getTitle()).getText().c_str());
    setSensitivity();
}

void RyvHelp::showHistoryEntry()
{
    // The history is only read here, not visited, so going back and forward leaves the entries as
    // they are.
    highlights.clear();
    if (HelpNode *node = history.current())
        show(node);
}

// The widget would end the text at the first byte the locale cannot
// decode, and take minutes to wrap a long run without blanks.
void RyvHelp::setTextArea(const char *value)
{
    // Set so that textValueChanged takes this replacement for no edit.
    ignoreModify = 1;
    // Unwrapped while the texts change: the old one is not wrapped again.
    XtVaSetValues(text, XmNwordWrap, False, nullptr);
    // The widget gets the text converted for the locale; the section keeps its own bytes.
    XmTextSetString(text, (char *)TextImport(value).getText().c_str());
    if (!wrapsSlowly(value))
        XtVaSetValues(text, XmNwordWrap, True, nullptr);
    ignoreModify = 0;
    // The widget now holds a converted copy, not something typed.
    textEdited = false;
}

void RyvHelp::setSensitivity()
{
    HelpNode *node = current;
    // Both the menu entries and the arrow buttons follow the history.
    XtSetSensitive(historyBack, history.canBack());
    XtSetSensitive(backButton, history.canBack());
    XtSetSensitive(historyForward, history.canForward());
    XtSetSensitive(forwardButton, history.canForward());
    // Without a shown section neither section command can act.
    XtSetSensitive(nextSection, node && node->getNext());
    XtSetSensitive(lastSection, node && node->getLast());
}

// Only a typed-into text is taken over: the widget holds the others
// converted where the locale could not decode them.
void RyvHelp::saveText()
{
    if (editable && current && textEdited)
        current->setText(textOf(text).c_str());
}

std::string RyvHelp::documentText()
{
    // A section's bytes are its own until an edit, then the widget's; with nothing shown the
    // widget's text is all there is.
    HelpNode *node = current;
    return textEdited || !node ? textOf(text) : node->getText();
}

// The section's text becomes the widget's at the first edit, each link
// kept on its characters, so that from then on both count alike.
void RyvHelp::takeOverShownText()
{
    HelpNode *node = current;
    textEdited = true;
    if (!node)
        return;
    std::string shown = textOf(text);
    const char *old = node->getText();
    // An unconverted text keeps every offset as it is.
    if (shown == old)
        return;
    LinkArray &links = *node->getLinks();
    for (unsigned i = 0; i < links.getSize(); i++) {
        // Byte to character to byte: if the first 5 bytes of the old text are 4 characters, the
        // link starts after the 4th character of the shown text, whatever its byte length there.
        long begin = LocaleText::bytes(shown.c_str(), LocaleText::characters(old, links[i]->getBegin()));
        long end = LocaleText::bytes(shown.c_str(), LocaleText::characters(old, links[i]->getEnd()));
        links[i]->setRange(begin, end);
    }
    // From here on documentText returns the widget's text, the same text the links now count in.
    node->setText(shown.c_str());
}

// Navigating

void RyvHelp::do_backward(Widget, XtPointer)
{
    // The edit is saved before the history moves, because showHistoryEntry does not save.
    saveText();
    history.back();
    showHistoryEntry();
}

void RyvHelp::do_forward(Widget, XtPointer)
{
    saveText();
    history.forward();
    showHistoryEntry();
}

void RyvHelp::do_nextSection(Widget, XtPointer)
{
    // Through setSelectedHelpNode, so the section joins the history; a null neighbour changes
    // nothing.
    if (HelpNode *node = current)
        setSelectedHelpNode(node->getNext(), nullptr, 0);
}

void RyvHelp::do_lastSection(Widget, XtPointer)
{
    if (HelpNode *node = current)
        setSelectedHelpNode(node->getLast(), nullptr, 0);
}

void RyvHelp::contentsButtonChanged(Widget, XtPointer)
{
    if (XmToggleButtonGetState(contentsButton))
        XtManageChild(frame);
    else
        XtUnmanageChild(frame);
}

// Links

std::vector<TextRange> RyvHelp::links()
{
    std::vector<TextRange> ranges;
    // With no section shown there are no links.
    if (HelpNode *node = current) {
        LinkArray &all = *node->getLinks();
        for (unsigned i = 0; i < all.getSize(); i++)
            ranges.push_back({all[i]->getBegin(), all[i]->getEnd()});
    }
    return inWidget(ranges);
}

// The document counts bytes, the text widget characters of the locale.
// One walk through the text serves every offset: the widget draws line by
// line, asking each time.
std::vector<TextRange> RyvHelp::inWidget(std::vector<TextRange> ranges)
{
    // In a single-byte locale bytes and characters agree, so nothing changes.
    if (!LocaleText::multibyte() || ranges.empty())
        return ranges;
    std::string shown = documentText();
    // Pointers into ranges, which does not grow from here on, so they stay valid while the values
    // are rewritten.
    std::vector<long *> offsets;
    for (TextRange &r : ranges) {
        offsets.push_back(&r.begin);
        offsets.push_back(&r.end);
    }
    // Sorted, each offset only adds the characters between it and the one before: offsets 3, 7 and
    // 7 count bytes 0 to 3, then 3 to 7, then none.
    std::sort(offsets.begin(), offsets.end(), [](const long *a, const long *b) { return *a < *b; });
    long byte = 0, characters = 0;
    for (long *offset : offsets) {
        // The max keeps a negative offset at the walk's position.
        long at = std::max(*offset, byte);
        // The min keeps the start inside the string when an offset lies beyond its end.
        characters += LocaleText::characters(shown.c_str() + std::min<long>(byte, (long)shown.size()), at - byte);
        byte = at;
        *offset = characters;
    }
    return ranges;
}

TextRange RyvHelp::inDocument(TextRange range)
{
    if (!LocaleText::multibyte())
        return range;
    // One copy of the text serves both ends.
    const std::string shown = documentText();
    return {LocaleText::bytes(shown.c_str(), range.begin), LocaleText::bytes(shown.c_str(), range.end)};
}

HelpNode *RyvHelp::linkAt(int x, int y)
{
    HelpNode *node = current;
    if (!node)
        return nullptr;
    // The widget answers in characters; a zero-length range turns that into a byte offset.
    XmTextPosition at = XmTextXYToPos(text, (Position)x, (Position)y);
    return node->getLinks()->getClickedHelpNode(inDocument({at, at}).begin);
}

void RyvHelp::buttonPressEvent(Widget, XtPointer window, XEvent *event, Boolean *)
{
    RyvHelp *help = (RyvHelp *)window;
    // Only the first button follows links.
    if (event->type != ButtonPress || event->xbutton.button != Button1)
        return;
    if (HelpNode *target = help->linkAt(event->xbutton.x, event->xbutton.y))
        help->setSelectedHelpNode(target, nullptr, 0);
}

void RyvHelp::mouseMotionEvent(Widget w, XtPointer window, XEvent *event, Boolean *)
{
    RyvHelp *help = (RyvHelp *)window;
    // An unrealized widget has no window to take a cursor.
    if (event->type != MotionNotify || !XtIsRealized(w))
        return;
    if (help->linkAt(event->xmotion.x, event->xmotion.y)) {
        // Made at most once per window, and freed with it.
        if (help->clickCursor == None)
            help->clickCursor = XCreateFontCursor(XtDisplay(w), XC_hand2);
        XDefineCursor(XtDisplay(w), XtWindow(w), help->clickCursor);
    } else {
        // Off a link, the window goes back to its parent's cursor.
        XUndefineCursor(XtDisplay(w), XtWindow(w));
    }
}

void RyvHelp::insertLink(HelpNode *target)
{
    HelpNode *node = current;
    XmTextPosition left, right;
    // A link needs a shown section, a target and a selection of at least one character.
    if (!node || !target || !XmTextGetSelectionPosition(text, &left, &right) || left >= right)
        return;
    TextRange bytes = inDocument({left, right});
    node->getLinks()->add(new HelpNodeLink(target, bytes.begin, bytes.end));
    node->edited();
    // Redrawn so that the new link shows in its colour at once.
    painter->redraw();
}

void RyvHelp::textValueChanged(Widget, XtPointer callData)
{
    // Replacements made by setTextArea are not edits.
    if (ignoreModify)
        return;
    // A verify callback: the change has not yet happened, which is why its positions still fit the
    // old text.
    XmTextVerifyCallbackStruct *change = (XmTextVerifyCallbackStruct *)callData;
    // Before the change: the widget still holds the text the positions count in.
    if (!textEdited)
        takeOverShownText();
    if (HelpNode *node = current) {
        TextRange changed = inDocument({change->startPos, change->endPos});
        // Links after the change move by its net length; a null text means a pure deletion.
        node->getLinks()->update(changed.begin, changed.end, change->text ? change->text->length : 0);
        node->edited();
    }
    // Hit offsets would no longer fit the changed text.
    highlights.clear();
}

// Editing the document

void RyvHelp::deleteSection(HelpNode *node)
{
    HelpNode *parent = node->getParent();
    // The root cannot be deleted; the bell is all that happens.
    if (!parent) {
        XBell(XtDisplay(text), 0);
        return;
    }
    delete node;
    parent->changed(CHANGE_CHILDREN);
    // The shown section went with it: its parent is shown instead, so that
    // nothing is typed into a section that is no more.
    if (!current)
        setSelectedHelpNode(parent, nullptr, 0);
    setSensitivity();
    // Links into the subtree died with it.
    painter->redraw();
}

void RyvHelp::dialogMade(Widget dialog)
{
    // The dialogs have no help of their own.
    if (dialog == exportDialog) {
        // The export dialog is a file selection box, the others selection boxes, so each gets the
        // child getter of its own kind.
        XtUnmanageChild(XmFileSelectionBoxGetChild(dialog, XmDIALOG_HELP_BUTTON));
        // It stays with the typed name when the export does not happen.
        XtVaSetValues(dialog, XmNautoUnmanage, False, nullptr);
        // With autoUnmanage off, Cancel has to close the dialog itself.
        XtAddCallback(dialog, XmNcancelCallback, [](Widget w, XtPointer, XtPointer) { XtUnmanageChild(w); }, nullptr);
    } else
        XtUnmanageChild(XmSelectionBoxGetChild(dialog, XmDIALOG_HELP_BUTTON));
    // An identifier that is refused stays in the field, with a line above
    // it that says why; the dialog goes by OK or Cancel only.
    if (dialog == identDialog) {
        XtAddCallback(dialog, XmNcancelCallback, [](Widget w, XtPointer, XtPointer) { XtUnmanageChild(w); }, nullptr);
        // The label is made once per dialog and starts empty.
        identFault = XtVaCreateManagedWidget("identFault", xmLabelWidgetClass, dialog, XmNalignment,
                                             XmALIGNMENT_BEGINNING, nullptr);
        setLabel(identFault, "");
    }
}

void RyvHelp::editTitle(HelpNode *node)
{
    // Kept in the window so that the map and OK callbacks know the node.
    titleNode = node;
    makeTitleDialog();
    XtManageChild(titleDialog);
}

void RyvHelp::editIdent(HelpNode *node)
{
    identNode = node;
    makeIdentDialog();
    XtManageChild(identDialog);
}

void RyvHelp::titleDialogMap(Widget, XtPointer)
{
    if (HelpNode *node = titleNode)
        setBoxText(titleDialog, TextImport(node->getTitle()).getText().c_str());
}

void RyvHelp::titleChanged(Widget, XtPointer)
{
    HelpNode *node = titleNode;
    // A title shown converted is kept as its bytes unless it was changed.
    std::string title = boxText(titleDialog);
    // Compared with the converted form that was shown: an untouched title keeps its original
    // bytes.
    if (!node || title == TextImport(node->getTitle()).getText())
        return;
    node->setTitle(title.c_str());
    node->changed(CHANGE_NAME);
}

void RyvHelp::identDialogMap(Widget, XtPointer)
{
    if (HelpNode *node = identNode)
        setBoxText(identDialog, node->getIdent());
    // A reason left from the last attempt is cleared.
    setLabel(identFault, "");
}

void RyvHelp::identChanged(Widget, XtPointer)
{
    HelpNode *node = identNode;
    std::string ident = boxText(identDialog);
    char reason[1024] = "";
    if (node && msgCat) {
        HelpNode::IdentFault fault = node->identFault(ident.c_str());
        if (fault == HelpNode::IdentFault::notIdentifier)
            msgCat->getMsg(reason, "HELP_IDENT_INVALID", ident.substr(0, 64).c_str());
        else if (fault == HelpNode::IdentFault::inUse)
            msgCat->getMsg(reason, "HELP_IDENT_USED", ident.c_str(), node->identOwner(ident.c_str())->getTitle());
    }
    setLabel(identFault, reason);
    // While a reason shows, the dialog stays open with the typed identifier.
    if (*reason)
        return;
    // An unchanged identifier only closes the dialog.
    if (node && ident != node->getIdent()) {
        node->setIdent(ident.c_str());
        node->edited();
    }
    XtUnmanageChild(identDialog);
}

void RyvHelp::setLabel(Widget label, const char *text)
{
    // The label keeps its own copy of the string, so this one is freed.
    XmString value = XmStringCreateLocalized((char *)text);
    XtVaSetValues(label, XmNlabelString, value, nullptr);
    XmStringFree(value);
}

void RyvHelp::saveFile(Widget, XtPointer) { save(); }

bool RyvHelp::save()
{
    if (!editable)
        return false;
    // The question comes only while the file exists; answering no keeps the flag, so the next save
    // asks again.
    if (replaceAsks && access(filename, F_OK) == 0 && !AppHooks::get().askOverwrite(filename))
        return false;
    // Once past the question, later saves no longer ask.
    replaceAsks = false;
    saveText();
    auto written = [](const char *file, int err) {
        // Too big gets its own message, sized to the file name plus room for the text; any other
        // nonzero code is shown as a system error.
        if (err == HelpFileWriter::TOO_BIG) {
            std::string text(strlen(file) + 256, '\0');
            if (msgCat)
                msgCat->getMsg(&text[0], text.size(), "HELP_SAVE_TOO_BIG", file);
            AppHooks::get().showError(text.c_str());
        } else if (err) {
            AppHooks::get().showSystemError(file, err);
        }
        return !err;
    };
    bool saved = written(filename, HelpFileWriter::save(root, filename));
    // The header is written even when the help file failed, because written runs before the &&
    // test of saved.
    saved = written(headerName, HelpFileWriter::saveHeader(root, headerName)) && saved;
    // Only when both files were written is the document no longer unsaved.
    if (saved)
        root->resetChangedFlag();
    return saved;
}

// Finding

void RyvHelp::mapFindDialog(Widget, XtPointer) { XmToggleButtonSetState(findBeginToggle, True, False); }

void RyvHelp::cancelFindDialog(Widget, XtPointer) { XtUnmanageChild(findDialog); }

void RyvHelp::okFindDialog(Widget, XtPointer)
{
    saveText();
    char caseSensitive = XmToggleButtonGetState(findCaseToggle);
    HelpNode *shown = current;
    // From the root when From the beginning is set or nothing is shown, otherwise from the section
    // after the shown one.
    HelpNode *start = XmToggleButtonGetState(findBeginToggle) || !shown ? root : shown->getNext();
    std::string search = textOf(XmSelectionBoxGetChild(findDialog, XmDIALOG_TEXT));
    if (!search.empty())
        for (HelpNode *node = start; node; node = node->getNext())
            if (const char *hit = findStrings(node->getText(), search.c_str(), caseSensitive)) {
                XmTextPosition at = hit - node->getText();
                // Cleared, so the next OK goes on after this section; a later hit in the same
                // section is skipped.
                XmToggleButtonSetState(findBeginToggle, False, False);
                setSelectedHelpNode(node, search.c_str(), caseSensitive);
                // The hit's byte offset becomes a character position, so that the widget scrolls
                // its line to the top.
                XmTextSetTopCharacter(text, LocaleText::characters(node->getText(), at));
                return;
            }
    XBell(XtDisplay(text), 100);
    // After a miss or an empty search, the next try starts from the root.
    XmToggleButtonSetState(findBeginToggle, True, False);
}

// Exporting

void RyvHelp::mapExportDialog(Widget, XtPointer)
{
    char folder[4096];
    // When the working directory cannot be read, the name falls back to one under the root
    // directory.
    std::string name = getcwd(folder, sizeof folder) ? folder : "";
    if (name.empty() || name.back() != '/')
        name += "/";
    name += "documentation.txt";
    XmTextSetString(XmFileSelectionBoxGetChild(exportDialog, XmDIALOG_TEXT), (char *)name.c_str());
    // Plain text, to match the .txt name.
    XtVaSetValues(exportType, XmNmenuHistory, plainText, nullptr);
}

HelpExport::Format RyvHelp::exportFormat(Widget chosen)
{
    // Any other entry, null included, means HTML.
    return chosen == plainText ? HelpExport::plainText : chosen == latexFormat ? HelpExport::latex : HelpExport::html;
}

void RyvHelp::exportTypeChanged(Widget, XtPointer callData)
{
    HelpExport::Format format = exportFormat(((XmRowColumnCallbackStruct *)callData)->widget);
    Widget field = XmFileSelectionBoxGetChild(exportDialog, XmDIALOG_TEXT);
    // The typed name is rewritten for the chosen format.
    XmTextSetString(field, (char *)exportFileName(textOf(field).c_str(), format).c_str());
}

void RyvHelp::do_export(Widget, XtPointer)
{
    std::string name = boxText(exportDialog);
    if (name.empty())
        return;
    // Only an editable window has files to protect; exporting over its help file or header is
    // refused.
    if (editable && (sameFile(name.c_str(), filename) || sameFile(name.c_str(), headerName))) {
        std::string text(name.size() + 256, '\0');
        if (msgCat)
            msgCat->getMsg(&text[0], text.size(), "HELP_EXPORT_OWN_FILE", name.c_str());
        AppHooks::get().showError(text.c_str());
        return;
    }
    if (access(name.c_str(), F_OK) == 0 && !AppHooks::get().askOverwrite(name.c_str()))
        return;
    // Closed only now, since autoUnmanage is off: a refused export leaves the dialog open with its
    // name.
    XtUnmanageChild(exportDialog);
    // The export includes the edit of the shown section.
    saveText();
    Widget chosen = nullptr;
    XtVaGetValues(exportType, XmNmenuHistory, &chosen, nullptr);
    if (int err = HelpExport::save(root, exportFormat(chosen), name.c_str()))
        AppHooks::get().showSystemError(name.c_str(), err);
}
