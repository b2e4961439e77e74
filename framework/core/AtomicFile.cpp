#include "framework/core/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links followed before a path counts as a loop, as the system's own limit.
const int maxLinks = 40;

// What a temporary file's name carries after ".<name>.": a mark no file of
// the user's has, so that removing leftovers never touches one.
const char *const temporaryMark = "tarnu-save-";

// The letters mkstemp puts in place of its six Xs.
const char *const temporaryLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A temporary file left this many seconds untouched belongs to no save that
// still runs (another instance may be saving the same file right now).
const time_t leftoverAge = 60;

int writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        data += n;
        size -= size_t(n);
    }
    return 0;
}

// Where the content's stream goes: straight to a file descriptor, each
// write checked, the first failure kept and everything after it refused.
struct Sink {
    static ssize_t write(void *cookie, const char *data, size_t size)
    {
        Sink *sink = static_cast<Sink *>(cookie);
        if (!sink->error)
            sink->error = writeAll(sink->fd, data, size);
        errno = sink->error;
        return sink->error ? -1 : ssize_t(size);
    }

    int fd;
    int error = 0;
};

// Writes the content to fd; 0 or the errno value of the first failure.
int writeContent(int fd, const AtomicFile::Content &content)
{
    Sink sink{fd};
    cookie_io_functions_t io = {nullptr, Sink::write, nullptr, nullptr};
    FILE *stream = fopencookie(&sink, "w", io);
    if (!stream)
        return errno;
    int e = content(stream);
    bool failed = ferror(stream) != 0;
    if (fclose(stream) != 0)  // flushes what the stream still holds
        failed = true;
    return sink.error ? sink.error : e ? e : failed ? EIO : 0;
}

int readAll(int fd, std::string &text)
{
    char chunk[65536];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        text.append(chunk, size_t(n));
    }
}

// The folder part of path with its trailing slash; empty for a bare name.
std::string folderOf(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether a link in folder may be followed: in a sticky folder that others
// may write (a shared one such as /tmp), anybody may plant a link to a file
// of the user's, so only the user's own links there and the folder owner's
// are followed.
bool mayFollow(const struct stat &link, const std::string &folder)
{
    struct stat st;
    if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0)
        return false;
    bool shared = (st.st_mode & S_ISVTX) && (st.st_mode & (S_IWGRP | S_IWOTH));
    return !shared || link.st_uid == geteuid() || link.st_uid == st.st_uid;
}

// The file that path names once its symbolic links are followed; the link
// text is read rather than resolved, so that a dangling link names the file
// to create. A path that is no link names itself. EACCES for a link that
// mayFollow refuses.
int followLinks(const char *path, std::string &target)
{
    target = path;
    for (int hops = 0; hops < maxLinks; hops++) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        if (!mayFollow(st, folderOf(target)))
            return EACCES;
        std::string link(size_t(st.st_size) + 1, '\0');
        ssize_t n = readlink(target.c_str(), &link[0], link.size());
        if (n < 0)
            return errno;
        if (size_t(n) == link.size())
            continue;  // the link changed meanwhile: read it again
        link.resize(size_t(n));
        target = link[0] == '/' ? link : folderOf(target) + link;
    }
    return ELOOP;
}

mode_t creationMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// One save of the content to the file that a path names.
class Saving {
public:
    explicit Saving(const AtomicFile::Content &content) : content(content) {}

    int to(const char *path)
    {
        int e = followLinks(path, target);
        if (e)
            return e;
        exists = stat(target.c_str(), &old) == 0;
        if (!exists)
            return errno == ENOENT ? replace() : errno;
        if (S_ISDIR(old.st_mode))
            return EISDIR;
        // A FIFO or socket would hold the save for as long as its reader
        // does not read, and kill the program once the reader goes.
        if (S_ISFIFO(old.st_mode) || S_ISSOCK(old.st_mode))
            return EINVAL;
        if (!S_ISREG(old.st_mode))
            return inPlace();
        // Replacing needs only the folder's permission: a file that may not
        // be written is refused as opening it for writing would be.
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return errno;
        if (old.st_nlink > 1)
            return inPlace();  // a new file would leave the other names on the old one
        return replace();
    }

private:
    std::string temporaryName() const
    {
        return folderOf(target) + temporaryPrefix() + temporaryMark + "XXXXXX";
    }

    // The base name of a temporary file of the target without its mark and
    // six letters.
    std::string temporaryPrefix() const
    {
        std::string base = target.substr(folderOf(target).size());
        if (base.size() > 200)
            base.resize(200);
        return "." + base + ".";
    }

