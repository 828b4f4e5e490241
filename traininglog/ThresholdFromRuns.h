#pragma once

#include "traininglog/LogEntry.h"

#include <wx/datetime.h>

#include <optional>
#include <vector>

/// A lactate-threshold pulse a logged run shows, and the run.
struct ThresholdFromRun
{
    int pulse = 0;
    LogEntry run;
};

/// The threshold pulse the runner's log shows: of the runs of the last half year that lasted
/// 20 to 60 minutes at a hard steady effort (effort 7 or more, the maximum pulse within a
/// tenth of the average), the highest average pulse. A hard steady run of that length is
/// run close to the threshold; the runner confirms before it is used. None without such a run.
std::optional<ThresholdFromRun> ThresholdFromRuns(const std::vector<LogEntry>& entries,
                                                  const wxDateTime& today);
