#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <string_view>

// Days and moments as the log and its CSV keep them: "2027-01-12" for the runner's local
// calendar day, "2027-01-12T06:30:00.000Z" for a moment, always in UTC.

wxString LogDayText(const wxDateTime& day);
wxString LogMomentText(const wxDateTime& moment);
/// Invalid for a text that is no such day or moment.
wxDateTime LogDayFromText(const wxString& text);
wxDateTime LogMomentFromText(const wxString& text);

/// Reads many days of the log in a row as LogDayFromText does, but finds each day's
/// midnight from its month's first day, read once per month: the clock's look-up of the
/// time zone for every day is most of the cost of reading years of entries.
class LogDayReader
{
public:
    /// Invalid for a text that is no such day.
    wxDateTime Read(std::string_view text);

private:
    int year = 0;
    int month = 0;
    wxDateTime first;
};
