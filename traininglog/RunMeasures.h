#pragma once

#include "traininglog/RunSamples.h"

#include <vector>

/// Metres climbed and descended along a run. A barometer or a satellite height wavers by a
/// metre or two while the runner stays level: a climb counts once the height has moved
/// `step` metres from where it last turned.
struct Climb
{
    double ascent = 0;
    double descent = 0;
};
Climb ClimbOf(const RunSamples& run, double step = 3);

/// One split of a run: a kilometre or a mile, the last one what was left.
struct Split
{
    /// 1 for the first.
    int number = 0;
    double metres = 0;
    double seconds = 0;
    /// Weighted by the time each pulse held; 0 without pulse.
    int averagePulse = 0;
    Climb climb;
};

/// The run cut into splits of `metres` along its measured distance, the moments between
/// samples placed by straight interpolation. None for a run without distances.
std::vector<Split> SplitsOf(const RunSamples& run, double metres);

/// A run's curves as its page draws them: one point per sample with a time, along the
/// distance or the time.
struct RunCurves
{
    /// Metres or seconds from the start.
    std::vector<double> x;
    /// Seconds per kilometre over the 20 seconds around the moment; NoValue while standing
    /// (slower than 20 minutes a kilometre) or without distances.
    std::vector<double> pace;
    /// Beats per minute; NoValue without.
    std::vector<double> pulse;
    /// Metres above sea level; NoValue without.
    std::vector<double> altitude;
    /// Steps per minute; NoValue without.
    std::vector<double> cadence;
    /// Seconds since the start, whichever the axis: the moment of each point.
    std::vector<double> seconds;
};
RunCurves CurvesOf(const RunSamples& run, bool alongDistance);
