// What real watch files hold besides the run: pauses, gaps between segments, a satellite fix
// gone wild, a service's codes for its sports, laps timed by the watch's own timer.
#include "CNumber.h"
#include "TempFolder.h"

#include "fit/FitEncoder.h"
#include "fit/FitProtocol.h"
#include "runs/RunChoice.h"
#include "runs/RunImport.h"
#include "runs/RunSamplesOf.h"
#include "runs/RunZones.h"
#include "runs/SportCode.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
// 2026-12-14 07:00:00 UTC.
constexpr std::int64_t Start = 1797231600;
constexpr std::int64_t Now = Start + 30 * 86400;
constexpr double MetresPerDegree = 111195.0;
const double MetresPerDegreeEast = MetresPerDegree * std::cos(48.1 * M_PI / 180);

// One point of a fixture's course: metres north and east of the start.
struct Fix
{
    int second;
    double north;
    double east = 0;
    int pulse = 140;
    /// The first point after the watch was paused (a new GPX segment, a FIT timer start).
    bool afterPause = false;
    /// Metres above the sea; none when NaN.
    double altitude = std::nan("");
};

// `count` points 10 s apart going north at `metresPerSecond` from `from`.
std::vector<Fix> Stretch(int firstSecond, int count, double metresPerSecond, Fix from = {0, 0})
{
    std::vector<Fix> fixes;
    for (int i = 0; i < count; ++i)
        fixes.push_back({firstSecond + 10 * i, from.north + metresPerSecond * 10 * i, from.east,
                         from.pulse, i == 0 && from.afterPause});
    return fixes;
}

double Latitude(const Fix& fix)
{
    return 48.1 + fix.north / MetresPerDegree;
}

double Longitude(const Fix& fix)
{
    return 11.6 + fix.east / MetresPerDegreeEast;
}

std::string TimeText(int second)
{
    char text[40];
    std::snprintf(text, sizeof text, "2026-12-14T%02d:%02d:%02dZ", 7 + second / 3600,
                  second / 60 % 60, second % 60);
    return text;
}

std::string Gpx(const std::vector<Fix>& fixes, const std::string& type = "running")
{
    std::string text = "<?xml version=\"1.0\"?><gpx version=\"1.1\" "
                       "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">"
                       "<trk><type>" + type + "</type><trkseg>";
    for (const Fix& fix : fixes)
    {
        if (fix.afterPause)
            text += "</trkseg><trkseg>";
        text += "<trkpt lat=\"" + CNumber(Latitude(fix)) + "\" lon=\"" + CNumber(Longitude(fix)) +
                "\">" + (std::isnan(fix.altitude) ? "" : "<ele>" + CNumber(fix.altitude, 2) + "</ele>") +
                "<time>" + TimeText(fix.second) +
                "</time><extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>" +
                std::to_string(fix.pulse) + "</gpxtpx:hr></gpxtpx:TrackPointExtension>"
                "</extensions></trkpt>";
    }
    return text + "</trkseg></trk></gpx>";
}

struct FitLap
{
    int startSecond;
    int elapsedSeconds;
    int timerSeconds;
    double metres;
    /// 0: the lap leaves it out.
    int pulse = 0;
};

// A running session with the totals of the records.
struct FitSession
{
    /// As the watch counted it.
    std::optional<double> ascent;
};

constexpr std::uint64_t NoUint8 = 0xFF;
constexpr std::uint64_t NoUint32 = 0xFFFFFFFF;

std::uint64_t FitTime(int second)
{
    return static_cast<std::uint64_t>(Start - Fit::EpochOffset + second);
}

std::uint64_t Semicircles(double degrees)
{
    return static_cast<std::uint64_t>(std::llround(degrees / 180.0 * 2147483648.0)) & 0xFFFFFFFF;
}

