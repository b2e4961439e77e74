#ifndef QUORVEL_FILEFAULT_H
#define QUORVEL_FILEFAULT_H

#include <string>
#include <vector>

class Lproject;
class Lwidget;
struct _YResult;
struct _YWidget;

// The texts that tell the user what is wrong with a design file, each naming
// the file, so that a box or an output line says where to look.
namespace FileFault {

// "<path>:<line>: <error>" for a record that stopped at a syntax error.
std::string parseError(const char *path, const _YResult *record);

// "<path>: Fatal Error: Class <word> not found." for the first widget of the
// tree whose class the catalogue lacks; "" when it knows every one.
std::string unknownClass(const char *path, _YWidget *root);

// "'<path>' is not written: ..." for a file that was not read completely
// and that writing would therefore cut short: three lines, the second the
// fault told when it was read.
std::string keptUnread(const char *path, const std::string &fault);

// "<path>: the link '<name>' names the interface '<interface>', which the
// project does not have." for each link of top's tree, in pre-order, to an
// interface that project lacks.
std::vector<std::string> missingLinks(const char *path, Lwidget *top, Lproject *project);

}  // namespace FileFault

#endif
