#ifndef QUORVEL_MAINWINDOWAPP_H
#define QUORVEL_MAINWINDOWAPP_H

class LangInfo;
class Lproject;
class Model;

// What the main window asks of the application object, which lives in the
// layer above the editor: its settings, its current project and its
// languages. The writers do not announce anything: the window calls
// changed on getModel() afterwards, as the application object expects.
class MainWindowApp {
public:
    MainWindowApp() = default;
    MainWindowApp(const MainWindowApp &) = delete;
    MainWindowApp &operator=(const MainWindowApp &) = delete;
    virtual ~MainWindowApp() = default;

    // The application object as the window's model: CHANGE_VALUE applies
    // the options, CHANGE_PROJECT announces a new or renamed project.
    virtual Model *getModel() = 0;

    // The current project, owned by the application object; setProject
    // neither deletes the old one nor announces the new one.
    virtual Lproject *getProject() = 0;
    virtual void setProject(Lproject *project) = 0;

    virtual char getGrid() = 0;
    virtual void setGrid(char on) = 0;
    virtual unsigned int getGridValue() = 0;
    virtual void setGridValue(unsigned int value) = 0;
    virtual char getOptimalRefresh() = 0;
    virtual void setOptimalRefresh(char on) = 0;
    virtual unsigned int getAutoSaverSeconds() = 0;
    // Also re-arms the autosave timer (0: none).
    virtual void setAutoSaverSeconds(unsigned int seconds) = 0;
    virtual void setTestMode(char on) = 0;
    // Writes the settings file.
    virtual void saveOptions() = 0;
    // The error box about the file at path (err an errno value).
    virtual void showSystemError(const char *path, int err) = 0;

    // The languages of code generation, in list order.
    virtual unsigned int getLanguageCount() = 0;
    virtual const char *getLanguageName(unsigned int index) = 0;
    // The first language of that name; null when none.
    virtual LangInfo *getLang(const char *name) = 0;
    // The special-library flag of a language (0 for null).
    virtual char getSpecialLib(LangInfo *lang) = 0;
};

#endif
