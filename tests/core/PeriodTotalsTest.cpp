// Totals per week, month and year: what was run beside what the plan asked.
#include "PlanFixtures.h"
#include "TypicalPaces.h"

#include "traininglog/PeriodTotals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Status defaults to Extra, so a call that gives only day, distance and time makes a run that
// still counts as done. The day must be in ISO form, since the result of the parse is not looked
// at.
LogEntry Logged(const char* day, double metres, int seconds, LogStatus status = LogStatus::Extra,
             double ascent = 0)
{
    LogEntry entry;
    entry.day.ParseISODate(day);
    entry.status = status;
    entry.distanceMetres = metres;
    entry.durationSeconds = seconds;
    entry.ascentMetres = ascent;
    return entry;
}

wxDateTime Day(const char* text)
{
    wxDateTime day;
    day.ParseISODate(text);
    return day;
}
} // namespace

TEST(PeriodTotals, PeriodsBeginAndAreNamedByTheCalendar)
{
    const struct
    {
        const char* day;
        TotalsPeriod period;
        const char* first;
        const char* label;
    } cases[] = {
        {"2026-12-30", TotalsPeriod::Week, "2026-12-28", "2026-W53"},
        // The ISO week of New Year's Day belongs to the year of its Thursday.
        {"2027-01-03", TotalsPeriod::Week, "2026-12-28", "2026-W53"},
        {"2027-01-04", TotalsPeriod::Week, "2027-01-04", "2027-W01"},
        {"2025-12-31", TotalsPeriod::Week, "2025-12-29", "2026-W01"},
        // The Sunday summer time begins in Europe stays in its week.
        {"2026-03-29", TotalsPeriod::Week, "2026-03-23", "2026-W13"},
        {"2026-02-28", TotalsPeriod::Month, "2026-02-01", "2026-02"},
        {"2026-12-31", TotalsPeriod::Year, "2026-01-01", "2026"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.day);
        // The label is asked of the period's start, not of the day itself. For 2025-12-31 the
        // start is 2025-12-29, and its label must still be 2026-W01, because that week's Thursday
        // is 2026-01-01.
        const wxDateTime first = PeriodStart(Day(c.day), c.period);
        EXPECT_EQ(first.FormatISODate(), c.first);
        EXPECT_EQ(PeriodLabel(first, c.period), c.label);
    }
}

TEST(PeriodTotals, EveryWeekFromTheFirstRunToTheLastSkippedOnesAreNoRuns)
{
    const std::vector<LogEntry> log = {
        Logged("2026-11-02", 8000, 2400, LogStatus::Done, 40),
        Logged("2026-11-04", 10000, 3000, LogStatus::Extra, 60),
        Logged("2026-11-05", 0, 0, LogStatus::Skipped),
        // Two empty weeks between.
        Logged("2026-11-29", 21100, 6300, LogStatus::Partly),
    };
    // With no plan given, the log alone sets the range: from the week of its first run to the week
    // of its last.
    const auto weeks = PeriodTotals(log, nullptr, TypicalPacesPerKm(), TotalsPeriod::Week);
    // The Mondays are 2, 9, 16 and 23 November. The size is asserted because the fixed indexes
    // below rely on it.
    ASSERT_EQ(weeks.size(), 4u);
    EXPECT_EQ(weeks[0].first.FormatISODate(), "2026-11-02");
    // The skipped entry of 5 November adds no run, which leaves 8000 + 10000 metres, 2400 + 3000
    // seconds and 40 + 60 metres of ascent.
    EXPECT_EQ(weeks[0].done.runs, 2);
    EXPECT_DOUBLE_EQ(weeks[0].done.metres, 18000);
    EXPECT_EQ(weeks[0].done.seconds, 5400);
    EXPECT_DOUBLE_EQ(weeks[0].done.ascent, 100);
    // A week without runs keeps its place with zero totals, so the starts run on seven days apart
    // without a hole.
    for (int empty : {1, 2})
    {
        EXPECT_EQ(weeks[empty].done.runs, 0);
        EXPECT_EQ(weeks[empty].first, weeks[0].first + wxDateSpan::Weeks(empty));
    }
    EXPECT_EQ(weeks[3].first.FormatISODate(), "2026-11-23") << "a Sunday's run in its week";
    EXPECT_EQ(weeks[3].done.runs, 1);
    EXPECT_FALSE(weeks[3].HasPlan());

    const auto months = PeriodTotals(log, nullptr, TypicalPacesPerKm(), TotalsPeriod::Month);
    // The same four entries fall in one month: three runs, as Partly counts and Skipped does not,
    // and 18000 + 21100 metres.
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].done.runs, 3);
    EXPECT_DOUBLE_EQ(months[0].done.metres, 39100);

    // With neither a log nor a plan there is no first period to begin from, so the result is empty
    // and not one period of zeros.
    EXPECT_TRUE(PeriodTotals({}, nullptr, TypicalPacesPerKm(), TotalsPeriod::Year).empty());
}

