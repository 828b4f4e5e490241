#pragma once

#include "model/Intensity.h"
#include "model/Vocabulary.h"
#include "model/Zones.h"

#include <wx/arrstr.h>

#include <array>

/// The runner's own bounds for each zone: pulse from the threshold pulse, paces as entered.
/// A copy, so exports and printouts hold still while the runner edits.
struct ZoneGuide : ZonePaces
{
    /// Lactate-threshold pulse; zero or less means unknown.
    int pulse = 0;
};

/// "pulse 128–144, pace 5:10–5:40 min/km"; either part left out when unknown, empty when
/// both are.
wxString ZoneBoundsText(int zone, const ZoneGuide& guide, Unit displayUnit);

/// ZoneBoundsText of every zone, and RaceBoundsText of every race, made once for texts that
/// list many workouts.
struct ZoneBoundsTexts : std::array<wxString, ZoneCount>
{
    /// By race type from the first on (one race type a distance).
    std::array<wxString, RaceDistanceCount> races;
};
ZoneBoundsTexts MakeZoneBoundsTexts(const ZoneGuide& guide, Unit displayUnit);

/// One line per top-level section of the workout of `trainingType`: "10 minutes Zone 1: pulse
/// 120–135, ...". A race's section has the race's own bounds (RaceTargetOf), not its zone's.
/// Sections without known bounds are listed without them; empty for no workout or when no
/// bound at all is known.
wxArrayString SectionGuideLines(int trainingType, const Intensity* workout,
                                const ZoneBoundsTexts& bounds, Unit displayUnit);
inline wxArrayString SectionGuideLines(int trainingType, const Intensity* workout,
                                       const ZoneGuide& guide, Unit displayUnit)
{
    return SectionGuideLines(trainingType, workout, MakeZoneBoundsTexts(guide, displayUnit),
                             displayUnit);
}
