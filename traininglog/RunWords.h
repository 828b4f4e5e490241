#pragma once

#include "model/Vocabulary.h"
#include "traininglog/LogEntry.h"
#include "traininglog/RunMeasures.h"

#include <wx/string.h>

#include <vector>

/// A run's chart told in one sentence, for a screen reader and for the runner who reads
/// rather than looks: "6.00 km in 0:30:00, started at 07:12; pace 4:55 to 5:06 min/km;
/// pulse 141 to 162; climbed 18 m." A part the run did not record is left out.
wxString RunChartSummary(const LogEntry& entry, const RunSamples& run, Unit unit);

/// One split as a key step of the chart: "km 3: 4:52, pulse 158, +12 m"; the last, shorter
/// one says its length ("km 7 (0.40 km): 5:10, ...").
wxString SplitStepText(const Split& split, Unit unit);

/// The splits a chart's key steps go through: per kilometre or per mile, as the run's page
/// lists them.
std::vector<Split> ChartSteps(const RunSamples& run, Unit unit);

/// A clock time "07:12" of a moment `seconds` into a run that started at `started` (UTC);
/// empty when the start is not known.
wxString ClockTimeText(const wxDateTime& started, double seconds);
