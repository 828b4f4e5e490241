/*
 * Derives an activity's figures from its track points, for files whose own totals are missing or
 * incomplete. TotalsFromPoints overwrites start, times, distance and pulse, while PulseFromPoints
 * fills in just the pulse values still at zero; both take the pulse from PulseOfPoints over the
 * whole track. The points must be in time order, since the first and last give the span and the
 * pulse window is found by scanning forward.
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
    // Rounding can lift the root a hair above 1 for opposite points of the globe, where asin would
    // give NaN; hence the cap.
    return 2 * EarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

void TotalsFromPoints(Activity& activity)
{
    if (activity.points.empty())
        return;
    activity.start = activity.points.front().time;
    activity.elapsedSeconds = static_cast<double>(activity.points.back().time - activity.start);
    // The timer stood still while the watch was paused.
    activity.timerSeconds = activity.elapsedSeconds;
    // Points at 0, 10, 70 and 80 s with the third marked resumed give 80 s elapsed and 80 - 60 =
    // 20 s on the timer.
    for (size_t i = 1; i < activity.points.size(); ++i)
        if (activity.points[i].resumed)
            activity.timerSeconds -=
                static_cast<double>(activity.points[i].time - activity.points[i - 1].time);
    double deviceDistance = 0;
    double wayAlong = 0;
    const TrackPoint* previous = nullptr;
    for (const TrackPoint& point : activity.points)
    {
        // The furthest distance reached, so a last point with no distance or a smaller one costs
        // nothing.
        if (point.distance)
            deviceDistance = std::max(deviceDistance, *point.distance);
        if (point.latitude && point.longitude)
        {
            if (previous)
                wayAlong += DistanceBetween(*previous->latitude, *previous->longitude,
                                            *point.latitude, *point.longitude);
            // Points without a position do not break the chain: the next position is measured from
            // the last known one.
            previous = &point;
        }
    }
    activity.distanceMetres = deviceDistance > 0 ? deviceDistance : wayAlong;
    // The end is exclusive, so one second more takes in the last point.
    const PointsPulse pulse = PulseOfPoints(activity.points, activity.start,
                                            activity.points.back().time + 1);
    activity.averagePulse = pulse.average;
    activity.maximumPulse = pulse.maximum;
}

PointsPulse PulseOfPoints(const std::vector<TrackPoint>& points, std::int64_t from,
                          std::int64_t to)
{
    // Longer than this between two points is a pause or a gap, not a pulse held.
    constexpr std::int64_t LongestHeld = 30;
    // Slower than this (m/s) is standing, not running.
    constexpr double SlowestMoving = 0.5;
    double weighted = 0;
    double seconds = 0;
    long sum = 0;
    int count = 0;
    PointsPulse pulse;
    const auto first = std::find_if(points.begin(), points.end(),
                                    [from](const TrackPoint& p) { return p.time >= from; });
    for (auto it = first; it != points.end() && it->time < to; ++it)
    {
        const TrackPoint& point = *it;
        if (point.heartRate <= 0)
            continue;
        pulse.maximum = std::max(pulse.maximum, point.heartRate);
        sum += point.heartRate;
        ++count;
        const auto next = it + 1;
        if (next == points.end() || next->time >= to || next->resumed)
            continue;
        const std::int64_t held = next->time - point.time;
        if (held <= 0 || held > LongestHeld || (point.speed && *point.speed < SlowestMoving))
            continue;
        // 120 held for 10 s and 150 for 20 s give (1200 + 3000) / 30 = 140, where the plain mean
        // would say 135.
        weighted += static_cast<double>(point.heartRate) * static_cast<double>(held);
        seconds += static_cast<double>(held);
    }
    // Half the count added in the plain mean rounds it: 121 and 122 give (243 + 1) / 2 = 122.
    if (seconds > 0)
        pulse.average = static_cast<int>(std::lround(weighted / seconds));
    else if (count > 0)
        pulse.average = static_cast<int>((sum + count / 2) / count);
    return pulse;
}

void PulseFromPoints(Activity& activity)
{
    if (activity.points.empty())
        return;
    const PointsPulse pulse = PulseOfPoints(activity.points, activity.points.front().time,
                                            activity.points.back().time + 1);
    if (activity.maximumPulse <= 0)
        activity.maximumPulse = pulse.maximum;
    if (activity.averagePulse <= 0)
        activity.averagePulse = pulse.average;
}
