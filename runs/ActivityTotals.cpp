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
        if (point.distance)
            deviceDistance = std::max(deviceDistance, *point.distance);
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
    activity.distanceMetres = deviceDistance > 0 ? deviceDistance : wayAlong;
    activity.averagePulse =
        pulseCount ? static_cast<int>((pulseSum + pulseCount / 2) / pulseCount) : 0;
}
