#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// Days and moments as the log and its CSV keep them: "2027-01-12" for the runner's local
// calendar day, "2027-01-12T06:30:00.000Z" for a moment, always in UTC.

wxString LogDayText(const wxDateTime& day);
wxString LogMomentText(const wxDateTime& moment);
/// Invalid for a text that is no such day or moment.
wxDateTime LogDayFromText(const wxString& text);
wxDateTime LogMomentFromText(const wxString& text);
