// The program's entry point: the X connection, the process-wide objects in
// their order, then the toolkit's main loop for good.
#include <clocale>
#include <csignal>
#include <cstdio>

#include <X11/Xlib.h>

#include "program/BuiltinResources.h"
#include "application/LApp.h"
#include "application/LostDisplay.h"
#include "editor/main/MainWindow.h"
#include "editor/main/OutputPane.h"
#include "editor/main/WidgetEditors.h"
#include "framework/Converters.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "model/InterfaceWindow.h"

namespace {

// Every X protocol error, on either connection, is one line; the program
// goes on.
int errorHandler(Display *display, XErrorEvent *event)
{
    char text[1024];
    XGetErrorText(display, event->error_code, text, sizeof text);
    fprintf(stderr, "Xlib-Error: %s\n", text);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // A file that outgrows the size limit fails its write instead of ending
    // the program: the atomic writer then keeps the old file.
    signal(SIGXFSZ, SIG_IGN);
    // Before the built-in resources are made: their texts and fonts follow
    // the locale's encoding.
    setlocale(LC_ALL, "");
    // Started from a desktop, the program has no terminal: what it prints
    // before its window exists is shown in the window's output pane too.
    OutputPane::holdStartup();
    Widget shell = KivView::init("Tarnu", argc, argv, builtinResources());
    XSetErrorHandler(errorHandler);
    // Before the output pane takes standard error over.
    LostDisplay::install(XtWidgetToApplicationContext(shell));
    addConverter(shell);
    XtSetLanguageProc(XtWidgetToApplicationContext(shell), nullptr, nullptr);
    msgCat = new MsgCat(XtDisplay(KivView::getTopLevel()));
    LApp::addSpecialLibHook(MainWindow::withLibDov);
    app = new LApp(argc, argv);
    static WidgetEditors editors;
    WidgetController::Editors::install(&editors);
    mainWindow = new MainWindow(app);
    mainWindow->open();
    // The interfaces of the project loaded at start opened before the main
    // window, which came over them.
    RefArray<KivView> open = KivView::getOpenViews();
    for (unsigned i = 0; i < open.getSize(); i++)
        if (auto *window = dynamic_cast<InterfaceWindow *>((KivView *)open[i]))
            window->toFront();
    KivView::run();
    return 0;
}
