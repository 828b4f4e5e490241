#pragma once

#include "model/Vocabulary.h"
#include "model/Zones.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>

/// What a race asks of the runner on its day: the pace of their own predicted time for its
/// distance (from the threshold pace their zone 3 paces straddle, through the race
/// predictor), and a pulse band for the distance. A race is not run in a training zone: a
/// marathon well below the threshold pulse, a 5 km above it.
struct RaceTarget
{
    double distanceKm = 0;
    /// Percentages of the threshold pulse.
    double minPercent = 0;
    double maxPercent = 0;
    /// The predicted finish and its pace per display unit, with a band of about 1 % either
    /// side for a watch to hold; all zero without zone 3 paces.
    wxTimeSpan time;
    wxTimeSpan pace;
    wxTimeSpan fastPace;
    wxTimeSpan slowPace;

    bool HasPace() const { return pace.IsPositive(); }
};

/// The target of a race training type (half marathon, marathon, 10 and 5 km competitions);
/// none for any other type.
std::optional<RaceTarget> RaceTargetOf(int trainingType, const ZonePaces& paces, Unit displayUnit);

/// "pulse 153–160, pace 4:51–4:57 min/km, finish 3:26:44"; the pulse part left out without a
/// threshold pulse (zero or less), the pace and finish without paces.
wxString RaceBoundsText(const RaceTarget& target, int pulse, Unit displayUnit);
