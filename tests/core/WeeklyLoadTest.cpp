/*
 * Compares the load figures per week with the plan's own week rows, and checks how a day is mapped
 * back to its week. The first test runs a whole plan with and without paces, since distances
 * depend on paces while minutes must be there either way. The second uses the same list of loads
 * as a calendar and tries the edges of the plan.
 */
#include "model/WeeklyLoad.h"

#include "PlanFixtures.h"
#include "TypicalPaces.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WeeklyLoad, SumsAgreeWithTheWeekRows)
{
    for (bool withPaces : {true, false})
    {
        SCOPED_TRACE(withPaces ? "with paces" : "without paces");
        const ZonePaces paces = withPaces ? TypicalPacesPerKm() : ZonePaces();
        const auto plan = MakePlan(Marathon, High);
        const std::vector<WeekLoad> loads = WeeklyLoads(*plan, paces, Km);
        ASSERT_EQ(loads.size(), plan->weeks.size());
        for (size_t w = 0; w < loads.size(); ++w)
        {
            SCOPED_TRACE(testing::Message() << "week " << w + 1);
            const Week& week = plan->weeks[w];
            // The tolerance of 0.02 minutes lets the two sums differ by 1.2 seconds over the week.
            EXPECT_NEAR(loads[w].TotalMinutes(),
                        week.GetTime(paces, Km).mean.GetSeconds().ToDouble() / 60.0, 0.02);
            const double distance = week.GetDistance(paces, Km).mean;
            if (std::isfinite(distance))
                EXPECT_NEAR(loads[w].distance, distance, 1e-9);
            else
                EXPECT_FALSE(std::isfinite(loads[w].distance));
            EXPECT_EQ(loads[w].recovery, week.recovery);
            EXPECT_EQ(loads[w].raceWeek, w + 1 == loads.size());
            EXPECT_EQ(loads[w].monday.GetWeekDay(), wxDateTime::Mon);
            EXPECT_GT(loads[w].easyMinutes, 0);
        }
        // Without paces a timed section has no distance, and that must make the week's distance
        // non-finite instead of a sum that is too small.
        EXPECT_EQ(withPaces, std::isfinite(loads[0].distance));
        // High plans have hard sessions in the peak weeks.
        EXPECT_GT(loads[12].hardMinutes + loads[12].steadyMinutes, 0);
    }
}

TEST(WeeklyLoad, WeekOfADay)
{
    const auto plan = MakePlan(Km5, Low);
    const std::vector<WeekLoad> loads = WeeklyLoads(*plan, ZonePaces(), Km);
    // A week runs from its Monday to the end of Sunday: Monday plus 6 days and 23 hours is still
    // week 0. The race Sunday is the last day that counts, so the day after it, the day before the
    // first Monday and an invalid date give -1.
    struct Row
    {
        wxDateTime day;
        int index;
    };
    const Row rows[] = {
        {loads[0].monday, 0},
        {loads[0].monday + wxDateSpan::Days(6) + wxTimeSpan::Hours(23), 0},
        {loads[1].monday, 1},
        {SundayRace(), static_cast<int>(loads.size()) - 1},
        {SundayRace() + wxDateSpan::Day(), -1},
        {loads[0].monday - wxDateSpan::Day(), -1},
        {wxDateTime(), -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WeekIndexOf(loads, row.day), row.index)
            << (row.day.IsValid() ? row.day.FormatISOCombined() : "invalid");
}
