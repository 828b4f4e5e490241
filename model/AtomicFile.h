#pragma once

#include <wx/string.h>

#include <string>

/// The system calls an atomic write is made of, so tests can make any one of them fail.
class FileSystemCalls
{
public:
    virtual ~FileSystemCalls() = default;
    /// Creates a unique file from a mkstemp pattern; a descriptor or -1.
    virtual int CreateTemporary(char* pattern);
    virtual long Write(int fd, const char* bytes, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int SyncFolder(const char* folder);

    /// The calls of the running system.
    static FileSystemCalls& System();
};

/// What a write does with a symbolic link at the path.
enum class LinkRule
{
    /// A path the runner typed: a link is followed only when it and what it leads to are
    /// the runner's own (the kernel's rule against links planted by others).
    FollowOwn,
    /// A name the program chose (a workout file, a copy beside the settings): a link there
    /// was put by someone else and is never followed.
    Refuse
};

/// Writes `bytes` to `path` so that the file holds either its old or its new content
/// whatever happens: a temporary file in the same folder (".<name>.incomplete-XXXXXX"),
/// flushed to disk, renamed over the target, then the folder flushed. A symbolic link is
/// followed as `links` allows, so the file it points to is replaced and the link stays. A
/// target that exists but is no regular file (a device, a folder, a pipe) is never replaced.
/// On failure the temporary file is removed, the target is untouched and `error` tells why
/// ("Could not write <path>: <reason>").
bool WriteFileAtomically(const wxString& path, const std::string& bytes, wxString& error,
                         FileSystemCalls& calls = FileSystemCalls::System(),
                         LinkRule links = LinkRule::FollowOwn);
/// The same for a name the program chose.
bool WriteChosenFileAtomically(const wxString& path, const std::string& bytes, wxString& error);

/// Whether every link on the way from `path` to the file it names, and that file where it
/// exists, belong to this process's user; true for a path that is no link.
bool LinksAreOwn(const wxString& path);

/// The file a path names after following symbolic links; the path itself when it does not
/// exist yet or is no link.
wxString ResolvedTarget(const wxString& path);

/// Removes the temporary files that writes of `path` left behind when the process was
/// killed before its rename: ours, regular, and not changed for `minimumAgeSeconds`, so that
/// a write under way in another process is left alone. Returns how many were removed.
int RemoveLeftoverTemporaries(const wxString& path, long minimumAgeSeconds = 60);
