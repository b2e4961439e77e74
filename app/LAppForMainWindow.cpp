/*
 * Answers the main window's language questions from the LApp's language list, giving an empty name
 * or a zero flag where no language matches.
 */
#include "app/LAppForMainWindow.h"

unsigned int LAppForMainWindow::getLanguageCount()
{
    return application.getLanguages().getSize();
}

const char *LAppForMainWindow::getLanguageName(unsigned int index)
{
    RefArray<LangInfo> languages = application.getLanguages();
    LangInfo *lang = index < languages.getSize() ? (LangInfo *)languages[index] : nullptr;
    return lang ? lang->getName() : "";
}

char LAppForMainWindow::getSpecialLib(LangInfo *lang)
{
    return lang ? lang->getSpecialLib() : 0;
}
