#ifndef QUORVEL_BENCHCORPUS_H
#define QUORVEL_BENCHCORPUS_H

#include <string>

struct _YWidget;

// The design files the load and generation benchmarks read: a window of
// forms in a column, each a row of labels, text fields, push and toggle
// buttons attached side by side, every widget with the few resources a
// person sets (texts, attachments, a callback). Each callback has a method
// of its own, as in a real interface, so that generation meets as many
// handlers as callbacks. Sizes are counted in widgets,
// the shell included.
namespace BenchCorpus {

// The record tree of a window of exactly widgets widgets (at least 2).
_YWidget *window(int widgets);
// Writes the window of that many widgets as the interface file
// <folder>/BenchWindow<widgets>.i and a project file naming it,
// <folder>/BenchWindow<widgets>.prj (language c++); the project file's path.
std::string writeProject(const std::string &folder, int widgets);

}  // namespace BenchCorpus

#endif