TEST(PeriodTotals, ThePlanIsCountedWhereItsDaysFallAndAddsUpAcrossPeriods)
{
    const auto plan = MakePlan(Km10, Medium);
    const ZonePaces& paces = TypicalPacesPerKm();
    const std::vector<LogEntry> log = {Logged("2025-05-28", 9000, 2700)};
    const auto weeks = PeriodTotals(log, plan.get(), paces, TotalsPeriod::Week);
    // The one logged run lies inside the plan and adds no week of its own, so index n means the
    // same week in both lists.
    ASSERT_EQ(weeks.size(), plan->weeks.size());
    for (size_t index = 0; index < weeks.size(); ++index)
    {
        SCOPED_TRACE(index);
        const Week& week = plan->weeks[index];
        int trainings = 0;
        double seconds = 0;
        // The expected count and time are summed here from the plan itself. Entries of type 0 are
        // in neither.
        for (const Training& training : week.trainings)
            if (training.type != 0)
            {
                ++trainings;
                seconds += training.GetTime(paces, Km).mean.GetSeconds().ToDouble();
            }
        EXPECT_EQ(weeks[index].first, PeriodStart(week.trainings.front().date, TotalsPeriod::Week));
        EXPECT_EQ(weeks[index].plannedRuns, trainings);
        EXPECT_DOUBLE_EQ(weeks[index].plannedSeconds, seconds);
        // Distance is only checked to be a positive number; a single unknown pace would make it
        // NaN.
        EXPECT_TRUE(std::isfinite(weeks[index].plannedMetres) && weeks[index].plannedMetres > 0);
    }
    EXPECT_EQ(weeks.back().done.runs, 1) << "the race week holds the run of its Wednesday";

    // Months and the year hold the same trainings as the weeks, whichever way they are cut.
    double weekSeconds = 0;
    int weekRuns = 0;
    for (const PeriodTotal& week : weeks)
    {
        weekSeconds += week.plannedSeconds;
        weekRuns += week.plannedRuns;
    }
    // A week can lie across two months, so single periods cannot be compared, only the sums over
    // all of them.
    for (TotalsPeriod period : {TotalsPeriod::Month, TotalsPeriod::Year})
    {
        double sum = 0;
        int runs = 0;
        for (const PeriodTotal& total : PeriodTotals(log, plan.get(), paces, period))
        {
            sum += total.plannedSeconds;
            runs += total.plannedRuns;
        }
        // The same times are added in other groups, which may round differently in the last
        // digits; the run counts are whole numbers and must match exactly.
        EXPECT_NEAR(sum, weekSeconds, 1e-6);
        EXPECT_EQ(runs, weekRuns);
    }
}

TEST(PeriodTotals, CellsInTheRunnersUnitPlannedOnlyWhereAPlanCovers)
{
    PeriodTotal total;
    total.first = Day("2026-11-02");
    // In the order of the fields: runs, metres, seconds, ascent. 10210 seconds read as 2:50:10.
    total.done = {3, 32400, 10210, 120};
    // The copy keeps the done values, so the rows for total and planned differ only by what the
    // plan adds.
    PeriodTotal planned = total;
    planned.plannedRuns = 4;
    planned.plannedMetres = 38000;
    planned.plannedSeconds = 12000;
    // Paces not known for a zone the plan runs in: its distance is not known either.
    PeriodTotal noPaces = planned;
    noPaces.plannedMetres = NAN;
    // Rows in miles convert the same metres: 32400 / 1609.344 gives 20.1, and 120 / 0.3048 gives
    // 394 feet. Climb shows no planned part even where a plan covers the period.
    const struct
    {
        const PeriodTotal* total;
        Unit unit;
        TotalsColumn column;
        const char* text;
    } cases[] = {
        {&total, Km, TotalsColumn::Period, "2026-W45"},
        {&total, Km, TotalsColumn::Distance, "32.4"},
        {&total, Miles, TotalsColumn::Distance, "20.1"},
        {&total, Km, TotalsColumn::Time, "2:50:10"},
        {&total, Miles, TotalsColumn::Climb, "394 ft"},
        {&total, Km, TotalsColumn::Runs, "3"},
        {&planned, Km, TotalsColumn::Runs, "3 / 4"},
        {&planned, Km, TotalsColumn::Distance, "32.4 / 38.0"},
        {&planned, Km, TotalsColumn::Time, "2:50:10 / 3:20:00"},
        {&planned, Km, TotalsColumn::Climb, "120 m"},
        {&noPaces, Km, TotalsColumn::Distance, "32.4 / -"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(TotalsColumnTitle(c.column, c.unit));
        EXPECT_EQ(TotalsCellText(*c.total, c.column, TotalsPeriod::Week, c.unit), c.text);
    }
    EXPECT_NEAR(DoneValue(total, TotalsMeasure::Distance, Miles), 20.13, 0.01);
    // Time is measured in hours here: 10210 / 3600 is about 2.836.
    EXPECT_NEAR(DoneValue(total, TotalsMeasure::Time, Km), 2.836, 0.001);
    // A missing plan gives a value that is not finite, which keeps it apart from a plan of zero.
    // Climb does so even with a plan.
    EXPECT_FALSE(std::isfinite(PlannedValue(total, TotalsMeasure::Time, Km)));
    EXPECT_FALSE(std::isfinite(PlannedValue(planned, TotalsMeasure::Climb, Km)));
    // The distance run is written with two decimals here, the planned one with one.
    EXPECT_EQ(DescribePeriod(planned, TotalsPeriod::Week, Km),
              "2026-W45: 3 runs, 32.40 km, 2:50:10, 120 m climbed; planned 4 runs, 38.0 km, "
              "3:20:00");
}
