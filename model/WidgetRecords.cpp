/*
 * Moves widget trees to and from design-file records. fillFromRecord sets a widget's fields from
 * one record and makes a new Lwidget for each child its class may hold. createYWidget writes a
 * tree with fillRecord, using its own stack rather than recursion. copy sends a widget through the
 * record form to get a parentless duplicate. unknownClass checks a record tree before any widget
 * is built from it.
 */
#include "model/WidgetRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "designfile/YRecords.h"
#include "help/HelpNode.h"
#include "model/Lcreator.h"
#include "model/LoadWarning.h"
#include "model/Lproject.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

namespace {

// Copies text into a record field of size bytes, cut at the field.
void toField(char *field, size_t size, const char *text)
{
    // Longer text is cut so the terminator still fits; null text writes an empty field.
    std::snprintf(field, size, "%s", text ? text : "");
}

// A silent lookup: the loaders report an unknown class themselves.
bool knownClass(const char *word)
{
    Container<Lcreator> *all = Lcreator::getContainer();
    for (unsigned i = 0; all && i < all->getSize(); i++)
        if (Lcreator *c = (*all)[i])
            if (std::strcmp(c->getName(), word) == 0)
                return true;
    return false;
}

// The class of a record's widget: a link's is the link container's.
Lcreator *classOf(_YWidget *record)
{
    const char *classWord = record->className;
    // A leading '@' marks a link. A link, or a class that is not found, gets the link container.
    Lcreator *cls = classWord[0] == '@' ? nullptr : Lcreator::getClass(classWord);
    // An unknown class was refused by the loaders before; the node stays usable.
    return cls ? cls : Lcreator::getLinkContainer();
}

}  // namespace

void WidgetRecords::fillFromRecord(Lwidget *w, _YWidget *record)
{
    w->initFields(nullptr, record->name);
    const char *classWord = record->className;
    if (classWord[0] == '@') {
        w->linkFlag = 1;
        w->linkedName = strdup(classWord + 1);
    }
    w->cls = classOf(record);
    // Managed only when the record says exactly "TRUE" and the class has a non-zero manage policy.
    w->manage = std::strcmp(record->managed, "TRUE") == 0 && w->cls && w->cls->getManagePolicy() != 0;
    Lproject *project = Lproject::current();
    // The help node is looked up only when the id is non-negative and a project is current.
    if (record->helpid >= 0 && project)
        w->helpNode = project->findHelpNode(record->helpid);
    if (record->quickhelp[0])
        w->quickhelp = strdup(record->quickhelp);
    if (record->viewdata)
        w->parseViewData(record->viewdata);
    w->makeProperties(record);
    // A child that placing would refuse is left out with its subtree: the
    // toolkit cannot lay it out.
    for (_YWidget *c = record->child; c; c = c->next) {
        std::string why;
        // The child's class is tested before the child is built, so a refused subtree is never
        // made.
        if (w->mayHold(classOf(c), nullptr, why)) {
            w->add(new Lwidget(c, w));
            continue;
        }
        std::string child = std::string("the child '") + c->name + "'";
        LoadWarning::leftOut(w->getName(), child.c_str(), why);
    }
}

void WidgetRecords::fillRecord(Lwidget *w, _YWidget *record)
{
    const char *name = w->getName();
    const char *quickhelp = w->getQuickhelp();
    Lproperty *props = w->getProperties();
    toField(record->name, sizeof record->name, name);
    m_strcpy(&record->viewdata, w->getViewData());
    toField(record->managed, sizeof record->managed, w->toManage() ? "TRUE" : "FALSE");
    HelpNode *node = w->getHelpNode();
    record->helpid = node ? int(node->getId()) : -1;
    // Example: with a quick-help field of 256 bytes, any text of 256 characters or more keeps its
    // first 255.
    if (quickhelp && std::strlen(quickhelp) >= sizeof record->quickhelp)
        std::fprintf(stderr, "Warning: the quick help of '%s' is cut to %zu characters.\n", name,
                     sizeof record->quickhelp - 1);
    toField(record->quickhelp, sizeof record->quickhelp, quickhelp);
    record->resources = props ? props->createYResource() : nullptr;
    if (w->isLinked()) {
        // Written as '@' followed by the interface name, the form fillFromRecord reads back; a
        // linked widget's class is never written.
        std::snprintf(record->className, sizeof record->className, "@%s", w->getNameOfLinkedInterface());
        return;
    }
    Lcreator *cls = w->getClass();
    toField(record->className, sizeof record->className, cls ? cls->getName() : "");
}

_YWidget *WidgetRecords::createYWidget(Lwidget *top)
{
    // Iterative, so that a deep tree cannot exhaust the stack.
    _YWidget *rootRecord = new_widget();
    std::vector<std::pair<Lwidget *, _YWidget *>> stack{{top, rootRecord}};
    while (!stack.empty()) {
        // Children are popped last-first, but each record was linked into its sibling list when
        // pushed, so the saved order still matches the widget order.
        auto [w, record] = stack.back();
        stack.pop_back();
        fillRecord(w, record);
        // A link's record stands alone: the linked widget's children are not saved.
        if (w->isLinked())
            continue;
        _YWidget **tail = &record->child;
        for (unsigned i = 0; i < w->getSize(); i++) {
            Lwidget *c = (*w)[i];
            // Empty child slots are skipped without leaving a gap in the sibling list.
            if (!c)
                continue;
            _YWidget *childRecord = new_widget();
            *tail = childRecord;
            tail = &childRecord->next;
            stack.push_back({c, childRecord});
        }
    }
    return rootRecord;
}

Lwidget *WidgetRecords::copy(Lwidget *w)
{
    // The record form exists only for the copy: the zeroed wrapper and its root are handed to
    // free_YResult once the new widget is built.
    _YResult *result = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    result->root = createYWidget(w);
    Lwidget *made = new Lwidget(result->root);
    free_YResult(result);
    return made;
}

const char *WidgetRecords::unknownClass(_YWidget *record)
{
    std::vector<_YWidget *> stack{record};
    while (!stack.empty()) {
        _YWidget *r = stack.back();
        stack.pop_back();
        // Link records are skipped, since their '@' word names no class. The search is
        // depth-first, taking children last-first.
        if (r->className[0] != '@' && !knownClass(r->className))
            return r->className;
        for (_YWidget *c = r->child; c; c = c->next)
            stack.push_back(c);
    }
    return nullptr;
}
