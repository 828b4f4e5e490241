// The runs list, a run's page, the records, the fitness chart and the totals, each made alone on a log
// of the test's making.
#include "GuiSupport.h"
#include "LonePanes.h"

#include "app/PaneNames.h"
#include "app/RunEditing.h"
#include "model/TrainingUid.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunMeasures.h"
#include "views/Accessibility.h"
#include "views/FitnessChart.h"
#include "views/RecordsPane.h"
#include "views/RunChart.h"
#include "views/RunPage.h"
#include "views/RunsPane.h"
#include "views/TotalsChart.h"
#include "views/GridSizing.h"
#include "views/TotalsPane.h"

#include <wx/dcclient.h>
#include "views/TrackView.h"
#include "views/ZoneBars.h"

#include <gtest/gtest.h>
#include <wx/grid.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{
// `metres` at `secondsPerKm`, a sample a second, heading north and climbing 20 m on the way.
std::shared_ptr<RunSamples> Steady(double metres, double secondsPerKm)
{
    auto run = std::make_shared<RunSamples>();
    const double speed = 1000 / secondsPerKm;
    for (int second = 0; second * speed <= metres + 1e-9; ++second)
    {
        RunSample sample;
        sample.seconds = second;
        sample.metres = second * speed;
        sample.latitude = 48.1 + sample.metres / 111195.0;
        sample.longitude = 11.6;
        sample.altitude = 500 + 20 * sample.metres / metres;
        sample.heartRate = 150;
        run->samples.push_back(sample);
    }
    run->laps = {{0, secondsPerKm * metres / 2000, metres / 2, 148},
                 {secondsPerKm * metres / 2000, secondsPerKm * metres / 2000, metres / 2, 152}};
    return run;
}

class RunsPanes : public LonePanes
{
protected:
    RunsPanes()
    {
        ids.push_back(*Log("2024-06-02", Steady(5000, 300), LogStatus::Extra));
        ids.push_back(*Log("2025-06-01", Steady(10000, 300), LogStatus::Extra));
        LogEntry typed;
        typed.day.ParseISODate("2026-03-01");
        typed.status = LogStatus::Extra;
        typed.durationSeconds = 1800;
        typed.effort = 5;
        ids.push_back(*log.Save(typed));
    }

    std::optional<long long> Log(const char* day, std::shared_ptr<RunSamples> samples,
                                 LogStatus status, const wxString& uid = wxString())
    {
        LogEntry entry;
        entry.day.ParseISODate(day);
        entry.status = status;
        entry.plannedUid = uid;
        entry.durationSeconds = static_cast<int>(samples->samples.back().seconds);
        entry.distanceMetres = samples->samples.back().metres;
        entry.averagePulse = 150;
        entry.ascentMetres = ClimbOf(*samples).ascent;
        entry.bestEfforts = BestEffortsOf(*samples);
        entry.samples = std::move(samples);
        return log.Save(entry);
    }

    std::vector<long long> ids;
};

void Press(wxWindow& window, int key, int modifiers = wxMOD_NONE)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}
} // namespace

