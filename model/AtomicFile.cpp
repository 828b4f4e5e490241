/*
 * Replaces a file through a temporary one in the same folder, so that readers meet either the old
 * or the new content. Links are judged first, then resolved, and the temporary file is created,
 * given its permissions, written, synced, closed and renamed, in that order. The steps that tests
 * may need to fail go through FileSystemCalls. A process killed before the rename leaves its
 * temporary file behind, which RemoveLeftoverTemporaries recognises by name and clears away later.
 */
#include "model/AtomicFile.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int FileSystemCalls::CreateTemporary(char* pattern)
{
    return mkstemp(pattern);
}

long FileSystemCalls::Write(int fd, const char* bytes, size_t size)
{
    return static_cast<long>(write(fd, bytes, size));
}

int FileSystemCalls::Sync(int fd)
{
    return fsync(fd);
}

int FileSystemCalls::Close(int fd)
{
    return close(fd);
}

int FileSystemCalls::Rename(const char* from, const char* to)
{
    return rename(from, to);
}

int FileSystemCalls::SyncFolder(const char* folder)
{
    // A folder can only be opened for reading, and that is enough for fsync to flush its entries.
    const int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -1;
    const int result = fsync(fd);
    close(fd);
    return result;
}

FileSystemCalls& FileSystemCalls::System()
{
    static FileSystemCalls calls;
    return calls;
}

