/*
 * Works out an activity's totals from its track points, which are expected in order of time.
 * TotalsFromPoints overwrites start, times, distance and average pulse, whereas PulseFromPoints
 * fills in only a pulse that is still missing, so it can run after the other without undoing its
 * results.
 */
#include "runs/ActivityTotals.h"

#include <algorithm>
#include <cmath>

double DistanceBetween(double latitude1, double longitude1, double latitude2, double longitude2)
{
    // The haversine formula on the mean earth radius: within 0.5 % of the ellipsoid, far
    // finer than a watch's positions.
    constexpr double EarthRadius = 6371008.8;
    constexpr double Radians = M_PI / 180;
    const double dLatitude = (latitude2 - latitude1) * Radians;
    const double dLongitude = (longitude2 - longitude1) * Radians;
    const double a = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                     std::cos(latitude1 * Radians) * std::cos(latitude2 * Radians) *
                         std::sin(dLongitude / 2) * std::sin(dLongitude / 2);
    // Rounding can lift the root just above 1 for points on opposite sides of the earth, where
    // asin would give NaN.
    return 2 * EarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

void TotalsFromPoints(Activity& activity)
{
    if (activity.points.empty())
        return;
    activity.start = activity.points.front().time;
    activity.elapsedSeconds = static_cast<double>(activity.points.back().time - activity.start);
    activity.timerSeconds = activity.elapsedSeconds;
    double deviceDistance = 0;
    double wayAlong = 0;
    const TrackPoint* previous = nullptr;
    long pulseSum = 0;
    int pulseCount = 0;
    for (const TrackPoint& point : activity.points)
    {
        // The device's distance counts up from the start, so the largest value is the total even
        // when the last points carry none.
        if (point.distance)
            deviceDistance = std::max(deviceDistance, *point.distance);
        // Points without a position are bridged by a straight line between the known positions
        // around them.
        if (point.latitude && point.longitude)
        {
            if (previous)
                wayAlong += DistanceBetween(*previous->latitude, *previous->longitude,
                                            *point.latitude, *point.longitude);
            previous = &point;
        }
        if (point.heartRate > 0)
        {
            pulseSum += point.heartRate;
            ++pulseCount;
            activity.maximumPulse = std::max(activity.maximumPulse, point.heartRate);
        }
    }
    // Adding half the count to the pulse sum rounds the average: 301 over two points gives (301 +
    // 1) / 2 = 151.
    activity.distanceMetres = deviceDistance > 0 ? deviceDistance : wayAlong;
    activity.averagePulse =
        pulseCount ? static_cast<int>((pulseSum + pulseCount / 2) / pulseCount) : 0;
}

void PulseFromPoints(Activity& activity)
{
    // Longer than this between two points is a pause or a gap, not a pulse held.
    constexpr std::int64_t LongestHeld = 30;
    // Slower than this (m/s) is standing, not running.
    constexpr double SlowestMoving = 0.5;
    double weighted = 0;
    double seconds = 0;
    int maximum = 0;
    const std::vector<TrackPoint>& points = activity.points;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const TrackPoint& point = points[i];
        if (point.heartRate <= 0)
            continue;
        maximum = std::max(maximum, point.heartRate);
        // The last point counts for the maximum, but no later point tells how long its pulse held.
        if (i + 1 == points.size())
            continue;
        const std::int64_t held = points[i + 1].time - point.time;
        // A point without a speed counts as moving.
        if (held <= 0 || held > LongestHeld || (point.speed && *point.speed < SlowestMoving))
            continue;
        // 120 held for 10 s and 150 for 20 s make 4200 over 30 s, an average of 140 where a plain
        // mean would say 135.
        weighted += static_cast<double>(point.heartRate) * static_cast<double>(held);
        seconds += static_cast<double>(held);
    }
    if (activity.maximumPulse <= 0)
        activity.maximumPulse = maximum;
    if (activity.averagePulse <= 0 && seconds > 0)
        activity.averagePulse = static_cast<int>(std::lround(weighted / seconds));
}
