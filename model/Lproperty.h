#ifndef QUORVEL_LPROPERTY_H
#define QUORVEL_LPROPERTY_H

#include <X11/Intrinsic.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/RefArray.h"
#include "model/LresRelation.h"
#include "model/Lresource.h"
#include "model/ResourceLayout.h"

struct _YResource;
class Lwidget;

// All editable resources of one designed widget, read from the toolkit's
// description of its class and of its parent's class, in four lists sorted
// by name: core, specific, constraint and callbacks. It sets resources by
// name, builds the argument list of the live widget, fetches the widget's
// own values into the resources still at default, rebuilds the constraint
// resources for a parent of another class and makes the saved records. The
// property list owns its resources: no one else deletes them. The lists
// follow the class's ResourceLayout.
class Lproperty {
public:
    // Builds the lists for a widget of class cls under a parent of class
    // parentCls (null: no constraints), then applies the saved records in
    // chain order; a record naming no resource is reported on stderr and
    // skipped, one whose text the resource does not take
    // (Lresource::acceptsSaved) left out with a LoadWarning, and so is each
    // value refusedTogether refuses; then counts follow their lists
    // (countsFollowLists). owner is handed to the widget-reference resources.
    Lproperty(Lwidget *owner, WidgetClass cls, WidgetClass parentCls, _YResource *saved);
    Lproperty(const Lproperty &) = delete;
    Lproperty &operator=(const Lproperty &) = delete;
    ~Lproperty();

    // The first resource of that name (core, specific, constraint,
    // callbacks) takes the text and, when given, the attribute. False when
    // there is none.
    char setResource(const char *name, const char *text, const char *attribute);
    // The first resource of that name among core, specific and constraint
    // (callbacks hold no numbers) takes the value. False when there is none.
    char setResource(const char *name, long value);
    // The value of the first resource of that name; 0 when none.
    long getResource(const char *name);

    // The number of resources in the four lists: an argument list of that
    // many entries holds every value getArgList can pass.
    unsigned getSize();
    // Writes {name, value} of every resource that is set (not default), not
    // a widget reference and not one of Motif's secondary callbacks
    // (ResourceLayout::isSecondaryCallback), in list order, into args; n
    // comes in as the capacity of args and goes out as the number written,
    // never more.
    void getArgList(Arg *args, unsigned &n);
    // Takes w's own values into every resource of core, specific and
    // constraint that is still at default.
    void fillWithDefaults(Widget w);
    // Makes the constraint resources those of a parent of class cls (null:
    // none), all at default; the old ones and their values go. False, with
    // nothing done, when cls is the class the lists hold already.
    char changeParentClass(WidgetClass cls);
    // The saved records of every set resource in list order; null when all
    // are default. Widget references are included.
    _YResource *createYResource();
    // Texts waiting to be set together, as the resource editor's rows hold
    // them: a resource of the lists and its text, or none to go back to
    // default.
    using Pending = std::unordered_map<const Lresource *, std::optional<std::string>>;
    // The values the toolkit cannot take together, as they are with pending
    // in their place: a count below 0 or of more entries than its list
    // holds, a separator drawn as a shadow with a shadow of no thickness
    // (it has no size then), a file selection or command box of another
    // dialog type than its own. Loading leaves such a value out, Apply refuses
    // it. The first such resource, with why; null when none.
    Lresource *refusedTogether(const Pending &pending, std::string &why);
    // A count that counts none of a list that is set follows the list: the
    // toolkit takes a list only with its count.
    void countsFollowLists();
    // Converts a pixel position inside the widget into its unit type (pixels
    // until its defaults are fetched) on the test display's screen. True.
    char convertFromPixel(int x, int y, int &outX, int &outY);
    // Whether width or height was set.
    char hasSpecSize();
    // Applies every widget-reference resource of core, specific and
    // constraint to w, the owner's live widget, once the live widgets of its
    // interface exist; named finds the widgets they name (see LresRelation).
    void setRelation(Widget w, const LresRelation::NamedWidgets &named);

    // The four lists as arrays of references, made at the first call and
    // kept in step with the lists from then on. Walks inside the model use
    // group(), which costs nothing per resource.
    RefArray<Lresource> &getCore() { return refs().core; }
    RefArray<Lresource> &getSpecific() { return refs().specific; }
    RefArray<Lresource> &getConstraint() { return refs().constraint; }
    RefArray<Lresource> &getCallbacks() { return refs().callbacks; }

    enum Group { CORE, SPECIFIC, CONSTRAINT, CALLBACKS };
    // The resources of one list, in order; valid until the constraints
    // change (changeParentClass).
    struct Range {
        Lresource *const *first;
        Lresource *const *last;
        Lresource *const *begin() const { return first; }
        Lresource *const *end() const { return last; }
        unsigned size() const { return unsigned(last - first); }
    };
    Range group(Group g) const;
    // Core, specific and constraint, in order.
    Range withoutCallbacks() const { return {items.data(), items.data() + ends[CONSTRAINT]}; }
    // All four lists, in order.
    Range all() const { return {items.data(), items.data() + items.size()}; }

private:
    struct Lists {
        RefArray<Lresource> core, specific, constraint, callbacks;
    };
    Lists &refs();
    void fillRefs();
    // Makes the resources of the entries and puts them at items[at...].
    void make(const std::vector<ResourceLayout::Entry> &entries, size_t at);
    Lresource *find(const char *name, bool withCallbacks);
    // Whether the widget's class is cls or a subclass of it.
    bool isA(WidgetClass cls) const;
    // The text of r with pending in place; "" when it is default.
    static std::string textOf(Lresource *r, const Pending &pending);
    // Whether r is set with pending in place; its number then goes to n.
    static bool numberOf(Lresource *r, const Pending &pending, long &n);
    // The entries of a list resource with pending in place: 0 when it is
    // not set or is no table of compound strings.
    static long entriesOf(Lresource *list, const Pending &pending);

    Lwidget *owner;
    WidgetClass widgetClass;
    WidgetClass parentClass;
    // The resources, owned: core, specific, constraint, callbacks; each list
    // ends at ends[its group].
    std::vector<Lresource *> items;
    unsigned ends[4] = {0, 0, 0, 0};
    // The callbacks that the parent's class gives (most classes give none).
    std::vector<Lresource *> constraintCallbacks;
    // Callbacks the live widget is made without (isSecondaryCallback).
    std::vector<Lresource *> notLive;
    std::unique_ptr<Lists> lists;
    char defaultsFetched = 0;
    Lresource *unitType = nullptr;
    Lresource *width = nullptr;
    Lresource *height = nullptr;
};

#endif
