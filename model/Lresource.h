#ifndef QUORVEL_LRESOURCE_H
#define QUORVEL_LRESOURCE_H

#include <cstddef>
#include <string>

#include <X11/Intrinsic.h>

#include "framework/core/Model.h"
#include "framework/core/TArray.h"
#include "framework/core/View.h"  // Model.h alone needs View complete
#include "model/LresAttribute.h"
#include "model/LresText.h"

struct _YResource;
class Lwidget;

// The kinds of resources, one per family of resource types; NONE for a
// resource that is not editable.
enum class LresKind : unsigned char {
    NONE, NUMBER, XMSTRING, BOOLEAN, CALLBACK, ENUM, RELATION, PIXMAP, PIXEL, FONTLIST, STRING, CVT_FROM_STRING
};

// One editable Xt resource of a designed widget: the toolkit's description of
// the resource, its value as Xt argument lists take it, whether that value is
// still the widget's default, and the attribute that says where the value
// goes in generated code. Each kind (LresNumber ... LresCvtFromString) holds
// one family of resource types; createLresource chooses the kind.
//
// A widget holds dozens of these, most never changed: each is kept small.
// The toolkit's description is shared with every resource of the same
// description, and the objects come from a pool (MemoryPool).
//
// Texts of variable length are handed out in two calls (getString,
// getCodeString): with buf null the size needed, terminator included, goes to
// len and null is returned; with a buffer of len bytes the text is written
// when it fits and buf is returned, else null with buf untouched. A size of 0
// means there is no text.
class Lresource : public Model {
public:
    // Starts at the widget's default with value 0 and no attribute. The name
    // and type strings of r stay the toolkit's.
    explicit Lresource(const XtResource &r);

    static void *operator new(std::size_t size);
    static void operator delete(void *p, std::size_t size);

    // Where XtGetValues writes the widget's current value; &value unless the
    // kind reads it through a scratch area.
    virtual void *getAddrOfValue();
    // Turns what XtGetValues wrote into the value; nothing to do when it went
    // to value directly.
    virtual void applyToValue() {}
    // Sets the value from its text form.
    virtual void setString(const char *text) = 0;
    // Whether setString would take text as the value; when not, why in a few
    // words (no line break) goes to why. Nothing changes either way: the
    // resource editor asks every row before it sets any of them.
    virtual bool accepts(const char *text, std::string &why);
    // accepts, for the value taken together with the attribute of that name
    // (the resource editor sets both at once).
    virtual bool acceptsAs(const char *attribute, const char *text, std::string &why)
    {
        (void)attribute;
        return accepts(text, why);
    }
    // What Apply asks of a value before anything is set: a text a design
    // file gives back as it is (writesBack) that the kind takes together
    // with the attribute of that name (acceptsAs); when not, why.
    bool takes(const char *attribute, const char *text, std::string &why);
    // Whether a saved text is taken when a file loads: what accepts takes,
    // unless the kind keeps such texts itself (see the overriders).
    virtual bool acceptsSaved(const char *text, std::string &why) { return accepts(text, why); }
    virtual char *getString(char *buf, unsigned &len) = 0;
    // Whether the live widget gets the value whole; when not, why in a few
    // words. The value is kept whole all the same.
    virtual bool shownWhole(std::string &why) const;
    // The text form of the value, through both calls of getString.
    std::string valueText();
    // Stores v: the value is set and no longer the default; the views hear
    // CHANGE_VALUE.
    virtual void setValue(long v);
    virtual const char *getClassName() = 0;
    // True only for a reference to another widget.
    virtual char isRelation() { return 0; }
    // The value as a C expression; len 0 when the kind has no code form
    // (generated code then converts the text form).
    virtual char *getCodeString(char *buf, unsigned &len);

    const char *getName() const { return resource->resource_name; }
    const char *getType() const { return resource->resource_type; }
    // The size of the resource's value in the widget, in bytes.
    unsigned getSize() const { return resource->resource_size; }
    long getValue() const { return value; }
    char hasChanged() const { return changedFlag; }
    char isDefault() const { return defaultFlag; }
    // Marks the value default (or not) without telling the views.
    void setDefault(char d) { defaultFlag = d; }
    // The current attribute, null until one is chosen.
    const LresAttribute *getAttribute() const { return attribute; }
    // The attributes this kind offers, its default first.
    TArray<const LresAttribute> getPossibleAttributes() const;

    // Takes v as the widget's own value: stored, unchanged and default.
    void setAsDefault(long v);
    // Writes {name, value} at args[n] and counts it in n.
    void setValues(Arg *args, unsigned &n);
    // The offered attribute of that name becomes current; when none has it,
    // the kind's default attribute.
    void setAttribute(const char *name);
    // A new saved record (allocated zeroed, value malloc'ed) of this resource.
    _YResource *createYResource();

    // Whether the resource is one of Core's own.
    static char isCore(Lresource *r);
    // Whether a resource of that name is one of Core's own.
    static char isCoreName(const char *name);
    // Orders Lresource pointers (a, b point at them) by resource name.
    static int compare(const void *a, const void *b);

    // The widget on the test display through which texts are converted and
    // pixmaps made: the current project's top-level shell, its test display
    // opened at the first call. Null without a project until set.
    static void setTestShell(Widget shell);
    static Widget getTestShell();

    // The kind that edits resources of the toolkit description r.
    static LresKind kindOf(const XtResource &r);

protected:
    // The attributes the kind offers, its default first, ending with null:
    // private and public unless the kind says otherwise.
    virtual const LresAttribute *const *offered() const;
    // The attribute in force: the current one, else the kind's default.
    const LresAttribute *effectiveAttribute() const;
    // Marks a value set by the user: changed, not default, views told.
    void markSet();

    // Hands text out by the two-call protocol.
    static char *giveText(const char *text, char *buf, unsigned &len);
    static char *giveText(const std::string &text, char *buf, unsigned &len)
    {
        return giveText(text.c_str(), buf, len);
    }
    // Copies text into a field of size bytes; a text that does not fit is
    // refused with a message naming the resource and the field is kept.
    bool copyText(char *field, unsigned size, const char *text) const;
    // Whether text fits a field of size bytes; why says it does not.
    static bool textFits(const char *text, unsigned size, std::string &why);
    // The same into a text of at most size - 1 characters.
    bool copyText(LresText &field, unsigned size, const char *text) const;
    // Whether type is one of the null-terminated list.
    static bool typeIn(const char *type, const char *const *list);
    // The integer held in the first size bytes at raw.
    static long readSized(const void *raw, unsigned size, bool isSigned);
    // Converts text to the resource's type through the toolkit on the test
    // shell; true with the result in *result on success.
    bool convertText(const char *text, long *result) const;

private:
    // First, so that they share the word the base classes leave unfilled.
    char changedFlag = 0;
    char defaultFlag = 1;

protected:
    long value = 0;

private:
    const XtResource *resource;  // shared: see Lresource::intern
    const LresAttribute *attribute = nullptr;

    // The one lasting copy of a description equal to r.
    static const XtResource *intern(const XtResource &r);

    static Widget testShell;
};

// The kind for the resource, or null when the resource is not editable. The
// owner is kept by the widget-reference kind only.
Lresource *createLresource(const XtResource &r, Lwidget *owner);
// A resource of the kind (which kindOf gave for r); null for NONE.
Lresource *createLresource(LresKind kind, const XtResource &r, Lwidget *owner);

#endif
