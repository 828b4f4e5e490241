#pragma once

#include "traininglog/RunSamples.h"

#include <wx/string.h>

#include <vector>

/// A distance personal records are kept for.
struct RecordDistance
{
    /// Whole metres: the key the log stores it under.
    int key;
    double metres;
    /// Its name for the runner, untranslated (marked with wxTRANSLATE).
    const char* name;
    /// Seconds of the fastest run ever over it: a stretch faster is a recording's fault.
    double fastestEver;
};

/// 400 m, 1 km, 1 mile, 5 km, 10 km, half marathon and marathon, shortest first.
const std::vector<RecordDistance>& RecordDistances();

/// The translated name of a record distance by its key; empty for an unknown key.
wxString RecordName(int key);
/// A record's time: "1:23" below an hour, "1:02:03" from an hour on, whole seconds.
wxString RecordTimeText(double seconds);

/// The fastest stretch of one record distance within a run.
struct BestEffort
{
    /// RecordDistance::key.
    int key = 0;
    double seconds = 0;
    /// Where in the run the stretch began, in seconds since its start.
    double startSeconds = 0;
};

/// For every record distance the run covers, its fastest stretch: a window sliding along the
/// measured distance, its ends placed between samples by straight interpolation. Samples
/// without a distance, or going back in time or distance (a watch's glitch), are passed over;
/// a stretch faster than anyone has ever run the distance is none.
std::vector<BestEffort> BestEffortsOf(const RunSamples& run);
