#ifndef QUORVEL_BENCHDESIGNS_H
#define QUORVEL_BENCHDESIGNS_H

struct _YWidget;

// What the benchmarks of the widget model share: widget records as the
// reader makes them from a design file, a few designs built of them, and the
// display with the class catalogue that the widgets' resources come from.
namespace BenchDesigns {

// A managed widget record without resources (free it with free_YWidget).
_YWidget *record(const char *name, const char *className);
// Puts a resource record in front of w's resources.
void addResource(_YWidget *w, const char *name, const char *value, const char *attribute);

// A shell with a form holding a column of widgets, each attached below the
// one before it: a relation per widget.
_YWidget *attachedDesign(int widgets);
// A shell holding a form holding a form ..., levels deep in all.
_YWidget *nestedDesign(int levels);

// Opens the editor's display (DISPLAY) and builds the class catalogue on it;
// false, with a line on standard error, without a display.
bool openCatalogue(const char *program);

}  // namespace BenchDesigns

#endif
