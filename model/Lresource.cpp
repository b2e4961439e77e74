/*
 * Base of every resource kind: each holds an interned copy of the toolkit's description, a long
 * value, the changed and default flags, and an attribute chosen from those the kind offers. kindOf
 * tests a resource type against each kind in a fixed order and caches the answer; createLresource
 * builds the matching subclass. takes checks the backslash rule before acceptsAs. getString and
 * getCodeString follow giveText's two-call length protocol, which valueText and createYResource
 * rely on. convertText runs the toolkit's converters from String on the shared test shell.
 */
#include "model/Lresource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <X11/StringDefs.h>

#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "framework/core/MemoryPool.h"
#include "model/LresBoolean.h"
#include "model/LresCallback.h"
#include "model/LresCvtFromString.h"
#include "model/LresEnum.h"
#include "model/LresFontList.h"
#include "model/LresNumber.h"
#include "model/LresPixel.h"
#include "model/Lproject.h"
#include "model/LresPixmap.h"
#include "model/LresRelation.h"
#include "model/LresString.h"
#include "model/LresXmString.h"

// Shared by every resource; it stays null until setTestShell, which getTestShell may bring about
// through the current project.
Widget Lresource::testShell = nullptr;

namespace {

// Descriptions are equal when every field is: the name and type strings of
// the toolkit are compared by address, as a copy of the description would
// hold them.
struct SameDescription {
    bool operator()(const XtResource &a, const XtResource &b) const
    {
        return a.resource_name == b.resource_name && a.resource_class == b.resource_class &&
               a.resource_type == b.resource_type && a.resource_size == b.resource_size &&
               a.resource_offset == b.resource_offset && a.default_type == b.default_type &&
               a.default_addr == b.default_addr;
    }
};

// Mixes the fields that tell descriptions apart: the toolkit's strings are
// aligned pointers, whose plain sum or exclusive or collides often.
struct HashDescription {
    size_t operator()(const XtResource &r) const
    {
        const uint64_t k = 0x9E3779B97F4A7C15ull;
        uint64_t h = reinterpret_cast<uintptr_t>(r.resource_name);
        // Each step spreads the bits (shift, xor, multiply) before the next field is mixed in. The
        // class, size and default type are left out of the hash; equality still compares them, so
        // they can only cause collisions.
        h = (h ^ (h >> 29)) * k ^ reinterpret_cast<uintptr_t>(r.resource_type);
        h = (h ^ (h >> 29)) * k ^ r.resource_offset;
        h = (h ^ (h >> 29)) * k ^ reinterpret_cast<uintptr_t>(r.default_addr);
        return size_t((h ^ (h >> 31)) * k);
    }
};

// Warning handlers that print nothing.
void quietMsg(String, String, String, String, String *, Cardinal *) {}
// Swapped in by convertText for the length of one conversion.
void quiet(String) {}

}  // namespace

Lresource::Lresource(const XtResource &r) : resource(intern(r)) {}

const XtResource *Lresource::intern(const XtResource &r)
{
    // Nodes never move: the copies live for the process.
    static auto *kept = new std::unordered_set<XtResource, HashDescription, SameDescription>;
    // insert returns the existing node for an equal description, so equal descriptions share one
    // copy. The set is never deleted, so the pointer stays valid even while statics are destroyed.
    return &*kept->insert(r).first;
}

void *Lresource::operator new(std::size_t size)
{
    // operator delete receives the size back, which the pool needs to find the block's list.
    return MemoryPool::allocate(size);
}

void Lresource::operator delete(void *p, std::size_t size)
{
    MemoryPool::release(p, size);
}

const LresAttribute *const *Lresource::offered() const
{
    // The first entry is the default: effectiveAttribute and setAttribute fall back to it.
    static const LresAttribute *const privateOrPublic[] = {&LresAttribute::attrPrivate, &LresAttribute::attrPublic,
                                                           nullptr};
    return privateOrPublic;
}

TArray<const LresAttribute> Lresource::getPossibleAttributes() const
{
    TArray<const LresAttribute> list;
    for (const LresAttribute *const *a = offered(); *a; a++)
        list.add(*a);
    return list;
}

void *Lresource::getAddrOfValue()
{
    // The toolkit writes straight into value; kinds that must own what they fetch return a scratch
    // field instead.
    return &value;
}

