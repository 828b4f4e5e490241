// The runs list and the measures of one run: what the runner reads of each run.
#include "PlanFixtures.h"
#include "TypicalPaces.h"

#include "model/TrainingUid.h"
#include "traininglog/RunList.h"
#include "traininglog/PlanOverRun.h"
#include "traininglog/RunMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One sample a second at `secondsPerKm` over `metres`, heights from `height(second)`.
template <typename Height>
RunSamples Course(double metres, double secondsPerKm, Height height, int pulse = 150)
{
    RunSamples run;
    const double speed = 1000 / secondsPerKm;
    // The slack of 1e-9 keeps the last sample when rounding puts it a hair past `metres`.
    // Flat(2500, 300) steps 10/3 m a second and so ends at second 750 with 2500 m, 751 samples in
    // all.
    for (int second = 0; second * speed <= metres + 1e-9; ++second)
    {
        RunSample sample;
        sample.seconds = second;
        sample.metres = second * speed;
        sample.altitude = height(second);
        sample.heartRate = pulse;
        run.samples.push_back(sample);
    }
    return run;
}

// Level ground at 100 m with Course's default pulse of 150, which the splits test expects back as
// the average.
RunSamples Flat(double metres, double secondsPerKm)
{
    return Course(metres, secondsPerKm, [](int) { return 100.0; });
}

// Builds an unplanned run; a test that needs a planned or skipped one sets the status and the uid
// afterwards. A pulse of 0 means none is known.
LogEntry Entry(long long id, const char* day, double metres, int seconds, int pulse = 0)
{
    LogEntry entry;
    entry.id = id;
    entry.day.ParseISODate(day);
    entry.status = LogStatus::Extra;
    entry.distanceMetres = metres;
    entry.durationSeconds = seconds;
    entry.averagePulse = pulse;
    return entry;
}
} // namespace

