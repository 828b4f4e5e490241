#include "runs/FitActivity.h"

#include "runs/ActivityTotals.h"
#include "fit/FitProtocol.h"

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

std::optional<std::int64_t> Field(const std::vector<FitValue>& values, std::uint8_t field)
{
    for (const auto& [which, value] : values)
        if (which == field)
            return value;
    return std::nullopt;
}

// One pass over a record's values.
TrackPoint PointOf(const std::vector<FitValue>& values)
{
    TrackPoint point;
    std::optional<std::int64_t> latitude;
    std::optional<std::int64_t> longitude;
    std::optional<std::int64_t> enhancedSpeed;
    for (auto it = values.begin(); it != values.end(); ++it)
    {
        switch (it->first)
        {
        case Fit::TimestampField:
            point.time = UnixTime(it->second);
            break;
        case Distance:
            point.distance = it->second / 100.0;
            break;
        case Speed:
            point.speed = it->second / 1000.0;
            break;
        case EnhancedSpeed:
            enhancedSpeed = it->second;
            break;
        case HeartRate:
            point.heartRate = static_cast<int>(it->second);
            break;
        case Latitude:
            latitude = it->second;
            break;
        case Longitude:
            longitude = it->second;
            break;
        default:
            break;
        }
    }
    if (enhancedSpeed)
        point.speed = *enhancedSpeed / 1000.0;
    if (latitude && longitude)
    {
        point.latitude = *latitude * DegreesPerSemicircle;
        point.longitude = *longitude * DegreesPerSemicircle;
    }
    return point;
}

// Gathers sessions, records, the sport and the local time's offset as the messages come.
class Collector
{
public:
    /// Room for the records a file of this size may hold (a record takes 20 bytes or more).
    void ExpectBytes(std::size_t size) { points.reserve(size / 20); }

    void OnMessage(std::uint16_t number, const std::vector<FitValue>& values)
    {
        switch (number)
        {
        case Fit::Message::Record:
            if (Field(values, Fit::TimestampField))
                points.push_back(PointOf(values));
            break;
        case Fit::Message::Activity:
        {
            const auto local = Field(values, LocalTimestamp);
            const auto utc = Field(values, Fit::TimestampField);
            if (local && utc)
                utcOffset = *local - *utc;
            break;
        }
        case Fit::Message::Sport:
            if (!sport)
                sport = Field(values, SportOfSport);
            break;
        case Fit::Message::Session:
        {
            Activity activity;
            activity.isRun = Field(values, SportField).value_or(RunningSport) == RunningSport;
            const auto start = Field(values, StartTime);
            const auto end = Field(values, Fit::TimestampField);
            activity.start = UnixTime(start.value_or(end.value_or(0)));
            const std::int64_t elapsed = Field(values, TotalElapsedTime).value_or(0);
            activity.elapsedSeconds = elapsed / 1000.0;
            activity.timerSeconds = Field(values, TotalTimerTime).value_or(elapsed) / 1000.0;
            activity.distanceMetres = Field(values, TotalDistance).value_or(0) / 100.0;
            activity.averagePulse = static_cast<int>(Field(values, AverageHeartRate).value_or(0));
            activity.maximumPulse = static_cast<int>(Field(values, MaximumHeartRate).value_or(0));
            activities.push_back(activity);
            break;
        }
        default:
            break;
        }
    }

    std::vector<Activity> Finish()
    {
        if (activities.empty())
        {
            if (points.empty())
                return activities;
            Activity activity;
            activity.isRun = sport.value_or(RunningSport) == RunningSport;
            activity.points = std::move(points);
            TotalsFromPoints(activity);
            activities.push_back(std::move(activity));
        }
        else
        {
            // Each record to the session whose time holds it; sessions follow each other.
            std::sort(activities.begin(), activities.end(),
                      [](const Activity& a, const Activity& b) { return a.start < b.start; });
            if (activities.size() == 1)
                activities.front().points = std::move(points);
            else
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
        return std::move(activities);
    }

private:
    std::vector<Activity> activities;
    std::vector<TrackPoint> points;
    std::optional<std::int64_t> utcOffset;
    std::optional<std::int64_t> sport;
};
} // namespace

std::vector<Activity> FitActivities(const FitFile& file)
{
    Collector collector;
    std::vector<FitValue> values;
    for (const FitMessage& message : file.messages)
    {
        values.assign(file.values.begin() + message.firstValue,
                      file.values.begin() + message.firstValue + message.valueCount);
        collector.OnMessage(message.number, values);
    }
    return collector.Finish();
}

std::vector<Activity> ReadFitActivities(const std::string& bytes, wxString& error)
{
    Collector collector;
    collector.ExpectBytes(bytes.size());
    error = VisitFit(bytes, [&collector](std::uint16_t number, const std::vector<FitValue>& values)
                     { collector.OnMessage(number, values); });
    // A file that fails gives nothing, whatever was read before the fault.
    return error.empty() ? collector.Finish() : std::vector<Activity>();
}
