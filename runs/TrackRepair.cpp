#include "runs/TrackRepair.h"

#include "runs/ActivityTotals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
bool Placed(const TrackPoint& point)
{
    return point.latitude && point.longitude;
}

// Metres per second from one position to another, on a plane through the track's first
// position (over a run's few kilometres as good as the sphere, and far quicker); endless
// for a jump in no time.
class Speeds
{
public:
    explicit Speeds(double latitude) : eastward(std::cos(latitude * M_PI / 180)) {}

    double Between(const TrackPoint& from, const TrackPoint& to) const
    {
        constexpr double MetresPerDegree = 6371008.8 * M_PI / 180;
        const double north = (*to.latitude - *from.latitude) * MetresPerDegree;
        double east = *to.longitude - *from.longitude;
        if (east > 180)
            east -= 360;
        else if (east < -180)
            east += 360;
        east *= MetresPerDegree * eastward;
        const double metres = std::sqrt(north * north + east * east);
        const auto seconds = static_cast<double>(to.time - from.time);
        if (seconds > 0)
            return metres / seconds;
        return metres > 0 ? std::numeric_limits<double>::infinity() : 0;
    }

    bool TooFast(const TrackPoint& from, const TrackPoint& to) const
    {
        return !to.resumed && Between(from, to) > FastestStep;
    }

private:
    double eastward;
};

void DropWildPositions(std::vector<TrackPoint>& points)
{
    std::vector<size_t> placed;
    for (size_t i = 0; i < points.size(); ++i)
        if (Placed(points[i]))
            placed.push_back(i);
    if (placed.size() < 3)
        return;
    const Speeds speeds(*points[placed.front()].latitude);
    const auto TooFast = [&speeds](const TrackPoint& from, const TrackPoint& to)
    { return speeds.TooFast(from, to); };
    const auto SpeedBetween = [&speeds](const TrackPoint& from, const TrackPoint& to)
    { return speeds.Between(from, to); };
    // The last position kept before the one judged.
    std::optional<size_t> kept;
    for (size_t k = 0; k < placed.size(); ++k)
    {
        TrackPoint& point = points[placed[k]];
        bool wild = false;
        if (kept && k + 1 < placed.size())
        {
            // Reached and left too fast, while its neighbours are a runner's way apart.
            const TrackPoint& before = points[*kept];
            const TrackPoint& after = points[placed[k + 1]];
            wild = TooFast(before, point) && TooFast(point, after) &&
                   (after.resumed || SpeedBetween(before, after) <= FastestStep);
        }
        else if (!kept && k + 2 < placed.size())
            wild = TooFast(point, points[placed[k + 1]]) &&
                   !TooFast(points[placed[k + 1]], points[placed[k + 2]]);
        else if (kept && k >= 2)
            wild = TooFast(points[*kept], point) &&
                   !TooFast(points[placed[k - 2]], points[*kept]);
        if (wild)
            point.latitude = point.longitude = std::nullopt;
        else
            kept = placed[k];
    }
}

// Takes the excess out of device distances that grow faster than a runner runs; the metres
// taken out.
double CapDeviceDistance(std::vector<TrackPoint>& points)
{
    double excess = 0;
    const TrackPoint* last = nullptr;
    double lastRaw = 0;
    double lastSpeed = 0;
    for (TrackPoint& point : points)
    {
        if (!point.distance)
            continue;
        const double raw = *point.distance;
        if (last)
        {
            const auto seconds = static_cast<double>(point.time - last->time);
            const double step = raw - lastRaw;
            if (seconds > 0 && step > FastestStep * seconds && !point.resumed)
            {
                const double speed = point.speed && *point.speed < FastestStep ? *point.speed
                                                                               : lastSpeed;
                excess += step - speed * seconds;
            }
            else if (seconds > 0)
                lastSpeed = std::max(0.0, step) / seconds;
        }
        last = &point;
        lastRaw = raw;
        point.distance = raw - excess;
    }
    return excess;
}

// Points the watch recorded past the distance of its own totals (a TCX whose laps end before
// its track) are no part of the run: every view shows the run the totals give.
void KeepWithinTotals(Activity& activity)
{
    // The totals and the records agree this well on a whole run.
    constexpr double Agreement = 0.02;
    constexpr double AgreementMetres = 20;
    std::vector<TrackPoint>& points = activity.points;
    double reached = 0;
    for (const TrackPoint& point : points)
        reached = std::max(reached, point.distance.value_or(0));
    const double total = activity.distanceMetres;
    if (total <= 0 || reached <= total * (1 + Agreement) + AgreementMetres)
        return;
    const auto end = std::find_if(points.begin(), points.end(), [total](const TrackPoint& point)
                                  { return point.distance && *point.distance >= total; });
    if (end != points.end())
        points.erase(end + 1, points.end());
}

// The way along the positions as the points' distance, nothing across a pause.
void DistanceAlongPositions(std::vector<TrackPoint>& points)
{
    double way = 0;
    const TrackPoint* last = nullptr;
    bool paused = false;
    for (TrackPoint& point : points)
    {
        paused = paused || point.resumed;
        if (!Placed(point))
            continue;
        if (last && !paused)
            way += DistanceBetween(*last->latitude, *last->longitude, *point.latitude,
                                   *point.longitude);
        point.distance = way;
        last = &point;
        paused = false;
    }
}
} // namespace

void RepairTrack(Activity& activity)
{
    std::vector<TrackPoint>& points = activity.points;
    if (points.empty())
        return;
    DropWildPositions(points);
    const bool deviceDistance = std::any_of(points.begin(), points.end(),
                                            [](const TrackPoint& p) { return p.distance.has_value(); });
    if (deviceDistance)
    {
        const double excess = CapDeviceDistance(points);
        if (activity.totalsGiven)
        {
            activity.distanceMetres = std::max(0.0, activity.distanceMetres - excess);
            KeepWithinTotals(activity);
        }
    }
    else if (std::any_of(points.begin(), points.end(), Placed))
    {
        DistanceAlongPositions(points);
        if (activity.totalsGiven && activity.distanceMetres <= 0)
            for (const TrackPoint& point : points)
                activity.distanceMetres = std::max(activity.distanceMetres,
                                                   point.distance.value_or(0));
    }
    if (!activity.totalsGiven)
        TotalsFromPoints(activity);
    // A lap lasts until the next begins: its timer time leaves its pauses out.
    for (size_t i = 0; i < activity.laps.size(); ++i)
    {
        ActivityLap& lap = activity.laps[i];
        if (lap.averagePulse > 0)
            continue;
        const std::int64_t end = i + 1 < activity.laps.size()
                                     ? activity.laps[i + 1].start
                                     : std::max(points.back().time,
                                                lap.start + static_cast<std::int64_t>(
                                                                std::ceil(lap.elapsedSeconds)));
        lap.averagePulse = PulseOfPoints(points, lap.start, end).average;
    }
}