TEST(RunMeasures, ClimbCountsWhatIsMoreThanTheSensorsWavering)
{
    // The courses last 900 s. A slope of 1/18 m a second gives 50 m, and the sine runs through
    // half a wave, up to 30 m at 450 s and back. Adding up each rise of the wavering course would
    // give 450 m, so a plain sum of differences fails the first case.
    const struct
    {
        const char* label;
        RunSamples run;
        double ascent;
        double descent;
    } cases[] = {
        {"level, a barometer wavering by a metre",
         Course(3000, 300, [](int s) { return 100.0 + (s % 2); }), 0, 0},
        {"50 m up at a steady slope", Course(3000, 300, [](int s) { return 100 + s / 18.0; }),
         50, 0},
        {"30 m up and down again",
         Course(3000, 300, [](int s) { return 100 + 30 * std::sin(s / 900.0 * M_PI / 2 * 2); }),
         30, 30},
        {"no heights", Course(1000, 300, [](int) { return NoValue; }), 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const Climb climb = ClimbOf(c.run);
        // A climb is counted in steps: the last part of a slope under a step stays out.
        EXPECT_NEAR(climb.ascent, c.ascent, 3);
        EXPECT_NEAR(climb.descent, c.descent, 3);
    }
}

TEST(RunMeasures, SplitsByKilometreOrMileWithTheRestLast)
{
    // The expected pairs are metres and seconds. At 6:00/km a mile takes 1609.344 * 0.36 = 579.36
    // s, and the 1390.656 m left over take 500.64 s.
    const struct
    {
        const char* label;
        RunSamples run;
        double splitMetres;
        std::vector<std::pair<double, double>> splits;
    } cases[] = {
        {"2.5 km at 5:00/km", Flat(2500, 300), 1000, {{1000, 300}, {1000, 300}, {500, 150}}},
        {"3 km in miles at 6:00/km", Flat(3000, 360), 1609.344,
         {{1609.344, 579.36}, {1390.656, 500.64}}},
        {"shorter than a split", Flat(400, 300), 1000, {{400, 120}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::vector<Split> splits = SplitsOf(c.run, c.splitMetres);
        // An assertion rather than an expectation, because the loop below indexes both lists by
        // the same number.
        ASSERT_EQ(splits.size(), c.splits.size());
        for (size_t i = 0; i < splits.size(); ++i)
        {
            EXPECT_EQ(splits[i].number, static_cast<int>(i) + 1);
            EXPECT_NEAR(splits[i].metres, c.splits[i].first, 0.5);
            EXPECT_NEAR(splits[i].seconds, c.splits[i].second, 0.5);
            EXPECT_EQ(splits[i].averagePulse, 150);
        }
    }
    // Samples that have times but no distances give no split at all, not one split of zero length.
    RunSamples noDistance = Flat(1000, 300);
    for (RunSample& sample : noDistance.samples)
        sample.metres = NoValue;
    EXPECT_TRUE(SplitsOf(noDistance, 1000).empty());
}

TEST(RunList, RowsNameTheirTrainingSortFilterAndAddUp)
{
    const std::unique_ptr<Plan> plan = MakePlan(Km10, Low);
    const Week& week = plan->weeks[1];
    // Points into the plan's own week, so the plan has to outlive it. The first training with a
    // type other than 0 is taken.
    const Training* planned = nullptr;
    for (const Training& training : week.trainings)
        if (!planned && training.type != 0)
            planned = &training;
    ASSERT_NE(planned, nullptr);

    LogEntry done = Entry(1, "2025-03-04", 8000, 2400, 150);
    done.status = LogStatus::Done;
    // The row finds its training's name through this uid, so TrainingUid and TrainingNamesByUid
    // have to build the same text for the same training.
    done.plannedUid = TrainingUid(*plan, week, *planned);
    LogEntry otherPlan = Entry(2, "2024-11-02", 5000, 1800);
    otherPlan.status = LogStatus::Done;
    // Not among this plan's uids, so the name stays empty. The row still doesn't count as extra,
    // since the run was planned somewhere.
    otherPlan.plannedUid = "w1-d0-0-1-0-20240101@strivora";
    LogEntry skipped = Entry(3, "2025-03-06", 0, 0);
    skipped.status = LogStatus::Skipped;
    skipped.plannedUid = done.plannedUid;
    LogEntry fast = Entry(4, "2025-03-08", 5000, 1200, 170);
    // Moving time comes before the whole duration in the pace: 1100 s over 5 km is 220 s/km, where
    // 1200 s would give 240.
    fast.movingSeconds = 1100;
    std::vector<RunRow> rows =
        MakeRunRows({done, otherPlan, skipped, fast}, TrainingNamesByUid(*plan));
    // Until the first sort the rows stand in the order of the entries, and the checks below index
    // them that way.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].training.empty());
    EXPECT_FALSE(rows[0].extra);
    EXPECT_TRUE(rows[1].training.empty()) << "a training of another plan";
    EXPECT_FALSE(rows[1].extra);
    EXPECT_TRUE(rows[3].extra);
    EXPECT_NEAR(rows[3].secondsPerKm, 220, 1e-9) << "over the moving time";

    // The paces are 300 s/km for run 1, 360 for run 2 and 220 for run 4; run 3 has no distance and
    // so no pace. A missing value goes last in both directions, so descending order is not simply
    // ascending order reversed.
    const struct
    {
        const char* label;
        RunColumn column;
        bool ascending;
        std::vector<long long> order;
    } sorts[] = {
        {"pace, fastest first, no pace last", RunColumn::Pace, true, {4, 1, 2, 3}},
        {"pace, slowest first, no pace still last", RunColumn::Pace, false, {2, 1, 4, 3}},
        {"pulse, unknown last", RunColumn::Pulse, false, {4, 1, 2, 3}},
        {"date, latest first", RunColumn::Date, false, {4, 3, 1, 2}},
    };
    for (const auto& sort : sorts)
    {
        SCOPED_TRACE(sort.label);
        // Sorts in place, so each case starts from the order the case before left.
        SortRuns(rows, sort.column, sort.ascending);
        std::vector<long long> ids;
        for (const RunRow& row : rows)
            ids.push_back(row.id);
        EXPECT_EQ(ids, sort.order);
    }

    // Each year comes once, the latest first.
    EXPECT_EQ(YearsOf(rows), (std::vector<int>{2025, 2024}));
    const std::vector<RunRow> of2025 = RowsOfYear(rows, 2025);
    EXPECT_EQ(of2025.size(), 3u);
    // The time adds up whole durations, 2400 + 1200 = 3600 s, although the pace of run 4 uses its
    // moving time.
    const RunTotals totals = TotalOf(of2025);
    EXPECT_EQ(totals.runs, 2) << "a skipped training is no run";
    EXPECT_DOUBLE_EQ(totals.metres, 13000);
    EXPECT_EQ(totals.seconds, 3600);
    // Year 0 stands for all years.
    EXPECT_EQ(RowsOfYear(rows, 0).size(), 4u);
}

TEST(PlanOverRun, SectionsFollowEachOtherAndCountTheTimeInTheirBand)
{
    const std::unique_ptr<Plan> plan = MakePlan(Km10, Medium);
    const Training* tempo = nullptr;
    for (const Week& week : plan->weeks)
        for (const Training& training : week.trainings)
            if (!tempo && training.type == 5)
                tempo = &training;
    ASSERT_NE(tempo, nullptr);
    const std::vector<PlannedStretch> stretches =
        PlannedStretches(*tempo, TypicalPacesPerKm(), Km);
    ASSERT_GE(stretches.size(), 3u);
    // Adds up the lengths so far; each stretch has to start exactly there, with no gap or overlap.
    double clock = 0;
    for (const PlannedStretch& stretch : stretches)
    {
        EXPECT_DOUBLE_EQ(stretch.startSeconds, clock) << "one after the other";
        EXPECT_GT(stretch.seconds, 0);
        // Paces are seconds per distance, so the faster end of a band is the smaller number.
        EXPECT_LT(stretch.fastestPace, stretch.slowestPace);
        clock += stretch.seconds;
    }
    // The whole run at 5:05/km, inside zone 3's band (5:00-5:15) and outside the others.
    const RunSamples run = Flat(clock / 305 * 1000, 305);
    const RunCurves alongTime = CurvesOf(run, false);
    for (const PlannedStretch& stretch : stretches)
    {
        SCOPED_TRACE(stretch.zone);
        const double inside = SecondsInBand(alongTime, stretch);
        // The steady pace fills a zone 3 stretch from end to end, give or take 2 s at its edges.
        // Elsewhere not even a moment may count, so 0 is compared exactly.
        if (stretch.zone == 3)
            EXPECT_NEAR(inside, stretch.seconds, 2);
        else
            EXPECT_EQ(inside, 0);
    }
}
