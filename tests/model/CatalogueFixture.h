#ifndef QUORVEL_TEST_CATALOGUEFIXTURE_H
#define QUORVEL_TEST_CATALOGUEFIXTURE_H

#include "tests/support/XFixture.h"

#include <string>
#include <vector>

#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "model/Lcreator.h"

// The class catalogue built once per process on the editor's display, its
// icons taken from the source tree through a folder name of 4000
// characters; toolkit warnings are collected while a test runs.
class CatalogueFixture : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        if (!msgCat)
            msgCat = new MsgCat(display);
        warnings.clear();
        previous = XtAppSetWarningHandler(app, collect);
    }
    void TearDown() override { XtAppSetWarningHandler(app, previous); }

    static const std::string &folder()
    {
        static const std::string path = [] {
            std::string p = QUORVEL_PIXMAP_DIR;
            while (p.size() < 3998)
                p += "/.";
            return p;
        }();
        return path;
    }

    static void build()
    {
        if (!Lcreator::getContainer()->getSize())
            Lcreator::setPixmapFolder(folder().c_str());
        names = Lcreator::buildClasses();
    }

    static std::vector<char *> names;
    static std::string warnings;

private:
    static void collect(String message)
    {
        warnings += message;
        warnings += "\n";
    }
    XtErrorHandler previous = nullptr;
};

inline std::vector<char *> CatalogueFixture::names;
inline std::string CatalogueFixture::warnings;

#endif
