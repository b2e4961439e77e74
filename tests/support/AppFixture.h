#ifndef QUORVEL_TEST_APPFIXTURE_H
#define QUORVEL_TEST_APPFIXTURE_H

#include "tests/support/WinBaseFixture.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

class LApp;

// The application object as main starts it, in a fresh working, home,
// installation and temporary folder (HOME, TARNU_HOME and TMPDIR name them;
// the installation links the source tree's data and pictures). The toolkit
// starts once per process, as the program's first shell of class "Tarnu",
// with the resource text of the first fixture; the converters and the
// message catalogue are in place, and the working folder is current while a
// test runs.
class AppFixture : public WinBaseFixture {
protected:
    explicit AppFixture(const char *resources) : resources(resources) {}
    void SetUp() override;
    // Stops the application object and gives the old current folder back.
    void TearDown() override;

    // A new application object as main makes it, with file as its argument
    // (null: none).
    LApp *start(const char *file = nullptr);
    // Deletes it (if any) and dispatches what that left.
    void stop();
    // The installation holds the code templates beside the data files, as
    // the install tree does.
    void installTemplates();

    TempDir home, installation, work, tmp;
    ScopedEnv homeEnv{"HOME", home.path().c_str()};
    ScopedEnv tarnuEnv{"TARNU_HOME", installation.path().c_str()};
    ScopedEnv tmpEnv{"TMPDIR", tmp.path().c_str()};
    LApp *application = nullptr;

private:
    const char *resources;
    char oldFolder[4096] = "";
};

#endif
