#ifndef QUORVEL_APPHOOKS_H
#define QUORVEL_APPHOOKS_H

// A target language of code generation. The application object defines and
// owns these entries, one per line of its language list, for the life of the
// process; the model only holds pointers to them and asks AppHooks for their
// names.
class LangInfo;

// What the model asks of the application object, which lives in a higher
// layer: the application installs its hooks at start-up. Until hooks are
// installed the defaults below answer.
class AppHooks {
public:
    AppHooks() = default;
    AppHooks(const AppHooks &) = delete;
    AppHooks &operator=(const AppHooks &) = delete;
    virtual ~AppHooks() = default;

    // The folder the program was started in. Default: the current folder.
    virtual const char *getStartupDir();
    // The language of that name, or null. Default: null.
    virtual LangInfo *getLang(const char *name);
    // The name of a language that getLang gave out. Default: "".
    virtual const char *getLangName(LangInfo *lang);
    // The extension of the sources generated in a language that getLang
    // gave out. Default: "".
    virtual const char *getLangExtension(LangInfo *lang);
    // Tells the user that the file at path could not be read or written
    // (err is the errno value). Default: one line on standard error.
    virtual void showSystemError(const char *path, int err);
    // Tells the user of a fault in a file (a line naming the file, and the
    // line in it where one is known). Default: the text on standard error.
    virtual void showError(const char *text);
    // Whether the existing file at path, which the project neither read nor
    // wrote, may be replaced. Default: no.
    virtual bool askOverwrite(const char *path);
    // Whether the file at path, which the project read or wrote and which
    // changed on disk since, may be replaced. Default: no.
    virtual bool askReplaceChanged(const char *path);

    // The font of the placement and drag feedback, the application's
    // setting. Default: "fixed".
    virtual const char *getLwhereFont();

    // Installs hooks (not owned; null: the defaults again).
    static void install(AppHooks *hooks);
    // The hooks in force.
    static AppHooks &get();
};

#endif
