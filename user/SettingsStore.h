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
    /// Reads the file at `path` (a missing file is an empty store). Lines the store's format
    /// does not allow are left out and counted; a UTF-16 file is read as well.
    explicit SettingsStore(const wxString& path);

    wxFileConfig& Config() { return *config; }
    const wxString& Path() const { return path; }

    /// How many lines of the file were left out as damaged.
    int DamagedLines() const { return damagedLines; }
    /// Keeps the file as it was read beside it ("<path>.damaged"), replacing an older copy.
    bool KeepDamagedCopy() const;

    /// Writes the configuration to the file: old or new content, never a mix.
    bool Save(wxString& error, FileSystemCalls& calls = FileSystemCalls::System());

private:
    wxString path;
    std::string originalBytes;
    int damagedLines = 0;
    std::unique_ptr<wxFileConfig> config;
};

/// The text of a store with every line the format does not allow left out: a line that is
/// not valid UTF-8 or holds control characters, a group header that is not "[name]", an
/// entry that is not "key=value" with a plain key, a value ending in a lone backslash, a key
/// repeated within its group. `damaged` counts the lines left out.
wxString CleanStoreText(const std::string& bytes, int& damaged);