void Lresource::setValue(long v)
{
    value = v;
    markSet();
}

bool Lresource::takes(const char *attribute, const char *text, std::string &why)
{
    if (!writesBack(text)) {
        why = std::string("\"") + text + "\" ends in a backslash, which a design file cannot give back";
        return false;
    }
    return acceptsAs(attribute, text, why);
}

bool Lresource::accepts(const char *, std::string &)
{
    return true;
}

bool Lresource::shownWhole(std::string &) const
{
    return true;
}

char *Lresource::getCodeString(char *, unsigned &len)
{
    len = 0;
    return nullptr;
}

// setValue marks the resource set and tells the views. The flags are then turned to default and
// the views told again, so the last they hear is the default state.
void Lresource::setAsDefault(long v)
{
    setValue(v);
    changedFlag = 0;
    defaultFlag = 1;
    changed(CHANGE_VALUE);
}

void Lresource::setValues(Arg *args, unsigned &n)
{
    XtSetArg(args[n], resource->resource_name, value);
    n++;
}

void Lresource::setAttribute(const char *name)
{
    const LresAttribute *const *possible = offered();
    for (const LresAttribute *const *a = possible; *a; a++) {
        if (std::strcmp((*a)->getName(), name) == 0) {
            attribute = *a;
            return;
        }
    }
    // An unknown name falls back to the first offered attribute: "public" on a kind that offers
    // only private becomes private.
    attribute = *possible ? *possible : &LresAttribute::attrPrivate;
}

const LresAttribute *Lresource::effectiveAttribute() const
{
    if (attribute)
        return attribute;
    const LresAttribute *first = *offered();
    return first ? first : &LresAttribute::attrPrivate;
}

std::string Lresource::valueText()
{
    unsigned len = 0;
    // The first call, with no buffer, only stores the length including the terminator; a kind that
    // leaves len at 0 gives no text.
    getString(nullptr, len);
    if (len == 0)
        return std::string();
    std::vector<char> buf(len);
    // Empty when the second call fails, as when the text changed length between the calls.
    return getString(buf.data(), len) ? std::string(buf.data()) : std::string();
}

_YResource *Lresource::createYResource()
{
    _YResource *record = new_resource();
    // Name and attribute are cut to the record's fixed fields; the value is copied whole,
    // terminator included.
    std::snprintf(record->name, sizeof record->name, "%s", getName());
    std::string text = valueText();
    record->value = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(record->value, text.c_str(), text.size() + 1);
    std::snprintf(record->type, sizeof record->type, "%s", effectiveAttribute()->getName());
    return record;
}

char Lresource::isCore(Lresource *r)
{
    return isCoreName(r->getName());
}

char Lresource::isCoreName(const char *name)
{
    static const char *const coreNames[] = {
        "ancestorSensitive", "x", "y", "width", "height", "borderWidth", "sensitive",
        "screen", "depth", "colormap", "background", "backgroundPixmap", "borderColor",
        "borderPixmap", "mappedWhenManaged", "translations", "accelerators", nullptr};
    return typeIn(name, coreNames);
}

int Lresource::compare(const void *a, const void *b)
{
    // A qsort comparator over an array of Lresource pointers, ordering by name.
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
    // The current project opens its test display when first asked.
    if (!testShell)
        if (Lproject *project = Lproject::current())
            project->getTopLevel();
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
    // Example: "abc" with no buffer sets len to 4 and returns null; with len below 4 it returns
    // null and copies nothing.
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
    // size counts the terminator: with 33, up to 32 characters are taken and 33 are refused as
    // "longer than 32".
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
    // The same bound as copyText, but the reason goes to why instead of stderr.
    if (std::strlen(text) < size)
        return true;
    why = "longer than " + std::to_string(size - 1) + " characters";
    return false;
}

