// What of a watch file is a run, and when it was: device times, offsets, pulses left out of
// the totals, tracks that are walks or rides, placeholder dates, tracks cut in pieces.
#include "FitSamples.h"

#include "fit/FitProtocol.h"
#include "runs/FitActivity.h"
#include "runs/RunChoice.h"
#include "runs/XmlTracks.h"

#include <gtest/gtest.h>

namespace
{
// 2026-12-14 07:00 UTC.
constexpr std::int64_t Morning = 1797231600;
// A fixed clock 30 days after the tracks, so that what counts as a future date does not depend on
// the day the tests run.
constexpr std::int64_t Now = Morning + 30 * 86400;

// A track of `minutes` at `kmh`, a point every 10 s, with or without its sport named.
Activity Track(std::int64_t start, int minutes, double kmh, bool sportGiven = false)
{
    Activity activity;
    activity.sportGiven = sportGiven;
    activity.start = start;
    // 10 km/h is 2.78 m/s, so 27.8 m for each step of 10 s.
    const double metresPerStep = kmh / 3.6 * 10;
    // Both ends are included: 10 minutes give 61 points, and 0 minutes give a single one, which
    // the test of a track without duration uses.
    for (int step = 0; step <= minutes * 6; ++step)
    {
        TrackPoint point;
        point.time = start + step * 10;
        point.distance = metresPerStep * step;
        point.heartRate = 140;
        activity.points.push_back(point);
    }
    activity.elapsedSeconds = activity.timerSeconds = minutes * 60.0;
    activity.distanceMetres = metresPerStep * minutes * 6;
    activity.averagePulse = activity.maximumPulse = 140;
    return activity;
}

std::vector<Activity> ReadFit(const FitSamples::Options& options)
{
    // The helper returns a value, so it can't use ASSERT, which needs a void function. After a
    // failed read the callers' at(0) throws on an empty list, and the test fails there instead of
    // reading past its end.
    wxString error;
    const std::vector<Activity> activities =
        ReadFitActivities(FitSamples::Activity(options), error);
    EXPECT_TRUE(error.empty()) << error;
    return activities;
}
} // namespace

