/*
 * Builds two things from the one X-macro table of message keys and texts: the resource text
 * messageResources, with one line "KEY:\ttext\n" per entry in table order, and a private array of
 * key and text pairs that builtinMessageValue searches by key. Line breaks inside a text are
 * written as backslash and n, so the resource manager reads each entry as one line, and
 * builtinMessageValue hands the texts back with these escapes unresolved. An entry added to
 * MESSAGE_TABLE shows up in both places without further code.
 */
#include "framework/MessageResources.h"

#include <cstring>

// Fallback resources of the test display: the dynamic drag protocol (drops
// between the live widgets and the editor's windows) and the look of the help
// window and of the popup menus created there.
#define WYSIWYG_RESOURCES \
    "*dragReceiverProtocolStyle:\tDRAG_PREFER_DYNAMIC\\n" \
    "*dragInitiatorProtocolStyle:\tDRAG_PREFER_DYNAMIC\\n" \
    "*RyvHelp*Box.labelFontList:\t-adobe-helvetica-bold-r-normal--14-140-75-75-p-82-iso8859-1\\n" \
    "*RyvHelp*titleLabel.labelString:\tTitle:\\n" \
    "*RyvHelp*contentsDialog.dialogTitle:\tContents\\n" \
    "*RyvHelp.title:\tHelp System\\n" \
    "*RyvHelp*Exit.labelString:\tClose\\n" \
    "*Popupmenu*fontList:\t-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1\\n" \
    "*Popupmenu.MenuEdit.labelString:\tMenu Editor\\n" \
    "*Popupmenu.PopupMenuLabel.labelString:\tSelected Objects\\n" \
    "*PulldownMenu*fontList:\t-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1\\n" \
    "*PulldownMenu*AlignLeft.labelString:\tLeft\\n" \
    "*PulldownMenu.AlignTop.labelString:\tTop\\n" \
    "*PulldownMenu.AlignRight.labelString:\tRight\\n" \
    "*PulldownMenu.AlignBottom.labelString:\tBottom\\n" \
    "*PulldownMenu.AlignVCenter.labelString:\tVertical Center\\n" \
    "*PulldownMenu.AlignHCenter.labelString:\tHorizontal Center\\n" \
    "*PulldownMenu.AlignWidth.labelString:\tWidth\\n" \
    "*PulldownMenu.AlignHeight.labelString:\tHeight"

