#include "traininglog/LogTimes.h"

#include "model/CivilDays.h"

#include <cstdint>
#include <cstdio>

namespace
{
// Read by hand: the toolkit's general parser costs more than the rest of reading a month
// of entries.
wxDateTime FromText(const wxString& text, bool withTime)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The milliseconds are part of a moment's identity: two runs logged in one second differ
    // in them.
    const int read = std::sscanf(utf8.data(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d", &year, &month, &day,
                                 &hour, &minute, &second, &millisecond);
    if (read < (withTime ? 6 : 3) || year < 1900 || month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return wxDateTime();
    if (!withTime)
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day),
                          static_cast<wxDateTime::Month>(month - 1), year);
    // A UTC moment by arithmetic: the toolkit's conversion from UTC guesses summer time for
    // years after 2037 even where there is none, an hour off at every reading.
    const std::int64_t seconds =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
        hour * 3600 + minute * 60 + second;
    wxDateTime moment(static_cast<time_t>(seconds));
    moment.SetMillisecond(static_cast<wxDateTime::wxDateTime_t>(millisecond));
    return moment;
}
} // namespace

wxString LogDayText(const wxDateTime& day)
{
    return day.IsValid() ? day.FormatISODate() : wxString();
}

wxString LogMomentText(const wxDateTime& moment)
{
    return moment.IsValid() ? moment.Format("%Y-%m-%dT%H:%M:%S.%lZ", wxDateTime::UTC) : wxString();
}

wxDateTime LogDayFromText(const wxString& text)
{
    return FromText(text, false);
}

wxDateTime LogMomentFromText(const wxString& text)
{
    return FromText(text, true);
}