TEST(RunChoice, OnlyRunsWithADateAndADurationAtARunnersPaceAreImported)
{
    Activity undated = Track(Morning, 30, 10);
    undated.dated = false;
    Activity onePoint = Track(Morning, 0, 10);
    // The points keep their distances while the time between them is taken away, so a speed worked
    // out from this track would divide by zero.
    Activity oneMoment = Track(Morning, 30, 10);
    for (TrackPoint& point : oneMoment.points)
        point.time = Morning;
    oneMoment.elapsedSeconds = oneMoment.timerSeconds = 0;
    Activity ride = Track(Morning, 60, 28, true);
    ride.isRun = false;
    // The reason is a part of the expected text, and an empty one means that nothing may be
    // reported. So the ride whose file names another sport is left out without a word, while the
    // walk and the drive, recognised by speed alone, are reported. A named sport also widens the
    // speeds let through: 6 and 24 km/h count as runs, 195 km/h does not. The placeholder of 1901
    // is the smallest signed 32-bit number of seconds.
    const struct
    {
        const char* what;
        std::vector<Activity> activities;
        size_t runs;
        wxString reason;
    } cases[] = {
        {"a run without a sport, 10 km/h", {Track(Morning, 30, 10)}, 1, ""},
        // The report's numbers in the runner's locale.
        {"a walk without a sport", {Track(Morning, 60, 4.5)}, 0,
         wxString::Format("a walk or a hike (%.1f km/h)", 4.5)},
        {"a drive without a sport", {Track(Morning, 20, 60)}, 0,
         wxString::Format("a ride or a drive (%.1f km/h)", 60.0)},
        {"a slow run its file names", {Track(Morning, 40, 6, true)}, 1, ""},
        {"a track its file calls a run at 195 km/h", {Track(Morning, 60, 195, true)}, 0,
         wxString::Format("its speed of %.1f km/h is beyond a runner's", 195.0)},
        {"a fast run its file names, 24 km/h", {Track(Morning, 30, 24, true)}, 1, ""},
        {"another sport it names", {ride}, 0, ""},
        {"a device's count of seconds", {undated}, 0, "a device's count"},
        {"a placeholder of 1901", {Track(-2147483648LL, 30, 10)}, 0, "1901-12-13 is a placeholder"},
        {"a date after tomorrow", {Track(Now + 3 * 86400, 30, 10)}, 0, "is a placeholder"},
        {"a single point", {onePoint}, 0, "no duration"},
        {"points all at one moment", {oneMoment}, 0, "no duration"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const RunChoice choice = ChooseRuns(c.activities, Now);
        EXPECT_EQ(choice.runs.size(), c.runs);
        // Joined so that one search covers the list, whichever entry holds the reason.
        const wxString reasons = wxJoin(choice.leftOut, '|');
        if (!c.reason.empty())
            EXPECT_NE(reasons.Find(c.reason), wxNOT_FOUND) << reasons;
        else
            EXPECT_TRUE(reasons.empty()) << reasons;
    }
}

TEST(RunChoice, PiecesOfADayCloseTogetherAreOneRun)
{
    // Seven pieces of ten minutes, five minutes apart (a watch stopped at lights); then a
    // second run in the evening.
    std::vector<Activity> pieces;
    // Pieces start every 15 minutes and last 10, so the last starts at 90 minutes and ends at 100.
    for (int piece = 0; piece < 7; ++piece)
        pieces.push_back(Track(Morning + piece * 15 * 60, 10, 10));
    // Ten hours after the first piece, far beyond the gaps of five minutes, so it must stay a run
    // of its own.
    pieces.push_back(Track(Morning + 10 * 3600, 30, 10));
    const RunChoice choice = ChooseRuns(pieces, Now);
    // Both runs are read by index below, so a wrong count must stop the test here.
    ASSERT_EQ(choice.runs.size(), 2u);
    const Activity& morning = choice.runs[0];
    EXPECT_EQ(morning.start, Morning);
    // The timer adds up the pieces without the stops, 7 times 10 minutes, while the elapsed time
    // runs from the first start to the last end and includes the six stops.
    EXPECT_DOUBLE_EQ(morning.timerSeconds, 70 * 60);
    EXPECT_DOUBLE_EQ(morning.elapsedSeconds, (6 * 15 + 10) * 60);
    // Ten minutes at 10 km/h are 1666.7 m, so seven pieces make 11666.7 m: the stops add no
    // distance, although each piece counts its own distance from zero.
    EXPECT_NEAR(morning.distanceMetres, 7 * 10000.0 / 6, 1);
    // The points of the pieces are kept without dropping or merging one at the joins.
    EXPECT_EQ(morning.points.size(), 7 * 61u);
    EXPECT_EQ(choice.runs[1].start, Morning + 10 * 3600);
}

TEST(RunChoice, AFitFileDatesItsRunRightAndTakesThePulseFromItsRecords)
{
    FitSamples::Options withPulse;
    withPulse.seconds = 600;
    // The same activity, except that its session gives no pulse, so average and maximum have to be
    // worked out from the records.
    FitSamples::Options withoutPulse = withPulse;
    withoutPulse.sessionPulse = false;
    const Activity given = ReadFit(withPulse).at(0);
    const Activity fromRecords = ReadFit(withoutPulse).at(0);
    EXPECT_EQ(fromRecords.maximumPulse, given.maximumPulse);
    // A beat of difference is allowed for rounding in the average; the maximum is a value that was
    // recorded and must be equal.
    EXPECT_NEAR(fromRecords.averagePulse, given.averagePulse, 1);
    // Without this the comparisons above would also pass if both files gave no pulse at all.
    EXPECT_GT(fromRecords.averagePulse, 0);

    // Device time: seconds since the watch was switched on, the activity's local time a date.
    FitSamples::Options deviceTime;
    deviceTime.start = 5000;
    // The start is a mere count, so the local time is the one value here that gives a day. The
    // difference between the two is no time zone, and therefore no offset may come of it.
    deviceTime.localTime = FitSamples::Start + 3600;
    const Activity dated = ReadFit(deviceTime).at(0);
    EXPECT_TRUE(dated.dated);
    EXPECT_FALSE(dated.utcOffset) << "no offset from a count of seconds";
    // The start is formatted in the zone of the machine, the expected day in UTC. The watch's
    // local time is a clock reading without a zone, and the day it shows must come out the same
    // wherever the test runs. EpochOffset shifts the FIT count of seconds to the Unix one.
    const wxDateTime local(static_cast<time_t>(dated.start));
    EXPECT_EQ(local.FormatISODate(), wxDateTime(static_cast<time_t>(FitSamples::Start +
                                                                    Fit::EpochOffset + 3600))
                                         .ToUTC()
                                         .FormatISODate());
    // Now the local time is a small count as well, so neither value can date the run.
    FitSamples::Options nothingDated = deviceTime;
    nothingDated.localTime = 7000;
    EXPECT_FALSE(ReadFit(nothingDated).at(0).dated);

    // An offset no place has is no offset.
    FitSamples::Options farOffset;
    // Twenty hours ahead of UTC, while the largest offset in use is 14 hours.
    farOffset.localTime = FitSamples::Start + 90 + 20 * 3600;
    EXPECT_FALSE(ReadFit(farOffset).at(0).utcOffset);
    // The counterpart: with the default options the offset is found.
    EXPECT_EQ(ReadFit(FitSamples::Options()).at(0).utcOffset, FitSamples::UtcOffset);
}

TEST(RunChoice, ATrackFileDatesItsRunByTheOffsetItWrites)
{
    // 23:30 in New York is already the next day in UTC; the run was on the 14th.
    const std::string gpx =
        "<gpx><trk><trkseg>"
        "<trkpt lat=\"40.7\" lon=\"-74.0\"><time>2026-12-14T23:30:00-05:00</time></trkpt>"
        "<trkpt lat=\"40.71\" lon=\"-74.0\"><time>2026-12-14T23:40:00-05:00</time></trkpt>"
        "</trkseg></trk></gpx>";
    // The error in the other direction: 00:30 at nine hours east is 15:30 UTC on the 14th. One
    // file's UTC day is too late and the other's too early, so taking the day from UTC would fail
    // both cases. This file has a lap with totals and no track points.
    const std::string tcx =
        "<TrainingCenterDatabase><Activities><Activity Sport=\"Running\">"
        "<Lap StartTime=\"2026-12-15T00:30:00+09:00\"><TotalTimeSeconds>600</TotalTimeSeconds>"
        "<DistanceMeters>2000</DistanceMeters></Lap></Activity></Activities>"
        "</TrainingCenterDatabase>";
    const struct
    {
        const char* what;
        TrackReading reading;
        const char* day;
    } cases[] = {
        {"GPX, west of Greenwich", ReadGpx(gpx), "2026-12-14"},
        {"TCX, east of Greenwich", ReadTcx(tcx), "2026-12-15"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.reading.error.empty()) << c.reading.error;
        ASSERT_EQ(c.reading.activities.size(), 1u);
        EXPECT_EQ(LocalDayOf(c.reading.activities[0]).FormatISODate(), c.day);
    }
}

TEST(RunChoice, OfChainedFitFilesTheIntactOnesAreRead)
{
    FitSamples::Options first;
    FitSamples::Options second;
    // A day apart, so the two are different activities and a count of 2 can't come from one read
    // twice.
    second.start = first.start + 86400;
    const std::string good = FitSamples::Activity(first);
    std::string broken = FitSamples::Activity(second);
    // One flipped bit keeps the length of the file as it was, so a file chained after it still
    // starts at the same place, but the checksum no longer fits.
    broken[40] = static_cast<char>(broken[40] ^ 0x01);
    // A broken part is reported beside the activities as long as some file could be read. When
    // none could, the message goes to the error instead and the list of broken parts stays empty;
    // of two broken files the error names the second.
    const struct
    {
        const char* what;
        std::string bytes;
        size_t activities;
        const char* brokenPart;
        const char* error;
    } cases[] = {
        {"both intact", good + FitSamples::Activity(second), 2, "", ""},
        {"the second broken", good + broken, 1, "FIT file 2 of 2 in it: ", ""},
        {"the first broken", broken + good, 1, "FIT file 1 of 2 in it: ", ""},
        {"both broken", broken + broken, 0, "", "FIT file 2 of 2 in it: "},
        {"one broken alone", broken, 0, "", "checksum"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxString error;
        wxString brokenParts;
        const std::vector<Activity> read = ReadFitActivities(c.bytes, error, &brokenParts);
        EXPECT_EQ(read.size(), c.activities);
        // An empty text in the table, told by its first character, means that this message must be
        // empty too.
        if (*c.brokenPart)
            EXPECT_TRUE(brokenParts.StartsWith(c.brokenPart)) << brokenParts;
        else
            EXPECT_TRUE(brokenParts.empty()) << brokenParts;
        if (*c.error)
            EXPECT_NE(error.Find(c.error), wxNOT_FOUND) << error;
        else
            EXPECT_TRUE(error.empty()) << error;
    }
}