// Every message key with its text, as written in the resource text. One list
// feeds both the resource text and the lookup of built-in texts, so the two
// cannot drift apart.
#define MESSAGE_TABLE(M) \
    M(ERROR_TITLE, "Quorvel - Error") \
    M(CANT_OPEN_FILE, "Can't open file '%s'.") \
    M(QUERY_OVERWRITE_TITLE, "Quorvel - File exist") \
    M(QUERY_OVERWRITE, "Do you wan't to overwrite '%s'?") \
    M(FILE_WRITTEN, "File '%s' was successfully written.") \
    M(ERROR_SYSTEM, "System Error:\\n%s: %s") \
    M(MAINWINDOW_TITLE, "Quorvel - %s") \
    M(QUERY_QUIT_MSG, "Do you want to quit Quorvel\\nwithout saving the project?") \
    M(QUERY_QUIT_OPTIONS_CHANGED, "Options has changed!\\nDo you want to quit without saving the options?") \
    M(QUERY_QUIT_TITLE, "Quorvel - Quit") \
    M(INTERFACE_NOT_EXIST, "A interface called '%s' don't exist.") \
    M(INVALID_FILE_FORMAT, "%s: Invalid file format.") \
    M(ERROR_SEEN, "Error seen. Look in the output window.") \
    M(WRITE_FILE_ERROR, "System Error:\\n'%s': %s") \
    M(CARE_OVERWRITE, "%s%s(may contain changes)") \
    M(SHOULD_BE_WRITTEN, "%s%s(should be written)") \
    M(STARTING_PROGRAM, "--- Starting: %s") \
    M(CHILD_RETURNED, "--- exit[%d]") \
    M(CHILD_GET_SIGNAL, "--- terminated by signal %d") \
    M(CHILD_STOPPED, "--- stopped by signal %d") \
    M(PROJECT_SAVE_SUCCESS, "Project successfully saved.") \
    M(QUERY_INTERFACE_DELETE_MSG, "Do you want to delete '%s'?") \
    M(QUERY_INTERFACE_DELETE_TITLE, "Quorvel - Delete interface") \
    M(INTERFACE_SAVE_TITLE, "Quorvel - Save interface") \
    M(INTERFACE_SAVE_SUCCESS, "Interface successfully saved.") \
    M(ERROR_FILE_NOT_FOUND, "Can't find file '%s'.") \
    M(QUERY_NEW_PROJECT_TITLE, "New project?") \
    M(QUERY_NEW_PROJECT, "Changes will be lost.") \
    M(QUESTION_WAITING, "A question waits for its answer: answer it, then try again.") \
    M(ERROR_NO_VALID_FORMAT, "File '%s' has invalid format.") \
    M(AUTOSAVING_DONE, "Auto Saving: %s at %s") \
    M(AUTOSAVING_ERROR, "Auto Saving ERROR %s at %s") \
    M(SAY_CALLBACK_CALLED, "Callback '%s' called by widget '%s'.") \
    M(QUERY_WIDGET_DELETE_TITLE, "Quorvel - Delete widget") \
    M(QUERY_WIDGET_DELETE_MSG, "Widget '%s' has children.\\nDo you really want to delete it.") \
    M(WIDGET_BROWSE_TITLE, "Tree structure: %s (%s)") \
    M(RES_EDIT_TITLE, "Resources: %s (%s)") \
    M(ATTRIB_PUBLIC, "Resource value is set in the resource file.") \
    M(ATTRIB_PRIVATE, "Resource value is set in the generated code.") \
    M(ATTRIB_INCLUDE, "Pixmap is included in the source code.") \
    M(ATTRIB_LOAD, "Pixmap is read at runtime.") \
    M(ATTRIB_METHOD, "Function which you have to implement.") \
    M(ATTRIB_MANAGE, "Widget (e.g. Dialog) which is managed.") \
    M(RES_EDIT_REFUSED, "Nothing applied: %s.") \
    M(RES_EDIT_NO_DIALOG, "There is no %s yet: edit the value in its field.") \
    M(MENU_EDIT_TITLE, "Menu edit: %s (%s)") \
    M(ERROR_MENUEDIT_TITLE, "Error while swaping widgets") \
    M(ERROR_MENUEDIT_MSG, "Select only one widget.") \
    M(SAMPLE_FONT_TEXT, "Pferde essen keinen Gurkensalat.\\n" \
                        "abcdefgeijklmnopqrstuvwxyz\\n" \
                        "ABCDEFGEIJKLMNOPQRSTUVWXYZ\\n" \
                        "\"!\xA7" "$%&/()=?+-*#~") \
    M(ERROR_CREATE_DIALOG, "Can't create a dialog on root.") \
    M(TEXT_TOO_LONG, "The name or path beginning '%s' is too long.") \
    M(HELP_FILE_UNREAD, "The help file '%s' was not read (%s); it is replaced only if you agree.") \
    M(OPTIONS_FILE_UNREAD, "The options file '%s' was not read (%s); it is replaced only if you agree.") \
    M(HELP_UNREAD_TOO_BIG, "it is larger than 64 MiB") \
    M(HELP_SAVE_TOO_BIG, "The help file '%s' is not saved: it would be larger than 64 MiB and could not be opened again.") \
    M(HELP_UNREAD_NOT_REGULAR, "it is not a regular file") \
    M(HELP_UNREAD_NUL, "it holds a NUL byte at offset %s") \
    M(HELP_UNREAD_NO_HELP, "it holds no help document") \
    M(HELP_NO_ID_LEFT, "No section number is left in this document: no subsection was added.") \
    M(HELP_IDENT_INVALID, "'%s' is not a C identifier.") \
    M(HELP_IDENT_USED, "'%s' is the identifier of the section '%s' already.") \
    M(HELP_EXPORT_OWN_FILE, "'%s' holds the help document; export it to another file.") \
    M(FILE_CHANGED_ON_DISK, "'%s' was changed by another program since Quorvel read or saved it.\\n" \
                            "Do you want to overwrite it?") \
    M(PROJECT_NOT_SAVED, "The project was not saved.") \
    M(INTERFACE_FILE_SHARED, "The interfaces '%s' and '%s' would both be saved into '%s': nothing was saved.") \
    M(LCREATOR_DESCRIPTION, "%s") \
    M(DEFAULT_WYSIWYG_RESOURCES, WYSIWYG_RESOURCES)

// #key turns the identifier into a string literal, and adjacent literals are joined at compile
// time. So M(ERROR_TITLE, "...") becomes "ERROR_TITLE" ":\t" "..." "\n". For this to compile, text
// must be a string literal or a macro that expands to one, as WYSIWYG_RESOURCES does.
#define MESSAGE_LINE(key, text) #key ":\t" text "\n"
// The whole table expands to a single literal whose size includes its one trailing NUL. The
// WYSIWYG lines are joined only by backslash-n escapes, so all of them together form the single
// value of DEFAULT_WYSIWYG_RESOURCES, and resolving its escapes gives back a multi-line resource
// text.
const char messageResources[] = MESSAGE_TABLE(MESSAGE_LINE);

namespace {

// Both pointers point into string literals of static storage, so nothing here is owned or freed.
struct Message {
    const char *key;
    const char *text;
};

// The comma after each brace is part of the expansion; aggregate initialisation accepts the
// trailing one after the last entry.
#define MESSAGE_ENTRY(key, text) {#key, text},
// The compiler deduces the array's length from the number of M entries, and the range-for below
// relies on that deduced length.
const Message messages[] = {MESSAGE_TABLE(MESSAGE_ENTRY)};

}  // namespace

// Searches the table in order with an exact, case-sensitive strcmp. The answer is a pointer to
// static text that stays valid for the program's life. A null key answers null without searching.
const char *builtinMessageValue(const char *key)
{
    if (!key)
        return nullptr;
    // The first entry whose key matches wins, so for a key listed twice the later text is never
    // returned here.
    for (const Message &m : messages)
        if (std::strcmp(m.key, key) == 0)
            return m.text;
    return nullptr;
}