// A FIT run as a watch writes it: records with positions (and the device's distance, as
// it counted it), a timer stop and start for each pause, its laps and its session.
std::string FitRun(const std::vector<Fix>& fixes, const std::vector<double>& deviceMetres,
                const std::vector<FitLap>& laps = {},
                std::optional<FitSession> session = std::nullopt)
{
    FitEncoder fit;
    fit.Define(0, Fit::Message::FileId, {{0, 1, Fit::Enum}});
    fit.Write(0, {std::uint64_t{4}});
    fit.Define(1, Fit::Message::Record,
               {{253, 4, Fit::Uint32},
                {0, 4, Fit::Sint32},
                {1, 4, Fit::Sint32},
                {5, 4, Fit::Uint32},
                {3, 1, Fit::Uint8},
                {2, 2, Fit::Uint16}});
    fit.Define(2, Fit::Message::Event,
               {{253, 4, Fit::Uint32}, {0, 1, Fit::Enum}, {1, 1, Fit::Enum}});
    fit.Write(2, {FitTime(fixes.front().second), std::uint64_t{0}, std::uint64_t{0}});
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        const Fix& fix = fixes[i];
        if (fix.afterPause)
        {
            fit.Write(2, {FitTime(fixes[i - 1].second), std::uint64_t{0}, std::uint64_t{4}});
            fit.Write(2, {FitTime(fix.second), std::uint64_t{0}, std::uint64_t{0}});
        }
        fit.Write(1, {FitTime(fix.second), Semicircles(Latitude(fix)), Semicircles(Longitude(fix)),
                      i < deviceMetres.size()
                          ? static_cast<std::uint64_t>(std::llround(deviceMetres[i] * 100))
                          : NoUint32,
                      static_cast<std::uint64_t>(fix.pulse),
                      std::isnan(fix.altitude)
                          ? std::uint64_t{0xFFFF}
                          : static_cast<std::uint64_t>(std::llround((fix.altitude + 500) * 5))});
    }
    fit.Write(2, {FitTime(fixes.back().second), std::uint64_t{0}, std::uint64_t{4}});
    fit.Define(3, Fit::Message::Lap,
               {{253, 4, Fit::Uint32},
                {2, 4, Fit::Uint32},
                {7, 4, Fit::Uint32},
                {8, 4, Fit::Uint32},
                {9, 4, Fit::Uint32},
                {15, 1, Fit::Uint8}});
    for (const FitLap& lap : laps)
        fit.Write(3, {FitTime(lap.startSecond + lap.elapsedSeconds), FitTime(lap.startSecond),
                      static_cast<std::uint64_t>(lap.elapsedSeconds * 1000),
                      static_cast<std::uint64_t>(lap.timerSeconds * 1000),
                      static_cast<std::uint64_t>(std::llround(lap.metres * 100)),
                      lap.pulse > 0 ? static_cast<std::uint64_t>(lap.pulse) : NoUint8});
    if (session)
    {
        // The session's totals: from the records, and the ascent as the watch counted it.
        const int first = fixes.front().second;
        const int seconds = fixes.back().second - first;
        const double metres = deviceMetres.empty() ? 0 : deviceMetres.back();
        fit.Define(4, Fit::Message::Session,
                   {{253, 4, Fit::Uint32},
                    {2, 4, Fit::Uint32},
                    {5, 1, Fit::Enum},
                    {7, 4, Fit::Uint32},
                    {8, 4, Fit::Uint32},
                    {9, 4, Fit::Uint32},
                    {22, 2, Fit::Uint16}});
        fit.Write(4, {FitTime(first + seconds), FitTime(first), std::uint64_t{1},
                      static_cast<std::uint64_t>(seconds * 1000),
                      static_cast<std::uint64_t>(seconds * 1000),
                      static_cast<std::uint64_t>(std::llround(metres * 100)),
                      session->ascent
                          ? static_cast<std::uint64_t>(std::llround(*session->ascent))
                          : std::uint64_t{0xFFFF}});
    }
    return fit.Finish();
}

// The way a watch counts along its positions, a wild one included.
std::vector<double> WayAlong(const std::vector<Fix>& fixes)
{
    std::vector<double> metres;
    for (size_t i = 0; i < fixes.size(); ++i)
        metres.push_back(i == 0 || fixes[i].afterPause
                             ? (metres.empty() ? 0 : metres.back())
                             : metres.back() + std::hypot(fixes[i].north - fixes[i - 1].north,
                                                          fixes[i].east - fixes[i - 1].east));
    return metres;
}

