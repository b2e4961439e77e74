/*
 * Default help hooks that make no window and show nothing; get chooses installed hooks over the
 * function-local defaults at each call.
 */
#include "model/HelpHooks.h"

namespace {

HelpHooks *installed = nullptr;

}  // namespace

KivView *HelpHooks::makeWindow(const char *, Widget, HelpNode *, bool)
{
    return nullptr;
}

void HelpHooks::show(KivView *, unsigned int) {}

void HelpHooks::install(HelpHooks *hooks)
{
    installed = hooks;
}

HelpHooks &HelpHooks::get()
{
    static HelpHooks defaults;
    return installed ? *installed : defaults;
}
