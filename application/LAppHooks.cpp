/*
 * Forwards every question of the model to the LApp held by reference, so that the model reaches
 * the application only through the AppHooks interface. Only the two language getters add logic of
 * their own: they answer an empty string when the language is null.
 */
#include "application/LAppHooks.h"

#include "application/LApp.h"
#include "application/LangInfo.h"

const char *LAppHooks::getStartupDir()
{
    return application.getStartupDir();
}

LangInfo *LAppHooks::getLang(const char *name)
{
    return application.getLang(name);
}

const char *LAppHooks::getLangName(LangInfo *lang)
{
    return lang ? lang->getName() : "";
}

const char *LAppHooks::getLangExtension(LangInfo *lang)
{
    return lang ? lang->getExtension() : "";
}

void LAppHooks::showSystemError(const char *path, int err)
{
    application.showSystemError(path, err);
}

void LAppHooks::showError(const char *text)
{
    application.showError(text);
}

bool LAppHooks::askOverwrite(const char *path)
{
    return application.askOverwrite(path);
}

bool LAppHooks::askReplaceChanged(const char *path)
{
    return application.askReplaceChanged(path);
}

const char *LAppHooks::getLwhereFont()
{
    return application.getLwhereFont();
}