Activity ReadRun(const std::string& bytes, const char* name)
{
    wxString error;
    RunChoice choice = ChooseRuns(ReadActivityFile(bytes, name, error), Now);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(choice.runs.size(), 1u) << wxJoin(choice.leftOut, '|');
    return choice.runs.empty() ? Activity() : choice.runs.front();
}

double EffortSeconds(const std::vector<BestEffort>& efforts, int key)
{
    for (const BestEffort& effort : efforts)
        if (effort.key == key)
            return effort.seconds;
    return 0;
}
} // namespace

TEST(TrackRepair, NoWayIsRunAcrossAPauseOrThroughAWildFix)
{
    // 5:00 min/km throughout: 3.33 m/s, a point every 10 s.
    constexpr double Pace = 1000.0 / 300;
    // Three kilometres in three segments, the watch stopped for a minute between them while
    // its position jumped 2 km east (a car ride, a lost fix).
    std::vector<Fix> segments = Stretch(0, 31, Pace);
    for (int segment = 1; segment < 3; ++segment)
    {
        const Fix last = segments.back();
        const std::vector<Fix> next =
            Stretch(last.second + 60, 31, Pace,
                    {0, last.north, last.east + 2000, 140, true});
        segments.insert(segments.end(), next.begin(), next.end());
    }
    // Five kilometres with one fix 500 m off the line halfway.
    std::vector<Fix> wild = Stretch(0, 151, Pace);
    wild[75].east = 500;
    const struct
    {
        const char* label;
        std::string bytes;
        const char* name;
        double metres;
        int splits;
    } cases[] = {
        {"GPX of three segments", Gpx(segments), "segments.gpx", 3000, 3},
        {"FIT paused twice, positions only", FitRun(segments, {}), "paused.fit", 3000, 3},
        {"GPX with a wild fix", Gpx(wild), "wild.gpx", 5000, 5},
        {"FIT with a wild fix in its distance", FitRun(wild, WayAlong(wild)), "wild.fit", 5000, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const Activity run = ReadRun(c.bytes, c.name);
        EXPECT_NEAR(run.distanceMetres, c.metres, 40);
        const RunSamples samples = SamplesOf(run);
        const std::vector<Split> splits = SplitsOf(samples, 1000);
        EXPECT_EQ(static_cast<int>(splits.size()), c.splits);
        for (const Split& split : splits)
            if (split.metres > 999)
                EXPECT_GT(split.seconds, 280) << "split " << split.number;
        // No stretch faster than the run's even pace.
        const std::vector<BestEffort> efforts = BestEffortsOf(samples);
        EXPECT_GT(EffortSeconds(efforts, 400), 115);
        EXPECT_GT(EffortSeconds(efforts, 1000), 290);
        double east = 0;
        for (const RunSample& sample : samples.samples)
            if (std::isfinite(sample.longitude))
                east = std::max(east, (sample.longitude - 11.6) * MetresPerDegreeEast);
        if (c.splits == 5)
            EXPECT_LT(east, 50) << "the wild fix is left out of the track";
    }
}

TEST(TrackRepair, ARecordNoRunnerCouldRunIsNone)
{
    // A 400 m in 30 s and a 1 km at 2:40 in a sample run: the first beyond the world's best.
    RunSamples run;
    for (int second = 0; second <= 30; ++second)
        run.samples.push_back({static_cast<double>(second), second * 400.0 / 30});
    for (int second = 31; second <= 200; ++second)
        run.samples.push_back({static_cast<double>(second), 400 + (second - 30) * 600.0 / 170});
    const std::vector<BestEffort> efforts = BestEffortsOf(run);
    EXPECT_EQ(EffortSeconds(efforts, 400), 0) << "faster than anyone ever ran it";
    EXPECT_NEAR(EffortSeconds(efforts, 1000), 200, 0.5);
}

TEST(TrackRepair, LapsShowTheWatchsTimerTimeAndTheirPulse)
{
    // Two laps of 1 km at 5:00/km; the first with a pause of 10 minutes in it. The first
    // lap names its pulse, the second leaves it out: its points' time-weighted pulse.
    std::vector<Fix> fixes = Stretch(0, 16, 1000.0 / 300, {0, 0, 0, 150});
    const std::vector<Fix> after = Stretch(750, 15, 1000.0 / 300, {0, 500, 0, 150, true});
    fixes.insert(fixes.end(), after.begin(), after.end());
    const std::vector<Fix> second = Stretch(900, 31, 1000.0 / 300, {0, 1000, 0, 160});
    fixes.insert(fixes.end(), second.begin(), second.end());
    const Activity run =
        ReadRun(FitRun(fixes, WayAlong(fixes), {{0, 900, 300, 1000, 152}, {900, 300, 300, 1000}}),
                "laps.fit");
    ASSERT_EQ(run.laps.size(), 2u);
    const RunSamples samples = SamplesOf(run);
    ASSERT_EQ(samples.laps.size(), 2u);
    EXPECT_DOUBLE_EQ(samples.laps[0].seconds, 300) << "the timer's, not the 15 minutes elapsed";
    EXPECT_EQ(samples.laps[0].averagePulse, 152);
    EXPECT_EQ(samples.laps[1].averagePulse, 160);
    EXPECT_TRUE(run.pausesKnown);
}

TEST(TrackRepair, AGpxPulseIsWeightedByTheTimeItHeld)
{
    // Ten seconds at 180 recorded every second, then five minutes at 120 every ten seconds:
    // a plain mean of the points says 135.
    std::vector<Fix> fixes;
    for (int second = 0; second < 10; ++second)
        fixes.push_back({second, second * 3.0, 0, 180});
    for (int second = 10; second <= 310; second += 10)
        fixes.push_back({second, second * 3.0, 0, 120});
    const Activity run = ReadRun(Gpx(fixes), "pulse.gpx");
    EXPECT_EQ(run.averagePulse, 122);
    EXPECT_EQ(run.maximumPulse, 180);
}

TEST(TrackRepair, SportsByTheirNamesAndCodes)
{
    const struct
    {
        const char* name;
        SportKind sport;
    } names[] = {
        {"running", SportKind::Running},    {"Run", SportKind::Running},
        {"RUNNING", SportKind::Running},    {"9", SportKind::Running},
        {"trail_running", SportKind::Running}, {"TrailRun", SportKind::Running},
        {"VirtualRun", SportKind::Running}, {"treadmill", SportKind::Running},
        {"Street Running", SportKind::Running}, {"Laufen", SportKind::Running},
        {" running\n", SportKind::Running}, {"cycling", SportKind::Other},
        {"Biking", SportKind::Other},       {"Ride", SportKind::Other},
        {"walking", SportKind::Other},      {"Hike", SportKind::Other},
        {"swimming", SportKind::Other},     {"", SportKind::Unknown},
        {"Other", SportKind::Unknown},      {"generic", SportKind::Unknown},
        {"1", SportKind::Unknown},          {"17", SportKind::Unknown},
        {"Morning session", SportKind::Unknown},
    };
    for (const auto& c : names)
        EXPECT_EQ(SportOfName(c.name), c.sport) << '"' << c.name << '"';
    EXPECT_EQ(SportOfFitCode(1), SportKind::Running);
    EXPECT_EQ(SportOfFitCode(0), SportKind::Unknown);
    EXPECT_EQ(SportOfFitCode(2), SportKind::Other);
    EXPECT_EQ(SportOfFitCode(240), SportKind::Unknown);

    // A service's run code imports as a run; an unknown code is judged by its pace, never
    // "another sport".
    const std::vector<Fix> run = Stretch(0, 181, 1000.0 / 300);
    const std::vector<Fix> walk = Stretch(0, 181, 1.2);
    const struct
    {
        const char* label;
        std::string text;
        size_t runs;
        int otherSports;
    } files[] = {
        {"typed 9", Gpx(run, "9"), 1, 0},
        {"a run typed 17", Gpx(run, "17"), 1, 0},
        {"a walk typed 17", Gpx(walk, "17"), 0, 0},
        {"typed cycling", Gpx(run, "cycling"), 0, 1},
    };
    for (const auto& c : files)
    {
        SCOPED_TRACE(c.label);
        wxString error;
        const RunChoice choice = ChooseRuns(ReadActivityFile(c.text, "track.gpx", error), Now);
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(choice.runs.size(), c.runs);
        EXPECT_EQ(choice.otherSports, c.otherSports);
    }
}

TEST(TrackRepair, ASplitCountsItsMovingTimeOnly)
{
    // One kilometre at 5:00/km in one-second records, at a pulse of 140, with ten minutes
    // of not running halfway: a pause (no records; the pulse at the restart 110) or a
    // standstill at a crossing with the watch running.
    const auto kilometre = [](bool paused)
    {
        RunSamples run;
        double second = 0;
        for (int i = 0; i <= 300; ++i)
        {
            if (i == 151)
            {
                if (paused)
                    second += 600;
                else
                    for (int standing = 0; standing < 600; ++standing)
                        run.samples.push_back({++second, 500.0, NoValue, NoValue, NoValue,
                                               NoValue, 100});
            }
            run.samples.push_back({second, std::min(1000.0, i * 1000.0 / 300), NoValue, NoValue,
                                   NoValue, NoValue, i == 151 && paused ? 110 : 140});
            ++second;
        }
        return run;
    };
    for (const bool paused : {true, false})
    {
        SCOPED_TRACE(paused ? "paused" : "standing");
        const std::vector<Split> splits = SplitsOf(kilometre(paused), 1000);
        ASSERT_EQ(splits.size(), 1u);
        EXPECT_NEAR(splits[0].seconds, 300, 2);
        EXPECT_EQ(splits[0].averagePulse, 140);
    }
}

TEST(TrackRepair, ASteepClimbIsMovingTime)
{
    // Forty minutes up a mountain in one-second records: 0.4 m/s forward (the distance in
    // whole metres, so most seconds add nothing) and 0.19 m/s up.
    std::vector<Fix> fixes;
    std::vector<double> metres;
    for (int second = 0; second <= 2400; ++second)
    {
        fixes.push_back({second, second * 0.4, 0, 150, false, 1000 + second * 0.19});
        metres.push_back(std::floor(second * 0.4));
    }
    // Flat and standing for the last ten minutes: no progress either way is a stop.
    std::vector<Fix> thenStanding = fixes;
    std::vector<double> standingMetres = metres;
    for (int second = 2401; second <= 3000; ++second)
    {
        thenStanding.push_back({second, 960, 0, 110, false, 1456});
        standingMetres.push_back(960);
    }
    const struct
    {
        const char* label;
        std::string bytes;
        const char* name;
        int moving;
    } cases[] = {
        {"FIT in whole metres", FitRun(fixes, metres, {}, FitSession()), "climb.fit", 2400},
        {"GPX along its positions", Gpx(fixes), "climb.gpx", 2400},
        {"FIT, then standing", FitRun(thenStanding, standingMetres, {}, FitSession()), "stop.fit",
         2400},
    };
    ZoneGuide guide;
    guide.pulse = 170;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const Activity run = ReadRun(c.bytes, c.name);
        const RunZones zones = ZonesOfRun(run, guide, Km);
        EXPECT_NEAR(zones.movingSeconds, c.moving, 60);
        // 150 is pulse zone 2 at a threshold of 170; the standing pulse is in no zone.
        EXPECT_NEAR(zones.pulseSeconds[2], c.moving, 60);
    }
}

