/*
 * A project with one TopLevelShell interface and a form under its shell. Tests build widgets with
 * make and compare whole trees as text with names. The project is deleted by ProjectFixture's
 * TearDown, so only trees made with no parent are left for the tests to free.
 */
#ifndef QUORVEL_TEST_WIDGETTREEFIXTURE_H
#define QUORVEL_TEST_WIDGETTREEFIXTURE_H

#include <string>

#include "model/Lwhere.h"
#include "tests/model/ProjectFixture.h"

// A project with one interface: its shell and a form under it.
class WidgetTreeTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        project = new Lproject(nullptr, nullptr);
        // The SetUp stops here if the interface cannot be made, before any widget is built.
        ifc = project->addInterface(Lcreator::getClass("TopLevelShell"));
        ASSERT_TRUE(ifc);
        shell = ifc->getShell();
        form = make("XmForm", "form", shell);
    }

    static Lwidget *make(const char *cls, const char *name, Lwidget *parent)
    {
        Lwhere where;
        where.parent = parent;
        // A null parent makes a widget that belongs to no interface.
        return new Lwidget(Lcreator::getClass(cls), name, where);
    }

    // Writes a tree as name{child,child}, for example form{a,P{a_2,a_1}}; a widget with no
    // children is written without braces.
    static std::string names(Lwidget *w)
    {
        std::string s = w->getName();
        if (w->getSize()) {
            s += "{";
            for (unsigned i = 0; i < w->getSize(); i++)
                s += (i ? "," : "") + names((*w)[i]);
            s += "}";
        }
        return s;
    }

    Linterface *ifc = nullptr;
    Lwidget *shell = nullptr;
    Lwidget *form = nullptr;
};

#endif
