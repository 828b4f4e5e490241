#pragma once

#include "model/Vocabulary.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>

/// A race closer than its plan is long: the plan still ends in race week, and the runner
/// comes in at the week that holds today instead of at week 1.
struct LateStart
{
    int planWeeks = 0;
    /// The plan's week that holds today, counted from 1.
    int startWeek = 0;
    /// From the week that holds today to race week, both counted.
    int WeeksToRace() const { return planWeeks - startWeek + 1; }
    /// The first race date on the same weekday that leaves the whole plan ahead.
    wxDateTime fullPlanRaceDate;
};

/// Where a runner starting on `today` comes into the plan for this race; none when the whole
/// plan is still ahead, or when the race is over.
std::optional<LateStart> LateStartOf(RaceDistance distance, const wxDateTime& raceDate,
                                     const wxDateTime& today);

/// "This plan has 15 weeks; your race is in 10. You start in week 6."
wxString LateStartText(const LateStart& start);
