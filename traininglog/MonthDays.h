#pragma once

#include "model/Plan.h"
#include "model/Zones.h"
#include "traininglog/LogEntry.h"
#include "traininglog/PlanProgress.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <array>
#include <vector>

/// What one day of a month's calendar shows: the plan's trainings of the day, how they went,
/// and what was run.
struct CalendarDay
{
    wxDateTime date;
    bool inMonth = false;
    /// The trainings' names, joined by "+"; empty on a day without training.
    wxString planned;
    /// Their estimated time with the runner's paces, "hh:mm:ss".
    wxString plannedAmount;
    /// The colour class of the day's (last) training; -1 without one.
    int colourIndex = -1;
    /// Of a day with two trainings, the one less done; a day with only a run logged is done.
    Outcome outcome = Outcome::Upcoming;
    /// What was run that day, in the runner's unit; zero for nothing logged.
    double distanceRun = 0;
    bool logged = false;
};

/// A month's calendar: six weeks from the Monday on or before its first day.
using MonthDays = std::array<CalendarDay, 42>;

/// The first and the last day a month's calendar shows.
std::pair<wxDateTime, wxDateTime> MonthDaysSpan(const wxDateTime& month);

/// The days of `month` (any day of it) from the plan, its progress and the log's entries of
/// the span (other days' entries are left out); without a plan, only what was run.
MonthDays MakeMonthDays(const wxDateTime& month, const Plan* plan, const PlanProgress* progress,
                        const std::vector<LogEntry>& entries, const ZonePaces& paces, Unit unit);
