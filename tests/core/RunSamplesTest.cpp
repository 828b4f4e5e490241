// What the log keeps of an imported run: its samples, its fastest stretches and the records
// they make.
#include "TempFolder.h"

#include "traininglog/BestEfforts.h"
#include "traininglog/RunWords.h"
#include "traininglog/SampleCodec.h"
#include "traininglog/TrainingLog.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>

namespace
{
// A run at one sample a second over `metres` at `secondsPerKm`, with every measure.
RunSamples SteadyRun(double metres, double secondsPerKm)
{
    RunSamples run;
    const double speed = 1000 / secondsPerKm;
    // Without slack at the end, rounding may cost the last sample. A test that needs a full
    // distance therefore does better with a longer run, such as 5100 m for a 5 km record.
    for (int second = 0; second * speed <= metres; ++second)
    {
        RunSample sample;
        sample.seconds = second;
        sample.metres = second * speed;
        // Latitude grows with the distance while longitude stays, so the run heads straight north.
        // Height and pulse vary as well, which gives the codec changing values to store.
        sample.latitude = 48.1 + second * speed / 111195.0;
        sample.longitude = -11.6;
        sample.altitude = 512.3 + std::sin(second / 50.0) * 20;
        sample.speed = speed;
        sample.heartRate = 140 + second % 20;
        sample.cadence = 170;
        run.samples.push_back(sample);
    }
    return run;
}

// Storing a value rounds it to the nearest step, so it may come back half a step off: at 0.1 a
// height of 512.34 may return as 512.3. Two missing values are equal, but a missing one against a
// number fails, because a comparison with NaN is false.
bool Same(double a, double b, double resolution)
{
    return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= resolution / 2 + 1e-9;
}

// Needs at least one sample, since the totals come from the last one. The duration drops fractions
// of a second. The best efforts are worked out here and travel with the entry; the log's records
// rest on them.
LogEntry LoggedRun(const char* day, const RunSamples& samples)
{
    LogEntry entry;
    entry.user = "Anna";
    entry.day.ParseISODate(day);
    entry.status = LogStatus::Extra;
    entry.durationSeconds = static_cast<int>(samples.samples.back().seconds);
    entry.distanceMetres = samples.samples.back().metres;
    entry.samples = std::make_shared<RunSamples>(samples);
    entry.bestEfforts = BestEffortsOf(samples);
    return entry;
}
} // namespace

