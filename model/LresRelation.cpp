#include "model/LresRelation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <Xm/RowColumn.h>

#include "designfile/YRecords.h"
#include "model/Lwidget.h"

LresRelation::LresRelation(const XtResource &r, Lwidget *owner) : Lresource(r), owner(owner) {}

const LresAttribute *const *LresRelation::offered() const
{
    static const LresAttribute *const list[] = {&LresAttribute::attrPrivate, nullptr};
    return list;
}

void LresRelation::setString(const char *newText)
{
    if (!newText)
        return;
    // A name in a file may be longer than a widget's; the tree renames it.
    unsigned size = owner && owner->isLoading() ? unsigned(Y_NAME_LEN) : unsigned(TEXT_SIZE);
    if (std::strlen(newText) >= size) {
        copyText(text, size, newText);  // refuses with its message
        return;
    }
    if (Lwidget *old = named(text))
        old->nameReferenceRemove(this);
    registered = 0;
    registerWith(newText);
    text.set(newText);
    markSet();
}

Lwidget *LresRelation::named(const char *name) const
{
    if (!owner || owner->isLoading() || !name || !*name)
        return nullptr;
    return owner->getRoot()->findNamedWidget(name);
}

void LresRelation::registerWith(const char *name)
{
    if (Lwidget *target = named(name))
        tieTo(target);
}

void LresRelation::tieTo(Lwidget *target)
{
    target->nameReferenceAdd(this);
    registered = 1;
}

void LresRelation::refuseOverlong()
{
    if (std::strlen(text) < TEXT_SIZE)
        return;
    std::string held = text.get();
    copyText(text, TEXT_SIZE, held.c_str());  // refuses with its message
    text.set("");
    registered = 0;
    setAsDefault(0);  // as it was before the file's text came
}

char *LresRelation::getString(char *buf, unsigned &len)
{
    return giveText(text, buf, len);
}

char *LresRelation::getCodeString(char *buf, unsigned &len)
{
    return getString(buf, len);
}

void LresRelation::changeNameTo(const char *name)
{
    if (!copyText(text, TEXT_SIZE, name))
        return;
    if (text.empty())
        registered = 0;  // the named widget is gone
    changed(CHANGE_VALUE);
}

void LresRelation::apply(Widget w, const NamedWidgets &named)
{
    if (!named || text.empty())
        return;
    if (!registered)
        registerWith(text);
    Widget target = named(text);
    if (!target) {
        fprintf(stderr, "Can't find Widget '%s' \n", text.get());
        return;
    }
    if (w) {
        XtVaSetValues(w, getName(), target, nullptr);
        // A menu bar that is laid out already moves its help cascade to its
        // end only when its children change.
        if (std::strcmp(getName(), XmNmenuHelpWidget) == 0 && XtIsRealized(w) && XtIsManaged(target)) {
            XtUnmanageChild(target);
            XtManageChild(target);
        }
    }
}

char LresRelation::isValid(const char *typeName)
{
    static const char *const types[] = {"Widget", "MenuWidget", nullptr};
    return typeIn(typeName, types);
}
