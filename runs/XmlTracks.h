#pragma once

#include "runs/Activity.h"

#include <wx/string.h>

#include <string>
#include <vector>

struct TrackReading
{
    std::vector<Activity> activities;
    /// Empty when the file was read; else why not, and then no activities.
    wxString error;
    /// Read whole, but it holds routes or waypoints and no track: nothing was run in it.
    bool noTrack = false;
};

/// GPX 1.1: each track an activity of its points with their times, positions and heart
/// rates (from the common track-point extension); a track's type other than running makes
/// it "other". Read as a stream: a file of any size in little memory.
TrackReading ReadGpx(const std::string& bytes);
/// TCX: each activity with its laps' totals and track points (time, position, distance,
/// heart rate); its sport attribute says whether it is a run.
TrackReading ReadTcx(const std::string& bytes);
