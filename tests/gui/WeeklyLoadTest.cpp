#include "GuiSupport.h"
#include "LonePanes.h"

#include "WxPrint.h"
#include "app/PaneNames.h"
#include "views/TodayPane.h"
#include "views/WeeklyLoadChart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The chart alone, on screen at the width of a window's bottom row, for a marathon of the
// high level on 2027-04-18 and pulse 172.
class WeeklyLoadPane : public LonePanes
{
protected:
    WeeklyLoadPane()
    {
        RaceSettings settings;
        settings.distance = Marathon;
        settings.level = High;
        settings.pulse = 172;
        settings.raceDate = wxDateTime(18, wxDateTime::Apr, 2027);
        runnerPlan.ApplyRaceSettings(settings);
        TestFrame().SetClientSize(1200, 220);
        TestFrame().Show();
    }
    ~WeeklyLoadPane() override { TestFrame().Hide(); }
};
} // namespace

TEST_F(WeeklyLoadPane, BarsFollowThePlanAndLeadToTheWeek)
{
    WeeklyLoadChart& chart = Make<WeeklyLoadChart>(PaneName::WeeklyLoad);
    chart.SetSize(TestFrame().GetClientSize());
    ASSERT_TRUE(chart.IsShownOnScreen());

    // Marathon High: 18 weeks, one bar each, inside the pane, the tallest in the peak.
    ASSERT_EQ(chart.GetLoads().size(), 18u);
    size_t tallest = 0;
    for (size_t w = 0; w < 18; ++w)
    {
        SCOPED_TRACE(testing::Message() << "week " << w + 1);
        const wxRect bar = chart.GetBarRect(w);
        EXPECT_GT(bar.height, 0);
        EXPECT_TRUE(wxRect(chart.GetClientSize()).Contains(bar));
        EXPECT_EQ(chart.WeekAt(wxPoint(bar.x + bar.width / 2, bar.GetBottom())),
                  static_cast<int>(w));
        if (bar.height > chart.GetBarRect(tallest).height)
            tallest = w;
    }
    EXPECT_EQ(chart.GetLoads()[tallest].phase, Peak);
    EXPECT_FALSE(std::isfinite(chart.GetLoads()[0].distance)) << "no paces yet";
    EXPECT_TRUE(chart.DescribeWeek(3).StartsWith("Week 4, Base phase, recovery week: "));
    EXPECT_TRUE(chart.DescribeWeek(17).EndsWith("\nRace week"));

    // Paces give the weekly distance; a unit change redraws in miles.
    TrainingPaces paces;
    for (int zone = 1; zone < ZoneCount; ++zone)
    {
        paces.minPaces[zone] = wxTimeSpan::Seconds(420 - 25 * zone);
        paces.maxPaces[zone] = wxTimeSpan::Seconds(450 - 25 * zone);
    }
    data.SetTrainingPaces(paces);
    const double km = chart.GetLoads()[0].distance;
    EXPECT_TRUE(std::isfinite(km));
    EXPECT_TRUE(chart.DescribeWeek(0).Contains(" km"));
    RaceSettings settings;
    settings.distance = Marathon;
    settings.level = High;
    settings.unit = Miles;
    settings.pulse = 172;
    settings.raceDate = wxDateTime(18, wxDateTime::Apr, 2027);
    runnerPlan.ApplyRaceSettings(settings);
    EXPECT_NEAR(chart.GetLoads()[0].distance, km / 1.609344, 0.05);
    EXPECT_TRUE(chart.DescribeWeek(0).Contains(" miles"));

    // A click on a bar shows that week's Monday in Today.
    const wxRect bar = chart.GetBarRect(5);
    SendLeftButton(chart, wxEVT_LEFT_DOWN, wxPoint(bar.x + bar.width / 2, bar.y + bar.height / 2));
    const wxDateTime monday = chart.GetLoads()[5].monday;
    EXPECT_EQ(monday.GetWeekDay(), wxDateTime::Mon);
    const wxString todayShows = Make<TodayPane>(PaneName::Today).GetTraining().GetCellValue(0, 0);
    EXPECT_TRUE(todayShows.EndsWith(monday.FormatISODate())) << todayShows;
}
