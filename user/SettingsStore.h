#pragma once

#include "model/AtomicFile.h"

#include <wx/fileconf.h>
#include <wx/string.h>

#include <memory>
#include <string>

/// The settings file on disk: read once, defensively, and written whole in one atomic step.
class SettingsStore
{
public:
    /// What the settings path named when the store was read.
    enum class Kind
    {
        /// A regular file, read (a symbolic link to one is followed).
        File,
        /// Nothing yet (a link to nothing included): the first save makes the file.
        Missing,
        /// The null device: the runner keeps no settings; nothing is ever written.
        Discarded,
        /// A folder, a pipe, another device or a file that cannot be read: left alone,
        /// never written; `Problem()` says why.
        Unusable
    };

    /// Reads the file at `path` (a missing file is an empty store). Lines the store's format
    /// does not allow are left out and counted; a UTF-16 file is read as well. Only a
    /// regular file is opened, so a pipe in its place cannot block the start.
    explicit SettingsStore(const wxString& path);

    wxFileConfig& Config() { return *config; }
    const wxString& Path() const { return path; }

    Kind GetKind() const { return kind; }
    /// Whether saves reach the file (not for a discarded or unusable store).
    bool IsKept() const { return kind == Kind::File || kind == Kind::Missing; }
    /// Why an unusable store is left alone ("it is not a regular file", a system error).
    const wxString& Problem() const { return problem; }

    /// How many lines of the file were left out as damaged.
    int DamagedLines() const { return damagedLines; }
    /// Keeps the file as it was read beside it ("<path>.damaged"), replacing an older copy.
    bool KeepDamagedCopy() const;

    /// Writes the configuration to the file: old or new content, never a mix. A store that
    /// is not kept is not written, and that is no failure.
    bool Save(wxString& error, FileSystemCalls& calls = FileSystemCalls::System());

private:
    wxString path;
    Kind kind = Kind::Missing;
    wxString problem;
    std::string originalBytes;
    int damagedLines = 0;
    std::unique_ptr<wxFileConfig> config;
};

/// The text of a store with every line the format does not allow left out: a line that is
/// not valid UTF-8 or holds control characters, a group header that is not "[name]", an
/// entry that is not "key=value" with a plain key, a value ending in a lone backslash, a key
/// repeated within its group. `damaged` counts the lines left out.
wxString CleanStoreText(const std::string& bytes, int& damaged);
