/*
 * Holds the catalogue's only table, with one row per widget class or convenience creation
 * function, in the order the entries are built and their class words indexed. The Xm and Xt
 * headers supply the class records and creation functions that the rows point to. Each row's
 * header string is what generated code includes for it. The rows end at one holding neither class
 * nor function, which ends the table, so inserting a row changes the index of every row after it.
 */
#include <X11/Shell.h>
#include <Xm/ArrowB.h>
#include <Xm/BulletinB.h>
#include <Xm/CascadeB.h>
#include <Xm/ComboBox.h>
#include <Xm/Command.h>
#include <Xm/Container.h>
#include <Xm/DialogS.h>
#include <Xm/DrawingA.h>
#include <Xm/DrawnB.h>
#include <Xm/FileSB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/MainW.h>
#include <Xm/MessageB.h>
#include <Xm/Notebook.h>
#include <Xm/PanedW.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <Xm/SelectioB.h>
#include <Xm/Separator.h>
#include <Xm/SpinB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "model/Lcreator.h"

// The one table of the catalogue: the palettes, menus and code generation
// all read it. The compound-string text widget of older toolkits is not in
// this one and has no rows.
#define CLASS_ROW(cls, header, pixmap, update, size) \
    {cls, #cls, nullptr, nullptr, header, pixmap, 2, update, size, cls}
// CLASS_ROW fills a class row: it has no function, manage policy 2, and makes its own class.
// FUNC_ROW fills a function row: it has no class, a given manage policy, and the class that the
// function returns. #cls and #func turn the argument's spelling into the string written in
// generated code, so applicationShellWidgetClass gives the text "applicationShellWidgetClass". The
// argument must therefore be the exact identifier that generated code can name, not an expression.
#define FUNC_ROW(func, made, header, pixmap, manage, update, size) \
    {nullptr, nullptr, func, #func, header, pixmap, manage, update, size, made}

// Some rows traced through the fields. XmCreateFormDialog is a dialog (manage 1), is not
// re-created with a child (update 2), gets 100x100 on a click without size (size 1) and yields a
// Form. XmCreatePulldownMenu is never managed (manage 0) and yields a RowColumn.
// xmMainWindowWidgetClass has update 0 and is re-created with a child. Pixmap names carry no
// folder; they are found in the folder given to setPixmapFolder. The closing all-null row only
// ends the table.
Lcreator::LClassInfo Lcreator::classinfo[] = {
    CLASS_ROW(applicationShellWidgetClass, "X11/Shell.h", "ApplicationShell.xpm", 2, 1),
    CLASS_ROW(topLevelShellWidgetClass, "X11/Shell.h", "TopLevelShell.xpm", 2, 1),
    CLASS_ROW(transientShellWidgetClass, "X11/Shell.h", "TransientShell.xpm", 2, 1),
    CLASS_ROW(xmDialogShellWidgetClass, "Xm/DialogS.h", "DialogShell.xpm", 2, 1),
    CLASS_ROW(xmBulletinBoardWidgetClass, "Xm/BulletinB.h", "BulletinBoard.xpm", 2, 1),
    CLASS_ROW(xmPushButtonWidgetClass, "Xm/PushB.h", "PushButton.xpm", 2, 0),
    CLASS_ROW(xmLabelWidgetClass, "Xm/Label.h", "Label.xpm", 2, 0),
    CLASS_ROW(xmFormWidgetClass, "Xm/Form.h", "Form.xpm", 2, 1),
    CLASS_ROW(xmRowColumnWidgetClass, "Xm/RowColumn.h", "RowColumn.xpm", 1, 1),
    CLASS_ROW(xmToggleButtonWidgetClass, "Xm/ToggleB.h", "ToggleButton.xpm", 2, 0),
    CLASS_ROW(xmDrawnButtonWidgetClass, "Xm/DrawnB.h", "DrawnButton.xpm", 2, 1),
    CLASS_ROW(xmFileSelectionBoxWidgetClass, "Xm/FileSB.h", "FileSelectionBox.xpm", 2, 0),
    CLASS_ROW(xmListWidgetClass, "Xm/List.h", "List.xpm", 2, 1),
    CLASS_ROW(xmTextWidgetClass, "Xm/Text.h", "Text.xpm", 2, 0),
    CLASS_ROW(xmArrowButtonWidgetClass, "Xm/ArrowB.h", "ArrowButton.xpm", 2, 0),
    CLASS_ROW(xmCascadeButtonWidgetClass, "Xm/CascadeB.h", "CascadeButton.xpm", 2, 0),
    CLASS_ROW(xmCommandWidgetClass, "Xm/Command.h", "Command.xpm", 2, 0),
    CLASS_ROW(xmDrawingAreaWidgetClass, "Xm/DrawingA.h", "DrawingArea.xpm", 2, 1),
    CLASS_ROW(xmFrameWidgetClass, "Xm/Frame.h", "Frame.xpm", 2, 1),
    CLASS_ROW(xmMainWindowWidgetClass, "Xm/MainW.h", "MainWindow.xpm", 0, 1),
    CLASS_ROW(xmMessageBoxWidgetClass, "Xm/MessageB.h", "MessageBox.xpm", 2, 1),
    CLASS_ROW(xmPanedWindowWidgetClass, "Xm/PanedW.h", "PanedWindow.xpm", 0, 1),
    CLASS_ROW(xmScaleWidgetClass, "Xm/Scale.h", "Scale.xpm", 0, 0),
    CLASS_ROW(xmScrollBarWidgetClass, "Xm/ScrollBar.h", "ScrollBar.xpm", 2, 0),
    CLASS_ROW(xmScrolledWindowWidgetClass, "Xm/ScrolledW.h", "ScrolledWindow.xpm", 0, 1),
    CLASS_ROW(xmSelectionBoxWidgetClass, "Xm/SelectioB.h", "SelectionBox.xpm", 2, 0),
    CLASS_ROW(xmSeparatorWidgetClass, "Xm/Separator.h", "Separator.xpm", 2, 1),
    CLASS_ROW(xmTextFieldWidgetClass, "Xm/TextF.h", "TextField.xpm", 2, 0),
    FUNC_ROW(XmCreateOptionMenu, xmRowColumnWidgetClass, "Xm/RowColumn.h", "OptionMenu.xpm", 2, 1, 0),
    FUNC_ROW(XmCreateMenuBar, xmRowColumnWidgetClass, "Xm/RowColumn.h", "MenuBar.xpm", 2, 1, 0),
    FUNC_ROW(XmCreatePulldownMenu, xmRowColumnWidgetClass, "Xm/RowColumn.h", "PulldownMenu.xpm", 0, 1, 0),
    FUNC_ROW(XmCreatePopupMenu, xmRowColumnWidgetClass, "Xm/RowColumn.h", "PopupMenu.xpm", 0, 1, 0),
    FUNC_ROW(XmCreateRadioBox, xmRowColumnWidgetClass, "Xm/RowColumn.h", "RadioBox.xpm", 2, 1, 1),
    FUNC_ROW(XmCreateFormDialog, xmFormWidgetClass, "Xm/Form.h", "FormDialog.xpm", 1, 2, 1),
    FUNC_ROW(XmCreateFileSelectionDialog, xmFileSelectionBoxWidgetClass, "Xm/FileSB.h", "FileSelectionBoxDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateScrolledText, xmTextWidgetClass, "Xm/Text.h", "ScrolledText.xpm", 2, 2, 0),
    FUNC_ROW(XmCreateScrolledList, xmListWidgetClass, "Xm/List.h", "ScrolledList.xpm", 2, 2, 0),
    FUNC_ROW(XmCreateBulletinBoardDialog, xmBulletinBoardWidgetClass, "Xm/BulletinB.h", "BulletinBoardDialog.xpm", 1, 2, 1),
    FUNC_ROW(XmCreateCommandDialog, xmCommandWidgetClass, "Xm/Command.h", "CommandDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateMessageDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "MessageDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateErrorDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "ErrorDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateInformationDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "InformationDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateQuestionDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "QuestionDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateWarningDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "WarningDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateWorkingDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "WorkingDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateTemplateDialog, xmMessageBoxWidgetClass, "Xm/MessageB.h", "TemplateDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreateSelectionDialog, xmSelectionBoxWidgetClass, "Xm/SelectioB.h", "SelectionDialog.xpm", 1, 2, 0),
    FUNC_ROW(XmCreatePromptDialog, xmSelectionBoxWidgetClass, "Xm/SelectioB.h", "PromptDialog.xpm", 1, 2, 0),
    CLASS_ROW(xmComboBoxWidgetClass, "Xm/ComboBox.h", "ComboBox.xpm", 2, 0),
    CLASS_ROW(xmSpinBoxWidgetClass, "Xm/SpinB.h", "SpinBox.xpm", 2, 1),
    CLASS_ROW(xmNotebookWidgetClass, "Xm/Notebook.h", "Notebook.xpm", 1, 1),
    CLASS_ROW(xmContainerWidgetClass, "Xm/Container.h", "Container.xpm", 2, 1),
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2, 0, 1, nullptr},
};
