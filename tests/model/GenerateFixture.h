#ifndef QUORVEL_TEST_GENERATEFIXTURE_H
#define QUORVEL_TEST_GENERATEFIXTURE_H

#include "tests/model/ProjectFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "codegen/Lfile.h"
#include "tests/support/TempDir.h"

// The tests' application, which also knows the languages' extensions.
class GenerateHooks : public TestHooks {
public:
    const char *getLangExtension(LangInfo *lang) override { return lang->name == "c++" ? "C" : "c"; }
};

// Deletes every file of the list.
inline void deleteAll(RefArray<Lfile> &files)
{
    while (files.getSize())
        files[0].Delete();
}

// Generation from an installed data folder: the language list, the
// enumerations and every language's templates side by side.
class GenerateFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        AppHooks::install(&generateHooks);
        for (const char *file : {"lang.cf", "enums.cf"})
            std::filesystem::copy_file(QUORVEL_SOURCE_DIR "/data/" + std::string(file), data.file(file));
        for (const char *language : {"c", "c++"})
            for (const auto &entry :
                 std::filesystem::directory_iterator(QUORVEL_SOURCE_DIR "/data/templates/" + std::string(language)))
                std::filesystem::copy_file(entry.path(), std::filesystem::path(data.path()) / entry.path().filename());
        setDataFolder(data.path().c_str());
    }
    void TearDown() override
    {
        deleteAll(files);
        setDataFolder(QUORVEL_SOURCE_DIR "/data");
        ProjectFixture::TearDown();
    }

    // Generates every file of the project in the language, stubs included,
    // and writes them into folder; their names there.
    std::vector<std::string> generateInto(Lproject *p, const char *language, const std::string &folder)
    {
        p->setLang(hooks.getLang(language));
        p->setSourcePath(folder.c_str());
        EXPECT_EQ(1, p->generate(1, 1, 1, 1, files));
        std::vector<std::string> names;
        for (unsigned i = 0; i < files.getSize(); i++) {
            EXPECT_EQ(0, files[i]->write()) << files[i]->getDestination();
            names.push_back(std::filesystem::path(files[i]->getDestination()).filename().string());
        }
        deleteAll(files);
        return names;
    }

    GenerateHooks generateHooks;
    TempDir data;
    RefArray<Lfile> files;
};

#endif