bool Lresource::copyText(LresText &field, unsigned size, const char *text) const
{
    if (std::strlen(text) >= size) {
        std::fprintf(stderr, "Error: value of %s longer than %u characters: not taken.\n", getName(), size - 1);
        return false;
    }
    // LresText keeps an empty text as no storage at all.
    field.set(text);
    return true;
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
    // memcpy reads the converter's bytes without alignment or aliasing trouble. Example: one byte
    // 0xFF gives 255 unsigned and -1 signed; any size other than 1, 2 or 4 is read as a whole
    // long.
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
    // The conversion needs the test shell's display and application context.
    if (!getTestShell())
        return false;
    // XtArgVal-sized storage: pixels, font lists, key symbols and
    // translation tables are 8 bytes here.
    XtArgVal storage = 0;
    XrmValue from = {static_cast<unsigned>(std::strlen(text) + 1), const_cast<char *>(text)};
    // On success the toolkit sets to.size to the size it stored, which tells readSized how many
    // bytes to read.
    XrmValue to = {sizeof storage, reinterpret_cast<XPointer>(&storage)};
    // Every caller says in its own words that a text was refused: the
    // toolkit's warning about it would only say it again.
    XtAppContext context = XtWidgetToApplicationContext(testShell);
    XtErrorMsgHandler oldMsgHandler = XtAppSetWarningMsgHandler(context, quietMsg);
    XtErrorHandler oldHandler = XtAppSetWarningHandler(context, quiet);
    Boolean converted = XtConvertAndStore(testShell, XtRString, &from, resource->resource_type, &to);
    // Both handlers are restored whether or not the conversion succeeded.
    XtAppSetWarningHandler(context, oldHandler);
    XtAppSetWarningMsgHandler(context, oldMsgHandler);
    if (!converted)
        return false;
    *result = readSized(&storage, to.size, false);
    return true;
}

LresKind Lresource::kindOf(const XtResource &r)
{
    // Checked before the cache: this resource name never gets a resource, whatever its type.
    if (std::strcmp(r.resource_name, "numChildren") == 0)
        return LresKind::NONE;
    // The chain of type tests below, once per type name and enumeration
    // table.
    static std::unordered_map<std::string, LresKind> known;
    static unsigned tableRead = 0;
    // The enumeration table can change which kind a type gets, so the cache is dropped whenever
    // the table's generation moves.
    if (tableRead != LresEnum::generation()) {
        known.clear();
        tableRead = LresEnum::generation();
    }
    const char *type = r.resource_type;
    // Keyed by the type's characters, not its address.
    auto found = known.find(type);
    if (found != known.end())
        return found->second;
    // The first kind that takes the type decides: a type that the
    // enumeration table also lists keeps its earlier kind.
    LresKind kind = LresNumber::isValid(type)          ? LresKind::NUMBER
                    : LresXmString::isValid(type)      ? LresKind::XMSTRING
                    : LresBoolean::isValid(type)       ? LresKind::BOOLEAN
                    : LresCallback::isValid(type)      ? LresKind::CALLBACK
                    : LresEnum::isValid(type)          ? LresKind::ENUM
                    : LresRelation::isValid(type)      ? LresKind::RELATION
                    : LresPixmap::isValid(type)        ? LresKind::PIXMAP
                    : LresPixel::isValid(type)         ? LresKind::PIXEL
                    : LresFontList::isValid(type)      ? LresKind::FONTLIST
                    : LresString::isValid(type)        ? LresKind::STRING
                    : LresCvtFromString::isValid(type) ? LresKind::CVT_FROM_STRING
                                                       : LresKind::NONE;
    // NONE is cached too, so an unknown type is tested only once per generation.
    known.emplace(type, kind);
    return kind;
}

Lresource *createLresource(const XtResource &r, Lwidget *owner)
{
    // Null for a resource of kind NONE; callers must allow for it.
    return createLresource(Lresource::kindOf(r), r, owner);
}

Lresource *createLresource(LresKind kind, const XtResource &r, Lwidget *owner)
{
    switch (kind) {
    case LresKind::NONE:
        return nullptr;
    case LresKind::NUMBER:
        return new LresNumber(r);
    case LresKind::XMSTRING:
        return new LresXmString(r);
    case LresKind::BOOLEAN:
        return new LresBoolean(r);
    case LresKind::CALLBACK:
        // Only the callback and relation kinds keep the owning widget.
        return new LresCallback(r, owner);
    case LresKind::ENUM:
        return new LresEnum(r);
    case LresKind::RELATION:
        return new LresRelation(r, owner);
    case LresKind::PIXMAP:
        return new LresPixmap(r);
    case LresKind::PIXEL:
        return new LresPixel(r);
    case LresKind::FONTLIST:
        return new LresFontList(r);
    case LresKind::STRING:
        return new LresString(r);
    case LresKind::CVT_FROM_STRING:
        return new LresCvtFromString(r);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}
