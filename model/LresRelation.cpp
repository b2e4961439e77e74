#include "model/LresRelation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <Xm/RowColumn.h>

#include "designfile/YRecords.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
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
    leaveOut();
}

void LresRelation::leaveOut()
{
    if (Lwidget *old = registered ? named(text) : nullptr)
        old->nameReferenceRemove(this);
    text.set("");
    registered = 0;
    setAsDefault(0);  // as it was before the file's text came
}

bool LresRelation::accepts(const char *newText, std::string &why)
{
    if (!textFits(newText, TEXT_SIZE, why))
        return false;
    Lwidget *target = named(newText);
    return !target || mayName(target, why);
}

bool LresRelation::mayName(Lwidget *target, std::string &why)
{
    if (!owner || !target)
        return true;
    std::string quoted = std::string("'") + target->getName() + "'";
    for (Lwidget *a = owner; a; a = a->getParent())
        if (a == target) {
            why = quoted + (a == owner ? " is the widget itself" : std::string(" holds '") + owner->getName() + "'");
            return false;
        }
    Lcreator *cls = target->getClass();
    // The toolkit posts a cascade's menu (an option menu's too) and reads
    // its entries as a pulldown menu's.
    bool pulldown = cls && !target->isLinked() && cls == Lcreator::getClass("XmCreatePulldownMenu");
    if (std::strcmp(getName(), "subMenuId") == 0 && !pulldown) {
        why = quoted + " is no pulldown menu";
        return false;
    }
    if (!isConstraint())
        return true;
    Lwidget *parent = owner->getParent();
    if (parent && target->getParent() == parent && cls && !cls->inShellOfItsOwn())
        return true;
    why = quoted + " is no child laid out in '" + (parent ? parent->getName() : "") + "' beside '" +
          owner->getName() + "'";
    return false;
}

bool LresRelation::isConstraint()
{
    Lproperty *props = owner ? owner->getProperties() : nullptr;
    if (!props)
        return false;
    for (Lresource *r : props->group(Lproperty::CONSTRAINT))
        if (r == this)
            return true;
    return false;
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
    // A move may have taken the named widget where the owner must not
    // refer to it (into a dialog): the toolkit would crash on it.
    std::string why;
    if (Lwidget *model = this->named(text.get()); model && !mayName(model, why)) {
        fprintf(stderr, "Warning: %s of widget '%s' is not given: %s.\n", getName(), owner->getName(), why.c_str());
        return;
    }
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
