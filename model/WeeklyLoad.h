#pragma once

#include "model/Plan.h"

#include <wx/datetime.h>

#include <vector>

/// One week of the plan as the load chart draws it: minutes by intensity, distance and
/// where the week stands in the plan. The sums are those of the table's week rows.
struct WeekLoad
{
    int number = 0;
    Phase phase = Base;
    bool recovery = false;
    bool raceWeek = false;
    /// Monday of the week.
    wxDateTime monday;
    /// Mean minutes in zones 0-2, zone 3, and zones 4-5.
    double easyMinutes = 0;
    double steadyMinutes = 0;
    double hardMinutes = 0;
    /// Mean distance in the display unit; not finite when a zone without pace is run.
    double distance = 0;

    double TotalMinutes() const { return easyMinutes + steadyMinutes + hardMinutes; }
};

std::vector<WeekLoad> WeeklyLoads(const Plan& plan, const ZonePaces& paces, Unit displayUnit);

/// The index of the week holding `day`, or -1.
int WeekIndexOf(const std::vector<WeekLoad>& loads, const wxDateTime& day);
