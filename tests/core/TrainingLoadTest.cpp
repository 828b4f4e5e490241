// Load points per run and the fitness, fatigue and form they add up to.
#include "PlanFixtures.h"
#include "TypicalPaces.h"

#include "traininglog/TrainingLoad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
LogEntry Logged(const wxDateTime& day, int minutes, int effort = 0, ZoneSeconds zones = {})
{
    LogEntry entry;
    entry.day = day;
    entry.durationSeconds = minutes * 60;
    entry.effort = effort;
    entry.pulseZoneSeconds = zones;
    return entry;
}
} // namespace

TEST(TrainingLoad, PulseZonesWeighMinutesElseTheEffortDoes)
{
    const wxDateTime day(1, wxDateTime::Mar, 2026);
    LogEntry skipped = Logged(day, 60, 5);
    skipped.status = LogStatus::Skipped;
    const struct
    {
        const char* label;
        LogEntry entry;
        double load;
    } cases[] = {
        {"10 min in zone 1, 20 in zone 2", Logged(day, 30, 9, {0, 600, 1200, 0, 0, 0}), 50},
        {"zone 0 counts half, zone 5 five times", Logged(day, 20, 0, {600, 0, 0, 0, 0, 600}), 55},
        {"an hour at effort 8, no pulse", Logged(day, 60, 8), 240},
        {"40 minutes, no pulse, no effort: easy", Logged(day, 40), 60},
        {"skipped", skipped, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_DOUBLE_EQ(LoadOfRun(c.entry), c.load);
    }
}

TEST(TrainingLoad, FitnessIsTheSlowAverageFatigueTheQuickOne)
{
    const wxDateTime first(1, wxDateTime::Jan, 2026);
    // Across the change to summer time: every day is one day.
    const wxDateTime last(31, wxDateTime::Dec, 2026);
    std::vector<LogEntry> daily;
    for (wxDateTime day = first; day <= last; day += wxDateSpan::Day())
        daily.push_back(Logged(day, 40));
    const auto steady = FitnessSeries(daily, nullptr, ZonePaces(), Km, first, last, last);
    ASSERT_EQ(steady.size(), 365u);
    EXPECT_TRUE(steady.back().day.IsSameDate(last));
    // A year of the same 60 points a day: both averages reach it, form is nothing.
    EXPECT_NEAR(steady.back().fitness, 60, 0.1);
    EXPECT_NEAR(steady.back().fatigue, 60, 1e-6);
    EXPECT_NEAR(steady.back().form, 0, 0.1);

    // One hard day: fatigue rises at once and falls away first; form goes below zero, then
    // above it.
    const auto once =
        FitnessSeries({Logged(first, 100, 8)}, nullptr, ZonePaces(), Km, first, last, last);
    EXPECT_NEAR(once[0].load, 400, 1e-9);
    EXPECT_NEAR(once[0].fitness, 400 * (1 - std::exp(-1 / 42.0)), 1e-9);
    EXPECT_NEAR(once[0].fatigue, 400 * (1 - std::exp(-1 / 7.0)), 1e-9);
    EXPECT_EQ(once[0].form, 0) << "form is as the day begins";
    EXPECT_LT(once[1].form, 0);
    EXPECT_GT(once[20].form, 0);
    EXPECT_GT(once[20].fitness, once[20].fatigue);
}

TEST(TrainingLoad, ThePlanAheadShowsTheTaperAsRisingForm)
{
    const std::unique_ptr<Plan> plan = MakePlan(Marathon, High);
    const ZonePaces& paces = TypicalPacesPerKm();
    const wxDateTime start = plan->weeks.front().trainings.front().date;
    const wxDateTime race = plan->weeks.back().trainings.back().date;
    // Every training run as planned up to the end of the peak, the rest to come.
    const wxDateTime today = race - wxDateSpan::Weeks(3);
    std::vector<LogEntry> logged;
    for (const Week& week : plan->weeks)
        for (const Training& training : week.trainings)
            if (training.date <= today && training.type != 0)
            {
                // The planned load, logged as as many minutes of zone 1 (a point each).
                LogEntry entry = Logged(training.date, 0);
                entry.pulseZoneSeconds = {0, static_cast<int>(std::lround(
                                                 LoadOfPlanned(training, paces, Km) * 60)),
                                          0, 0, 0, 0};
                logged.push_back(entry);
            }
    const auto series = FitnessSeries(logged, plan.get(), paces, Km, start, today, race);
    ASSERT_FALSE(series.empty());
    const FitnessDay& now = series[series.size() - 22];
    ASSERT_TRUE(now.day.IsSameDate(today));
    EXPECT_FALSE(now.planned);
    EXPECT_TRUE(series.back().planned);
    // Race morning: the taper has let fatigue fall below fitness.
    EXPECT_GT(series.back().form, now.form) << "rested for the race";
    EXPECT_GT(series.back().form, 0);
    EXPECT_LT(series[series.size() - 2].fatigue, now.fatigue);
    // A planned day counts: the race itself and the week before carry load.
    EXPECT_GT(series.back().load, 0);
}
