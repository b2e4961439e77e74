#ifndef QUORVEL_LPALETTE_H
#define QUORVEL_LPALETTE_H

#include <cstddef>
#include <string>

#include "framework/core/TreeNode.h"
#include "model/Lwidget.h"

struct Lwhere;

// The template palette of a project: reusable widget trees, the templates,
// kept as the children of a tree node that is not a widget, and stored in
// the palette file (".pal") in the project's folder. A template belongs to
// no interface, so its names are tested only for their form, and two
// templates may share a name. The palette is changed when it or any widget
// of its templates is. Its view settings hold the templates window's size.
//
// The palette file has the syntax of an interface file: its one top widget
// block is an empty root (no name, no class, help id 0) whose child blocks
// are the templates; the root's view data are the palette's.
class Lpalette : public TreeNode<Lwidget> {
public:
    enum { PATH_SIZE = 4096 };
    static constexpr const char *defaultFilename = "Templates.pal";

    // An empty palette named "Templates.pal".
    Lpalette();
    // The palette of the file at path, named by the file's base name with
    // ".pal" added unless present. A missing file gives an empty palette
    // (the file is written by the next save); a file that cannot be read or
    // parsed is told to the user, naming path, and the palette stays empty;
    // a template of a class the catalogue lacks is told and left out. The
    // palette read is unchanged. A file not read completely is never
    // replaced by save: what could not be read would be lost.
    explicit Lpalette(const char *path);
    Lpalette(const Lpalette &) = delete;
    Lpalette &operator=(const Lpalette &) = delete;

    const char *getClassName() override { return "Lpalette"; }

    const char *getFilename() { return filename; }
    // name (null: "Templates.pal") names the palette file as it stands; a
    // name that does not fit is refused with a warning line.
    void setFilename(const char *name);

    // The file a save to path writes: path null: the palette's file in the
    // folder of the current project's file; empty: in the current folder;
    // ending with '/': in that folder; otherwise path; ".pal" added unless
    // present. False when it does not fit in size characters.
    bool target(const char *path, char *dest, std::size_t size);
    // Writes the palette file to target(path). True on success, which
    // clears the changed state; a failure is shown as a system error about
    // the target and leaves the old file as it was. The file that this
    // palette could not read completely is not written: the user is told
    // why, and the changed state stays.
    char save(const char *path);

    // Appends a copy of w and its subtree, its defaults taken from its
    // class, as a new template, then CHANGE_CHILDREN. The copy; null when
    // none could be made.
    Lwidget *addCopyOf(Lwidget *w);

    // Puts a copy of templ into the container a placement found, at the
    // placement's point (pixels, as given): its names are made free in the
    // container's interface and the relations inside the copy follow, as
    // for a paste; the container is told CHANGE_CHILDREN. Nothing for a
    // cancelled placement, a point outside every container, a template of
    // a shell class or one the container does not take, or a container
    // without room for the template's levels (Lwidget::roomBelow). The copy
    // or null.
    static Lwidget *place(Lwidget *templ, const Lwhere &where);

private:
    void read(const char *path);
    // Notes the file at path as not read completely, for the reason fault.
    void keepUnread(const char *path, const std::string &fault);
    // Whether writing file would replace the file not read completely.
    bool wouldLoseUnread(const char *file);

    char filename[PATH_SIZE] = "Templates.pal";  // defaultFilename
    std::string unreadFile;   // resolved path; empty when every part was read
    std::string unreadFault;  // what went wrong there, as told at reading
};

#endif
