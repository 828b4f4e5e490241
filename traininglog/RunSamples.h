#pragma once

#include <cstdint>
#include <limits>
#include <vector>

/// A value a recording does not have.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

/// One moment of a logged run, kept so that its curves, splits and track can be drawn
/// without the file it came from. A measure the watch did not record is NoValue (or 0 for
/// the whole numbers).
struct RunSample
{
    /// Seconds since the run's start.
    double seconds = 0;
    /// Metres from the start.
    double metres = NoValue;
    double latitude = NoValue;
    double longitude = NoValue;
    /// Metres above sea level.
    double altitude = NoValue;
    /// Metres per second.
    double speed = NoValue;
    /// Beats per minute.
    int heartRate = 0;
    /// Steps per minute.
    int cadence = 0;
};

/// A lap as the watch recorded it.
struct RunLap
{
    /// Seconds since the run's start.
    double startSeconds = 0;
    double seconds = 0;
    double metres = 0;
    int averagePulse = 0;
};

/// Everything recorded of one run.
struct RunSamples
{
    std::vector<RunSample> samples;
    std::vector<RunLap> laps;
};
