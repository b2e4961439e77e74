// The yardstick of the start-up benchmark: a Motif program with one push
// button in its window, started the way every Motif program starts. With
// the argument -locale it first takes the user's locale, as a program that
// reads and shows text in it does.
#include <cstring>

#include <Xm/PushB.h>
#include <Xm/Xm.h>

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "-locale") == 0) {
        XtSetLanguageProc(nullptr, nullptr, nullptr);
        argv[1] = argv[0];
        argc--;
        argv++;
    }
    XtAppContext context;
    Widget shell = XtVaOpenApplication(&context, "BareMotif", nullptr, 0, &argc, argv, nullptr,
                                       applicationShellWidgetClass, XmNtitle, "BareMotif", nullptr);
    Widget button = XmCreatePushButton(shell, const_cast<char *>("button"), nullptr, 0);
    XtManageChild(button);
    XtRealizeWidget(shell);
    XtAppMainLoop(context);
    return 0;
}