wxString ResolvedTarget(const wxString& path)
{
    wxString target = path;
    // A bounded walk: a loop of links ends here and the rename then replaces the link.
    for (int hop = 0; hop < 32; ++hop)
    {
        struct stat info;
        const wxScopedCharBuffer name = target.fn_str();
        if (lstat(name, &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        // A link's st_size is the length of its text; some file systems report 0, and then 255
        // bytes are allowed for.
        std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = readlink(name, buffer.data(), buffer.size() - 1);
        if (length < 0)
            return target;
        // readlink adds no terminating zero, so the length has to be passed along.
        const wxString link = wxString(buffer.data(), wxConvFile, static_cast<size_t>(length));
        wxFileName next(link);
        // A relative link counts from the folder it stands in, not from the working directory:
        // "b/y" in /home/a leads to /home/a/b/y.
        if (next.IsRelative())
            next.MakeAbsolute(wxFileName(target).GetPath());
        target = next.GetFullPath();
    }
    return path;
}

bool LinksAreOwn(const wxString& path)
{
    const uid_t user = geteuid();
    wxString step = path;
    for (int hop = 0; hop < 32; ++hop)
    {
        struct stat info;
        if (lstat(step.fn_str(), &info) != 0)
            // Nothing there yet: the file is made by and for the runner.
            return true;
        // At hop 0 the path is no link and its owner does not matter. After at least one link, the
        // file reached must belong to the user as well.
        if (!S_ISLNK(info.st_mode))
            return hop == 0 || info.st_uid == user;
        if (info.st_uid != user)
            return false;
        std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = readlink(step.fn_str(), buffer.data(), buffer.size() - 1);
        if (length < 0)
            return false;
        wxFileName next(wxString(buffer.data(), wxConvFile, static_cast<size_t>(length)));
        if (next.IsRelative())
            next.MakeAbsolute(wxFileName(step).GetPath());
        step = next.GetFullPath();
    }
    // A loop of links leads nowhere that could be written.
    return false;
}

namespace
{
// Says what a leftover is to whoever finds one; mkstemp fills in the X.
const char temporaryInfix[] = ".incomplete-";
// Declared as an array, like the infix, so that sizeof minus the terminating zero gives its
// length, here 6.
const char temporaryTemplate[] = "XXXXXX";

mode_t CurrentUmask()
{
    // umask reports the mask only while setting a new one, so the old value is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

wxString Reason(int number)
{
    return wxString(strerror(number), wxConvLocal);
}
} // namespace

bool WriteChosenFileAtomically(const wxString& path, const std::string& bytes, wxString& error)
{
    return WriteFileAtomically(path, bytes, error, FileSystemCalls::System(), LinkRule::Refuse);
}

bool WriteFileAtomically(const wxString& path, const std::string& bytes, wxString& error,
                         FileSystemCalls& calls, LinkRule links)
{
    struct stat atPath;
    const bool isLink = lstat(path.fn_str(), &atPath) == 0 && S_ISLNK(atPath.st_mode);
    if (isLink && links == LinkRule::Refuse)
    {
        error = wxString::Format(_("Could not write %s: a link stands under that name"), path);
        return false;
    }
    if (isLink && !LinksAreOwn(path))
    {
        error = wxString::Format(
            _("Could not write %s: it is a link that is not yours, or leads to a file that is not "
              "yours"),
            path);
        return false;
    }
    const wxString target = ResolvedTarget(path);
    wxString folder = wxFileName(target).GetPath();
    // A bare file name has no folder part; the temporary file then goes into the working
    // directory.
    if (folder.empty())
        folder = ".";
    struct stat existing;
    // Checked before anything is created, because a rename would put a plain file in the place of
    // a device or pipe.
    if (stat(target.fn_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    {
        error = wxString::Format(_("Could not write %s: it is not a regular file"), path);
        return false;
    }
    const wxString patternText =
        folder + "/." + wxFileName(target).GetFullName() + temporaryInfix + temporaryTemplate;
    // mkstemp writes the chosen name into its argument, so this is a writable copy including the
    // terminating zero. From then on it holds the real name, which the rename and each unlink use.
    std::vector<char> pattern(patternText.fn_str().data(),
                              patternText.fn_str().data() + strlen(patternText.fn_str()) + 1);
    auto fail = [&](int number)
    {
        error = wxString::Format(_("Could not write %s: %s"), path, Reason(number));
        return false;
    };

    const int fd = calls.CreateTemporary(pattern.data());
    if (fd < 0)
        return fail(errno);
    // The error number arrives as an argument, read before Close and unlink can overwrite errno.
    auto abandon = [&](int number)
    {
        calls.Close(fd);
        unlink(pattern.data());
        return fail(number);
    };

    // The new file keeps the permissions of the one it replaces (a store may be private).
    struct stat old;
    // mkstemp creates files readable by their owner alone, so a new target needs the usual mode
    // set: with umask 022, 0666 becomes 0644.
    if (stat(target.fn_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);
    else
        fchmod(fd, 0666 & ~CurrentUmask());

    size_t written = 0;
    while (written < bytes.size())
    {
        const long count = calls.Write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        // A write may take only part of the bytes, and the loop goes on from there. A count of 0
        // is treated as a full disk, as retrying could spin forever.
        if (count <= 0)
            return abandon(count < 0 ? errno : ENOSPC);
        written += static_cast<size_t>(count);
    }
    if (calls.Sync(fd) != 0)
        return abandon(errno);
    // Not handed to `abandon`, which would close the descriptor a second time.
    if (calls.Close(fd) != 0)
    {
        const int number = errno;
        unlink(pattern.data());
        return fail(number);
    }
    if (calls.Rename(pattern.data(), target.fn_str()) != 0)
    {
        const int number = errno;
        unlink(pattern.data());
        return fail(number);
    }
    // The rename is only durable once the folder's entry is on disk; the data is safe
    // either way, so a failure here is no failure of the write.
    calls.SyncFolder(folder.fn_str());
    return true;
}

namespace
{
bool IsTemplateFill(const wxString& text)
{
    if (text.length() != sizeof temporaryTemplate - 1)
        return false;
    for (wxUniChar c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// ".<name>.incomplete-XXXXXX", and ".<name>XXXXXX" as earlier versions named them.
bool IsTemporaryOf(const wxString& entry, const wxString& name)
{
    const wxString prefix = "." + name;
    if (!entry.StartsWith(prefix))
        return false;
    // For "plan.csv", ".plan.csv.incomplete-a1B2c3" leaves "a1B2c3" and matches, while
    // ".plan.csv.bak" leaves ".bak" and does not.
    wxString rest = entry.Mid(prefix.length());
    if (rest.StartsWith(temporaryInfix))
        rest = rest.Mid(sizeof temporaryInfix - 1);
    return IsTemplateFill(rest);
}
} // namespace

int RemoveLeftoverTemporaries(const wxString& path, long minimumAgeSeconds)
{
    // Resolved as in the write, since the temporary files lie beside the link's target, not beside
    // the link.
    const wxFileName target(ResolvedTarget(path));
    const wxString folder = target.GetPath().empty() ? wxString(".") : target.GetPath();
    const wxString name = target.GetFullName();
    DIR* directory = opendir(folder.fn_str());
    if (!directory)
        return 0;
    const time_t now = time(nullptr);
    int removed = 0;
    while (const dirent* entry = readdir(directory))
    {
        const wxString entryName(entry->d_name, wxConvFile);
        if (!IsTemporaryOf(entryName, name))
            continue;
        const wxString full = folder + "/" + entryName;
        struct stat info;
        // lstat keeps a link with a matching name from being taken for the file it points to.
        if (lstat(full.fn_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != geteuid() || now - info.st_mtime < minimumAgeSeconds)
            continue;
        if (unlink(full.fn_str()) == 0)
            ++removed;
    }
    closedir(directory);
    return removed;
}
