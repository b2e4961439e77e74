/*
 * Default answers of the application hooks, and a process-wide pointer that decides whether
 * installed hooks or a function-local default object answer. get reads that pointer on every call,
 * so hooks installed later take effect for every caller that asks again.
 */
#include "model/AppHooks.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

AppHooks *installed = nullptr;

}  // namespace

const char *AppHooks::getStartupDir()
{
    // Filled on the first call that finds it empty; a failing getcwd leaves it empty, so "" is
    // answered and the next call tries again.
    static char folder[4096] = "";
    if (!folder[0] && !getcwd(folder, sizeof folder))
        folder[0] = '\0';
    return folder;
}

LangInfo *AppHooks::getLang(const char *)
{
    return nullptr;
}

const char *AppHooks::getLangName(LangInfo *)
{
    return "";
}

const char *AppHooks::getLangExtension(LangInfo *)
{
    return "";
}

void AppHooks::showSystemError(const char *path, int err)
{
    fprintf(stderr, "System Error:\n%s: %s\n", path ? path : "", strerror(err));
}

void AppHooks::showError(const char *text)
{
    fprintf(stderr, "%s\n", text ? text : "");
}

bool AppHooks::askOverwrite(const char *)
{
    return false;
}

bool AppHooks::askReplaceChanged(const char *)
{
    return false;
}

const char *AppHooks::getLwhereFont()
{
    return "fixed";
}

void AppHooks::install(AppHooks *hooks)
{
    installed = hooks;
}

AppHooks &AppHooks::get()
{
    static AppHooks defaults;
    return installed ? *installed : defaults;
}
