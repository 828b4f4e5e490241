/*
 * Turns distances, paces and speeds into one another around one factor, KmPerMile. ConvertPace
 * works in seconds and leaves the rounding to SplitRounded, so that both parts of a result come
 * from one rounded number.
 */
#include "model/Converter.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cmath>

double Converter::Convert(double value, Unit from, Unit to)
{
    if (from == to)
        return value;
    if (from == Miles && to == Km)
        return value * KmPerMile;
    if (from == Km && to == Miles)
        return value / KmPerMile;
    if (wxLog::IsLevelEnabled(wxLOG_Error, wxLOG_COMPONENT))
        wxLogError(_("Could not convert from %s to %s"), UnitNames()[from], UnitNames()[to]);
    return value;
}

namespace
{
// Rounds half up to whole small units (seconds, hundredths) and only then splits into whole
// and remainder, so a remainder that rounds up to a full unit carries into the whole part.
void SplitRounded(double value, long smallPerValue, long smallPerWhole, int& whole, int& part)
{
    // NaN and infinity have no whole number to be cast to; they give 0 and 0, as do zero and
    // negative values.
    if (!std::isfinite(value) || value <= 0 || value >= 1e12)
    {
        whole = 0;
        part = 0;
        return;
    }
    // 4:58 per km is 298 s, and times 1.609344 about 479.58; adding 0.5 and cutting the fraction
    // gives 480, which splits into 8 and 0.
    const long long units = static_cast<long long>(value * smallPerValue + 0.5);
    whole = static_cast<int>(units / smallPerWhole);
    part = static_cast<int>(units % smallPerWhole);
}
} // namespace

void Converter::ConvertPace(int from, int to, int minutes, int seconds, int& whole, int& part)
{
    const double pace = minutes * 60.0 + seconds;
    double paceKm = 0;
    if (from == PerKm)
        paceKm = pace;
    else if (from == PerMile)
        paceKm = pace / KmPerMile;
    else
        return;

    if (from == PerKm && to == PerMile)
        SplitRounded(pace * KmPerMile, 1, 60, whole, part);
    else if (from == PerMile && to == PerKm)
        SplitRounded(paceKm, 1, 60, whole, part);
    else if (to == KmPerHour)
        SplitRounded(paceKm > 0 ? 3600.0 / paceKm : 0.0, 100, 100, whole, part);
}

wxTimeSpan Converter::TimeForDistance(const wxTimeSpan& pace, double distance)
{
    // Fractions of a second are dropped from the pace before multiplying and from the product
    // after: 5:00 over 2.5 km is 750 s.
    const long long paceSeconds = (pace.GetMilliseconds() / 1000).GetValue();
    return wxTimeSpan::Seconds(static_cast<long long>(paceSeconds * distance));
}

double MetresPerUnit(Unit unit)
{
    // Any unit other than Km is measured as a mile.
    return unit == Km ? 1000.0 : 1000.0 * Converter::KmPerMile;
}
