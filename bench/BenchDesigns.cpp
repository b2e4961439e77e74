/*
 * Builds design-file widget records by hand, filling fixed-size fields through snprintf, which
 * cuts a name that is too long. It links the records through child and next pointers into the
 * benchmark designs. openCatalogue prepares the display and the class catalogue that those designs
 * are loaded against.
 */
#include "bench/BenchDesigns.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "model/Lcreator.h"

namespace BenchDesigns {

_YWidget *record(const char *name, const char *className)
{
    _YWidget *w = new_widget();
    std::snprintf(w->name, sizeof w->name, "%s", name);
    std::snprintf(w->className, sizeof w->className, "%s", className);
    std::snprintf(w->managed, sizeof w->managed, "TRUE");
    m_strcpy(&w->viewdata, "");
    return w;
}

void addResource(_YWidget *w, const char *name, const char *value, const char *attribute)
{
    _YResource *r = new_resource();
    std::snprintf(r->name, sizeof r->name, "%s", name);
    std::snprintf(r->type, sizeof r->type, "%s", attribute);
    m_strcpy(&r->value, value);
    // Prepending makes the resources list in the reverse order of the calls.
    r->next = w->resources;
    w->resources = r;
}

_YWidget *attachedDesign(int widgets)
{
    _YWidget *shell = record("Column", "TopLevelShell");
    _YWidget *form = record("form", "XmForm");
    shell->child = form;
    _YWidget *last = nullptr;
    for (int i = 0; i < widgets; i++) {
        _YWidget *button = record(("button" + std::to_string(i)).c_str(), "XmPushButton");
        // The first button becomes the form's child with no attachment. Each later button is
        // attached below the one before and linked as its next sibling.
        if (last) {
            addResource(button, "topAttachment", "XmATTACH_WIDGET", "private");
            addResource(button, "topWidget", last->name, "private");
        }
        (last ? last->next : form->child) = button;
        last = button;
    }
    return shell;
}

_YWidget *nestedDesign(int levels)
{
    _YWidget *shell = record("Nested", "TopLevelShell");
    _YWidget *inner = shell;
    // levels counts the shell: a levels of 1 or less gives the bare shell, and 3 gives the shell,
    // form1 and form2.
    for (int i = 1; i < levels; i++)
        inner = inner->child = record(("form" + std::to_string(i)).c_str(), "XmForm");
    return shell;
}

bool openCatalogue(const char *program)
{
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s needs a display (DISPLAY).\n", program);
        return false;
    }
    int argc = 1;
    char name[64];
    // argv needs writable strings, so the program name is copied into a 64-byte buffer and cut if
    // longer.
    std::snprintf(name, sizeof name, "%s", program);
    char *argv[] = {name, nullptr};
    KivView::init("QuorvelBench", argc, argv, KivView::builtInResources);
    Lcreator::buildClasses();
    return true;
}

}  // namespace BenchDesigns
