#include "framework/core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a file of this kind is not read.
int refusal(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISREG(st.st_mode) ? 0 : EINVAL;
}

}  // namespace

FILE *RegularFile::open(const char *path, int &err, off_t *size)
{
    struct stat st;
    if (!path) {
        err = EINVAL;
        return nullptr;
    }
    // Asked first: opening some devices already does something.
    if (stat(path, &st) != 0) {
        err = errno;
        return nullptr;
    }
    if ((err = refusal(st)) != 0)
        return nullptr;
    // Not blocking, and checked again on what was opened: the path may name
    // a FIFO by now.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return nullptr;
    }
    FILE *file = nullptr;
    if (fstat(fd, &st) != 0)
        err = errno;
    else if ((err = refusal(st)) == 0 && (file = fdopen(fd, "r")) == nullptr)
        err = errno;
    if (!file)
        close(fd);
    else if (size)
        *size = st.st_size;
    return file;
}

int RegularFile::read(const char *path, std::string &text, std::size_t limit)
{
    text.clear();
    int err = 0;
    off_t size = 0;
    FILE *file = open(path, err, &size);
    if (!file)
        return err;
    if (size > 0 && std::size_t(size) > limit) {
        fclose(file);
        return EFBIG;
    }
    text.reserve(std::size_t(size));
    char chunk[65536];
    // The file may grow while it is read: never past the limit.
    for (;;) {
        std::size_t n = fread(chunk, 1, sizeof chunk, file);
        if (text.size() + n > limit) {
            err = EFBIG;
            break;
        }
        text.append(chunk, n);
        if (n < sizeof chunk) {
            if (ferror(file))
                err = errno ? errno : EIO;
            break;
        }
    }
    fclose(file);
    if (err)
        text.clear();
    return err;
}
