#include "model/Pace.h"

#include "model/Converter.h"

#include <wx/intl.h>

#include <cmath>

#include <climits>

namespace
{
bool ReadPacePart(const wxString& text, long& value)
{
    // Negative parts are never a pace; huge ones would overflow the seconds.
    return text.ToLong(&value, 10) && value >= 0 && value <= INT_MAX;
}
} // namespace

wxTimeSpan ParsePace(const wxString& text)
{
    const wxString minutesText = text.BeforeFirst(':');
    const wxString secondsText = text.AfterFirst(':').BeforeFirst(' ');
    long minutes = 0;
    long seconds = 0;
    if (!ReadPacePart(minutesText, minutes) || !ReadPacePart(secondsText, seconds))
        return wxTimeSpan();
    // Seconds above 59 are carried into the minutes: 4:75 is 5:15.
    return wxTimeSpan::Seconds(wxLongLong(minutes) * 60 + seconds);
}

void SplitPace(const wxTimeSpan& pace, int& minutes, int& seconds)
{
    if (pace.IsNull())
    {
        minutes = 0;
        seconds = 0;
        return;
    }
    minutes = pace.GetMinutes();
    seconds = static_cast<int>(
        ((pace - wxTimeSpan::Minutes(minutes)).GetMilliseconds() / 1000).GetValue());
}

wxString FormatPace(const wxTimeSpan& pace, Unit unit)
{
    int minutes = 0;
    int seconds = 0;
    SplitPace(pace, minutes, seconds);
    // A pace is per one unit: "min/mile", not the plural of the unit's name.
    const wxString unitName = unit == Miles ? _("mile") : UnitNames()[unit];
    if (seconds < 10)
        return wxString::Format(wxS("%d:0%d min/%s"), minutes, seconds, unitName);
    return wxString::Format(wxS("%d:%d min/%s"), minutes, seconds, unitName);
}

wxString DistanceText(double distance, Unit unit)
{
    if (!std::isfinite(distance))
        return wxString::FromUTF8("\xE2\x80\x93");
    return wxString::Format(wxS("%.1lf %s"), distance, UnitNames()[unit]);
}

wxTimeSpan ConvertPaceUnit(const wxTimeSpan& pace, Unit from, Unit to)
{
    if (pace.IsNull() || from == to || !IsDisplayUnit(from) || !IsDisplayUnit(to))
        return pace;
    const double seconds = pace.GetMilliseconds().ToDouble() / 1000.0;
    // Time per mile is time per km times the km in a mile.
    const double factor = to == Miles ? Converter::KmPerMile : 1.0 / Converter::KmPerMile;
    return wxTimeSpan::Seconds(static_cast<long long>(std::llround(seconds * factor)));
}
