#include "help/HelpFile.h"

#include <cerrno>
#include <string>

#include "framework/ResourceFile.h"
#include "framework/core/RegularFile.h"

namespace {

HelpFile::Unread unreadFor(int err)
{
    switch (err) {
    case ENOENT: return HelpFile::Unread::missing;
    case EFBIG: return HelpFile::Unread::tooBig;
    case EINVAL: return HelpFile::Unread::notRegular;
    default: return HelpFile::Unread::system;
    }
}

}  // namespace

std::unique_ptr<TableHelpSource> HelpFile::read(const char *path, Fault &fault)
{
    fault = Fault();
    // Opened as every file the program reads: a FIFO or a device is refused.
    std::string text;
    if (int err = RegularFile::read(path, text, ResourceFile::LIMIT)) {
        fault.why = unreadFor(err);
        fault.err = err;
        return nullptr;
    }
    size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        fault.why = Unread::nulByte;
        fault.nulAt = (long)nul;
        return nullptr;
    }
    // A backslash before CR LF continues a value only once the CR is gone;
    // a lone CR ends a line too.
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '\r')
            lines += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            lines += '\n';
    }
    std::unique_ptr<TableHelpSource> table(new TableHelpSource(lines));
    if (!table->holds("help_0")) {
        fault.why = Unread::noHelp;
        return nullptr;
    }
    return table;
}