TEST(TrackRepair, TheClimbLeavesOutHeightsNoRunnerClimbs)
{
    // Ten minutes of one-second records on the flat at 500 m, or climbing 50 m in them, with
    // the height's faults of real watches.
    const auto run = [](double climbMetres, const std::function<double(int, double)>& fault)
    {
        RunSamples samples;
        for (int second = 0; second <= 600; ++second)
        {
            const double height = 500 + climbMetres * second / 600.0;
            samples.samples.push_back({static_cast<double>(second), second * 3.0, NoValue,
                                       NoValue, fault(second, height)});
        }
        return samples;
    };
    const struct
    {
        const char* label;
        RunSamples samples;
        double ascent;
    } cases[] = {
        {"a start-up spike of three samples",
         run(0, [](int s, double h) { return s < 3 ? h + 60 : h; }), 0},
        {"one point 80 m up", run(0, [](int s, double h) { return s == 300 ? h + 80 : h; }), 0},
        {"the level jumping 20 m for good", run(0, [](int s, double h) { return s >= 300 ? h + 20 : h; }), 0},
        {"a climb of 50 m wavering by a metre",
         run(50, [](int s, double h) { return h + (s % 2 ? 1 : -1); }), 50},
        {"a climb of 50 m with a spike", run(50, [](int s, double h) { return s == 200 ? h + 90 : h; }),
         50},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(ClimbOf(c.samples).ascent, c.ascent, 3);
    }
}

