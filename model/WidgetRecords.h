#ifndef QUORVEL_WIDGETRECORDS_H
#define QUORVEL_WIDGETRECORDS_H

class Lwidget;
struct _YWidget;

// A widget tree to and from the design-file records (_YWidget): the form
// in which widgets are saved, read and copied.
class WidgetRecords {
public:
    // A new record tree of top and its subtree (caller frees it).
    static _YWidget *createYWidget(Lwidget *top);
    // A deep copy of w and its subtree without parent, through the record
    // form.
    static Lwidget *copy(Lwidget *w);
    // The class word of the first record of an unknown class in the tree of
    // record (the record itself included), or null when every class is
    // known. Loaders refuse such a tree before building anything from it.
    static const char *unknownClass(_YWidget *record);
    // Gives w, a widget under construction, the fields of record and a
    // child for each of its children; the root of the tree settles the
    // names once the whole tree stands.
    static void fillFromRecord(Lwidget *w, _YWidget *record);

private:
    static void fillRecord(Lwidget *w, _YWidget *record);
};

#endif
