#include "model/Lresource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/StringDefs.h>

#include "designfile/YRecords.h"
#include "model/LresBoolean.h"
#include "model/LresCallback.h"
#include "model/LresCvtFromString.h"
#include "model/LresEnum.h"
#include "model/LresFontList.h"
#include "model/LresNumber.h"
#include "model/LresPixel.h"
#include "model/LresPixmap.h"
#include "model/LresRelation.h"
#include "model/LresString.h"
#include "model/LresXmString.h"

Widget Lresource::testShell = nullptr;

Lresource::Lresource(const XtResource &r) : resource(r) {}

void *Lresource::getAddrOfValue()
{
    return &value;
}

void Lresource::setValue(long v)
{
    value = v;
    markSet();
}

bool Lresource::accepts(const char *, std::string &)
{
    return true;
}

char *Lresource::getCodeString(char *, unsigned &len)
{
    len = 0;
    return nullptr;
}

void Lresource::setAsDefault(long v)
{
    setValue(v);
    changedFlag = 0;
    defaultFlag = 1;
    changed(CHANGE_VALUE);
}

void Lresource::setValues(Arg *args, unsigned &n)
{
    XtSetArg(args[n], resource.resource_name, value);
    n++;
}

void Lresource::setAttribute(const char *name)
{
    for (unsigned i = 0; i < possible.getSize(); i++) {
        if (std::strcmp(possible[i]->getName(), name) == 0) {
            attribute = possible[i];
            return;
        }
    }
    attribute = possible.getSize() ? possible[0] : &LresAttribute::attrPrivate;
}

const LresAttribute *Lresource::effectiveAttribute() const
{
    if (attribute)
        return attribute;
    return possible.getSize() ? possible[0] : &LresAttribute::attrPrivate;
}

_YResource *Lresource::createYResource()
{
    _YResource *record = new_resource();
    std::snprintf(record->name, sizeof record->name, "%s", getName());
    unsigned len = 0;
    getString(nullptr, len);
    record->value = static_cast<char *>(std::malloc(len ? len : 1));
    record->value[0] = '\0';
    if (len)
        getString(record->value, len);
    std::snprintf(record->type, sizeof record->type, "%s", effectiveAttribute()->getName());
    return record;
}

char Lresource::isCore(Lresource *r)
{
    static const char *const coreNames[] = {
        "ancestorSensitive", "x", "y", "width", "height", "borderWidth", "sensitive",
        "screen", "depth", "colormap", "background", "backgroundPixmap", "borderColor",
        "borderPixmap", "mappedWhenManaged", "translations", "accelerators", nullptr};
    return typeIn(r->getName(), coreNames);
}

int Lresource::compare(const void *a, const void *b)
{
    const Lresource *x = *static_cast<Lresource *const *>(a);
    const Lresource *y = *static_cast<Lresource *const *>(b);
    return std::strcmp(x->getName(), y->getName());
}

void Lresource::setTestShell(Widget shell)
{
    testShell = shell;
}

Widget Lresource::getTestShell()
{
    return testShell;
}

void Lresource::markSet()
{
    changedFlag = 1;
    defaultFlag = 0;
    changed(CHANGE_VALUE);
}

char *Lresource::giveText(const char *text, char *buf, unsigned &len)
{
    size_t size = std::strlen(text) + 1;
    if (!buf) {
        len = static_cast<unsigned>(size);
        return nullptr;
    }
    if (size > len)
        return nullptr;
    std::memcpy(buf, text, size);
    return buf;
}

bool Lresource::copyText(char *field, unsigned size, const char *text) const
{
    size_t length = std::strlen(text);
    if (length >= size) {
        std::fprintf(stderr, "Error: value of %s longer than %u characters: not taken.\n",
                     getName(), size - 1);
        return false;
    }
    std::memcpy(field, text, length + 1);
    return true;
}

bool Lresource::textFits(const char *text, unsigned size, std::string &why)
{
    if (std::strlen(text) < size)
        return true;
    why = "longer than " + std::to_string(size - 1) + " characters";
    return false;
}

bool Lresource::typeIn(const char *type, const char *const *list)
{
    for (; *list; list++)
        if (std::strcmp(type, *list) == 0)
            return true;
    return false;
}

long Lresource::readSized(const void *raw, unsigned size, bool isSigned)
{
    switch (size) {
    case 1: {
        uint8_t v;
        std::memcpy(&v, raw, 1);
        return isSigned ? static_cast<long>(static_cast<int8_t>(v)) : v;
    }
    case 2: {
        uint16_t v;
        std::memcpy(&v, raw, 2);
        return isSigned ? static_cast<long>(static_cast<int16_t>(v)) : v;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, raw, 4);
        return isSigned ? static_cast<long>(static_cast<int32_t>(v)) : static_cast<long>(v);
    }
    default: {
        long v;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }
    }
}

bool Lresource::convertText(const char *text, long *result) const
{
    if (!testShell)
        return false;
    // XtArgVal-sized storage: pixels, font lists, key symbols and
    // translation tables are 8 bytes here.
    XtArgVal storage = 0;
    XrmValue from = {static_cast<unsigned>(std::strlen(text) + 1), const_cast<char *>(text)};
    XrmValue to = {sizeof storage, reinterpret_cast<XPointer>(&storage)};
    if (!XtConvertAndStore(testShell, XtRString, &from, resource.resource_type, &to))
        return false;
    *result = readSized(&storage, to.size, false);
    return true;
}

Lresource *createLresource(const XtResource &r, Lwidget *owner)
{
    const char *type = r.resource_type;
    // The first kind that takes the type decides: a type that the
    // enumeration table also lists keeps its earlier kind.
    if (std::strcmp(r.resource_name, "numChildren") == 0)
        return nullptr;
    if (LresNumber::isValid(type))
        return new LresNumber(r);
    if (LresXmString::isValid(type))
        return new LresXmString(r);
    if (LresBoolean::isValid(type))
        return new LresBoolean(r);
    if (LresCallback::isValid(type))
        return new LresCallback(r);
    if (LresEnum::isValid(type))
        return new LresEnum(r);
    if (LresRelation::isValid(type))
        return new LresRelation(r, owner);
    if (LresPixmap::isValid(type))
        return new LresPixmap(r);
    if (LresPixel::isValid(type))
        return new LresPixel(r);
    if (LresFontList::isValid(type))
        return new LresFontList(r);
    if (LresString::isValid(type))
        return new LresString(r);
    if (LresCvtFromString::isValid(type))
        return new LresCvtFromString(r);
    return nullptr;
}
