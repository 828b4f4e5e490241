#pragma once

#include "model/Vocabulary.h"
#include "model/ZoneGuide.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// The threshold pulse and paces a runner had until they changed them, the paces in the unit
/// the runner had then.
struct ZonePeriod
{
    /// The first day of the zones that came next: these held on the days before it.
    wxDateTime replacedOn;
    Unit unit = Km;
    ZoneGuide guide;
};

/// The zones a runner had before the current ones, the earliest first. A change applies from
/// its day: a run keeps the zones of its day, a plan shows today's.
using ZoneHistory = std::vector<ZonePeriod>;

/// Whether two guides give the same bounds, `b` converted to `a`'s unit.
bool SameZones(const ZoneGuide& a, Unit aUnit, const ZoneGuide& b, Unit bUnit);

/// Keeps `before` as the zones of the days before `day` when `now` differs from them. More
/// changes on the day keep the zones from before the first; a change taken back on its day
/// leaves nothing; zones that knew nothing (no pulse, no pace) are not kept. At most
/// MostZonePeriods are kept, the earliest going first.
void RememberZones(ZoneHistory& history, const ZonePeriod& before, const ZoneGuide& now,
                   Unit nowUnit, const wxDateTime& day);
constexpr size_t MostZonePeriods = 60;

/// The zones that held on `day`, in `unit`: those of the period holding it, else `now`.
ZoneGuide ZonesOn(const ZoneHistory& history, const ZoneGuide& now, Unit unit,
                  const wxDateTime& day);

/// "2026-12-14 km 168 0-0 330-345 …" per period, joined by ";", as the settings keep them: the
/// day the zones were replaced, their unit, the pulse and zones 1..5's paces in seconds.
/// Unreadable periods are left out when read back, and periods out of day order.
wxString ZoneHistoryText(const ZoneHistory& history);
ZoneHistory ZoneHistoryFromText(const wxString& text);
