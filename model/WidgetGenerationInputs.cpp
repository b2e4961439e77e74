/*
 * Turns a widget tree into code-generation records in two passes. addRecords gives each widget its
 * record, header, set resources, quick help and callbacks, and sets aside the relations, whose
 * targets may not be recorded yet. Once every widget has a record, fillInterfaceInfo finds each
 * relation's target through an index of names. It then either writes the relation into the
 * source's own record or adds it to the interface as a relation. The records vector follows the
 * order of walked, so an index into walked also finds that widget's record.
 */
#include "model/WidgetGenerationInputs.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "codegen/InterfaceInfo.h"
#include "help/HelpNode.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/CSourceText.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"

namespace {

// Asks for the length first with no buffer, then fills a buffer of that size. A zero length or a
// failed second call gives an empty string.
std::string resourceCode(Lresource *r)
{
    unsigned len = 0;
    r->getCodeString(nullptr, len);
    if (len == 0)
        return std::string();
    std::vector<char> buf(len);
    return r->getCodeString(buf.data(), len) ? std::string(buf.data()) : std::string();
}

// Compares against the shared attribute objects by identity. Any other attribute, a null one
// included, yields Code.
ResourceAttribute codeAttribute(Lresource *r)
{
    const LresAttribute *a = r->getAttribute();
    if (a == &LresAttribute::attrPublic)
        return ResourceAttribute::Public;
    if (a == &LresAttribute::attrInclude)
        return ResourceAttribute::Include;
    return ResourceAttribute::Code;
}

// Whether r, a relation of source naming target, can be set: a constraint
// (a form's attachment) names a sibling, or the program's form fails at
// start.
bool attachable(Lwidget *source, Lresource *r, Lwidget *target)
{
    // Only a relation found in the source's constraint group must name a sibling, and a widget
    // naming itself fails; any other relation passes.
    for (Lresource *constraint : source->getProperties()->group(Lproperty::CONSTRAINT))
        if (constraint == r)
            return target->getParent() == source->getParent() && target != source;
    return true;
}

}  // namespace

void WidgetGenerationInputs::fillInterfaceInfo(InterfaceInfo *info, Lwidget *top)
{
    fillInterfaceInfo(info, top->subtree());
}

size_t WidgetGenerationInputs::fillInterfaceInfo(InterfaceInfo *info, const std::vector<Lwidget *> &walked,
                                                 bool atCreation)
{
    // The relations are resolved once every widget is known: a name index
    // rather than a tree search per relation, and no recursion, so that
    // trees of any size and depth cost linear time.
    std::vector<std::pair<Lwidget *, Lresource *>> relations;
    std::vector<WidgetInfo *> records;
    records.reserve(walked.size());
    for (Lwidget *w : walked)
        records.push_back(addRecords(w, info, relations));
    // With no relations, no index is built and nothing counts as resolved.
    if (relations.empty())
        return 0;
    struct Made {
        Lwidget *widget;
        size_t at;  // the place in the order of making
    };
    // The keys view the widgets' own name strings, so no widget may be renamed while this runs; a
    // widget without a name can never be a target.
    std::unordered_map<std::string_view, Made> byName(walked.size());
    std::unordered_map<Lwidget *, size_t> place(atCreation ? walked.size() : 0);
    for (size_t i = 0; i < walked.size(); i++) {
        if (walked[i]->getName())
            byName.emplace(walked[i]->getName(), Made{walked[i], i});  // the first in tree order wins
        if (atCreation)
            place.emplace(walked[i], i);
    }
    size_t resolved = 0;
    for (const auto &[source, r] : relations) {
        // A name that matches no widget in walked is skipped silently and is not counted.
        auto target = byName.find(r->valueText());
        if (target == byName.end())
            continue;
        const Made &made = target->second;
        if (!attachable(source, r, made.widget)) {
            std::fprintf(stderr,
                         "Warning: %s: the attachment %s of '%s' names '%s', which is no sibling; it is left out of "
                         "the generated code.\n",
                         info->getName(), r->getName(), source->getName(), made.widget->getName());
            continue;
        }
        resolved++;
        // Example: walked is [form, label, button] and button's attachment names label. Then
        // made.at is 1 and place[button] is 2, so the value goes into button's record, with
        // label's identifier as its code. An attachment naming a later widget, or any relation
        // when atCreation is false, becomes an interface relation instead.
        if (atCreation && made.at < place[source]) {
            std::string text = r->valueText();
            records[place[source]]->addResource(
                {r->getName(), r->getType(), ResourceAttribute::Code, text.c_str(), records[made.at]->getIdentifier(), ""});
        } else {
            info->addRelation(source->getName(), source->isLinked(), r->getName(), made.widget->getName(),
                              made.widget->isLinked());
        }
    }
    return resolved;
}

WidgetInfo *WidgetGenerationInputs::addRecords(Lwidget *w, InterfaceInfo *info,
                                               std::vector<std::pair<Lwidget *, Lresource *>> &relations)
{
    Lwidget *parent = w->getParent();
    Lcreator *cls = w->getClass();
    const char *name = w->getName();
    char linkFlag = w->isLinked();
    HelpNode *node = w->getHelpNode();
    // A linked widget gets no class or create function; its linked interface's name stands for
    // them.
    WidgetInput input{name,
                      parent ? parent->getName() : nullptr,
                      cls && !linkFlag ? cls->getWidgetClassStr() : nullptr,
                      cls && !linkFlag ? cls->getCreateFuncStr() : nullptr,
                      w->getNameOfLinkedInterface(),
                      w->toManage() != 0,
                      node ? int(node->getId()) : -1};
    WidgetInfo *record = info->addWidget(input);
    if (cls)
        info->addHeader(cls->getHeader());
    Lproperty *props = w->getProperties();
    if (!props)
        return record;
    // One walk over the resources: each one's memory is read once.
    for (Lresource *r : props->withoutCallbacks()) {
        // Only resources whose values were set reach the generated code.
        if (r->isDefault())
            continue;
        // Deferred, because the widget it names may come later in the walk.
        if (r->isRelation()) {
            relations.emplace_back(w, r);
            continue;
        }
        std::string text = r->valueText(), code = resourceCode(r);
        std::string literal = cStringLiteral(text.c_str());
        // The literal without its quotes is the body RES_CONVERT takes.
        literal = literal.size() >= 2 ? literal.substr(1, literal.size() - 2) : std::string();
        record->addResource({r->getName(), r->getType(), codeAttribute(r), text.c_str(), code.c_str(),
                             literal.c_str()});
    }
    record->addQuickHelp(w->getQuickhelp());
    for (Lresource *r : props->group(Lproperty::CALLBACKS)) {
        if (r->isDefault())
            continue;
        std::string text = r->valueText();
        // Callback values that are not methods get a "$" before them; method names pass unchanged.
        if (r->getAttribute() != &LresAttribute::attrMethod)
            text = "$" + text;
        info->addCallback(name, linkFlag, r->getName(), text.c_str());
    }
    return record;
}
