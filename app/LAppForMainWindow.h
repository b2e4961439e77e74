/*
 * Lets code that holds a MainWindowApp reach the one LApp. Each override forwards to the
 * referenced application, and getModel hands out the LApp itself as the Model. The writers only
 * store a value: the caller follows them with changed(CHANGE_VALUE) so that the settings reach the
 * live widgets.
 */
#ifndef QUORVEL_LAPPFORMAINWINDOW_H
#define QUORVEL_LAPPFORMAINWINDOW_H

#include "application/LApp.h"
#include "editor/MainWindowApp.h"

// The application object as the main window sees it: each question is
// passed on to the LApp.
class LAppForMainWindow : public MainWindowApp {
public:
    // The LApp is held by reference and not owned, so it must outlive this object.
    explicit LAppForMainWindow(LApp &application) : application(application) {}

    Model *getModel() override { return &application; }
    Lproject *getProject() override { return application.getProject(); }
    void setProject(Lproject *project) override { application.setProject(project); }
    char getGrid() override { return application.getGrid(); }
    void setGrid(char on) override { application.setGrid(on); }
    unsigned int getGridValue() override { return application.getGridValue(); }
    void setGridValue(unsigned int value) override { application.setGridValue(value); }
    char getOptimalRefresh() override { return application.getOptimalRefresh(); }
    void setOptimalRefresh(char on) override { application.setOptimalRefresh(on); }
    unsigned int getAutoSaverSeconds() override { return application.getAutoSaverSeconds(); }
    void setAutoSaverSeconds(unsigned int seconds) override { application.setAutoSaverSeconds(seconds); }
    void setTestMode(char on) override { application.setTestMode(on); }
    void saveOptions() override { application.saveOptions(); }
    void showSystemError(const char *path, int err) override { application.showSystemError(path, err); }
    // Defined out of line because they check the index and the language for null before reading.
    unsigned int getLanguageCount() override;
    const char *getLanguageName(unsigned int index) override;
    LangInfo *getLang(const char *name) override { return application.getLang(name); }
    char getSpecialLib(LangInfo *lang) override;

private:
    LApp &application;
};

#endif