TEST_F(RunsPanes, TheListSortsFiltersJumpsByYearAndOpensARun)
{
    RunsPane& pane = Make<RunsPane>(PaneName::Runs);
    wxGrid& grid = pane.GetGrid();
    ASSERT_EQ(grid.GetNumberRows(), 3);
    // Newest first; what a cell reads.
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(RunColumn::Date)), "2026-03-01");
    EXPECT_EQ(grid.GetCellValue(1, static_cast<int>(RunColumn::Distance)), "10.00");
    EXPECT_EQ(grid.GetCellValue(1, static_cast<int>(RunColumn::Pace)), "5:00 min/km");
    EXPECT_EQ(grid.GetCellValue(1, static_cast<int>(RunColumn::Ascent)), "18 m")
        << "20 m counted in steps of 3";
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(RunColumn::Training)), "extra run");
    EXPECT_EQ(grid.GetColLabelValue(static_cast<int>(RunColumn::Distance)), "Distance (km)");
    EXPECT_EQ(pane.GetTotalsText(), "All years: 3 runs, 15.00 km, 1:45:00, 36 m climbed");

    const struct
    {
        const char* label;
        RunColumn column;
        bool reverse;
        std::vector<long long> order;
    } sorts[] = {
        {"longest first", RunColumn::Distance, false, {ids[1], ids[0], ids[2]}},
        {"shortest first, the typed run without distance still last", RunColumn::Distance, true,
         {ids[0], ids[1], ids[2]}},
        {"oldest first", RunColumn::Date, true, {ids[0], ids[1], ids[2]}},
    };
    for (const auto& sort : sorts)
    {
        SCOPED_TRACE(sort.label);
        pane.SortBy(sort.column, sort.reverse);
        std::vector<long long> shown;
        for (const RunRow& row : pane.GetShownRows())
            shown.push_back(row.id);
        EXPECT_EQ(shown, sort.order);
    }
    // A click on a heading sorts by it; a second click turns the order round.
    wxGridEvent click(grid.GetId(), wxEVT_GRID_COL_SORT, &grid, -1,
                      static_cast<int>(RunColumn::Date));
    grid.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pane.GetShownRows().front().id, ids[2]) << "the latest first";
    grid.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(pane.GetShownRows().front().id, ids[0]);

    // By keyboard: two years back from the latest run, then Enter opens it.
    pane.SortBy(RunColumn::Date);
    grid.SetGridCursor(0, 0);
    Press(grid, WXK_PAGEDOWN, wxMOD_CONTROL);
    Press(grid, WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_EQ(grid.GetGridCursorRow(), 2);
    Press(grid, WXK_RETURN);
    EXPECT_EQ(opened, std::vector<long long>{ids[0]});

    pane.ShowYear(2025);
    ASSERT_EQ(pane.GetShownRows().size(), 1u);
    EXPECT_EQ(pane.GetTotalsText(), "2025: 1 run, 10.00 km, 0:50:00, 18 m climbed");

    // Runs written later appear; a unit change rewrites the list.
    Log("2025-07-01", Steady(3000, 280), LogStatus::Extra);
    EXPECT_EQ(pane.GetShownRows().size(), 2u);
    Race(Marathon, Low, wxDateTime(18, wxDateTime::Apr, 2027), Miles);
    EXPECT_EQ(grid.GetColLabelValue(static_cast<int>(RunColumn::Distance)), "Distance (miles)");
}

TEST_F(RunsPanes, ARunIsDeletedAtOnceBroughtBackWholeAndShowsItsDay)
{
    RunsPane& pane = Make<RunsPane>(PaneName::Runs);
    pane.commands = MakeRunCommands(TestFrame(), data, runnerPlan, log, chosenDay,
                                    [this](const wxString& text) { said.push_back(text); });
    wxGrid& grid = pane.GetGrid();
    // The 10 km run of 2025-06-01, second from the top.
    grid.SetGridCursor(1, 0);
    EXPECT_FALSE(pane.OffersUndo());
    Press(grid, WXK_DELETE);
    ASSERT_EQ(pane.GetShownRows().size(), 2u);
    EXPECT_EQ(pane.GetTotalsText(), "All years: 2 runs, 5.00 km, 0:55:00, 18 m climbed")
        << "its distance, time and climb leave the totals";
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(said.back().StartsWith("Deleted the run of 2025-06-01")) << said.back();
    EXPECT_TRUE(pane.OffersUndo());
    pane.commands.undoRemove();
    ASSERT_EQ(pane.GetShownRows().size(), 3u);
    EXPECT_EQ(pane.GetShownRows()[1].id, ids[1]) << "back under its own id";
    EXPECT_TRUE(pane.GetShownRows()[1].hasSamples);
    EXPECT_FALSE(pane.OffersUndo());
    // Ctrl+G makes its day the one the other panes show.
    grid.SetGridCursor(1, 0);
    Press(grid, 'G', wxMOD_CONTROL);
    EXPECT_TRUE(chosenDay.Day().IsSameDate(wxDateTime(1, wxDateTime::Jun, 2025)));
}

