/*
 * Default hooks make no window and report a caller on standard error; get hands out the installed
 * hooks, else these defaults.
 */
#include "model/LiveHooks.h"

#include <cstdio>

namespace {

LiveHooks *installed = nullptr;

}  // namespace

InterfaceWindow *LiveHooks::makeWindow(Widget, Linterface *)
{
    return nullptr;
}

void LiveHooks::manageNamed(Widget caller, const char *)
{
    std::fprintf(stderr, "Can't find WidgetView with Widget %s.\n", XtName(caller));
}

void LiveHooks::install(LiveHooks *hooks)
{
    // Not owned: the caller keeps hooks alive while they are installed.
    installed = hooks;
}

LiveHooks &LiveHooks::get()
{
    static LiveHooks defaults;
    return installed ? *installed : defaults;
}
