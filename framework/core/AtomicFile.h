#ifndef QUORVEL_ATOMICFILE_H
#define QUORVEL_ATOMICFILE_H

#include <cstdio>
#include <functional>
#include <string>

// The one way the program writes a file: either the whole new content is
// there afterwards or the old file is left as it was.
//
// The content goes to a temporary file in the target's folder, every write
// and the close are checked, and the temporary file is then renamed over
// the target. Saving keeps what the file is: a symbolic link stays and the
// file it names is written (a dangling link gets its target created); an
// existing file keeps its owner, group and mode (set-group-ID included).
// Where a rename cannot keep that (hard links, an owner or group the user
// may not give, a folder the user may not write), the file is written in
// place, and its old content is put back when the writing fails. A device is
// written into, never replaced by a regular file, and never waited for; a
// FIFO or socket is refused (EINVAL): its reader could hold the save, or end
// the program by leaving. A symbolic link in a shared sticky folder is
// followed only when it is the user's or the folder owner's (EACCES).
//
// A temporary file's name carries a mark of its own. A save that replaced
// its target removes the temporary files of that mark that earlier saves of
// that target left when they were killed midway (the user's own, untouched
// for a minute: a save still running elsewhere keeps its file); nothing else.
//
// A file size limit gives EFBIG only where SIGXFSZ is ignored, as the
// program does from its start.
class AtomicFile {
public:
    // The content: writes to the stream and answers 0 or the errno value
    // of its first failing write.
    using Content = std::function<int(FILE *)>;

    // Writes path with the content. Returns 0, or the errno value of the
    // step that failed (EINVAL for a null path or a FIFO, EISDIR for a
    // folder, EACCES for a file that may not be written or a link planted in
    // a shared folder, ELOOP for a loop of links, EAGAIN for a device that
    // cannot take the content now); the target then keeps its old content
    // and no temporary file is left.
    static int write(const char *path, const Content &content);
    // The same with a text as the whole content.
    static int writeText(const char *path, const std::string &text);
};

#endif
