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

wxDateTime LogDayReader::Read(std::string_view text)
{
    const auto digits = [&text](size_t from, size_t count)
    {
        int value = 0;
        for (size_t at = from; at < from + count; ++at)
        {
            if (text[at] < '0' || text[at] > '9')
                return -1;
            value = value * 10 + (text[at] - '0');
        }
        return value;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return LogDayFromText(wxString::FromUTF8(text.data(), text.size()));
    const int readYear = digits(0, 4);
    const int readMonth = digits(5, 2);
    const int readDay = digits(8, 2);
    if (readYear < 1900 || readMonth < 1 || readMonth > 12 || readDay < 1 ||
        readDay >
            wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(readMonth - 1), readYear))
        return wxDateTime();
    const auto exact = [&]
    {
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(readDay),
                          static_cast<wxDateTime::Month>(readMonth - 1), readYear);
    };
    if (readYear != year || readMonth != month)
    {
        year = readYear;
        month = readMonth;
        first = wxDateTime(1, static_cast<wxDateTime::Month>(month - 1), year);
    }
    const wxDateTime day = first + wxTimeSpan::Days(readDay - 1);
    // A change to or from summer time within the month moves midnight: read exactly then.
    const wxDateTime::Tm tm = day.GetTm();
    if (tm.mday != readDay || tm.hour != 0 || tm.min != 0)
        return exact();
    return day;
}
