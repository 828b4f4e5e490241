#include "runs/FitActivity.h"

#include "runs/ActivityTotals.h"
#include "runs/FitProtocol.h"

#include <algorithm>

namespace
{
// The sport numbers of the protocol's profile that are running, and the one of walking is
// not: 1 running; its sub-sports (road, trail, treadmill, track) are all runs.
constexpr std::int64_t RunningSport = 1;

// Session fields.
constexpr std::uint8_t StartTime = 2;
constexpr std::uint8_t SportField = 5;
constexpr std::uint8_t TotalElapsedTime = 7;
constexpr std::uint8_t TotalTimerTime = 8;
constexpr std::uint8_t TotalDistance = 9;
constexpr std::uint8_t AverageHeartRate = 16;
constexpr std::uint8_t MaximumHeartRate = 17;
// Record fields.
constexpr std::uint8_t Latitude = 0;
constexpr std::uint8_t Longitude = 1;
constexpr std::uint8_t HeartRate = 3;
constexpr std::uint8_t Distance = 5;
constexpr std::uint8_t Speed = 6;
constexpr std::uint8_t EnhancedSpeed = 73;
// The activity message's local time.
constexpr std::uint8_t LocalTimestamp = 5;
// Sport message.
constexpr std::uint8_t SportOfSport = 0;

constexpr double DegreesPerSemicircle = 180.0 / 2147483648.0;

std::int64_t UnixTime(std::int64_t fitSeconds)
{
    return fitSeconds + Fit::EpochOffset;
}

TrackPoint PointOf(const FitMessage& record)
{
    TrackPoint point;
    point.time = UnixTime(record.Field(Fit::TimestampField).value_or(0));
    if (const auto distance = record.Field(Distance))
        point.distance = *distance / 100.0;
    if (const auto speed = record.Field(EnhancedSpeed))
        point.speed = *speed / 1000.0;
    else if (const auto plain = record.Field(Speed))
        point.speed = *plain / 1000.0;
    point.heartRate = static_cast<int>(record.Field(HeartRate).value_or(0));
    const auto latitude = record.Field(Latitude);
    const auto longitude = record.Field(Longitude);
    if (latitude && longitude)
    {
        point.latitude = *latitude * DegreesPerSemicircle;
        point.longitude = *longitude * DegreesPerSemicircle;
    }
    return point;
}

} // namespace

std::vector<Activity> FitActivities(const FitFile& file)
{
    std::vector<Activity> activities;
    std::vector<TrackPoint> points;
    std::optional<std::int64_t> utcOffset;
    std::optional<std::int64_t> sport;
    for (const FitMessage& message : file.messages)
    {
        switch (message.number)
        {
        case Fit::Message::Record:
            if (message.Field(Fit::TimestampField))
                points.push_back(PointOf(message));
            break;
        case Fit::Message::Activity:
        {
            const auto local = message.Field(LocalTimestamp);
            const auto utc = message.Field(Fit::TimestampField);
            if (local && utc)
                utcOffset = *local - *utc;
            break;
        }
        case Fit::Message::Sport:
            if (!sport)
                sport = message.Field(SportOfSport);
            break;
        case Fit::Message::Session:
        {
            Activity activity;
            activity.isRun = message.Field(SportField).value_or(RunningSport) == RunningSport;
            const auto start = message.Field(StartTime);
            const auto end = message.Field(Fit::TimestampField);
            activity.start = UnixTime(start.value_or(end.value_or(0)));
            activity.elapsedSeconds = message.Field(TotalElapsedTime).value_or(0) / 1000.0;
            activity.timerSeconds = message.Field(TotalTimerTime)
                                        .value_or(message.Field(TotalElapsedTime).value_or(0)) /
                                    1000.0;
            activity.distanceMetres = message.Field(TotalDistance).value_or(0) / 100.0;
            activity.averagePulse = static_cast<int>(message.Field(AverageHeartRate).value_or(0));
            activity.maximumPulse = static_cast<int>(message.Field(MaximumHeartRate).value_or(0));
            activities.push_back(activity);
            break;
        }
        default:
            break;
        }
    }
    if (activities.empty())
    {
        if (points.empty())
            return activities;
        Activity activity;
        activity.isRun = sport.value_or(RunningSport) == RunningSport;
        activity.points = points;
        TotalsFromPoints(activity);
        activities.push_back(activity);
    }
    else
    {
        // Each record to the session whose time holds it; sessions follow each other.
        std::sort(activities.begin(), activities.end(),
                  [](const Activity& a, const Activity& b) { return a.start < b.start; });
        for (const TrackPoint& point : points)
        {
            Activity* owner = &activities.front();
            for (Activity& activity : activities)
                if (point.time >= activity.start)
                    owner = &activity;
            owner->points.push_back(point);
        }
    }
    for (Activity& activity : activities)
        activity.utcOffset = utcOffset;
    return activities;
}
