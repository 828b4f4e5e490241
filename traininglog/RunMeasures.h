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
/// A height that moves faster than a runner climbs or descends (a satellite height's jump, a
/// barometer's start-up) is no climb: a lone one is passed over, a lasting one (a jump of
/// the recording's level) starts the count afresh from its level, and the first minute's
/// jumps are the watch settling.
Climb ClimbOf(const RunSamples& run, double step = 3);

/// How the runner moved from one sample to the next.
struct StepMotion
{
    /// Running or walking, not standing and not paused: a step after a gap of the recording
    /// longer than a minute is a pause; else moving means going forward (faster than a slow
    /// walk over at least 10 seconds around it, so that a distance kept in whole metres does
    /// not stutter) or going up or down (over at least 30 seconds: a steep climb moves little
    /// forward).
    bool moving = false;
    /// Metres per second forward over at least 10 seconds around the step; the sample's
    /// speed without distances; NoValue without either.
    double speed = NoValue;
};

/// One motion per sample: the step from the sample before it (none for the first).
std::vector<StepMotion> MotionOf(const RunSamples& run);

/// One split of a run: a kilometre or a mile, the last one what was left; its time, pace and
/// pulse those of its moving time (MotionOf).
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
