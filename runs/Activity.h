#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

/// One moment of a recorded activity.
struct TrackPoint
{
    /// Seconds since the Unix epoch, UTC.
    std::int64_t time = 0;
    /// Metres from the start as the device measured them.
    std::optional<double> distance;
    /// Metres per second.
    std::optional<double> speed;
    /// Beats per minute; 0 for none.
    int heartRate = 0;
    std::optional<double> latitude;
    std::optional<double> longitude;
    /// Metres above sea level.
    std::optional<double> altitude;
    /// Steps per minute, both feet; 0 for none.
    int cadence = 0;
    /// The watch was paused, or its track broken off, just before this point: the way from
    /// the point before is no distance run.
    bool resumed = false;
};

/// A lap as the watch recorded it (a press of its lap button, or every kilometre).
struct ActivityLap
{
    /// Seconds since the Unix epoch, UTC.
    std::int64_t start = 0;
    double elapsedSeconds = 0;
    /// Time the lap's timer ran; its elapsed time when the file does not say.
    double timerSeconds = 0;
    double distanceMetres = 0;
    /// Beats per minute; 0 for none.
    int averagePulse = 0;
};

/// One activity read from a watch's file: a FIT session, a GPX track, a TCX activity.
struct Activity
{
    /// Running of any kind (road, trail, treadmill); anything else is "other".
    bool isRun = true;
    /// Whether the file names the sport; a track that does not is judged by its pace.
    bool sportGiven = false;
    /// Seconds since the Unix epoch, UTC.
    std::int64_t start = 0;
    /// Seconds to add to UTC for the local time of the start, when the file says.
    std::optional<std::int64_t> utcOffset;
    /// False when the file's times are a device's count since it was switched on and
    /// nothing in it gives the date.
    bool dated = true;
    double elapsedSeconds = 0;
    /// Time the timer ran (pauses left out); the elapsed time when the file does not say.
    double timerSeconds = 0;
    double distanceMetres = 0;
    /// Whether the file gives the distance and times as totals of its own (a FIT session,
    /// TCX laps) rather than only points.
    bool totalsGiven = false;
    /// Whether the file marks the watch's pauses (timer events), so that its timer time is
    /// the moving time.
    bool pausesKnown = false;
    /// Metres climbed as the watch counted them, when the file says.
    std::optional<double> ascentMetres;
    int averagePulse = 0;
    int maximumPulse = 0;
    std::vector<TrackPoint> points;
    std::vector<ActivityLap> laps;
};