    // Removes the temporary files of the target that a save killed midway
    // left: only the user's own regular files of that very name pattern,
    // mark included, and only when no save can be writing them any more.
    void removeLeftovers() const
    {
        std::string folder = folderOf(target);
        std::string prefix = temporaryPrefix() + temporaryMark;
        DIR *dir = opendir(folder.empty() ? "." : folder.c_str());
        if (!dir)
            return;
        time_t now = time(nullptr);
        while (struct dirent *entry = readdir(dir)) {
            const char *name = entry->d_name;
            if (strlen(name) != prefix.size() + 6 || prefix.compare(0, prefix.size(), name, prefix.size()) != 0 ||
                strspn(name + prefix.size(), temporaryLetters) != 6)
                continue;
            std::string path = folder + name;
            struct stat st;
            if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                now - st.st_mtime >= leftoverAge)
                unlink(path.c_str());
        }
        closedir(dir);
    }

    // The old file's owner, group and mode for the temporary file; false
    // when the user may not give them all.
    bool takeOldAttributes(int fd)
    {
        mode_t mode = old.st_mode & 07777;
        // The owner first: giving one clears the set-ID bits.
        bool owned = fchown(fd, old.st_uid, old.st_gid) == 0;
        struct stat now;
        return owned && fchmod(fd, mode) == 0 && fstat(fd, &now) == 0 &&
               now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
               (now.st_mode & 07777) == mode;
    }

    // Written beside the target and renamed over it once complete.
    int replace()
    {
        std::string temp = temporaryName();
        int fd = mkostemp(&temp[0], O_CLOEXEC);
        if (fd < 0)
            return exists ? inPlace() : errno;  // a folder the user may not write
        if (exists && !takeOldAttributes(fd)) {
            close(fd);
            unlink(temp.c_str());
            return inPlace();
        }
        int e = exists || fchmod(fd, creationMode()) == 0 ? 0 : errno;
        if (!e)
            e = writeContent(fd, content);
        if (!e && fsync(fd) != 0)
            e = errno;
        if (close(fd) != 0 && !e)
            e = errno;
        if (!e && rename(temp.c_str(), target.c_str()) != 0) {
            e = errno;
            if (exists) {  // a sticky folder, for one, lets the owner write only
                unlink(temp.c_str());
                return inPlace();
            }
        }
        if (e)
            unlink(temp.c_str());
        else
            removeLeftovers();
        return e;
    }

    // Written into the file itself; a regular file gets its old content back
    // when the writing fails (unless the user may not read it). A device is
    // written without waiting: one that cannot take the content now (a
    // terminal held by flow control) fails the save with EAGAIN.
    int inPlace()
    {
        bool regular = S_ISREG(old.st_mode);
        // Non-blocking: a FIFO put in the file's place meanwhile would
        // otherwise hold the open.
        const int flags = O_CLOEXEC | O_NONBLOCK;
        int fd = regular ? open(target.c_str(), O_RDWR | flags) : -1;
        bool saved = fd >= 0;
        if (!saved)
            fd = open(target.c_str(), O_WRONLY | O_NOCTTY | flags);
        if (fd < 0)
            return errno;
        struct stat now;
        if (fstat(fd, &now) != 0 || (now.st_mode & S_IFMT) != (old.st_mode & S_IFMT)) {
            close(fd);
            return EINVAL;
        }
        std::string before;
        if (saved) {
            int e = readAll(fd, before);
            if (e) {
                close(fd);
                return e;
            }
        }
        int e = regular ? startOver(fd) : 0;
        if (!e)
            e = writeContent(fd, content);
        if (!e && regular && fsync(fd) != 0)
            e = errno;
        if (e && saved && startOver(fd) == 0)
            writeAll(fd, before.data(), before.size());
        if (close(fd) != 0 && !e)
            e = errno;
        return e;
    }

    // Empties a regular file and writes from its start again.
    static int startOver(int fd)
    {
        return ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0 ? 0 : errno;
    }

    const AtomicFile::Content &content;
    std::string target;
    struct stat old = {};
    bool exists = false;
};

}  // namespace

int AtomicFile::write(const char *path, const AtomicFile::Content &content)
{
    return path ? Saving(content).to(path) : EINVAL;
}

int AtomicFile::writeText(const char *path, const std::string &text)
{
    return write(path, [&text](FILE *file) {
        return fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : errno;
    });
}