TEST_F(RunsPanes, AnEmptyListSaysHowRunsComeIn)
{
    for (long long id : ids)
        ASSERT_TRUE(log.Remove(id));
    RunsPane& pane = Make<RunsPane>(PaneName::Runs);
    ASSERT_EQ(pane.GetGrid().GetNumberRows(), 1);
    EXPECT_TRUE(pane.GetGrid().GetCellValue(0, 0).StartsWith("No runs yet")) << "not a run";
    Press(pane.GetGrid(), WXK_RETURN);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(pane.GetTotalsText(), "All years: 0 runs, 0.00 km, 0:00:00");

    // The first run takes the sentence's place, and the last one removed brings it back.
    const long long first = *Log("2025-06-01", Steady(5000, 300), LogStatus::Extra);
    ASSERT_EQ(pane.GetGrid().GetNumberRows(), 1);
    EXPECT_EQ(pane.GetGrid().GetCellValue(0, 0), "2025-06-01");
    int spanRows = 0;
    int spanColumns = 0;
    pane.GetGrid().GetCellSize(0, 0, &spanRows, &spanColumns);
    EXPECT_EQ(spanColumns, 1) << "a run's date spans no other cells";
    ASSERT_TRUE(log.Remove(first));
    EXPECT_TRUE(pane.GetGrid().GetCellValue(0, 0).StartsWith("No runs yet"));
}

TEST_F(RunsPanes, ARunWrittenIsOneRowInItsPlaceAndAHiddenListReadsNothingUntilShown)
{
    RunsPane& pane = Make<RunsPane>(PaneName::Runs);
    wxGrid& grid = pane.GetGrid();
    ASSERT_EQ(grid.GetNumberRows(), 3);
    const int fills = pane.FillCount();
    const auto shownIds = [&pane]
    {
        std::vector<long long> shown;
        for (const RunRow& row : pane.GetShownRows())
            shown.push_back(row.id);
        return shown;
    };
    const auto date = static_cast<int>(RunColumn::Date);
    const auto distance = static_cast<int>(RunColumn::Distance);

    // Newest first: a run of December 2025 goes between March 2026 and June 2025.
    const long long added = *Log("2025-12-01", Steady(8000, 300), LogStatus::Extra);
    EXPECT_EQ(shownIds(), (std::vector<long long>{ids[2], added, ids[1], ids[0]}));
    ASSERT_EQ(grid.GetNumberRows(), 4);
    EXPECT_EQ(grid.GetCellValue(1, date), "2025-12-01");
    EXPECT_EQ(grid.GetCellValue(1, distance), "8.00");
    EXPECT_EQ(pane.GetTotalsText(), "All years: 4 runs, 23.00 km, 2:25:00, 54 m climbed");

    // Changed to another day, it moves to that day's place; removed, its row goes.
    std::optional<LogEntry> entry = log.Get().EntryWithId(added);
    ASSERT_TRUE(entry);
    entry->day.ParseISODate("2024-01-05");
    ASSERT_TRUE(log.Save(*entry));
    EXPECT_EQ(shownIds(), (std::vector<long long>{ids[2], ids[1], ids[0], added}));
    EXPECT_EQ(grid.GetCellValue(3, date), "2024-01-05");
    ASSERT_TRUE(log.Remove(ids[1]));
    EXPECT_EQ(shownIds(), (std::vector<long long>{ids[2], ids[0], added}));
    EXPECT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(pane.FillCount(), fills) << "each change touched its row only";

    // Sorted by distance and limited to a year, a new run finds its place in both.
    pane.ShowYear(2024);
    pane.SortBy(RunColumn::Distance);
    const int sortedFills = pane.FillCount();
    const long long longest = *Log("2024-09-01", Steady(12000, 300), LogStatus::Extra);
    Log("2025-09-01", Steady(20000, 300), LogStatus::Extra);
    EXPECT_EQ(shownIds(), (std::vector<long long>{longest, added, ids[0]}));
    EXPECT_EQ(pane.FillCount(), sortedFills);

    // Hidden, the list reads nothing; shown, it reads once what it missed.
    pane.SetSeen(false);
    const int hiddenFills = pane.FillCount();
    Log("2024-10-01", Steady(3000, 300), LogStatus::Extra);
    Race(Marathon, Low, wxDateTime(18, wxDateTime::Apr, 2027), Miles);
    EXPECT_EQ(pane.FillCount(), hiddenFills);
    pane.SetSeen(true);
    EXPECT_EQ(pane.FillCount(), hiddenFills + 1);
    EXPECT_EQ(pane.GetShownRows().size(), 4u);
    EXPECT_EQ(grid.GetColLabelValue(distance), "Distance (miles)");
}

