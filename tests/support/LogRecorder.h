#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <vector>

/// Records every log message so tests can check what the user would have been told.
/// Installed for the whole run by the test main; cleared before each test.
class LogRecorder : public wxLog
{
public:
    struct Entry
    {
        wxLogLevel level;
        wxString text;
    };

    static LogRecorder& Get();

    void Clear() { entries.clear(); }
    const std::vector<Entry>& Entries() const { return entries; }

    /// Messages logged at exactly this level, in order.
    std::vector<wxString> At(wxLogLevel level) const;
    std::vector<wxString> Errors() const { return At(wxLOG_Error); }
    std::vector<wxString> Warnings() const { return At(wxLOG_Warning); }
    std::vector<wxString> Messages() const { return At(wxLOG_Message); }

    /// Whether any message at this level contains the fragment.
    bool Contains(wxLogLevel level, const wxString& fragment) const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Entry> entries;
};
