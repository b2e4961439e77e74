/*
 * Runs the popup-menu commands of one interface icon. act matches each entry's name and dispatches
 * it to a private method that works on the interface which is this controller's model. Texts come
 * from the message catalogue through a local formatter; results go to standard output and failures
 * to message boxes. askDelete and saveAs look the interface up again after their modal box.
 */
#include "live/InterfaceController.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "codegen/Lfile.h"
#include "framework/KivView.h"
#include "framework/MenuEntry.h"
#include "framework/MsgCat.h"
#include "live/PlacementEngine.h"
#include "live/WidgetBrowse.h"
#include "model/AppHooks.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

namespace {

// The message of key, formatted; empty without a catalogue.
template <std::size_t N>
const char *message(char (&buffer)[N], const char *key, ...)
{
    // Starting empty means a missing catalogue yields an empty line, not stale bytes. N bounds
    // what vgetMsg may write.
    buffer[0] = '\0';
    if (msgCat) {
        va_list args;
        va_start(args, key);
        msgCat->vgetMsg(buffer, N, key, args);
        va_end(args);
    }
    return buffer;
}

}  // namespace

InterfaceController::InterfaceController(Linterface *interface, View *view) : Controller(interface, view) {}

Linterface *InterfaceController::getInterface()
{
    // Null when the model is not a Linterface; act and defaultAction then do nothing.
    return dynamic_cast<Linterface *>(getModel());
}

void InterfaceController::createMenuEntries()
{
    // The menu in display order. Each name is the key that act matches, and both separators share
    // the name "Sep".
    static const struct {
        MenuType type;
        const char *name;
    } rows[] = {
        {MENU_PUSH, "InterfaceBrowse"}, {MENU_PUSH, "Save"}, {MENU_PUSH, "SaveAs"},
        {MENU_PUSH, "CreateLink"},      {MENU_PUSH, "CodeGenerate"}, {MENU_SEPARATOR, "Sep"},
        {MENU_PUSH, "Show"},            {MENU_PUSH, "Hide"}, {MENU_SEPARATOR, "Sep"},
        {MENU_PUSH, "Delete"},
    };
    for (const auto &row : rows)
        entries.add(new MenuEntry(this, row.type, row.name, 0));
}

// "Sep" and any unlisted name reach no branch and do nothing.
void InterfaceController::act(MenuEntry *e)
{
    Linterface *interface = getInterface();
    if (!interface)
        return;
    if (e->match("Show")) {
        interface->show();
    } else if (e->match("Hide")) {
        interface->hide();
    } else if (e->match("Delete")) {
        askDelete();
    } else if (e->match("Save")) {
        save();
    } else if (e->match("SaveAs")) {
        saveAs();
    } else if (e->match("InterfaceBrowse")) {
        browse();
    } else if (e->match("CreateLink")) {
        createLink();
    } else if (e->match("CodeGenerate")) {
        generate();
    }
}

void InterfaceController::defaultAction()
{
    if (Linterface *interface = getInterface())
        interface->show();
}

// A current project is needed for its language. The wait cursor covers generation only, not
// writing.
void InterfaceController::generate()
{
    Lproject *project = Lproject::current();
    if (!project)
        return;
    RefArray<Lfile> files;
    KivView::setWaitCursor(1);
    getInterface()->generate(AppHooks::get().getLangName(project->getLang()), 0, files);
    KivView::setWaitCursor(0);
    writeGenerated(files);
    // Frees the generated files by deleting the first element until none is left.
    while (files.getSize())
        files[0].Delete();
}

void InterfaceController::browse()
{
    Lwidget *top = getInterface()->getShell();
    // With no top widget there is no tree to browse.
    if (!top)
        return;
    KivView::setWaitCursor(1);
    WidgetBrowse::showBrowser(top);
    KivView::setWaitCursor(0);
}

void InterfaceController::createLink()
{
    Lproject *project = Lproject::current();
    if (!project)
        return;
    // Picking the place waits for the user's click, so the interface is looked up only afterwards.
    Lwhere where = PlacementEngine::place(0);
    if (Linterface *interface = getInterface())
        interface->linkInto(where);
}

void InterfaceController::askDelete()
{
    Linterface *interface = getInterface();
    char title[256], text[512];
    message(title, "QUERY_INTERFACE_DELETE_TITLE");
    message(text, "QUERY_INTERFACE_DELETE_MSG", interface->getName());
    // The interface is deleted only on "yes", and only if the model is still an interface once the
    // box's loop has run.
    if (KivView::MsgBox(title, text, KivView::MsgBoxYesNo) && (interface = getInterface()))
        delete interface;
}

void InterfaceController::save()
{
    Lproject *project = Lproject::current();
    // With no current project, or one without a file name, the command turns into "save as".
    if (!project || project->isUnspecFilename()) {
        saveAs();
        return;
    }
    char text[256];
    if (getInterface()->save(nullptr))
        puts(message(text, "INTERFACE_SAVE_SUCCESS"));
}

// The file box is offered the working directory plus "<name>.i", for example "/work" and "main"
// give "/work/main.i". If getcwd fails, the path becomes "/main.i". Each strncat is bounded by the
// space left, so a long name is cut off rather than overflowing.
void InterfaceController::saveAs()
{
    char path[Lproject::PATH_SIZE];
    if (!getcwd(path, sizeof path))
        path[0] = '\0';
    size_t length = strlen(path);
    if (!length || path[length - 1] != '/')
        strncat(path, "/", sizeof path - length - 1);
    strncat(path, getInterface()->getName(), sizeof path - strlen(path) - 1);
    strncat(path, ".i", sizeof path - strlen(path) - 1);
    char title[256], text[256];
    // A false result means the box was cancelled and nothing is saved. Otherwise path holds the
    // chosen file.
    if (!KivView::FileBox(message(title, "INTERFACE_SAVE_TITLE"), path, sizeof path))
        return;
    // The box runs its own loop: the interface may be gone.
    Linterface *interface = getInterface();
    if (interface && interface->save(path))
        puts(message(text, "INTERFACE_SAVE_SUCCESS"));
}

int InterfaceController::writeGenerated(RefArray<Lfile> &files)
{
    int failed = 0;
    // Room for the destination plus up to 512 bytes of message text.
    char line[Lfile::DestinationSize + 512];
    for (unsigned i = 0; i < files.getSize(); i++) {
        Lfile *file = files[i];
        if (!file)
            continue;
        // A non-zero result is an error number, which strerror turns into text.
        if (int err = file->write()) {
            failed++;
            puts(message(line, "WRITE_FILE_ERROR", file->getDestination(), strerror(err)));
        } else {
            puts(message(line, "FILE_WRITTEN", file->getDestination()));
        }
    }
    // Flushing here makes the printed lines appear before the modal box.
    fflush(stdout);
    if (failed) {
        char title[256], text[256];
        KivView::MsgBox(message(title, "ERROR_TITLE"), message(text, "ERROR_SEEN"), KivView::MsgBoxOk);
    }
    return failed;
}