TEST(SampleCodec, GivesBackEveryMeasureAtItsResolution)
{
    RunSamples gaps = SteadyRun(300, 300);
    // A watch that lost its satellites, its strap and its sensor for a while.
    for (size_t i = 10; i < 20; ++i)
    {
        // Missing measures are NoValue in the fields with fractions and 0 in the whole-number
        // ones, pulse and cadence. Both kinds have to survive encoding.
        gaps.samples[i].latitude = gaps.samples[i].longitude = NoValue;
        gaps.samples[i].metres = gaps.samples[i].altitude = gaps.samples[i].speed = NoValue;
        gaps.samples[i].heartRate = gaps.samples[i].cadence = 0;
    }
    // The second lap starts where the first ends, at 30.5 s, and has no pulse. Together the laps
    // cover 90 s and 300 m.
    gaps.laps = {{0, 30.5, 100.25, 150}, {30.5, 59.5, 199.75, 0}};
    RunSamples fractions;
    // Two samples at the edges of what is stored: negative coordinates and heights, values of a
    // single step such as 0.01 m and 0.001 m/s, a distance that goes back, and a pulse that leaps
    // from 60 to 200.
    fractions.samples.push_back({0.25, 0.01, -33.8688197, 151.2092955, -12.5, 0.001, 60, 90});
    fractions.samples.push_back({0.5, 0, -33.8688197, 151.2092955, -12.5, 0, 200, 250});
    const struct
    {
        const char* label;
        RunSamples run;
    } cases[] = {
        {"an hour at one sample a second", SteadyRun(12000, 300)},
        {"gaps in every measure, and laps", gaps},
        {"fractions of a second, the southern and eastern halves, below sea level", fractions},
        {"nothing recorded", RunSamples()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string bytes = EncodeSamples(c.run);
        const std::optional<RunSamples> back = DecodeSamples(bytes);
        ASSERT_TRUE(back.has_value());
        // The sizes have to match before the loop indexes both lists.
        ASSERT_EQ(back->samples.size(), c.run.samples.size());
        for (size_t i = 0; i < c.run.samples.size(); ++i)
        {
            const RunSample& a = c.run.samples[i];
            const RunSample& b = back->samples[i];
            // The last argument is the step each measure is kept in: a millisecond, a centimetre,
            // 1e-7 of a degree, a tenth of a metre and a millimetre a second. A coarser step in
            // the codec fails here.
            EXPECT_TRUE(Same(a.seconds, b.seconds, 1e-3)) << i;
            EXPECT_TRUE(Same(a.metres, b.metres, 1e-2)) << i;
            EXPECT_TRUE(Same(a.latitude, b.latitude, 1e-7)) << i;
            EXPECT_TRUE(Same(a.longitude, b.longitude, 1e-7)) << i;
            EXPECT_TRUE(Same(a.altitude, b.altitude, 0.1)) << i;
            EXPECT_TRUE(Same(a.speed, b.speed, 1e-3)) << i;
            // Whole numbers have nothing to round, so they come back exactly.
            EXPECT_EQ(a.heartRate, b.heartRate) << i;
            EXPECT_EQ(a.cadence, b.cadence) << i;
        }
        ASSERT_EQ(back->laps.size(), c.run.laps.size());
        for (size_t i = 0; i < c.run.laps.size(); ++i)
        {
            // Laps are compared without a rounding allowance, unlike the samples.
            EXPECT_DOUBLE_EQ(back->laps[i].startSeconds, c.run.laps[i].startSeconds);
            EXPECT_DOUBLE_EQ(back->laps[i].seconds, c.run.laps[i].seconds);
            EXPECT_DOUBLE_EQ(back->laps[i].metres, c.run.laps[i].metres);
            EXPECT_EQ(back->laps[i].averagePulse, c.run.laps[i].averagePulse);
        }
    }
    // Five years of hour-long runs, 2 000 of them, stay well inside 150 MB.
    const size_t hour = EncodeSamples(SteadyRun(12000, 300)).size();
    EXPECT_LT(hour * 2000, 150u << 20) << hour << " bytes for an hour";
}

TEST(SampleCodec, RefusesBytesItDidNotWrite)
{
    const std::string good = EncodeSamples(SteadyRun(1000, 300));
    std::string changed = good;
    // Flips one bit in the middle and keeps the length, so neither the mark nor the size gives the
    // damage away.
    changed[good.size() / 2] ^= 0x10;
    std::string otherMark = good;
    // The third character belongs to the mark "RS1", so the rest is a good encoding under a mark
    // the decoder doesn't know.
    otherMark[2] = '9';
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"the mark alone", "RS1"},
        {"another layout", otherMark},
        {"not compressed", std::string("RS1") + "\x05\x00\x01\x01\x01"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a byte changed", changed},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Bad bytes give an empty result, not an exception and not the part that could still be
        // read.
        EXPECT_FALSE(DecodeSamples(c.bytes).has_value());
    }
}

