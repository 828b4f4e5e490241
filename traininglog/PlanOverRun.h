#pragma once

#include "model/Plan.h"
#include "traininglog/RunMeasures.h"
#include "traininglog/RunSamples.h"

#include <vector>

/// One section of a planned training, laid on the run's clock in the planned order.
struct PlannedStretch
{
    double startSeconds = 0;
    double seconds = 0;
    int zone = 0;
    /// The zone's pace band in seconds per kilometre; 0 where the runner has no pace for it.
    double fastestPace = 0;
    double slowestPace = 0;
};

/// The sections of a planned training one after the other from the run's start, each as
/// long as the runner's paces make it (a distance without a pace at 6:00 min/km), groups
/// repeated.
std::vector<PlannedStretch> PlannedStretches(const Training& training, const ZonePaces& paces,
                                             Unit unit);

/// Seconds of the stretch's time the run spent inside its pace band, from the run's curves
/// along its time (CurvesOf(run, false)); 0 for a stretch without a band.
double SecondsInBand(const RunCurves& alongTime, const PlannedStretch& stretch);
