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

/// The six zones of one runner, with the paces entered; its owner hands the paces on.
using ZoneArray = boost::shared_ptr<Zone[]>;

/// A new array of the six zones of the fixed table, every pace zero.
ZoneArray MakeZoneArray();

/// The runner's min and max pace of each zone per display unit, handed to every estimate;
/// zero means no pace was entered.
struct ZonePaces
{
    std::array<wxTimeSpan, ZoneCount> minPaces;
    std::array<wxTimeSpan, ZoneCount> maxPaces;
};

/// Whether the runner has a pace in any of zones 1..5.
bool HasAnyTrainingPace(const ZonePaces& paces);

inline bool IsZone(long value)
{
    return value >= 0 && value < ZoneCount;
}

/// Pulse at a percentage of the lactate-threshold pulse, rounded half up.
int PulseBound(int pulse, double percent);

/// "128 (75%)": the bound followed by its percentage; "75%" alone without a threshold pulse
/// (zero or less).
wxString PulseBoundText(int pulse, double percent);