TEST_F(RunsPanes, HiddenTotalsAndRecordsReadTheLogOnceShown)
{
    // A plan within the log's years, so the latest year is one of runs only.
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    TotalsPane& totals = Make<TotalsPane>(PaneName::Totals);
    RecordsPane& records = Make<RecordsPane>(PaneName::Records);
    totals.ShowPer(TotalsPeriod::Year);
    const auto runs = static_cast<int>(TotalsColumn::Runs);
    const auto read = [&]
    {
        return std::make_pair(totals.GetGrid().GetCellValue(0, runs),
                              records.GetGrid().GetCellValue(3, 1));
    };
    ASSERT_EQ(read(), std::make_pair(wxString("1"), wxString("25:00"))) << "runs of 2026, 5 km";
    totals.SetSeen(false);
    records.SetSeen(false);
    Log("2026-03-01", Steady(5000, 240), LogStatus::Extra);
    EXPECT_EQ(read(), std::make_pair(wxString("1"), wxString("25:00"))) << "read nothing hidden";
    totals.SetSeen(true);
    records.SetSeen(true);
    EXPECT_EQ(read(), std::make_pair(wxString("2"), wxString("20:00")));
}

TEST_F(RunsPanes, ARunsPageShowsItsCurvesSplitsLapsWayAndThePlan)
{
    // A planned tempo run of the current plan, run as 6 km at 5:00/km.
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    const Plan& plan = *runnerPlan.GetPlan();
    const Training* tempo = nullptr;
    const Week* week = nullptr;
    for (const Week& each : plan.weeks)
        for (const Training& training : each.trainings)
            if (!tempo && training.type == 5)
            {
                tempo = &training;
                week = &each;
            }
    ASSERT_NE(tempo, nullptr);
    const auto id = Log("2025-03-04", Steady(6000, 300), LogStatus::Done,
                        TrainingUid(plan, *week, *tempo));
    ASSERT_TRUE(id);
    const LogEntry entry = *log.Get().EntryWithId(*id);

    RunPage page(&TestFrame(), entry, log.Get().Samples(*id), tempo, data.GetZoneGuide(), Km);
    EXPECT_EQ(page.GetTitle(), "Tempo Run on Tuesday 2025-03-04");
    wxGrid& splits = page.GetSplits();
    ASSERT_EQ(splits.GetNumberRows(), 6);
    EXPECT_EQ(splits.GetCellValue(2, 2), "0:05:00");
    EXPECT_EQ(splits.GetCellValue(2, 3), "5:00 min/km");
    ASSERT_EQ(page.GetLaps().GetNumberRows(), 2);
    EXPECT_EQ(page.GetLaps().GetCellValue(1, 4), "152");
    EXPECT_EQ(page.GetTrack().PositionCount(), 1801u) << "a position a second for 30 minutes";
    // Along the distance at first; the whole run shown, then a stretch of it.
    RunChart& chart = page.GetChart();
    EXPECT_DOUBLE_EQ(chart.ShownTo(), 6000);
    EXPECT_TRUE(chart.DescribeAt(3000).StartsWith("3.0 km   5:00 min/km   150 bpm   510 m high"))
        << chart.DescribeAt(3000);
    chart.ShowRange(1000, 2000);
    EXPECT_DOUBLE_EQ(chart.ShownFrom(), 1000);
    chart.ShowRange(0, 0);
    EXPECT_DOUBLE_EQ(chart.ShownFrom(), 0);
    EXPECT_DOUBLE_EQ(chart.ShownTo(), 6000);
    // The axes read round numbers: whole or half kilometres from 0 to 6, and each pace once
    // (a steady run's axis read "5:00" three times).
    const std::vector<wxString> along = chart.AxisLabels();
    ASSERT_GE(along.size(), 4u);
    EXPECT_EQ(along.front(), "0 km");
    EXPECT_EQ(along.back(), "6 km");
    for (const wxString& label : along)
    {
        double km = 0;
        EXPECT_TRUE(label.BeforeFirst(' ').ToCDouble(&km)) << label;
        EXPECT_DOUBLE_EQ(std::round(km * 2), km * 2) << label;
    }
    const std::vector<wxString> paces = chart.PaceLabels();
    EXPECT_GE(paces.size(), 2u);
    EXPECT_EQ(std::set<wxString>(paces.begin(), paces.end()).size(), paces.size());
    for (const wxString& pace : paces)
        EXPECT_TRUE(pace.Matches("?:??") || pace.Matches("??:??")) << pace;
    // Zeros in the zones are explained; what lies below the first zone is named.
    const wxString zones = page.GetZones().GetDescription();
    EXPECT_TRUE(zones.StartsWith("Below zone 1: pulse 0:00:00")) << zones;
    EXPECT_TRUE(zones.EndsWith("you had no training paces on this run's day.")) << zones;
    // The plan's sections, each with its time in its pace band (no paces yet: no bands).
    ASSERT_NE(page.GetSections(), nullptr);
    EXPECT_GE(page.GetSections()->GetNumberRows(), 3);
    EXPECT_EQ(page.GetSections()->GetCellValue(0, 4), "");

    // A typed run: no samples, the page says so and draws nothing.
    const LogEntry typed = *log.Get().EntryWithId(ids[2]);
    RunPage bare(&TestFrame(), typed, log.Get().Samples(ids[2]), nullptr, data.GetZoneGuide(), Km);
    EXPECT_EQ(bare.GetSplits().GetNumberRows(), 0);
    EXPECT_EQ(bare.GetTrack().PositionCount(), 0u);
    EXPECT_EQ(bare.GetSections(), nullptr);

    // A day another program wrote badly: the page opens and says so.
    LogEntry dayless = typed;
    dayless.day = wxDateTime();
    RunPage unknown(&TestFrame(), dayless, std::nullopt, nullptr, data.GetZoneGuide(), Km);
    EXPECT_TRUE(unknown.GetTitle().Contains("cannot be read")) << unknown.GetTitle();
}

