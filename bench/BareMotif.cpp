// The yardstick of the start-up benchmark: a Motif program with one push
// button in its window, started the way every Motif program starts.
#include <Xm/PushB.h>
#include <Xm/Xm.h>

int main(int argc, char **argv)
{
    XtAppContext context;
    Widget shell = XtVaOpenApplication(&context, "BareMotif", nullptr, 0, &argc, argv, nullptr,
                                       applicationShellWidgetClass, XmNtitle, "BareMotif", nullptr);
    Widget button = XmCreatePushButton(shell, const_cast<char *>("button"), nullptr, 0);
    XtManageChild(button);
    XtRealizeWidget(shell);
    XtAppMainLoop(context);
    return 0;
}
