#pragma once

#include <wx/string.h>
#include <wx/datetime.h>

#include <boost/shared_ptr.hpp>

#include <array>

/// One training zone: a heart-rate band and the two paces the runner entered for it.
struct Zone
{
    int number = 0;
    wxString name;
    wxString description;
    double minPercent = 0;
    double maxPercent = 0;
    /// Time per display distance unit; zero means no pace was entered.
    wxTimeSpan minPace;
    wxTimeSpan maxPace;
};

constexpr int ZoneCount = 6;

/// The fixed zone table, translated on first use; every pace in it is zero.
const std::array<Zone, ZoneCount>& ZoneTable();

/// Index of each zone's background colour in IntensityColours.
extern const std::array<int, ZoneCount> ZoneColourIndex;

/// The one shared array of six zones that carries the current user's paces.
using ZoneArray = boost::shared_ptr<Zone[]>;

/// A handle to the shared array; all handles see the same six records.
ZoneArray GetZones();

/// Copies the fixed table into the shared array again, so every pace is zero.
void ResetZones();

inline bool IsZone(long value)
{
    return value >= 0 && value < ZoneCount;
}

/// Pulse at a percentage of the lactate-threshold pulse, rounded half up.
int PulseBound(int pulse, double percent);

/// "128 (75%)": the bound followed by its percentage.
wxString PulseBoundText(int pulse, double percent);
