#pragma once

#include "model/Zones.h"
#include "model/Plan.h"
#include "traininglog/LogEntry.h"

/// A log entry for a planned training as the plan expects it to be run: its identity, day,
/// and the mean of its estimated time and distance with the runner's paces. The form to
/// log a run starts from it.
LogEntry PlannedRun(const Plan& plan, const Week& week, const Training& training,
                    const ZonePaces& paces, Unit unit);
