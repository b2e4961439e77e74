#ifndef QUORVEL_LPROPERTY_H
#define QUORVEL_LPROPERTY_H

#include <X11/Intrinsic.h>

#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"
#include "framework/core/TArray.h"
#include "model/LresRelation.h"
#include "model/Lresource.h"

struct _YResource;
class Lwidget;

// All editable resources of one designed widget, read from the toolkit's
// description of its class and of its parent's class, in four lists sorted
// by name: core, specific, constraint and callbacks. It sets resources by
// name, builds the argument list of the live widget, fetches the widget's
// own values into the resources still at default, rebuilds the constraint
// resources for a parent of another class and makes the saved records. The
// property list owns its resources.
class Lproperty {
public:
    // Builds the lists for a widget of class cls under a parent of class
    // parentCls (null: no constraints), then applies the saved records in
    // chain order; a record naming no resource is reported on stderr and
    // skipped. owner is handed to the widget-reference resources.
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
    // Writes {name, value} of every resource that is set (not default) and
    // not a widget reference, in list order, into args; n comes in as the
    // capacity of args and goes out as the number written, never more.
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
    // Converts a pixel position inside the widget into its unit type (pixels
    // until its defaults are fetched) on the test display's screen. True.
    char convertFromPixel(int x, int y, int &outX, int &outY);
    // Whether width or height was set.
    char hasSpecSize();
    // Applies every widget-reference resource of core, specific and
    // constraint to w, the owner's live widget, once the live widgets of its
    // interface exist; named finds the widgets they name (see LresRelation).
    void setRelation(Widget w, const LresRelation::NamedWidgets &named);

    RefArray<Lresource> &getCore() { return core; }
    RefArray<Lresource> &getSpecific() { return specific; }
    RefArray<Lresource> &getConstraint() { return constraint; }
    RefArray<Lresource> &getCallbacks() { return callbacks; }
    WidgetClass getParentClass() { return parentClass; }

private:
    // The lists a build adds to before they are sorted and appended.
    struct Sorted {
        TSortArray<Lresource> core, specific, constraint, callbacks;
    };
    // Makes the resources of one toolkit list into sorted. constraints: the
    // list is a parent's constraint resources.
    void take(XtResourceList list, Cardinal n, Sorted &sorted, bool constraints);
    // XtGetResourceList or XtGetConstraintResourceList.
    typedef void (*ListGetter)(WidgetClass, XtResourceList *, Cardinal *);
    void takeList(ListGetter get, WidgetClass cls, Sorted &sorted, bool constraints);
    static void append(TSortArray<Lresource> &from, RefArray<Lresource> &to);
    Lresource *find(const char *name, bool withCallbacks);

    Lwidget *owner;
    WidgetClass parentClass;
    RefArray<Lresource> allConstraints;
    RefArray<Lresource> core;
    RefArray<Lresource> specific;
    RefArray<Lresource> constraint;
    RefArray<Lresource> callbacks;
    char defaultsFetched = 0;
    Ref<Lresource> unitType;
    Ref<Lresource> width;
    Ref<Lresource> height;
};

#endif