TEST(BestEfforts, TheFastestStretchOfEachDistanceInARun)
{
    // 12 km at 5:00/km, with the 4th kilometre at 3:20/km.
    RunSamples surge;
    double metres = 0;
    for (int second = 0; metres < 12000; ++second)
    {
        surge.samples.push_back({static_cast<double>(second), metres});
        // 5 m a second is 3:20/km and 10/3 m a second is 5:00/km. The speed depends on the
        // distance reached, so the surge covers 3000 to 4000 m.
        metres += metres >= 3000 && metres < 4000 ? 5.0 : 10.0 / 3;
    }
    // A glitch: a sample back in distance and one back in time are passed over.
    RunSamples glitch = SteadyRun(1200, 300);
    // Both faults lie inside the run. Had they counted, a distance or a time running backwards
    // could make a stretch look far too fast; the expected 120 s and 300 s are those of the clean
    // run.
    glitch.samples[100].metres = 5;
    glitch.samples[200].seconds = 3;
    RunSamples noDistance = SteadyRun(2000, 300);
    for (RunSample& sample : noDistance.samples)
        sample.metres = NoValue;
    const struct
    {
        const char* label;
        RunSamples run;
        // Pairs of the distance's key and its time. The mile has the key 1609 but is measured over
        // 1609.344 m: in the surge run that is 200 s for the fast kilometre and 609.344 * 0.3 =
        // 182.8 s for the rest.
        std::vector<std::pair<int, double>> expected;
    } cases[] = {
        {"steady 10.5 km at 4:00/km", SteadyRun(10500, 240),
         {{400, 96}, {1000, 240}, {1609, 386.24}, {5000, 1200}, {10000, 2400}}},
        {"a fast kilometre inside a slow run", surge,
         {{400, 80}, {1000, 200}, {1609, 200 + 609.344 * 0.3}, {5000, 200 + 4000 * 0.3},
          {10000, 200 + 9000 * 0.3}}},
        {"glitches", glitch, {{400, 120}, {1000, 300}}},
        {"too short for 400 m", SteadyRun(399, 300), {}},
        {"no distance", noDistance, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::vector<BestEffort> efforts = BestEffortsOf(c.run);
        // A distance longer than the run has no effort at all: 10.5 km gives five, 1200 m gives
        // two and 399 m none.
        ASSERT_EQ(efforts.size(), c.expected.size());
        for (size_t i = 0; i < efforts.size(); ++i)
        {
            EXPECT_EQ(efforts[i].key, c.expected[i].first);
            EXPECT_NEAR(efforts[i].seconds, c.expected[i].second, 0.5) << efforts[i].key;
        }
    }
    // Index 1 is the 1 km effort, as the efforts go from short to long. Three kilometres at 300 s
    // each put its start at 900 s.
    EXPECT_NEAR(BestEffortsOf(surge)[1].startSeconds, 900, 1) << "the surge began at 3 km";
    // Rounds to the nearest second before splitting into minutes, so 1199.6 becomes 20:00 and not
    // 19:60. Hours show when there are some.
    EXPECT_EQ(RecordTimeText(1199.6), "20:00");
    EXPECT_EQ(RecordTimeText(3 * 3600 + 62), "3:01:02");
}

TEST(TrainingLog, KeepsARunsSamplesAndItsRecordsByYear)
{
    TempFolder folder;
    TrainingLog log;
    ASSERT_EQ(log.Open(folder.File("log.sqlite3")), TrainingLog::State::Writable);
    // The 5 km takes 1500 s in the slow runs and 1200 s in the fast one. Two runs share the slow
    // samples, which makes the tie checked further down.
    const RunSamples slow = SteadyRun(5100, 300);
    const RunSamples fast = SteadyRun(5100, 240);
    const auto slow2025 = log.Add(LoggedRun("2025-06-01", slow));
    const auto fast2026 = log.Add(LoggedRun("2026-03-01", fast));
    const auto slow2026 = log.Add(LoggedRun("2026-09-01", slow));
    // Typed by hand: it has a duration but neither samples nor best efforts, so it can't hold a
    // record.
    LogEntry typed;
    typed.user = "Anna";
    typed.day.ParseISODate("2026-09-02");
    typed.durationSeconds = 1800;
    const auto typedId = log.Add(typed);
    ASSERT_TRUE(slow2025 && fast2026 && slow2026 && typedId);

    const std::optional<RunSamples> read = log.Samples(*fast2026);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->samples.size(), fast.samples.size());
    EXPECT_FALSE(log.Samples(*typedId).has_value());
    const auto entries = log.AllEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].hasSamples);
    EXPECT_FALSE(entries[3].hasSamples);

    // Asks the log again at each call, so it shows the records as they are after a change or a
    // removal. Year 0 asks for all years.
    const auto fiveKm = [&](int year) -> std::optional<PersonalRecord>
    {
        for (const PersonalRecord& record : log.Records("Anna", year))
            if (record.effort.key == 5000)
                return record;
        return std::nullopt;
    };
    const struct
    {
        const char* label;
        int year;
        std::optional<long long> entry;
    } cases[] = {
        {"all time", 0, fast2026},
        {"2026", 2026, fast2026},
        {"2025", 2025, slow2025},
        {"a year without runs", 2024, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto record = fiveKm(c.year);
        // Stops on a mismatch, so inside the `if` both sides are known to hold a value.
        ASSERT_EQ(record.has_value(), c.entry.has_value());
        if (record)
            EXPECT_EQ(record->entryId, *c.entry);
    }
    // One record for each distance that 5100 m covers, not one for each run.
    EXPECT_EQ(log.Records("Anna").size(), 4u) << "400 m, 1 km, 1 mile, 5 km";
    EXPECT_TRUE(log.Records("Berta").empty());

    // A change without samples keeps them; a removed run takes its samples and its records.
    LogEntry changed = entries[1];
    changed.notes = "windy";
    ASSERT_TRUE(log.Change(changed));
    EXPECT_TRUE(log.Samples(*fast2026).has_value());
    ASSERT_TRUE(log.Remove(*fast2026));
    EXPECT_FALSE(log.Samples(*fast2026).has_value());
    // Both remaining runs take 1500 s for 5 km, so the tie goes to the one of 2025. Within 2026
    // there is no tie, and the later run holds the record.
    EXPECT_EQ(fiveKm(0)->entryId, *slow2025) << "the earlier of two equal times";
    EXPECT_EQ(fiveKm(2026)->entryId, *slow2026);
}