TEST_F(RunsPanes, ARunsChartGrowsWithItsPageWhateverTheLengthOfItsSplits)
{
    // A long run: thirty splits, more than the page has room for as rows.
    const auto id = Log("2025-10-12", Steady(30000, 300), LogStatus::Extra);
    ASSERT_TRUE(id);
    RunPage page(&TestFrame(), *log.Get().EntryWithId(*id), log.Get().Samples(*id), nullptr,
                 data.GetZoneGuide(), Km);
    const auto chartHeightAt = [&page](int height)
    {
        page.SetSize(page.FromDIP(wxSize(1000, height)));
        page.Layout();
        page.GetChildren().front()->Layout();
        return page.GetChart().GetSize().y;
    };
    const int small = chartHeightAt(700);
    const int large = chartHeightAt(1000);
    EXPECT_GE(small, page.FromDIP(250)) << "the splits left the chart no room";
    EXPECT_GE(large - small, page.FromDIP(300) * 2 / 3) << "most of the new height goes to it";
}

TEST_F(RunsPanes, RecordsOfAllTimeAndOfAYearNameTheirRunOpenItAndCanLeaveItOut)
{
    Log("2025-09-01", Steady(5000, 240), LogStatus::Extra);
    RecordsPane& pane = Make<RecordsPane>(PaneName::Records);
    pane.ShowYear(2024);
    wxGrid& grid = pane.GetGrid();
    // Row 3 is 5 km: 20:00 of all time (2025-09-01), 25:00 in 2024, the year's time beside
    // the all-time one.
    EXPECT_EQ(grid.GetCellValue(3, 0), "5 km");
    EXPECT_EQ(grid.GetCellValue(3, 1), "20:00");
    EXPECT_EQ(grid.GetColLabelValue(2), "2024");
    EXPECT_EQ(grid.GetCellValue(3, 2), "25:00");
    EXPECT_EQ(grid.GetCellValue(3, 3), "4:00 min/km");
    // Each record names its run: the day, the training and how long the run was.
    EXPECT_EQ(grid.GetCellValue(3, 4), "2025-09-01, extra run, 5.00 km");
    EXPECT_EQ(grid.GetCellValue(3, 5), "2024-06-02, extra run, 5.00 km");
    EXPECT_EQ(grid.GetCellValue(4, 1), "50:00") << "10 km, run once";
    EXPECT_EQ(grid.GetCellValue(4, 2), "") << "not in 2024";
    EXPECT_EQ(grid.GetCellValue(6, 1), "") << "no marathon";
    grid.SetGridCursor(3, 2);
    Press(grid, WXK_RETURN);
    EXPECT_EQ(opened, std::vector<long long>{ids[0]});

    // Delete on the all-time record leaves its run out: a 5 km at 5:00/km takes its place,
    // and every record of that run goes.
    grid.SetGridCursor(3, 1);
    Press(grid, WXK_DELETE);
    EXPECT_EQ(grid.GetCellValue(3, 1), "25:00");
    EXPECT_FALSE(grid.GetCellValue(3, 4).StartsWith("2025-09-01")) << grid.GetCellValue(3, 4);
    EXPECT_EQ(grid.GetCellValue(0, 1), "2:00") << "400 m at 5:00/km";
    EXPECT_TRUE(log.Get().EntryWithId(ids.back() + 1).value().leftOutOfRecords);
    EXPECT_TRUE(pane.GetLeftOutText().StartsWith("The run of 2025-09-01, extra run, 5.00 km is left out"))
        << pane.GetLeftOutText();
    ASSERT_TRUE(pane.CountAgain());
    EXPECT_EQ(grid.GetCellValue(3, 1), "20:00");
    EXPECT_FALSE(pane.CountAgain()) << "nothing left out";
    // A cell of no record leaves nothing out.
    grid.SetGridCursor(6, 1);
    EXPECT_FALSE(pane.LeaveOutAtCursor());
}

