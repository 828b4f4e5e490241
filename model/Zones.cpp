/*
 * Builds the fixed table of six training zones and turns shares of a threshold pulse into numbers
 * and text. MakeZoneArray gives each caller its own copy, so paces filled in there leave the table
 * and other arrays as they were. PulseBoundText takes its number from PulseBound, so both round
 * alike.
 */
#include "model/Zones.h"

#include <boost/checked_delete.hpp>
#include <wx/intl.h>

#include <climits>

// Zones 0 to 2 share colour 0, zone 3 has colour 1, zones 4 and 5 have colour 2.
const std::array<int, ZoneCount> ZoneColourIndex = {0, 0, 0, 1, 2, 2};

namespace
{
Zone MakeZone(int number, const wxString& name, const wxString& description, double minPercent,
              double maxPercent)
{
    Zone zone;
    zone.number = number;
    zone.name = name;
    zone.description = description;
    zone.minPercent = minPercent;
    zone.maxPercent = maxPercent;
    return zone;
}
} // namespace

// Built at the first call, not at program start, so _() can find translations loaded by then; the
// texts stay in that language afterwards.
const std::array<Zone, ZoneCount>& ZoneTable()
{
    // The bands are not contiguous on purpose: 90-95 % and 101 % belong to no zone.
    static const std::array<Zone, ZoneCount> table = {
        MakeZone(0, _("Zone 0"), _("Rest"), 0, 75),
        MakeZone(1, _("Zone 1"), _("Really slow. You  really hold yourself back."), 75, 80),
        MakeZone(2, _("Zone 2"), _("Slow. You hold back a little and do not push yourself."), 81,
                 89),
        MakeZone(3, _("Zone 3"),
                 _("Medium Hard. You could hold this pace in 20-30 min (less trained) or 50-60 "
                   "min (well trained)."),
                 96, 100),
        MakeZone(4, _("Zone 4"),
                 _("Hard. You could hold this pace for 10 min (less trained) or 15 min (well "
                   "trained)."),
                 102, 105),
        MakeZone(5, _("Zone 5"),
                 _("Very hard. You can only hold this pace for one or two minutes, maybe less."),
                 106, 130),
    };
    return table;
}

namespace
{
void CopyTable(Zone* zones)
{
    const auto& table = ZoneTable();
    for (int i = 0; i < ZoneCount; ++i)
        zones[i] = table[i];
}
} // namespace

ZoneArray MakeZoneArray()
{
    // Memory from new[] needs delete[], which this deleter calls when the last owner lets go.
    ZoneArray zones(new Zone[ZoneCount], boost::checked_array_deleter<Zone>());
    CopyTable(zones.get());
    return zones;
}

// Adds a half and cuts off the fraction: 170 at 75 % is 127.5, plus 0.5 gives 128.
int PulseBound(int pulse, double percent)
{
    const double bound = pulse * percent / 100.0 + 0.5;
    // A damaged settings file can hold any pulse; keep the conversion defined.
    if (bound >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (bound <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(bound);
}

wxString PulseBoundText(int pulse, double percent)
{
    // Without a threshold pulse the bound is only its share of one, never a made-up number.
    if (pulse <= 0)
        return wxString::Format(wxS("%.0lf%%"), percent);
    return wxString::Format(wxS("%d (%.0lf%%)"), PulseBound(pulse, percent), percent);
}

bool HasAnyTrainingPace(const ZonePaces& paces)
{
    // Starts at 1, so a pace in zone 0 alone gives false; one min or max pace is enough.
    for (int zone = 1; zone < ZoneCount; ++zone)
        if (!paces.minPaces[zone].IsNull() || !paces.maxPaces[zone].IsNull())
            return true;
    return false;
}
