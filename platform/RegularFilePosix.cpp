/*
 * Reads a whole regular file into memory, or gives a reason why not. The name is checked by stat,
 * opened, then checked again by fstat on the descriptor, and only then read, with the limit
 * applied to the reported size and again to the bytes that arrive. Each failure returns with
 * `error` set and `bytes` empty.
 */
#include "platform/RegularFile.h"

#include "platform/FileNameBytes.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An empty text means a regular file, which is how the caller tells whether to go on.
wxString KindError(mode_t mode)
{
    if (S_ISDIR(mode))
        return _("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return _("it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return _("it is a device, not a file");
    if (S_ISSOCK(mode))
        return _("it is a socket, not a file");
    return S_ISREG(mode) ? wxString() : _("it is not a regular file");
}

wxString OpenError(int number)
{
    switch (number)
    {
    case ENOENT:
        return _("the file does not exist");
    case EACCES:
    case EPERM:
        return _("you may not read the file");
    case ELOOP:
        return _("its links lead round in a circle");
    default:
        return wxString::Format(_("the file cannot be read (%s)"),
                                wxString(strerror(number), wxConvLocal));
    }
}

wxString TooLarge(unsigned long long size)
{
    // Shifting by 20 gives whole units of 1048576 bytes, rounded down: 3500000 bytes show as 3 MB.
    return wxString::Format(_("the file is too large (%llu MB)"), size >> 20);
}

// Closes the descriptor on every way out of the reader; a negative one was never opened.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};
} // namespace

RegularFileRead ReadRegularFile(const wxString& path, size_t limit)
{
    RegularFileRead read;
    const std::string bytes = FileNameBytes(path);
    const char* const name = bytes.c_str();
    // A null inside the name would cut it short in the system calls, and another file could be
    // read.
    if (bytes.empty() || bytes.find('\0') != std::string::npos)
    {
        read.error = _("the file's name cannot be used");
        return read;
    }
    // Asked first, so a pipe or a device is never opened at all...
    struct stat info;
    // stat follows links, so a link is judged by what it leads to.
    if (stat(name, &info) != 0)
    {
        read.error = OpenError(errno);
        return read;
    }
    read.error = KindError(info.st_mode);
    if (!read.error.empty())
        return read;
    // ...and again on what was opened, without waiting, should the name have changed meanwhile.
    const Descriptor file{open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    // fstat runs only on an open descriptor, so errno belongs to whichever call failed.
    if (file.fd < 0 || fstat(file.fd, &info) != 0)
    {
        read.error = OpenError(errno);
        return read;
    }
    read.error = KindError(info.st_mode);
    if (!read.error.empty())
        return read;
    if (static_cast<unsigned long long>(info.st_size) > limit)
    {
        read.error = TooLarge(static_cast<unsigned long long>(info.st_size));
        return read;
    }
    // Only saves reallocations; the loop reads to the end of the file, whatever size was reported.
    read.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;)
    {
        // The `::` is needed because `read` is the result variable here.
        const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the call before any byte came; trying again loses nothing.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            read.error = OpenError(errno);
            read.bytes.clear();
            return read;
        }
        if (count == 0)
            break;
        // A file still growing is read only up to the limit.
        if (read.bytes.size() + static_cast<size_t>(count) > limit)
        {
            // With a limit of 100 and 60 bytes held, 40 more are accepted and 41 refused. The size
            // reported is what was read so far, not the whole file's.
            read.error = TooLarge(read.bytes.size() + static_cast<size_t>(count));
            read.bytes.clear();
            return read;
        }
        read.bytes.append(buffer, static_cast<size_t>(count));
    }
    return read;
}
