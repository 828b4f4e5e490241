// A week of trainings marked done and skipped in the program: the table, the calendar, the
// chart and the status bar show it, and a restart finds it all.
#include "AppSession.h"
#include "GuiSupport.h"
#include "TestHome.h"

#include "app/PaneNames.h"
#include "app/Strivora.h"
#include "traininglog/PlannedRun.h"
#include "views/MonthCalendar.h"
#include "views/TodayPane.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeeklyLoadChart.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A 10 km race four Sundays ahead: the plan's first weeks are past.
std::string StoreWithRaceAhead()
{
    wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(4);
    while (race.GetWeekDay() != wxDateTime::Sun)
        race += wxDateSpan::Day();
    return "LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\nLevel=0\n"
           "Distance=1\nPulse=170\nRaceDate=" +
           std::string(race.FormatISODate().utf8_str()) + "\n";
}

template <class Window> Window& Made(AppSession& session, const char* name)
{
    Window* window = session.App().GetPanes().Get<Window>(name);
    if (!window)
        throw std::runtime_error(std::string("no pane ") + name);
    return *window;
}
} // namespace

TEST(TrainingLogInTheProgram, AWeekMarkedDoneAndSkippedShowsEverywhereAndStays)
{
    TestHome::UseFresh();
    TestHome::WriteStore(StoreWithRaceAhead().c_str());
    std::vector<wxDateTime> days;
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        const Plan& plan = *session.App().GetPlan();
        const Week& week = plan.weeks.front();
        ASSERT_TRUE(week.trainings.back().date.IsEarlierThan(wxDateTime::Today()));
        for (const Training& training : week.trainings)
            if (training.type != 0)
                days.push_back(training.date);
        ASSERT_GE(days.size(), 3u);

        session.App().GetAuiManager()->GetPane(PaneName::Today).Show();
        session.App().GetAuiManager()->Update();
        TodayPane& today = Made<TodayPane>(session, PaneName::Today);
        // The form answered as a runner would: 8.2 km, effort 6, a note.
        today.askRun = [](LogEntry& entry, const wxString&, bool&)
        {
            entry.distanceMetres = 8200;
            entry.effort = 6;
            entry.notes = "windy";
            return true;
        };
        for (size_t i = 0; i < days.size(); ++i)
        {
            session.App().SelectDate(days[i], nullptr, 0);
            if (i + 1 < days.size())
                today.LogDone();
            else
                today.LogSkipped();
        }
        EXPECT_TRUE(today.GetOutcomeText().StartsWith("Skipped")) << today.GetOutcomeText();
        session.App().SelectDate(days[0], nullptr, 0);
        EXPECT_TRUE(today.GetOutcomeText().StartsWith("Done: ")) << today.GetOutcomeText();
        EXPECT_TRUE(today.GetOutcomeText().Contains("8.2 km, effort 6")) << today.GetOutcomeText();

        // The status bar speaks of the week of today.
        EXPECT_TRUE(session.Frame().GetStatusBar()->GetStatusText(2).StartsWith("This week: 0 of "))
            << session.Frame().GetStatusBar()->GetStatusText(2);
        session.Stop();
    }

    // After a restart: the table's marks, the calendar's days and the chart's first week.
    AppSession session;
    ASSERT_TRUE(session.Start());
    TrainingProgramGrid& table = Made<TrainingProgramGrid>(session, PaneName::TrainingTable);
    MonthCalendar& calendar = Made<MonthCalendar>(session, PaneName::Calendar);
    WeeklyLoadChart& chart = Made<WeeklyLoadChart>(session, PaneName::WeeklyLoad);
    for (size_t i = 0; i < days.size(); ++i)
    {
        SCOPED_TRACE(days[i].FormatISODate());
        const bool skipped = i + 1 == days.size();
        const int row = table.FindDateRow(days[i]);
        ASSERT_GE(row, 0);
        EXPECT_EQ(table.OutcomeOfRow(row), skipped ? Outcome::Skipped : Outcome::Done);
        EXPECT_TRUE(table.RowDetails(row).StartsWith(skipped ? "Skipped" : "Done: "))
            << table.RowDetails(row);

        calendar.ShowDay(days[i]);
        const wxString described = calendar.GetGrid().DescribeDay(days[i]);
        EXPECT_TRUE(described.Contains(skipped ? "; Skipped" : "; Done, 8.2 km")) << described;
    }
    // Week 1: all but the skipped one run (the runner has no paces, so the plan's distance is
    // not known and no distance is compared).
    const wxString week = chart.DescribeWeek(0);
    EXPECT_TRUE(
        week.EndsWith(wxString::Format("\n%d of %d done", int(days.size()) - 1, int(days.size()))))
        << week;
    // A week still ahead says nothing of progress.
    EXPECT_FALSE(chart.DescribeWeek(chart.GetLoads().size() - 1).Contains(" done"));
}
