#ifndef QUORVEL_LPROJECTPATHS_H
#define QUORVEL_LPROJECTPATHS_H

#include <cstddef>

// The file names of a project, apart from any file or display: where a
// project, its interfaces and its palette are saved, how the help file is named in the
// project file, and the name generated files are made from. Every function
// writes into the caller's buffer of size characters and answers false,
// leaving the buffer alone, when the result does not fit: a path is never cut.
namespace LprojectPaths {

// folder followed by name.
bool join(char *dest, std::size_t size, const char *folder, const char *name);

// The project file written by a save to path: path itself, or, when it ends
// with '/', path followed by the base name of filename, with ".prj" added
// unless present; path null or empty: filename as it stands.
bool projectTarget(char *dest, std::size_t size, const char *path, const char *filename);

// The interface file written by a save of the interface name to path: null:
// the folder of projectFile followed by name; empty: name; ending with '/':
// path followed by name; otherwise path itself. ".i" is added unless present.
bool interfaceTarget(char *dest, std::size_t size, const char *path, const char *projectFile,
                     const char *name);

// The palette file written by a save of the palette file name to path, by
// the rule of interfaceTarget, with ".pal" added unless present; an absolute
// name stands for itself in every folder.
bool paletteTarget(char *dest, std::size_t size, const char *path, const char *projectFile,
                   const char *name);

// The palette file named by the PALETTE entry of the project file
// projectFile, by the rule of helpFileFromEntry: the file paletteTarget
// writes into the project's folder.
bool paletteSource(char *dest, std::size_t size, const char *entry, const char *projectFile);

// The file an interface entry of the project file projectFile names: the
// entry's base name in the project's folder, whatever folder the entry gives.
bool interfaceSource(char *dest, std::size_t size, const char *entry, const char *projectFile);

// The help file named by the HELPFILE entry of the project file projectFile:
// an absolute entry as it stands, else the entry in the project's folder.
bool helpFileFromEntry(char *dest, std::size_t size, const char *entry, const char *projectFile);

// The HELPFILE entry that names helpFile (absolute, or relative to cwd) in a
// project file saved into folder (absolute, relative to cwd, or empty for
// cwd): the part behind the folder when the file lies inside it, else the
// file's absolute path.
bool helpFileEntry(char *dest, std::size_t size, const char *helpFile, const char *folder, const char *cwd);

// The base name of filename with every ' ', '$', '(', ')' and ':' replaced by
// '_': the name generated file and program names are made from.
bool programFilename(char *dest, std::size_t size, const char *filename);

}  // namespace LprojectPaths

#endif
