#include "model/Lcreator.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <Xm/Container.h>
#include <Xm/DialogS.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrolledW.h>
#include <Xm/ToggleB.h>

#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lresource.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

// The catalogue's shared state, made at first use so that it is destroyed
// before the framework's statics that its containers leave at exit.
struct Catalogue {
    Container<Lcreator> classes;
    Container<Lcreator> shells;
    Container<Lcreator> managers;
    Container<Lcreator> primitives;
    Container<Lcreator> dialogs;
    const char *defaultShellName = "TopLevelShell";
    const char *linkContainer = "XmFrame";
    std::string pixmapFolder;
    char built = 0;
};

Catalogue &catalogue()
{
    static Catalogue c;
    return c;
}

unsigned rowCount()
{
    unsigned n = 0;
    while (Lcreator::classinfo[n].widgetClass || Lcreator::classinfo[n].createFunc)
        n++;
    return n;
}

void sortInto(TSortArray<Lcreator> &list, Container<Lcreator> &group)
{
    list.sort();
    for (unsigned i = 0; i < list.getSize(); i++)
        group.add(list[i]);
}

// "%s/%s" of folder and file in a buffer of the size they need.
char *joinPath(const char *folder, const char *file)
{
    size_t size = strlen(folder) + 1 + strlen(file) + 1;
    char *path = static_cast<char *>(malloc(size));
    snprintf(path, size, "%s/%s", folder, file);
    return path;
}

}  // namespace

namespace {

bool isSubclass(WidgetClass cls, WidgetClass of)
{
    for (; cls; cls = cls->core_class.superclass)
        if (cls == of)
            return true;
    return false;
}

}  // namespace

Lcreator::Lcreator(LClassInfo &row) : info(&row)
{
    pixmapPath = joinPath(catalogue().pixmapFolder.c_str(), row.pixmap ? row.pixmap : "");
    catalogue().classes.add(this);
    // A prototype costs the display many round trips (the text widgets in
    // it register drop sites): it is made when first asked for. The table
    // tells the class a row makes.
    shell = row.madeClass && isSubclass(row.madeClass, shellWidgetClass);
    name = row.widgetClass ? row.widgetClass->core_class.class_name : row.createFuncStr ? row.createFuncStr : "";
    const char *base = name;
    if (strncmp(base, "XmCreate", 8) == 0)
        base += 8;
    else if (strncmp(base, "Xm", 2) == 0)
        base += 2;
    snprintf(baseName, sizeof baseName, "%s", base);
    baseName[0] = (char)tolower((unsigned char)baseName[0]);
}

Lcreator::~Lcreator()
{
    free(pixmapPath);
}

const char *Lcreator::getDescription()
{
    if (!description[0] && msgCat)
        msgCat->getMsg(description, "LCREATOR_DESCRIPTION", name);
    return description;
}

Widget Lcreator::createWidget(Widget parent, const char *widgetName, ArgList args, Cardinal n)
{
    if (!info->widgetClass && !info->createFunc) {
        fputs("Fatal Error: no method to create the widget. (Lcreator)\n", stderr);
        return nullptr;
    }
    if (parent && info->widgetClass)
        return XtCreateWidget(widgetName, info->widgetClass, parent, args, n);
    if (parent)
        return info->createFunc(parent, const_cast<char *>(widgetName), args, n);
    // Without a parent only a shell can be made: a popup of the test display.
    Widget top = Lresource::getTestShell();
    if (!top || !info->widgetClass || !shell) {
        fprintf(stderr, "Fatal Error: no parent for the widget %s. (Lcreator)\n", widgetName);
        return nullptr;
    }
    return XtCreatePopupShell(widgetName, info->widgetClass, top, args, n);
}

