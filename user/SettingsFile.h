#pragma once

#include "model/WeekDayOrder.h"
#include "user/User.h"

#include <wx/config.h>

#include <functional>
#include <utility>
#include <vector>

/// The one typed view of the settings store: every key name lives in SettingsFile.cpp.
/// Everything read is checked before use, so a damaged store never reaches a table with
/// an index out of range.
class SettingsFile
{
public:
    /// `flush` writes the store to disk at once (the full-screen choice); without it the
    /// configuration's own Flush does.
    explicit SettingsFile(wxConfigBase& store, std::function<void()> flushStore = nullptr)
        : config(store), flush(std::move(flushStore))
    {
    }

    /// The names under "Users" in stored order; a repeated name is listed once, and a name
    /// that would not read back as itself, or that differs from an earlier one only in case,
    /// is left out and counted in `skipped`.
    std::vector<wxString> ReadUserNames(int* skipped = nullptr) const;
    void WriteUserNames(const std::vector<wxString>& names);

    /// A user's group; values outside their tables take the key's default.
    void ReadUser(const wxString& name, User& user) const;
    void WriteUser(const wxString& name, const User& user);

    /// One stored pace ("5:7"), empty when none was stored.
    wxString ReadPace(const wxString& name, int zone, bool isMin) const;
    void WritePace(const wxString& name, int zone, bool isMin, const wxTimeSpan& pace);

    /// Anything but a permutation of 0..6 gives 0..6.
    WeekDayOrder ReadWeekDayOrder() const;
    void WriteWeekDayOrder(const WeekDayOrder& order);

    bool ReadFullscreen() const;
    /// Written and flushed at once, so the choice survives an abnormal end.
    void WriteFullscreen(bool fullscreen);

    wxString ReadLastDir() const;
    void WriteLastDir(const wxString& dir);
    wxString ReadLastUser() const;
    void WriteLastUser(const wxString& name);

    /// Major and minor version of the program that ran last; 0 when none did.
    int ReadLastMajorVersion() const;
    int ReadLastMinorVersion() const;
    void WriteLastVersion(int major, int minor);

    /// Layout number i: its name and the docking manager's text; empty when missing.
    wxString ReadPerspectiveName(int i) const;
    wxString ReadPerspectiveCode(int i) const;
    void WritePerspective(int i, const wxString& name, const wxString& code);
    void DeletePerspective(int i);
    wxString ReadLastPerspective() const;
    /// Which set of built-in layouts the store was given: 1 for the first five (and a store
    /// that does not say), more as versions add layouts.
    int ReadLayoutGeneration() const;
    void WriteLayoutGeneration(int generation);
    /// The width and height of the screen area the built-in layouts were made for; zero
    /// when not known (a store of an earlier version).
    std::pair<int, int> ReadLayoutScreen() const;
    void WriteLayoutScreen(int width, int height);
    void WriteLastPerspective(const wxString& name);
    /// The arrangement on screen when the program ended, restored at the next start.
    wxString ReadExitLayout() const;
    void WriteExitLayout(const wxString& code);

    /// The runner's own address for the book pane; empty for the built-in page.
    wxString ReadBookPage() const;

    /// The group in which the help window keeps its own settings.
    static const char* HelpGroup();

    wxConfigBase& Config() { return config; }

private:
    int ReadInt(const wxString& key, int defaultValue) const;

    wxConfigBase& config;
    std::function<void()> flush;
};

/// Whether a user name can be a group of the store and read back as itself: no "/" (it
/// would name a nested group), not "." or "..", no blanks at either end (they are trimmed),
/// no brackets, backslashes or control characters.
bool IsStorableUserName(const wxString& name);
