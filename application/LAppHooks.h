#ifndef QUORVEL_LAPPHOOKS_H
#define QUORVEL_LAPPHOOKS_H

#include "model/AppHooks.h"

class LApp;

// The application object's answers to what the model asks of it: the
// start-up folder, the languages, the error boxes, the question before a
// foreign file or one changed on disk is replaced and the placement font.
class LAppHooks : public AppHooks {
public:
    explicit LAppHooks(LApp &application) : application(application) {}

    const char *getStartupDir() override;
    LangInfo *getLang(const char *name) override;
    // "" for null.
    const char *getLangName(LangInfo *lang) override;
    // "" for null.
    const char *getLangExtension(LangInfo *lang) override;
    void showSystemError(const char *path, int err) override;
    void showError(const char *text) override;
    bool askOverwrite(const char *path) override;
    bool askReplaceChanged(const char *path) override;
    const char *getLwhereFont() override;

private:
    LApp &application;
};

#endif
