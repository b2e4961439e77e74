#ifndef QUORVEL_LCREATOR_H
#define QUORVEL_LCREATOR_H

#include <X11/Intrinsic.h>

#include <vector>

#include "framework/core/Container.h"

// One entry of the widget class catalogue: a Motif or Xt widget class, or a
// Motif convenience creation function, that a designed interface may hold.
// It creates real widgets of its kind, says which classes accept it as a
// child, and names the header, class variable and creation function that
// generated code uses. Each entry keeps a hidden prototype widget on the
// editor's display that answers what the class record alone cannot (whether
// a function yields a shell, which class it returns, how a RowColumn takes
// its children). The catalogue is built once and lives for the process.
class Lwidget;
struct Lwhere;

class Lcreator : public Iconable {
public:
    typedef Widget (*CreateFunc)(Widget parent, String name, ArgList args, Cardinal n);

    // One row of the static table; a row with neither class nor function
    // ends it.
    struct LClassInfo {
        WidgetClass widgetClass;       // null for a creation-function row
        const char *widgetClassStr;    // the class variable's name in code
        CreateFunc createFunc;         // null for a class row
        const char *createFuncStr;     // the function's name in code
        const char *header;            // included by generated code
        const char *pixmap;            // the icon's file name, no folder
        int managePolicy;              // 0 never managed, 1 a dialog, 2 managed
        int updatePolicy;              // 0/1 re-created with a child, 2 not
        char defaultSize;              // a click without size gives 100x100
        WidgetClass madeClass;         // the class of the widget a row makes
    };

    // Builds the entry of row, its icon path (in the pixmap folder) and its prototype (managed when
    // the row's managePolicy is 2) under the catalogue's hidden shell.
    explicit Lcreator(LClassInfo &row);
    Lcreator(const Lcreator &) = delete;
    Lcreator &operator=(const Lcreator &) = delete;
    ~Lcreator() override;

    const char *getClassName() override { return "Lcreator"; }
    // The class word: the class record's name, or the function's name.
    const char *getName() override { return name; }
    // The message LCREATOR_DESCRIPTION of the class word, made once.
    const char *getDescription() override;
    const char *getPixmapFile() override { return pixmapPath; }

    // A widget of this kind named name under parent: XtCreateWidget for a
    // class row, the creation function for a function row. Without a parent
    // a shell class makes a popup shell of the test display's shell
    // (Lresource::getTestShell). A row with neither class nor function, or
    // no parent for anything else, prints an error and gives null.
    Widget createWidget(Widget parent, const char *name, ArgList args, Cardinal n);
    // Creation at the place the user dragged out (or clicked) on the
    // current project's test display. Inside a container of an interface that
    // accepts the class a widget named <base name>_<n> joins it (n counts per class
    // across the process and is never reused); outside every interface a
    // shell makes a new empty interface there, anything else but a dialog a
    // new interface of the default shell holding the widget, and a dialog is
    // refused with an error box, as is a container without room below it
    // (Lwidget::roomBelow). The interface is shown and the new widget,
    // selected alone, returned; null when nothing was made, there is no
    // project or the placement was cancelled.
    Lwidget *createLwidget(Lwhere where);
    // Whether a widget of child's class may be placed inside a widget of
    // this class: any composite but a homogeneous RowColumn takes anything;
    // a homogeneous RowColumn takes its entry class (and toggle buttons
    // when it has radio behaviour); anything takes a popup or pulldown menu,
    // any composite a menu bar or option menu; nothing takes a shell, and an
    // XmContainer takes no widget the toolkit puts in a scrolled window of
    // its own (a scrolled list or text).
    char asChildOk(Lcreator *child);
    char isShell()
    {
        if (!info->widgetClass)
            prototype();
        return shell;
    }
    // Whether its widgets hold one child at most: a dialog shell refuses a
    // second one with a toolkit error.
    bool holdsOneChild();
    // Whether its widget is a shell or lies in a shell the toolkit makes
    // for it (a dialog's, a menu's) rather than in the parent's widget: its
    // parent's layout cannot refer to it.
    bool inShellOfItsOwn();
    // The class word without a leading "XmCreate", else "Xm", first letter
    // lower-cased: the name a new widget of this kind starts from.
    const char *getBaseName() { return baseName; }

    // The row's class, or for a function row the class of what the
    // function returns (the table's madeClass).
    WidgetClass getWidgetClass();
    const char *getWidgetClassStr() { return info->widgetClassStr; }
    const char *getCreateFuncStr() { return info->createFuncStr; }
    const char *getHeader() { return info->header; }
    int getManagePolicy() { return info->managePolicy; }
    // Whether the row makes a dialog (its box under a dialog shell).
    bool isDialog() const { return info->managePolicy == 1; }
    int getUpdatePolicy() { return info->updatePolicy; }
    char getDefaultSize() { return info->defaultSize; }
    // The prototype, made at the first call.
    Widget getDummy() { return prototype(); }

    // With names null: *count = the number of rows. With *count below that
    // number: *count = 0 and nothing is built. Otherwise builds one entry per
    // row in table order (once per process), stores each class word at its
    // row's index and sorts the entries into the four groups.
    static void InitClasses(char **names, unsigned *count);
    // InitClasses with an array sized by the table: the class word of every
    // row at its index.
    static std::vector<char *> buildClasses();
    // The entry of a class word; none: an error line on stderr and null.
    static Lcreator *getClass(const char *classWord);
    static Lcreator *getDefaultShell();
    // Remembers c's class word (not a copy: entries live for the process).
    static void setDefaultShell(Lcreator *c);
    static const char *getDefaultShellName();
    // The class of link widgets.
    static Lcreator *getLinkContainer();
    // The folder of the class icons, set by the application before the
    // catalogue is built (a copy is kept); "" until then.
    static void setPixmapFolder(const char *folder);

    // Every entry in table order, and the four groups, each sorted by class
    // word: shells, managers (other composites), primitives, dialogs.
    static Container<Lcreator> *getContainer();
    static Container<Lcreator> *getShells();
    static Container<Lcreator> *getManager();
    static Container<Lcreator> *getPrimitives();
    static Container<Lcreator> *getDialogs();

    // strcmp of the class words; the order of the groups.
    static int compare(const void *a, const void *b);

    static LClassInfo classinfo[];

private:
    Widget prototype();
    // Whether widgets of this entry hold children.
    bool isComposite();

    // The never realized shell that holds every prototype, so that the
    // prototypes never get windows or show.
    static Widget prototypeShell();

    LClassInfo *info;
    const char *name;
    char *pixmapPath;
    char description[256] = "";
    unsigned count = 0;  // widgets named by interactive creation so far
    char shell = 0;
    char prototypeTried = 0;
    Widget dummy = nullptr;
    char baseName[64];
};

#endif
