#ifndef QUORVEL_LINTERFACE_H
#define QUORVEL_LINTERFACE_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Iconable.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class InterfaceWindow;
class Lcreator;
class Lfile;
class Lresource;
class Lwidget;
struct Lwhere;
struct _YWidget;
class InterfaceInfo;

// One interface of a project: a tree of widgets under one shell widget (the
// top widget, owned), shown in its own window on the test display and saved
// in its own ".i" file. Its name is the top widget's name, unique within the
// project: a name that another interface of the project bears already is
// replaced by a free one, with one warning line.
class Linterface : public Iconable {
public:
    // A new interface named "Interface_<n>" (the next n of the process that
    // no interface of the current project bears) whose top widget is an empty
    // widget of shellClass (null: the catalogue's default shell).
    explicit Linterface(Lcreator *shellClass);
    // An interface built from the root record of an interface file; a null
    // root prints an error and leaves the interface without top widget.
    // What the file holds that editing would refuse is left out, each with a
    // warning naming source, the file (LoadWarning).
    explicit Linterface(_YWidget *root, const char *source = nullptr);
    Linterface(const Linterface &) = delete;
    Linterface &operator=(const Linterface &) = delete;
    // Deletes the top widget and the window.
    ~Linterface() override;

    // The top widget's death (by somebody else) deletes the interface.
    void delNotify(BaseRef *ref) override;
    // A new name of the top widget that another interface of the project
    // bears already is replaced by a free one first.
    void changed(unsigned long flags) override;
    // The own flag or any widget's of the tree.
    char getChangedFlag() override;
    void resetChangedFlag() override;
    const char *getClassName() override { return "Linterface"; }
    // The top widget's name; "View" without top widget.
    const char *getName() override;
    const char *getPixmapFile() override;
    // Renames the top widget (false when the name is not valid there).
    char setName(const char *name) override;
    char nameChangeable() override { return 1; }

    // Opens the window, which the live views make at the first call (none
    // while they are not installed): at the remembered position when one is
    // known, with the remembered size when the top widget has no children
    // and a size is known.
    void show();
    // Closes the window when there is one.
    void hide();
    // Remembers the position when fromWindow is set or none is known yet;
    // otherwise, with a window, prints "move(x,y)" of the remembered position
    // and moves the window back there.
    void moveTo(short x, short y, char fromWindow);
    // Remembers the size used by show for an interface without children.
    void setSize(unsigned short width, unsigned short height);

    // Writes the interface file: path null: into the folder of the project's
    // file; empty: into the current folder; ending with '/': into that
    // folder; otherwise to path; ".i" added unless present. In a folder the
    // file is the one the interface came from or was last written to, as
    // long as the interface keeps the name it had then, else its name with
    // ".i". An existing file that the current project neither read nor wrote,
    // or that changed on disk since it did, is replaced only when the user
    // agrees (Lproject::mayReplace); when not, nothing is written and
    // declined (if given) is set. A file name that is another interface's
    // file is refused (Lproject::refusesSharedFile). True on success (the
    // changed state is then cleared); a failure is shown as a system error
    // about the target.
    char save(const char *path, bool *declined = nullptr);
    // Writes the interface file to path as it stands, asking nothing and
    // keeping the interface's file and changed state; 0 or an errno value.
    int writeTo(const char *path);

    // The interface came from (or was written to) the file at path: the
    // file's base name is the interface's file while its name stays.
    void bindFile(const char *path);
    // The base name of the interface's file in a folder ("<name>.i" unless
    // bound and not renamed since).
    std::string fileName();

    // Appends the generated files of this interface in the order of the
    // language's template list (in the data folder) to files, each going to
    // the current project's source folder; files of the user ("y" rows) only
    // with overwriteStubs; a destination already in files is not added again.
    // Writes nothing. 0, with the message CANT_OPEN_FILE on standard error,
    // when the list or a template it names cannot be read (the files
    // appended before stay); 0 when its links lead back to it (told on
    // standard error), without a top widget or when a callback cannot be
    // used (generationInfo), and, nothing appended, when an included pixmap
    // cannot be compiled in or a file would be written over that another
    // maker writes or the project reads (Lproject::fileClashes); else 1.
    int generate(const char *language, char overwriteStubs, RefArray<Lfile> &files);
    // The same from records that generationInfo made.
    int generate(const InterfaceInfo &info, const char *language, char overwriteStubs, RefArray<Lfile> &files);
    // This interface's code-generation records; null without a top widget,
    // when a callback method cannot name a handler or a callback manages no
    // widget of the interface (each told on standard error).
    std::unique_ptr<InterfaceInfo> generationInfo();

    // Whether a widget of the tree bears the name.
    char existNamedWidget(const char *name);
    Lwidget *getShell() { return top; }
    // The window; null before the first show, or when the live views made
    // none.
    InterfaceWindow *getView() { return view; }

    // A link to this interface placed where a placement on the test display
    // found a container: a new link widget "Link" at where's point, the
    // container told CHANGE_CHILDREN. Nothing for a cancelled placement, a
    // point outside every container, a container of this interface itself,
    // of an interface that this one's links lead to (told to the user), or
    // one without room below it (Lwidget::roomBelow).
    Lwidget *linkInto(const Lwhere &where);

    short getX() const { return x; }
    short getY() const { return y; }
    unsigned short getWidth() const { return width; }
    unsigned short getHeight() const { return height; }

    // Gives the top widget a name that no other interface of the current
    // project bears, with one warning line when it must change.
    void makeNameUnique();
    // The project's links to this interface follow a new name.
    void linksFollowName();

private:
    // Whether this interface's links lead to holder, so that a link to it
    // there would close a cycle; the user is told when they do.
    bool linkLeadsBack(Linterface *holder);
    // Whether every callback method of info can name a handler (tells of
    // each that cannot).
    bool methodsUsable(const InterfaceInfo &info);
    // The callbacks of the tree whose text the generated code cannot take:
    // one that manages a widget the interface lacks, a method's text
    // beginning with "$" (which would be taken for such a callback).
    std::vector<std::pair<Lwidget *, Lresource *>> strayCallbacks();
    // "the callback <name> of '<widget>' manages '<text>', which is no
    // widget of the interface".
    static std::string strayTarget(Lwidget *w, Lresource *r);
    // A loaded tree keeps no callback managing a widget it lacks: each is
    // left out with a warning line.
    void dropStrayTargets();
    // Whether no callback is stray (tells of each that is).
    bool callbacksUsable();

    char inDeletion = 0;
    char boundFile[4096] = "";  // base name; empty: none
    char boundName[64] = "";    // the name when the file was bound
    std::string knownName;      // the name the project's links know
    Ref<Lwidget> top;
    Ref<InterfaceWindow> view;
    short x = -1;
    short y = -1;
    unsigned short width = 0;
    unsigned short height = 0;

    // The counter of default names: shared by all projects of the process.
    static int count;
};

#endif
