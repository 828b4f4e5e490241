/*
 * Turns FIT messages into activities. A Collector stores records, laps, sessions and the
 * activity's local time as the messages arrive; its Finish then hands records and laps to their
 * sessions, dates them and fills in a missing pulse. Finish comes last and once, as it moves the
 * collected data out. FitActivities feeds a Collector from a decoded file, while ReadFitActivities
 * first splits chained files and gives each part a Collector of its own, so that no session, pause
 * or clock of one part reaches another.
 */
#include "runs/FitActivity.h"

#include "runs/ActivityTotals.h"
#include "runs/SportCode.h"
#include "fit/FitProtocol.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Session fields.
constexpr std::uint8_t StartTime = 2;
constexpr std::uint8_t SportField = 5;
constexpr std::uint8_t TotalElapsedTime = 7;
constexpr std::uint8_t TotalTimerTime = 8;
constexpr std::uint8_t TotalDistance = 9;
constexpr std::uint8_t AverageHeartRate = 16;
constexpr std::uint8_t MaximumHeartRate = 17;
constexpr std::uint8_t TotalAscent = 22;
// Lap fields (start, elapsed and distance as the session's).
constexpr std::uint8_t LapAverageHeartRate = 15;
// Record fields.
constexpr std::uint8_t Latitude = 0;
constexpr std::uint8_t Longitude = 1;
constexpr std::uint8_t Altitude = 2;
constexpr std::uint8_t HeartRate = 3;
constexpr std::uint8_t Cadence = 4;
constexpr std::uint8_t EnhancedAltitude = 78;
constexpr std::uint8_t Distance = 5;
constexpr std::uint8_t Speed = 6;
constexpr std::uint8_t EnhancedSpeed = 73;
// The activity message's local time.
constexpr std::uint8_t LocalTimestamp = 5;
// Event message: the timer's starts and stops.
constexpr std::uint8_t EventField = 0;
constexpr std::uint8_t EventTypeField = 1;
constexpr std::int64_t TimerEvent = 0;

bool IsTimerStop(std::int64_t eventType)
{
    // Stop, stop all, stop and disable, stop and disable all.
    return eventType == 1 || eventType == 4 || eventType == 5 || eventType == 9;
}

// Sport message.
constexpr std::uint8_t SportOfSport = 0;

// A position spreads 180 degrees over 2^31 steps, so 536870912 (2^29) is 45 degrees.
constexpr double DegreesPerSemicircle = 180.0 / 2147483648.0;

// FIT times below this are no dates but the seconds a device has counted since it was
// switched on (it had not learnt the time yet).
constexpr std::int64_t FirstDate = 0x10000000;
// No place on earth is further from UTC.
constexpr std::int64_t MostOffset = 14 * 3600;

// Takes seconds on the FIT clock; a Unix time must have the epoch offset taken off first, as
// DateByLocalTime does.
bool IsDate(std::int64_t fitSeconds)
{
    return fitSeconds >= FirstDate;
}

// Times stored in an activity, lap or point have passed through here, while activityLocal and
// activityTime stay on the FIT clock.
std::int64_t UnixTime(std::int64_t fitSeconds)
{
    return fitSeconds + Fit::EpochOffset;
}

// The first value with that field number, or nothing when the message leaves it out, so an absent
// field stays apart from one that holds 0.
std::optional<std::int64_t> Field(const std::vector<FitValue>& values, std::uint8_t field)
{
    for (const auto& [which, value] : values)
        if (which == field)
            return value;
    return std::nullopt;
}

// Altitudes are fifths of a metre above 500 m below sea level.
double AltitudeMetres(std::int64_t value)
{
    // A stored 3000 is 3000 / 5 - 500 = 100 m.
    return value / 5.0 - 500.0;
}

