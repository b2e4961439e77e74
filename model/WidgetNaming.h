#ifndef QUORVEL_WIDGETNAMING_H
#define QUORVEL_WIDGETNAMING_H

#include <functional>
#include <string>

// The naming rule of widgets (and so of interfaces, named after their top
// widget), apart from any tree: at most 32 ASCII letters, digits and '_',
// not beginning with a digit, not empty, and not a name that the generated
// C or C++ code could not use; and the sequence of candidates tried when a
// widget needs a free name.
namespace WidgetNaming {

constexpr unsigned maxLength = 32;

// Whether name obeys the rule's form (length, characters, first character).
bool wellFormed(const char *name);

// Whether the generated code keeps the name for itself or cannot use it: a
// keyword of C or C++, a form the compilers reserve ("__x", "_X"), a name
// that the headers of the generated code define or declare (None, Button1,
// Window, exit, ...), a name of the generated code's own (main, open,
// getBaseWidget, TqView, RES_CONVERT, ...) or of its functions' parameters
// and locals (parent, args, n, self, ...), or one ending like the generated
// classes, handlers and include guards ("_base", "_CB", "_h").
bool reserved(const char *name);
// reserved, or, as the name of an interface, one whose create function would
// be one of the code's own (Shell: createShell). A widget inside may bear it.
bool reservedForInterface(const char *name);

// Whether the language or the headers of the generated code take name
// (a keyword, or a name the headers define or declare): what a local name
// of the generated code cannot be.
bool takenByLanguage(const std::string &name);

// Whether the headers of the generated code define or declare name.
bool ofHeaders(const char *name);

// wellFormed and not reserved: the names a widget may take.
bool acceptable(const char *name);
// The names a callback method may take: acceptable ones, and those that
// are reserved only as the generated functions' parameters and locals.
bool acceptableMethod(const char *name);

// The first candidate that is acceptable and not taken: name itself, then
// name followed by "_" and 1, 2, ... A candidate of 32 characters or more is
// replaced by "widget", whose numbered forms continue with the counter where it
// stood. A name whose characters can never be valid (empty, a leading digit,
// a character outside the rule) starts at "widget" at once, so the sequence
// always ends.
std::string freeName(const char *name, const std::function<bool(const std::string &)> &taken);

}  // namespace WidgetNaming

#endif
