// The yardstick of the start-up benchmark: a Motif program with one push
// button in its window, started the way every Motif program starts.
// Options, in this order:
//   -locale  first takes the user's locale, as a program that reads and
//            shows text in it does;
//   -second  first shows one push button on a second connection to the
//            display, as Quorvel shows a project's interfaces on its test
//            display before its own main window.
#include <cstring>

#include <Xm/PushB.h>
#include <Xm/Xm.h>

namespace {

bool takeOption(int &argc, char **&argv, const char *option)
{
    if (argc < 2 || std::strcmp(argv[1], option) != 0)
        return false;
    argv[1] = argv[0];
    argc--;
    argv++;
    return true;
}

void showButton(Widget shell)
{
    Widget button = XmCreatePushButton(shell, const_cast<char *>("button"), nullptr, 0);
    XtManageChild(button);
    XtRealizeWidget(shell);
}

}  // namespace

int main(int argc, char **argv)
{
    if (takeOption(argc, argv, "-locale"))
        XtSetLanguageProc(nullptr, nullptr, nullptr);
    bool second = takeOption(argc, argv, "-second");
    XtAppContext context;
    Widget shell = XtVaOpenApplication(&context, "BareMotif", nullptr, 0, &argc, argv, nullptr,
                                       applicationShellWidgetClass, XmNtitle, "BareMotif", nullptr);
    if (second) {
        int none = 0;
        Display *display = XtOpenDisplay(context, nullptr, "test", "BareMotifTest", nullptr, 0, &none, nullptr);
        if (display) {
            Widget test = XtVaAppCreateShell("test", "BareMotifTest", applicationShellWidgetClass, display,
                                             XmNtitle, "Test of BareMotif", nullptr);
            showButton(test);
            XFlush(display);
        }
    }
    showButton(shell);
    XtAppMainLoop(context);
    return 0;
}
