#pragma once

#include "model/Pace.h"
#include "model/Plan.h"
#include "traininglog/LogEntry.h"
#include "traininglog/PlanProgress.h"

#include <wx/string.h>

// What the panes say of a training's outcome and of a week's progress.

/// "Done", "Partly done", "Skipped", "Missed"; empty for a training still ahead.
wxString OutcomeWord(Outcome outcome);
/// "52:10, 10.2 km, pulse 148 / 171, effort 6": the logged actuals that are known.
wxString ActualsText(const LogEntry& entry, Unit unit);
/// "Moving time 47:30", "Pulse zones: 1 10:00, 2 37:30", "Pace zones: ..." on lines, as far
/// as an imported run's records told them; empty for a typed entry.
wxString ZoneTimesText(const LogEntry& entry);
/// The outcome and, for a logged run, its actuals, its zone times and notes on lines below.
wxString OutcomeDetails(Outcome outcome, const LogEntry* entry, Unit unit);
/// "3 of 5 done, 32.0 of 41.0 km"; the distance part only when the plan's distance is known.
wxString WeekProgressText(const WeekProgress& progress, double plannedDistance, Unit unit);
/// "This week: 3 of 5 done, 32.0 of 41.0 km" for the plan week holding `today`; empty when
/// the plan has none.
wxString ThisWeekText(const Plan& plan, const PlanProgress& progress, const wxDateTime& today,
                      const ZonePaces& paces, Unit unit);