TEST(RunnerLog, ARemovedRunComesBackWholeAndALeftOutRunHoldsNoRecord)
{
    TempFolder folder;
    RunnerData data;
    RunnerLog log(data);
    // Open returns a text, and an empty one means that it worked.
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    const auto fast = log.Save(LoggedRun("2026-03-01", SteadyRun(5100, 240)));
    const auto slow = log.Save(LoggedRun("2026-09-01", SteadyRun(5100, 300)));
    ASSERT_TRUE(fast && slow);
    // A copy taken before the removal, to compare with what the undo brings back.
    const LogEntry before = *log.Get().EntryWithId(*fast);
    const auto fiveKm = [&](int year) -> long long
    {
        for (const PersonalRecord& record : log.Get().Records(data.GetUserName(), year))
            if (record.effort.key == 5000)
                return record.entryId;
        // 0 stands for no record, so a missing one fails the comparison with a real id.
        return 0;
    };
    int told = 0;
    // Made after the two saves, so they aren't counted. The object is kept for the rest of the
    // test to hold the subscription.
    const RunnerData::Subscription subscription =
        data.Subscribe(RunnerData::LogChanged, [&](unsigned) { ++told; });

    // Removed: its records go to the other run; taken back: all of it as it was.
    EXPECT_EQ(log.LastRemoved(), nullptr);
    ASSERT_TRUE(log.Remove(*fast));
    EXPECT_EQ(fiveKm(0), *slow);
    ASSERT_NE(log.LastRemoved(), nullptr);
    EXPECT_EQ(log.LastRemoved()->id, *fast);
    ASSERT_TRUE(log.UndoRemove());
    // One notice for the removal and one for the undo; a second notice from either would fail
    // here.
    EXPECT_EQ(told, 2);
    // The undo uses up the removed run, so it works once for each removal.
    EXPECT_EQ(log.LastRemoved(), nullptr);
    EXPECT_FALSE(log.UndoRemove()) << "nothing left to take back";
    // Found under its old id, so whatever refers to the run by id still fits after the undo.
    const std::optional<LogEntry> back = log.Get().EntryWithId(*fast);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->day, before.day);
    EXPECT_EQ(back->durationSeconds, before.durationSeconds);
    // The time of creation is the old one; the undo doesn't pass the run off as newly entered.
    EXPECT_EQ(back->created, before.created);
    EXPECT_TRUE(back->hasSamples);
    ASSERT_TRUE(log.Get().Samples(*fast).has_value());
    EXPECT_EQ(log.Get().Samples(*fast)->samples.size(), SteadyRun(5100, 240).samples.size());
    EXPECT_EQ(fiveKm(0), *fast) << "its best efforts came back with it";

    // Left out by hand: no record of any year, whatever else changes of the run; counted again
    // when taken in.
    ASSERT_TRUE(log.LeaveOutOfRecords(*fast, true));
    EXPECT_EQ(fiveKm(0), *slow);
    EXPECT_EQ(fiveKm(2026), *slow);
    // Read after the run was left out, so the copy carries the flag into the save below. The entry
    // has an id, and saving it changes the run that is there.
    LogEntry changed = *log.Get().EntryWithId(*fast);
    EXPECT_TRUE(changed.leftOutOfRecords);
    changed.notes = "the watch lost the satellites";
    ASSERT_TRUE(log.Save(changed));
    EXPECT_EQ(fiveKm(0), *slow) << "an edit keeps it left out";
    // A removal taken back keeps it left out too.
    ASSERT_TRUE(log.Remove(*fast));
    ASSERT_TRUE(log.UndoRemove());
    EXPECT_EQ(fiveKm(0), *slow);
    ASSERT_TRUE(log.LeaveOutOfRecords(*fast, false));
    EXPECT_EQ(fiveKm(0), *fast);
    // An unknown id is reported as a failure.
    EXPECT_FALSE(log.LeaveOutOfRecords(999999, true)) << "no such run";
}

