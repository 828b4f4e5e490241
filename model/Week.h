#pragma once

#include "model/Training.h"

#include <vector>

/// One plan week, Monday to Sunday.
class Week
{
public:
    /// Reads the phase letter B, P or T, followed by R for a recovery week; anything else is
    /// logged and leaves the phase.
    bool SetPhase(const wxString& phaseText);
    /// "Week 3".
    wxString GetTitle() const;
    /// "Peak phase", "Base phase, recovery week".
    wxString GetPhaseText() const;
    /// Sums over the week's trainings; rest days add nothing.
    TimeEstimates GetTime(const ZonePaces& paces, Unit displayUnit) const;
    DistanceEstimates GetDistance(const ZonePaces& paces, Unit displayUnit) const;
    /// "31.5 km, 4:10:00": mean distance and time; "–" for a distance without paces.
    wxString GetTotalsText(const ZonePaces& paces, Unit displayUnit) const;

    /// As written in the plan text.
    int number = 0;
    Phase phase = Base;
    /// A lighter week that lets the body absorb the weeks before it.
    bool recovery = false;
    /// In calendar order; a day with two trainings holds them in the order written.
    std::vector<Training> trainings;
};
