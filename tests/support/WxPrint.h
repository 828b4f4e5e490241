/*
 * Prints wx values for test failures: text in quotes, a time span as clock time and a date in ISO
 * form.
 */
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/datetime.h>

#include <ostream>

// GoogleTest finds these by argument-dependent lookup, so failures show readable values.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

// The milliseconds show what the clock format drops: 1500 ms prints as 00:00:01 (1500 ms).
inline void PrintTo(const wxTimeSpan& span, std::ostream* out)
{
    *out << span.Format("%H:%M:%S").utf8_string() << " (" << span.GetMilliseconds().GetValue()
         << " ms)";
}

inline void PrintTo(const wxDateTime& date, std::ostream* out)
{
    *out << (date.IsValid() ? date.FormatISOCombined(' ').utf8_string() : std::string("invalid"));
}