// One pass over a record's values.
TrackPoint PointOf(const std::vector<FitValue>& values)
{
    TrackPoint point;
    // These four wait for the end of the loop: fields may come in any order, and a choice between
    // them needs the whole message.
    std::optional<std::int64_t> latitude;
    std::optional<std::int64_t> longitude;
    std::optional<std::int64_t> enhancedSpeed;
    std::optional<std::int64_t> enhancedAltitude;
    for (auto it = values.begin(); it != values.end(); ++it)
    {
        switch (it->first)
        {
        case Fit::TimestampField:
            point.time = UnixTime(it->second);
            break;
        // Stored in centimetres: 500000 is 5000 m.
        case Distance:
            point.distance = it->second / 100.0;
            break;
        // Stored in millimetres per second: 3000 is 3 m/s.
        case Speed:
            point.speed = it->second / 1000.0;
            break;
        case EnhancedSpeed:
            enhancedSpeed = it->second;
            break;
        case HeartRate:
            point.heartRate = static_cast<int>(it->second);
            break;
        case Altitude:
            point.altitude = AltitudeMetres(it->second);
            break;
        case EnhancedAltitude:
            enhancedAltitude = it->second;
            break;
        case Cadence:
            // Counted per foot in running files.
            point.cadence = static_cast<int>(2 * it->second);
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
    // The enhanced value wins over the plain one, wherever each stood in the message.
    if (enhancedSpeed)
        point.speed = *enhancedSpeed / 1000.0;
    if (enhancedAltitude)
        point.altitude = AltitudeMetres(*enhancedAltitude);
    // Half a position is dropped, so a point from here has both coordinates or neither.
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

    // Messages must come in file order: a timer stop marks the next record, so a stop delivered
    // late would mark the wrong one.
    void OnMessage(std::uint16_t number, const std::vector<FitValue>& values)
    {
        switch (number)
        {
        case Fit::Message::Record:
            // A record without a time is skipped, as it could not be given to a session; a pending
            // stop then waits for the next one.
            if (Field(values, Fit::TimestampField))
            {
                points.push_back(PointOf(values));
                // A stop before the first record is no pause within the track, so that record
                // stays unmarked, though the stop is used up all the same.
                if (stopped && points.size() > 1)
                    points.back().resumed = pauses = true;
                stopped = false;
            }
            break;
        case Fit::Message::Event:
            // An empty optional is unequal to 0, so a message lacking its event field is not taken
            // for a timer event.
            if (Field(values, EventField) == TimerEvent)
                if (const auto type = Field(values, EventTypeField))
                    // Until the next record: a pause is a stop and a start between two.
                    stopped = stopped || IsTimerStop(*type);
            break;
        case Fit::Message::Lap:
        {
            ActivityLap lap;
            const auto start = Field(values, StartTime);
            const auto end = Field(values, Fit::TimestampField);
            // The message's own time stands in for a missing start; with neither, the lap could
            // not be placed in a session.
            if (!start && !end)
                break;
            lap.start = UnixTime(start.value_or(end.value_or(0)));
            // Times come in milliseconds and distances in centimetres: 300000 is 300 s, 100000 is
            // 1000 m.
            const std::int64_t lapElapsed = Field(values, TotalElapsedTime).value_or(0);
            lap.elapsedSeconds = lapElapsed / 1000.0;
            lap.timerSeconds = Field(values, TotalTimerTime).value_or(lapElapsed) / 1000.0;
            lap.distanceMetres = Field(values, TotalDistance).value_or(0) / 100.0;
            lap.averagePulse = static_cast<int>(Field(values, LapAverageHeartRate).value_or(0));
            laps.push_back(lap);
            break;
        }
        case Fit::Message::Activity:
            // Both values are replaced together, even by nothing, so they belong to one message
            // and their difference has a meaning.
            activityLocal = Field(values, LocalTimestamp);
            activityTime = Field(values, Fit::TimestampField);
            break;
        case Fit::Message::Sport:
            // The first sport found stands; Finish turns to it only when the file has no session.
            if (!sport)
                sport = Field(values, SportOfSport);
            break;
        case Fit::Message::Session:
        {
            Activity activity;
            const auto sportOfSession = Field(values, SportField);
            const SportKind kind = sportOfSession ? SportOfFitCode(static_cast<int>(*sportOfSession))
                                                  : SportKind::Unknown;
            // An unknown sport passes as a run here, with sportGiven false so that ChooseRuns can
            // judge it by its speed.
            activity.isRun = kind != SportKind::Other;
            activity.sportGiven = kind != SportKind::Unknown;
            const auto start = Field(values, StartTime);
            const auto end = Field(values, Fit::TimestampField);
            // With neither time the start becomes the FIT epoch itself, which DateByLocalTime does
            // not take for a date.
            activity.start = UnixTime(start.value_or(end.value_or(0)));
            const std::int64_t elapsed = Field(values, TotalElapsedTime).value_or(0);
            activity.elapsedSeconds = elapsed / 1000.0;
            activity.timerSeconds = Field(values, TotalTimerTime).value_or(elapsed) / 1000.0;
            activity.distanceMetres = Field(values, TotalDistance).value_or(0) / 100.0;
            activity.averagePulse = static_cast<int>(Field(values, AverageHeartRate).value_or(0));
            activity.maximumPulse = static_cast<int>(Field(values, MaximumHeartRate).value_or(0));
            if (const auto ascent = Field(values, TotalAscent))
                activity.ascentMetres = static_cast<double>(*ascent);
            activity.totalsGiven = true;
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
            // Laps alone make no activity.
            if (points.empty())
                return activities;
            Activity activity;
            const SportKind kind =
                sport ? SportOfFitCode(static_cast<int>(*sport)) : SportKind::Unknown;
            activity.isRun = kind != SportKind::Other;
            activity.sportGiven = kind != SportKind::Unknown;
            // The points have to be in place before TotalsFromPoints, which reads them from the
            // activity.
            activity.points = std::move(points);
            activity.laps = std::move(laps);
            TotalsFromPoints(activity);
            activities.push_back(std::move(activity));
        }
        else
        {
            // Each record to the session whose time holds it; sessions follow each other.
            std::sort(activities.begin(), activities.end(),
                      [](const Activity& a, const Activity& b) { return a.start < b.start; });
            // A single session takes all records, even one stamped before its start, and the
            // vector is moved instead of copied point by point.
            if (activities.size() == 1)
                activities.front().points = std::move(points);
            else
                for (const TrackPoint& point : points)
                    OwnerOf(point.time).points.push_back(point);
            for (const ActivityLap& lap : laps)
                OwnerOf(lap.start).laps.push_back(lap);
        }
        const std::optional<std::int64_t> offset = UtcOffset();
        // Dating waits until records and laps are handed out: up to here they share one clock with
        // the sessions, which OwnerOf needs to compare them.
        for (Activity& activity : activities)
        {
            activity.pausesKnown = pauses;
            activity.utcOffset = offset;
            DateByLocalTime(activity);
            // A session that leaves out the pulse (older watches) has it in its records.
            if (activity.averagePulse <= 0 || activity.maximumPulse <= 0)
                PulseFromPoints(activity);
        }
        // The explicit move matters: returning a member by name would copy it with all its points.
        return std::move(activities);
    }

private:
    /// The session whose time holds the moment: the last one begun by then, else the first.
    Activity& OwnerOf(std::int64_t moment)
    {
        // Relies on the sort in Finish. With sessions starting at 100 and 500, a moment of 450
        // goes to the first, 500 to the second, and 90, before both, to the first.
        Activity* owner = &activities.front();
        for (Activity& activity : activities)
            if (moment >= activity.start)
                owner = &activity;
        return *owner;
    }

    /// The local time's offset from UTC, where the file says it with two dates close enough.
    std::optional<std::int64_t> UtcOffset() const
    {
        if (!activityLocal || !activityTime || !IsDate(*activityLocal) || !IsDate(*activityTime))
            return std::nullopt;
        // Both values describe the same moment, so a local time 3600 s ahead means UTC+1.
        const std::int64_t offset = *activityLocal - *activityTime;
        if (offset < -MostOffset || offset > MostOffset)
            return std::nullopt;
        return offset;
    }

    /// A session timed by the device's count since it was switched on is dated by the
    /// activity's local time, read in this computer's zone; without that it stays undated.
    void DateByLocalTime(Activity& activity) const
    {
        // The start is already Unix time, so it goes back to the FIT clock for the test.
        if (IsDate(activity.start - Fit::EpochOffset))
            return;
        // The shift needs the same moment on two clocks: a local time that is a date, and an
        // activity time still on the device's count. An activity time that is itself a date tells
        // nothing about where that count began.
        if (!activityLocal || !activityTime || !IsDate(*activityLocal) || IsDate(*activityTime))
        {
            activity.dated = false;
            return;
        }
        // The local time holds the digits of a wall clock counted as if they were UTC. Splitting
        // it in UTC gives those digits back, and the next step reads them in this computer's zone.
        const wxDateTime::Tm wall =
            wxDateTime(static_cast<time_t>(UnixTime(*activityLocal))).GetTm(wxDateTime::UTC);
        const wxDateTime local(wall.mday, wall.mon, wall.year, wall.hour, wall.min, wall.sec);
        // If the count stood at 5000 when the wall clock showed moment T, a session begun at count
        // 1400 lands 3600 s before T. Points and laps get the same shift, which keeps them within
        // their session.
        const std::int64_t shift = local.GetTicks() - UnixTime(*activityTime);
        activity.start += shift;
        for (TrackPoint& point : activity.points)
            point.time += shift;
        for (ActivityLap& lap : activity.laps)
            lap.start += shift;
        // Without an offset LocalDayOf uses this computer's zone, the one the start was just dated
        // with.
        activity.utcOffset.reset();
    }

    // In message order until Finish sorts them by start.
    std::vector<Activity> activities;
    // The records of all sessions together; Finish deals them out.
    std::vector<TrackPoint> points;
    std::vector<ActivityLap> laps;
    // This and activityTime are on the FIT clock, not Unix time.
    std::optional<std::int64_t> activityLocal;
    std::optional<std::int64_t> activityTime;
    std::optional<std::int64_t> sport;
    /// The timer stopped and no record came since.
    bool stopped = false;
    /// The timer stopped and went on within the records.
    bool pauses = false;
};
} // namespace

std::vector<Activity> FitActivities(const FitFile& file)
{
    Collector collector;
    // One buffer serves all messages, as assign can reuse its memory.
    std::vector<FitValue> values;
    for (const FitMessage& message : file.messages)
    {
        // A message knows just the position and count of its values, which lie in one array shared
        // by the whole file.
        values.assign(file.values.begin() + message.firstValue,
                      file.values.begin() + message.firstValue + message.valueCount);
        collector.OnMessage(message.number, values);
    }
    return collector.Finish();
}

std::vector<std::string> ChainedFitParts(const std::string& bytes)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < bytes.size())
    {
        // Unless a believable length is found, the part reaches to the end of the bytes, which
        // also ends the loop.
        std::size_t end = bytes.size();
        // Bytes 4 to 7 are read below, so a rest shorter than the short header is not looked into.
        if (bytes.size() - start >= Fit::ShortHeaderSize)
        {
            const auto* header = reinterpret_cast<const std::uint8_t*>(bytes.data() + start);
            // The data size has its lowest byte first: hex 10 27 00 00 is 0x2710 = 10000. The
            // 64-bit type keeps the sum below from wrapping.
            const std::uint64_t dataSize = static_cast<std::uint64_t>(header[4]) |
                                           static_cast<std::uint64_t>(header[5]) << 8 |
                                           static_cast<std::uint64_t>(header[6]) << 16 |
                                           static_cast<std::uint64_t>(header[7]) << 24;
            // Byte 0 is the header's own size, so a 14-byte header with 10000 bytes of data makes
            // 10014 plus the checksum.
            const std::uint64_t length = header[0] + dataSize + Fit::CrcSize;
            // Header and data sizes of 0 make no file, and a length beyond the bytes left means a
            // cut or damaged one; neither can tell where a next file starts.
            if (length > Fit::CrcSize && length <= bytes.size() - start)
                end = start + static_cast<std::size_t>(length);
        }
        parts.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return parts;
}

std::vector<Activity> ReadFitActivities(const std::string& bytes, wxString& error,
                                        wxString* brokenParts)
{
    const std::vector<std::string> parts = ChainedFitParts(bytes);
    std::vector<Activity> activities;
    wxString broken;
    wxString firstError;
    size_t intact = 0;
    for (size_t index = 0; index < parts.size(); ++index)
    {
        Collector collector;
        collector.ExpectBytes(parts[index].size());
        const wxString partError =
            VisitFit(parts[index], [&collector](std::uint16_t number,
                                                const std::vector<FitValue>& values)
                     { collector.OnMessage(number, values); });
        // A part that fails gives nothing, whatever was read before the fault.
        if (!partError.empty())
        {
            if (firstError.empty())
                firstError = partError;
            broken += (broken.empty() ? "" : "; ") +
                      wxString::Format(_("FIT file %zu of %zu in it: %s"), index + 1, parts.size(),
                                       partError);
            continue;
        }
        // A part read without fault counts even when it yields no activity, so an intact file
        // without one is no error.
        ++intact;
        for (Activity& activity : collector.Finish())
            activities.push_back(std::move(activity));
    }
    error.clear();
    if (intact == 0)
    {
        // For a single file the bare reason is enough; of several, the text names each by its
        // position.
        error = parts.size() > 1 ? broken : firstError;
        return {};
    }
    // Reached when at least one part was intact; the text is empty when none failed.
    if (brokenParts)
        *brokenParts = broken;
    return activities;
}