TEST(TrackRepair, TheWatchsOwnAscentIsTheRunsClimb)
{
    // Twenty minutes at 12 km/h, the height wavering 5 m (counted 3 m a turn): the watch says
    // 64 m, and so does the log.
    std::vector<Fix> fixes = Stretch(0, 121, 1000.0 / 300);
    for (size_t i = 0; i < fixes.size(); ++i)
        fixes[i].altitude = 500 + (i % 2 ? 5 : 0);
    TempFolder folder;
    TrainingLog log;
    ASSERT_EQ(log.Open(folder.File("log.sqlite3")), TrainingLog::State::Writable);
    RunImporter importer(log, "Anna", nullptr, ZoneGuide(), Km);
    for (const bool watchSays : {true, false})
    {
        SCOPED_TRACE(watchSays ? "the watch's ascent" : "counted from the heights");
        std::vector<Fix> run = fixes;
        for (Fix& fix : run)
            fix.second += watchSays ? 0 : 86400;
        const ImportResult result = importer.ImportBytes(
            FitRun(run, WayAlong(run), {},
                   FitSession{watchSays ? std::optional<double>(64) : std::nullopt}),
            watchSays ? "watch.fit" : "heights.fit");
        ASSERT_EQ(result.kind, ImportResult::Kind::Imported) << result.detail;
    }
    const std::vector<LogEntry> entries = log.AllEntries();
    ASSERT_EQ(entries.size(), 2u);
    for (const LogEntry& entry : entries)
        EXPECT_EQ(entry.ascentMetres, entry.source == "watch.fit" ? 64 : 300) << entry.source;
}