Lwidget *Lcreator::createLwidget(Lwhere where)
{
    Lproject *project = Lproject::current();
    if (!project || where.cancelled)
        return nullptr;
    // As a drop does: a push button must not land in a menu bar, nor a
    // second child in a dialog shell.
    if (where.parent && !Lwidget::takesPlaced(where.parent, this))
        return nullptr;
    if (where.parent && !Lwidget::roomBelow(where.parent, 1))
        return nullptr;
    Linterface *interface = where.parent ? where.parent->getInterface() : nullptr;
    bool fresh = !where.parent;
    if (fresh) {
        if (isDialog()) {
            char title[256], text[1024];
            msgCat->getMsg(title, "ERROR_TITLE");
            msgCat->getMsg(text, "ERROR_CREATE_DIALOG");
            KivView::MsgBox(title, text, KivView::MsgBoxOk);
            return nullptr;
        }
        interface = project->addInterface(isShell() ? this : nullptr);
    }
    if (!interface)
        return nullptr;
    if (fresh) {
        // The new window takes the place; a widget sits at its corner.
        interface->moveTo(where.x, where.y, 0);
        interface->setSize(where.width, where.height);
        where.parent = interface->getShell();
        where.x = where.y = 0;
    }
    Lwidget *widget = nullptr;
    if (!(fresh && isShell())) {
        char name[sizeof baseName + 16];
        do
            snprintf(name, sizeof name, "%s_%u", baseName, ++count);
        while (interface->existNamedWidget(name));
        if (!where.width && !where.height && getDefaultSize())
            where.width = where.height = 100;
        widget = new Lwidget(this, name, where);
        widget->select(0);
        if (!fresh)
            where.parent->changed(CHANGE_CHILDREN);
    }
    interface->show();
    return widget;
}

Widget Lcreator::prototype()
{
    if (!prototypeTried) {
        prototypeTried = 1;
        dummy = createWidget(prototypeShell(), "LcreatorDummy", nullptr, 0);
        if (dummy && info->managePolicy == 2)
            XtManageChild(dummy);
        shell = dummy && XtIsShell(dummy);
    }
    return dummy;
}

bool Lcreator::isComposite()
{
    return info->madeClass && isSubclass(info->madeClass, compositeWidgetClass);
}

WidgetClass Lcreator::getWidgetClass()
{
    return info->madeClass;
}

char Lcreator::asChildOk(Lcreator *child)
{
    if (!child || !prototype() || !child->prototype())
        return 0;
    // A shell stands only at the top of a tree: inside a widget the
    // toolkit would lay it out as a plain child.
    if (child->isShell())
        return 0;
    // An XmContainer divides by the size of its children, and the scrolled
    // window the toolkit makes for a scrolled list or text has none while
    // the toolkit lays it out.
    if (XmIsContainer(dummy) && XtParent(child->dummy) && XmIsScrolledWindow(XtParent(child->dummy)))
        return 0;
    if (XtIsComposite(dummy)) {
        if (!XmIsRowColumn(dummy))
            return 1;
        Boolean radio = False, homogeneous = False;
        WidgetClass entryClass = nullptr;
        XtVaGetValues(dummy, XmNradioBehavior, &radio, XmNisHomogeneous, &homogeneous, XmNentryClass, &entryClass,
                      nullptr);
        if (!homogeneous)
            return 1;
        if (XtClass(child->dummy) == entryClass)
            return 1;
        if (radio && XmIsToggleButton(child->dummy))
            return 1;
    }
    if (XmIsRowColumn(child->dummy)) {
        unsigned char type = XmWORK_AREA;
        XtVaGetValues(child->dummy, XmNrowColumnType, &type, nullptr);
        // A popup or pulldown menu lives in a menu shell of its own; a menu
        // bar or an option menu is laid out inside its parent.
        if (type == XmMENU_POPUP || type == XmMENU_PULLDOWN)
            return 1;
        return type != XmWORK_AREA && XtIsComposite(dummy);
    }
    return 0;
}

bool Lcreator::holdsOneChild()
{
    return info->madeClass && isSubclass(info->madeClass, xmDialogShellWidgetClass);
}