TEST(RunWords, AChartIsToldInASentenceAndStepsBySplit)
{
    // 2.5 km at 5:00/km then 2.5 km at 4:00/km, pulse 150 then 170, 30 m up in ten seconds
    // in the second kilometre (a height jumping 30 m at once is a fault of the recording).
    RunSamples run;
    double metres = 0;
    for (int second = 0; metres <= 5000; ++second)
    {
        RunSample sample;
        sample.seconds = second;
        sample.metres = metres;
        // The climb starts at 450 s, which is 1500 m at 5:00/km, and rises 3 m a second for ten
        // seconds; after that the height stays at 130 m.
        sample.altitude = 100 + 3 * std::clamp(second - 450, 0, 10);
        sample.heartRate = metres < 2500 ? 150 : 170;
        run.samples.push_back(sample);
        // The first half takes 750 s and the second 600 s, which gives the 1350 s of the entry.
        metres += metres < 2500 ? 1000.0 / 300 : 1000.0 / 240;
    }
    LogEntry entry;
    entry.distanceMetres = 5000;
    entry.durationSeconds = 1350;
    entry.started = wxDateTime(4, wxDateTime::Mar, 2025, 6, 5).FromUTC();

    const std::vector<Split> steps = ChartSteps(run, Km);
    // Must hold before steps[1] and steps[2] are used below.
    ASSERT_EQ(steps.size(), 5u);
    // Kilometre 3 has 150 s at pulse 150 and 120 s at 170: 270 s, and an average of 158.9, said as
    // 159. The last split gives its pace and not its time: 100 s over 0.4 km is 4:10/km. Its pulse
    // of 0 is left out, and it tells its 5 m of descent. In miles the climb turns into feet, 10 m
    // being 33 ft.
    const struct
    {
        const char* label;
        Split split;
        Unit unit;
        const char* said;
    } cases[] = {
        {"the climbing kilometre", steps[1], Km, "km 2: 5:00, pulse 150, +30 m"},
        // Half its time at 150, a little less at 170.
        {"the kilometre of the change", steps[2], Km, "km 3: 4:30, pulse 159, +0 m"},
        {"a short last split says its length", {6, 400, 100, 0, {0, 5}}, Km,
         "km 6 (0.40 km): 4:10, -5 m"},
        {"a mile in feet", {2, 1609.344, 480, 155, {10, 0}}, Miles, "mile 2: 8:00, pulse 155, +33 ft"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SplitStepText(c.split, c.unit), c.said);
    }
    // The time of day of the start in the runner's own clock.
    const wxString start = entry.started.Format("%H:%M");
    EXPECT_EQ(RunChartSummary(entry, run, Km),
              "5.00 km in 0:22:30, started at " + start +
                  "; pace 4:00 to 5:00 min/km; pulse 150 to 170; climbed 30 m.");
    // A typed run tells what it has.
    LogEntry typed;
    typed.durationSeconds = 1800;
    EXPECT_EQ(RunChartSummary(typed, RunSamples(), Km), "0:30:00.");
}