TEST(TrackRepair, EveryViewShowsThePartOfTheFileTheWatchsTotalsGive)
{
    // A TCX whose one lap says 2000 m in 10:25 while its points go on to 2910 m in 15:10.
    std::string points;
    for (int second = 0; second <= 910; second += 10)
        points += "<Trackpoint><Time>" + TimeText(second) + "</Time><DistanceMeters>" +
                  CNumber(second * 3.2, 1) +
                  "</DistanceMeters><HeartRateBpm><Value>150</Value></HeartRateBpm></Trackpoint>";
    const std::string tcx =
        "<?xml version=\"1.0\"?><TrainingCenterDatabase><Activities><Activity Sport=\"Running\">"
        "<Id>2026-12-14T07:00:00Z</Id><Lap StartTime=\"2026-12-14T07:00:00Z\"><TotalTimeSeconds>625"
        "</TotalTimeSeconds><DistanceMeters>2000</DistanceMeters><Track>" +
        points + "</Track></Lap></Activity></Activities></TrainingCenterDatabase>";
    const Activity run = ReadRun(tcx, "short-laps.tcx");
    EXPECT_DOUBLE_EQ(run.distanceMetres, 2000);
    EXPECT_DOUBLE_EQ(run.timerSeconds, 625);
    const RunSamples samples = SamplesOf(run);
    double splitMetres = 0;
    for (const Split& split : SplitsOf(samples, 1000))
        splitMetres += split.metres;
    EXPECT_NEAR(splitMetres, 2000, 32) << "to the record that reached the laps' distance";
    ZoneGuide guide;
    guide.pulse = 170;
    const RunZones zones = ZonesOfRun(run, samples, guide, Km);
    EXPECT_LE(zones.movingSeconds, 625);
    int inZones = 0;
    for (const int seconds : zones.pulseSeconds)
        inZones += seconds;
    EXPECT_LE(inZones, zones.movingSeconds);
    EXPECT_GT(inZones, 600);
}
