#include "model/ZoneHistory.h"

#include "model/IsoDate.h"
#include "model/Pace.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
// Beyond any heart's and any runner's: values read from damaged settings, not ones to keep.
constexpr long MostPulse = 300;
constexpr long MostPaceSeconds = 24 * 3600;

bool KnowsNothing(const ZoneGuide& guide)
{
    return guide.pulse <= 0 && !HasAnyTrainingPace(guide);
}

ZoneGuide InUnit(const ZoneGuide& guide, Unit from, Unit to)
{
    ZoneGuide converted = guide;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        converted.minPaces[zone] = ConvertPaceUnit(guide.minPaces[zone], from, to);
        converted.maxPaces[zone] = ConvertPaceUnit(guide.maxPaces[zone], from, to);
    }
    return converted;
}

// Seconds of a stored pace; a text that is no number of seconds a pace can have is none.
bool ReadSeconds(const wxString& text, wxTimeSpan& pace)
{
    long seconds = 0;
    if (!text.ToLong(&seconds) || seconds < 0 || seconds > MostPaceSeconds)
        return false;
    pace = wxTimeSpan::Seconds(seconds);
    return true;
}

bool ReadPeriod(const wxString& text, ZonePeriod& period)
{
    const wxArrayString fields = wxStringTokenize(text, " ", wxTOKEN_STRTOK);
    if (fields.size() != 3 + ZoneCount - 1 || !period.replacedOn.ParseISODate(fields[0]))
        return false;
    if (fields[1] == "km")
        period.unit = Km;
    else if (fields[1] == "mi")
        period.unit = Miles;
    else
        return false;
    long pulse = 0;
    if (!fields[2].ToLong(&pulse) || pulse < 0 || pulse > MostPulse)
        return false;
    period.guide.pulse = static_cast<int>(pulse);
    for (int zone = 1; zone < ZoneCount; ++zone)
    {
        const wxString& band = fields[2 + zone];
        if (!ReadSeconds(band.BeforeFirst('-'), period.guide.minPaces[zone]) ||
            !ReadSeconds(band.AfterFirst('-'), period.guide.maxPaces[zone]))
            return false;
    }
    return true;
}
} // namespace

bool SameZones(const ZoneGuide& a, Unit aUnit, const ZoneGuide& b, Unit bUnit)
{
    const ZoneGuide converted = InUnit(b, bUnit, aUnit);
    return a.pulse == converted.pulse && a.minPaces == converted.minPaces &&
           a.maxPaces == converted.maxPaces;
}

void RememberZones(ZoneHistory& history, const ZonePeriod& before, const ZoneGuide& now,
                   Unit nowUnit, const wxDateTime& day)
{
    const wxDateTime first = day.GetDateOnly();
    if (SameZones(now, nowUnit, before.guide, before.unit))
        return;
    if (!history.empty() && !history.back().replacedOn.IsEarlierThan(first))
    {
        // Changed before on this day (or on a day the clock has not reached again): the
        // zones of the days before are kept already, unless the runner is back at them.
        const ZonePeriod& kept = history.back();
        if (SameZones(now, nowUnit, kept.guide, kept.unit))
            history.pop_back();
        return;
    }
    ZonePeriod kept{first, before.unit, before.guide};
    if (kept.guide.pulse < 0 || kept.guide.pulse > MostPulse)
        kept.guide.pulse = 0;
    for (auto* paces : {&kept.guide.minPaces, &kept.guide.maxPaces})
        for (wxTimeSpan& pace : *paces)
            if (pace.IsNegative() || pace.GetSeconds() > MostPaceSeconds)
                pace = wxTimeSpan();
    if (KnowsNothing(kept.guide))
        return;
    history.push_back(kept);
    if (history.size() > MostZonePeriods)
        history.erase(history.begin(), history.end() - MostZonePeriods);
}

ZoneGuide ZonesOn(const ZoneHistory& history, const ZoneGuide& now, Unit unit,
                  const wxDateTime& day)
{
    const wxDateTime date = day.GetDateOnly();
    const auto holding = std::find_if(history.begin(), history.end(),
                                      [&](const ZonePeriod& period)
                                      { return date.IsEarlierThan(period.replacedOn); });
    if (holding == history.end())
        return now;
    return InUnit(holding->guide, holding->unit, unit);
}

wxString ZoneHistoryText(const ZoneHistory& history)
{
    wxString text;
    for (const ZonePeriod& period : history)
    {
        if (!period.replacedOn.IsValid() || !IsDisplayUnit(period.unit))
            continue;
        if (!text.empty())
            text << ';';
        text << IsoDate(period.replacedOn) << (period.unit == Miles ? " mi " : " km ")
             << std::max(period.guide.pulse, 0);
        for (int zone = 1; zone < ZoneCount; ++zone)
            text << ' ' << period.guide.minPaces[zone].GetSeconds().ToLong() << '-'
                 << period.guide.maxPaces[zone].GetSeconds().ToLong();
    }
    return text;
}

ZoneHistory ZoneHistoryFromText(const wxString& text)
{
    ZoneHistory history;
    // Settings another program wrote may hold any number of periods, and reading a million
    // of them took seconds at every start; only the last ones are kept, so only the end of
    // the text that can hold them is read (a period is a day, a unit, a pulse and five
    // zones' paces: well under this many characters).
    constexpr size_t LongestPeriod = 128;
    const wxString kept = text.length() <= MostZonePeriods * LongestPeriod
                              ? text
                              : text.Right(MostZonePeriods * LongestPeriod).AfterFirst(';');
    wxStringTokenizer parts(kept, ";");
    while (parts.HasMoreTokens())
    {
        ZonePeriod period;
        if (!ReadPeriod(parts.GetNextToken(), period))
            continue;
        // The lookup needs the periods in day order; one out of it cannot be placed.
        if (!history.empty() && !history.back().replacedOn.IsEarlierThan(period.replacedOn))
            continue;
        history.push_back(period);
    }
    if (history.size() > MostZonePeriods)
        history.erase(history.begin(), history.end() - MostZonePeriods);
    return history;
}
