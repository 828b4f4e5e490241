/*
 * Turns an activity's points and laps into samples and laps timed in seconds from its start,
 * choosing one source of distance for the whole run and carrying the summed way from point to
 * point in their given order.
 */
#include "runs/RunSamplesOf.h"

#include "runs/ActivityTotals.h"

#include <algorithm>

RunSamples SamplesOf(const Activity& activity)
{
    RunSamples run;
    run.samples.reserve(activity.points.size());
    // One point with a distance is enough to rule out the summed way for all, so the two measures
    // never mix in a run.
    const bool deviceDistance =
        std::any_of(activity.points.begin(), activity.points.end(),
                    [](const TrackPoint& point) { return point.distance.has_value(); });
    double wayAlong = 0;
    const TrackPoint* lastPlaced = nullptr;
    for (const TrackPoint& point : activity.points)
    {
        RunSample sample;
        sample.seconds = static_cast<double>(point.time - activity.start);
        const bool placed = point.latitude && point.longitude;
        if (placed)
        {
            sample.latitude = *point.latitude;
            sample.longitude = *point.longitude;
            // Points without a position are bridged by a straight line from the last placed one.
            if (lastPlaced)
                wayAlong += DistanceBetween(*lastPlaced->latitude, *lastPlaced->longitude,
                                            *point.latitude, *point.longitude);
            lastPlaced = &point;
        }
        if (deviceDistance)
            sample.metres = point.distance.value_or(NoValue);
        else if (placed)
            sample.metres = wayAlong;
        sample.altitude = point.altitude.value_or(NoValue);
        sample.speed = point.speed.value_or(NoValue);
        sample.heartRate = point.heartRate;
        sample.cadence = point.cadence;
        // Even a point without values gives a sample: ZonesOfRun pairs points and samples by
        // index.
        run.samples.push_back(sample);
    }
    for (const ActivityLap& lap : activity.laps)
        // The watch's own timer time: a lap's pauses are no part of it.
        run.laps.push_back({static_cast<double>(lap.start - activity.start),
                            lap.timerSeconds > 0 ? lap.timerSeconds : lap.elapsedSeconds,
                            lap.distanceMetres, lap.averagePulse});
    return run;
}