TEST_F(RunsPanes, FitnessRunsOnIntoThePlan)
{
    Race(Marathon, Medium, wxDateTime(18, wxDateTime::Apr, 2027));
    FitnessChart& chart = Make<FitnessChart>(PaneName::Fitness);
    chart.SetToday(wxDateTime(18, wxDateTime::Dec, 2026));
    const auto& days = chart.GetDays();
    ASSERT_FALSE(days.empty());
    EXPECT_TRUE(days[chart.TodayIndex()].day.IsSameDate(wxDateTime(18, wxDateTime::Dec, 2026)));
    EXPECT_EQ(chart.TodayIndex(), 365) << "a year shown before today";
    EXPECT_TRUE(days.back().day.IsSameDate(wxDateTime(18, wxDateTime::Apr, 2027)));
    EXPECT_TRUE(days.back().planned);
    EXPECT_FALSE(days[chart.TodayIndex()].planned);
    EXPECT_TRUE(chart.DescribeDay(chart.TodayIndex()).StartsWith("2026-12-18: fitness "));
    EXPECT_TRUE(chart.DescribeDay(static_cast<int>(days.size()) - 1).EndsWith("(from the plan)"));
}

TEST_F(RunsPanes, TotalsPerPeriodFollowTheLogAndTheChartMarksTheTablesRow)
{
    // A plan within the log's years: the one of the race of the 10 km run.
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    TotalsPane& pane = Make<TotalsPane>(PaneName::Totals);
    wxGrid& grid = pane.GetGrid();
    pane.ShowPer(TotalsPeriod::Year);
    // 2024 to 2026, the latest first; the typed run counts with its time.
    ASSERT_EQ(grid.GetNumberRows(), 3);
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(TotalsColumn::Period)), "2026");
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(TotalsColumn::Time)), "0:30:00");
    EXPECT_EQ(grid.GetCellValue(1, static_cast<int>(TotalsColumn::Distance)).BeforeFirst(' '),
              "10.0");
    EXPECT_EQ(grid.GetCellValue(2, static_cast<int>(TotalsColumn::Runs)), "1");

    // A run logged now is counted at once, in its month.
    pane.ShowPer(TotalsPeriod::Month);
    const size_t months = pane.GetTotals().size();
    EXPECT_EQ(months, 22u) << "2024-06 to 2026-03";
    ASSERT_TRUE(Log("2026-03-15", Steady(8000, 330), LogStatus::Extra));
    ASSERT_EQ(pane.GetTotals().size(), months);
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(TotalsColumn::Runs)), "2");
    EXPECT_EQ(grid.GetCellValue(0, static_cast<int>(TotalsColumn::Distance)), "8.0");

    // The keyboard on the chart moves the table's cursor, and the table's cursor the mark.
    TotalsChart& chart = pane.GetChart();
    chart.Mark(static_cast<int>(months) - 1);
    wxKeyEvent left(wxEVT_KEY_DOWN);
    left.m_keyCode = WXK_LEFT;
    chart.GetEventHandler()->ProcessEvent(left);
    EXPECT_EQ(chart.GetMarked(), static_cast<int>(months) - 2);
    EXPECT_EQ(grid.GetGridCursorRow(), 1);
    grid.SetGridCursor(static_cast<int>(months) - 1, 0);
    EXPECT_EQ(chart.GetMarked(), 0) << "the last row is the first month";
    EXPECT_TRUE(Accessibility::GetDescription(chart).StartsWith("2024-06: 1 run, 5.00 km"));

    // The plan's weeks show what it asks beside what was run; the race week holds the race.
    pane.ShowPer(TotalsPeriod::Week);
    const std::vector<PeriodTotal>& weeks = pane.GetTotals();
    const auto planned = std::count_if(weeks.begin(), weeks.end(),
                                       [](const PeriodTotal& week) { return week.HasPlan(); });
    EXPECT_EQ(planned, static_cast<long>(runnerPlan.GetPlan()->weeks.size()));
    const auto raceWeek = std::find_if(weeks.begin(), weeks.end(), [](const PeriodTotal& week)
                                       { return PeriodLabel(week.first, TotalsPeriod::Week) == "2025-W22"; });
    ASSERT_NE(raceWeek, weeks.end());
    const int row = static_cast<int>(weeks.end() - raceWeek) - 1;
    EXPECT_EQ(grid.GetCellValue(row, static_cast<int>(TotalsColumn::Runs)),
              wxString::Format("1 / %d", raceWeek->plannedRuns));

    // Columns are sized without reading every period, yet no cell of any period is clipped.
    for (TotalsPeriod period : {TotalsPeriod::Week, TotalsPeriod::Month, TotalsPeriod::Year})
    {
        pane.ShowPer(period);
        wxClientDC dc(grid.GetGridWindow());
        dc.SetFont(grid.GetDefaultCellFont());
        for (int shown = 0; shown < grid.GetNumberRows(); ++shown)
            for (int column = 0; column < TotalsColumnCount; ++column)
            {
                const wxString text = grid.GetCellValue(shown, column);
                EXPECT_LE(dc.GetTextExtent(text).x + GridHorizontalMargin, grid.GetColSize(column))
                    << text << " in column " << column << " per " << static_cast<int>(period);
            }
    }
}
