/*
 * Sets up, for each test, the application's surroundings as an installed program would see them.
 * SetUp starts the toolkit only when no application context exists yet, adds the converters and a
 * message catalogue, and builds lib/X11 in the installation folder with links into the source
 * tree. It then makes the working folder current. start and stop create and delete one LApp at a
 * time, and TearDown calls stop before the old folder becomes current again.
 */
#include "tests/support/AppFixture.h"

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "application/LApp.h"
#include "framework/Converters.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"

void AppFixture::SetUp()
{
    // The toolkit starts once per process: later fixtures reuse the context, and with it the first
    // fixture's resources.
    if (!KivView::getContext()) {
        int argc = 1;
        static char name[] = "quorvel";
        static char *argv[] = {name, nullptr};
        KivView::init("Tarnu", argc, argv, resources);
    }
    WinBaseFixture::SetUp();
    addConverter(KivView::getTopLevel());
    // Made only on the first SetUp; later tests keep that catalogue.
    if (!msgCat)
        msgCat = new MsgCat(display);
    std::string x11 = installation.file("lib/X11");
    // The installation folder is fresh for each test, so any existing entry here fails the test; a
    // failed ASSERT returns from SetUp early.
    ASSERT_EQ(mkdir(installation.file("lib").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(x11.c_str(), 0755), 0);
    ASSERT_EQ(symlink(QUORVEL_SOURCE_DIR "/data", (x11 + "/tarnu").c_str()), 0);
    ASSERT_EQ(symlink(QUORVEL_SOURCE_DIR "/data/pixmaps", (x11 + "/pixmaps").c_str()), 0);
    // Saved before the chdir so TearDown can make it current again.
    ASSERT_TRUE(getcwd(oldFolder, sizeof oldFolder));
    ASSERT_EQ(chdir(work.path().c_str()), 0);
}

void AppFixture::installTemplates()
{
    std::string tarnu = installation.file("lib/X11/tarnu");
    // Replaces the link to data with a real folder that links each entry of data/,
    // data/templates/c/ and data/templates/c++/, skipping names that start with a dot; a failed
    // symlink, such as a name already present, is ignored.
    ASSERT_EQ(unlink(tarnu.c_str()), 0);
    ASSERT_EQ(mkdir(tarnu.c_str(), 0755), 0);
    for (const char *folder : {"", "templates/c/", "templates/c++/"}) {
        std::string from = std::string(QUORVEL_SOURCE_DIR "/data/") + folder;
        DIR *dir = opendir(from.c_str());
        ASSERT_TRUE(dir) << from;
        while (dirent *entry = readdir(dir))
            if (entry->d_name[0] != '.')
                symlink((from + entry->d_name).c_str(), (tarnu + "/" + entry->d_name).c_str());
        closedir(dir);
    }
}

void AppFixture::TearDown()
{
    // The application is deleted while the working folder is still current.
    stop();
    ASSERT_EQ(chdir(oldFolder), 0);
}

LApp *AppFixture::start(const char *file)
{
    static char name[] = "quorvel";
    char *argv[] = {name, (char *)file, nullptr};
    // argc is 2 only when a file is given; argv ends with null either way.
    application = new LApp(file ? 2 : 1, argv);
    return application;
}

void AppFixture::stop()
{
    delete application;
    application = nullptr;
    processPending();
}
