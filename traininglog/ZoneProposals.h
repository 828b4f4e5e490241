#pragma once

#include "traininglog/PlanAdaptation.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>
#include <set>
#include <vector>

/// The proposals of the runs of the last half year: the threshold pulse of the hardest
/// steady run of 20 to 60 minutes when it differs from `pulse` by 3 or more; the paces of the
/// latest race (the plan's race logged, or a run of a race's distance at an effort of 9 or
/// more) when they differ from `current` by 3 s or more in a zone, through the same path as
/// the calculator's race result. Answered events are left out.
/// Their rules are "threshold-pulse" and "race-paces".
std::vector<PlanProposal> ProposeZoneChanges(const std::vector<LogEntry>& entries,
                                             const wxString& raceUid, int pulse,
                                             const ZonePaces& current, Unit unit,
                                             const wxDateTime& today,
                                             const std::set<wxString>& answered);
