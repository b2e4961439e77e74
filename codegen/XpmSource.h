#ifndef QUORVEL_XPMSOURCE_H
#define QUORVEL_XPMSOURCE_H

#include <string>

// The C text of an XPM file, as generated code compiles it in.
namespace XpmSource {

// The name of the first array of strings the text declares ("static char
// *logo[] = {", "static const char * pic_xpm [ ]"); comments and string
// literals are passed over. Empty when it declares none.
std::string arrayName(const std::string &text);

// Whether the file name can stand between the quotes of an #include line
// and in the dependencies make reads: not empty, and letters, digits and
// '.', '_', '+', '-' and '/' only.
bool includable(const std::string &file);

}  // namespace XpmSource

#endif