bool Lcreator::inShellOfItsOwn()
{
    for (Widget w = prototype(); w && w != prototypeShell(); w = XtParent(w))
        if (XtIsShell(w))
            return true;
    return false;
}

void Lcreator::InitClasses(char **names, unsigned *count)
{
    unsigned rows = rowCount();
    if (!names) {
        *count = rows;
        return;
    }
    if (*count < rows) {
        *count = 0;
        return;
    }
    Catalogue &c = catalogue();
    if (c.built) {  // entries live for the process: hand out the first ones
        for (unsigned i = 0; i < rows; i++)
            names[i] = const_cast<char *>(c.classes[i]->getName());
        return;
    }
    c.built = 1;
    TSortArray<Lcreator> shells, managers, primitives, dialogs;
    for (unsigned i = 0; i < rows; i++) {
        Lcreator *entry = new Lcreator(classinfo[i]);
        names[i] = const_cast<char *>(entry->getName());
        if (entry->shell)
            shells.add(entry);
        else if (entry->isDialog())
            dialogs.add(entry);
        else if (entry->isComposite())
            managers.add(entry);
        else
            primitives.add(entry);
    }
    sortInto(shells, c.shells);
    sortInto(managers, c.managers);
    sortInto(primitives, c.primitives);
    sortInto(dialogs, c.dialogs);
}

std::vector<char *> Lcreator::buildClasses()
{
    unsigned count = 0;
    InitClasses(nullptr, &count);
    std::vector<char *> names(count);
    InitClasses(names.data(), &count);
    return names;
}

Lcreator *Lcreator::getClass(const char *classWord)
{
    Container<Lcreator> &classes = catalogue().classes;
    for (unsigned i = 0; i < classes.getSize(); i++)
        if (classWord && strcmp(classes[i]->getName(), classWord) == 0)
            return classes[i];
    fprintf(stderr, "Fatal Error: Class %s not found.\n", classWord ? classWord : "(null)");
    return nullptr;
}

Lcreator *Lcreator::getDefaultShell()
{
    return getClass(catalogue().defaultShellName);
}

void Lcreator::setDefaultShell(Lcreator *c)
{
    if (c)
        catalogue().defaultShellName = c->getName();
}

const char *Lcreator::getDefaultShellName()
{
    return catalogue().defaultShellName;
}

Lcreator *Lcreator::getLinkContainer()
{
    return getClass(catalogue().linkContainer);
}

void Lcreator::setPixmapFolder(const char *folder)
{
    catalogue().pixmapFolder = folder ? folder : "";
}

Container<Lcreator> *Lcreator::getContainer()
{
    return &catalogue().classes;
}

Container<Lcreator> *Lcreator::getShells()
{
    return &catalogue().shells;
}

Container<Lcreator> *Lcreator::getManager()
{
    return &catalogue().managers;
}

Container<Lcreator> *Lcreator::getPrimitives()
{
    return &catalogue().primitives;
}

Container<Lcreator> *Lcreator::getDialogs()
{
    return &catalogue().dialogs;
}

int Lcreator::compare(const void *a, const void *b)
{
    return strcmp((*static_cast<Lcreator *const *>(a))->getName(), (*static_cast<Lcreator *const *>(b))->getName());
}

Widget Lcreator::prototypeShell()
{
    // A shell of its own, not a popup of the editor's first shell: Motif
    // realizes the menu shells of pulldown and popup menus with the root of
    // their widget tree.
    static Widget shell = nullptr;
    if (!shell) {
        Display *display = XtDisplay(KivView::getTopLevel());
        String appName = nullptr, appClass = nullptr;
        XtGetApplicationNameAndClass(display, &appName, &appClass);
        shell = XtAppCreateShell("LcreatorPrototypes", appClass, applicationShellWidgetClass, display, nullptr, 0);
    }
    return shell;
}
