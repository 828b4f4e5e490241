#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

/// YYYY-MM-DD of a valid local date, as wxDateTime::FormatISODate gives it, without the
/// general formatter's cost (the calendar export writes one per training).
wxString IsoDate(const wxDateTime& date);
