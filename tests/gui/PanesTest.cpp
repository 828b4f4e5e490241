/*
 * Checks the zone grid, the training types grid and the settings pane: what their cells and
 * controls show, which typing they accept and how they follow the runner's data. The zone tests
 * build the data, log and plan by hand and put one grid on top, so a pace set in the data can be
 * read from a cell and a typed pace from the data. The settings tests get their pane from
 * LonePanes, after the runner's settings have been applied. The Update test runs the whole
 * application, because it sends a command and then looks at the plan, the captions and another
 * pane. The recorded log is shared, so it is cleared before warnings are counted.
 */
#include "AppSession.h"
#include "GuiSupport.h"
#include "LonePanes.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "app/PaneNames.h"
#include "model/RaceCountdown.h"
#include "model/Zones.h"
#include "user/User.h"
#include "views/Accessibility.h"
#include "views/CommandIds.h"
#include "views/SettingsPanel.h"
#include "views/TrainingTypesGrid.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <gtest/gtest.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include <memory>

namespace
{
using namespace TestColour;

// The zone pane alone, on the runner's data of a runner with pulse 170.
class ZoneGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RaceSettings settings;
        settings.pulse = 170;
        settings.raceDate = wxDateTime(8, wxDateTime::Jun, 2025);
        owner.ApplyRaceSettings(settings);
        grid = new ZoneGrid(&TestFrame(), data);
        // Warnings from the set-up must not count in the test that follows.
        LogRecorder::Get().Clear();
    }
    // TearDown runs before the fixture's members are destroyed, so the grid goes while the data it
    // was made on still exists. A test that deletes the grid itself must set the pointer to null,
    // which makes this delete do nothing.
    void TearDown() override { delete grid; }

    RunnerData data;
    RunnerLog log{data};
    RunnerPlan owner{data, log};
    ZoneGrid* grid = nullptr;
};

// The settings pane alone, for a runner of pulse 170 who chose 10 km.
class SettingsPane : public LonePanes
{
protected:
    SettingsPane()
    {
        // Starting from the stored settings keeps every field that is not set here, such as level
        // and race date, as the base class left it.
        RaceSettings settings = runnerPlan.StoredRaceSettings();
        settings.pulse = 170;
        settings.distance = Km10;
        runnerPlan.ApplyRaceSettings(settings);
    }

    CreateTrainingProgramDialog& Settings()
    {
        // The first call makes the pane and later calls return the same one, so settings it should
        // start from must be applied before that first call.
        return Make<CreateTrainingProgramDialog>(PaneName::Settings);
    }
};

// The settings and the Update command, in the running application.
class PanesTest : public AppTest
{
protected:
    PanesTest()
        : AppTest("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n"
                  "[Default]\nPulse=170\nDistance=1\n")
    {
    }

    ZoneGrid& Zones() { return Pane<ZonesPane>(PaneName::Zones).Grid(); }
    CreateTrainingProgramDialog& Settings()
    {
        return Pane<CreateTrainingProgramDialog>(PaneName::Settings);
    }
};
} // namespace

TEST_F(ZoneGridTest, ShowsBoundsForThePulse)
{
    EXPECT_EQ(grid->GetName(), "ZoneGrid");
    ASSERT_EQ(grid->GetNumberRows(), 6);
    ASSERT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(grid->GetRowSize(0), 0) << "zone 0 is there but hidden";
    EXPECT_GT(grid->GetRowSize(1), 0);
    EXPECT_EQ(grid->GetRowLabelValue(3), "Zone 3");
    EXPECT_EQ(grid->GetColLabelValue(3), "Min pace");
    // With pulse 170 the lower bound is 96%: 0.96 x 170 = 163.2, shown as 163. The upper bounds
    // are 170 for zone 3 and 1.3 x 170 = 221 for zone 5.
    EXPECT_EQ(grid->GetCellValue(3, 1), "163 (96%)");
    EXPECT_EQ(grid->GetCellValue(3, 2), "170 (100%)");
    EXPECT_EQ(grid->GetCellValue(5, 2), "221 (130%)");
    // No pace has been set yet, so the cell holds the prompt on grey instead of a pace on the
    // zone's colour.
    EXPECT_EQ(grid->GetCellValue(2, 3), "enter m:ss");
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 3), Grey);
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 0), LightGreen);
    EXPECT_EQ(grid->GetCellBackgroundColour(3, 0), LightYellow);
    EXPECT_EQ(grid->GetCellBackgroundColour(5, 1), LightRed);
}

TEST_F(ZoneGridTest, TypingPaces)
{
    struct Row
    {
        const char* label;
        int zone;
        int column;
        const char* typed;
        const char* shown;
        long minSeconds;
        bool warns;
    };
    // The rows share one grid and their order matters. The second row turns 4:75 into 4 x 60 + 75
    // = 315 seconds, shown as 5:15; each later row is refused with one warning and must leave that
    // 5:15 in place, in the cell and in the data.
    const Row rows[] = {
        {"min pace", 2, 3, "5:30", "5:30 min/km", 330, false},
        {"normalised on entry", 2, 3, "4:75", "5:15 min/km", 315, false},
        {"zero pace", 2, 3, "0:00", "5:15 min/km", 315, true},
        {"empty", 2, 3, "", "5:15 min/km", 315, true},
        {"unreadable", 2, 3, "abc", "5:15 min/km", 315, true},
        {"negative", 2, 3, "-5:00", "5:15 min/km", 315, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        LogRecorder::Get().Clear();
        TypeIntoCell(*grid, row.zone, row.column, row.typed);
        EXPECT_EQ(grid->GetCellValue(row.zone, row.column), row.shown);
        // The flag picks the bound: true is the minimum pace of column 3, false the maximum pace
        // of column 4.
        EXPECT_EQ(data.GetPace(row.zone, true), wxTimeSpan::Seconds(row.minSeconds));
        EXPECT_EQ(LogRecorder::Get().Warnings().size(), row.warns ? 1u : 0u);
    }
    // The accepted pace has turned the cell from grey to the colour of zone 2.
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 3), LightGreen);

    TypeIntoCell(*grid, 4, 4, "4:10");
    EXPECT_EQ(data.GetPace(4, false), wxTimeSpan::Seconds(250));
    EXPECT_EQ(grid->GetCellBackgroundColour(4, 4), LightRed);
}

TEST_F(ZoneGridTest, OnlyThePaceCellsOfZonesOneToFiveAcceptTyping)
{
    for (int row = 0; row < ZoneCount; ++row)
        for (int column = 0; column < ZoneGrid::ColumnCount; ++column)
        {
            SCOPED_TRACE(wxString::Format("zone %d, column %d", row, column));
            // Pulse columns are read-only in every zone. Row 0 is read-only throughout, pace
            // columns included, although it is hidden anyway.
            const bool pace =
                column == ZoneGrid::MinPaceColumn || column == ZoneGrid::MaxPaceColumn;
            EXPECT_EQ(grid->IsReadOnly(row, column), row == 0 || !pace);
        }
}

TEST_F(ZoneGridTest, ShowsTheRunnersPaces)
{
    // The pace goes straight into the data, with no call on the grid: the grid has to follow by
    // itself. Only the minimum cell changes, the maximum keeps its prompt.
    data.SetPace(3, true, wxTimeSpan::Seconds(315));
    EXPECT_EQ(grid->GetCellValue(3, 3), "5:15 min/km");
    EXPECT_EQ(grid->GetCellBackgroundColour(3, 3), LightYellow);
    EXPECT_EQ(grid->GetCellValue(3, 4), "enter m:ss");
    EXPECT_EQ(grid->GetCellBackgroundColour(3, 4), Grey);
    // A zero time span takes the pace away again, so prompt and grey return.
    data.SetPace(3, true, wxTimeSpan());
    EXPECT_EQ(grid->GetCellValue(3, 3), "enter m:ss");
    EXPECT_EQ(grid->GetCellBackgroundColour(3, 3), Grey);
}

TEST_F(ZoneGridTest, TheZonesOfEarlierDaysAreShownWhenChosenAndTakeNoTyping)
{
    // This test needs the whole pane with its choice of days, not the fixture's bare grid. The
    // null pointer keeps TearDown from deleting the grid twice.
    delete grid;
    grid = nullptr;
    std::unique_ptr<ZonesPane> pane(new ZonesPane(&TestFrame(), data));
    ZoneGrid& zones = pane->Grid();
    // A runner who never changed their zones is asked nothing about them.
    EXPECT_FALSE(pane->HistoryChoice().IsShown());

    data.SetPace(3, true, wxTimeSpan::Seconds(315));
    RaceSettings settings = owner.StoredRaceSettings();
    // The second change of the zones on the same day. Pace and pulse together leave one earlier
    // entry, not two, so the choice below counts 2: today's zones and those valid until yesterday.
    settings.pulse = 174;
    owner.ApplyRaceSettings(settings);
    wxChoice& choice = pane->HistoryChoice();
    EXPECT_TRUE(choice.IsShown());
    const wxDateTime today = wxDateTime::Today();
    ASSERT_EQ(choice.GetCount(), 2u);
    EXPECT_EQ(choice.GetString(0), "today's, since " + today.FormatISODate());
    EXPECT_EQ(choice.GetString(1),
              "until " + (today - wxDateSpan::Day()).FormatISODate());
    EXPECT_EQ(choice.GetSelection(), 0);
    EXPECT_EQ(zones.GetCellValue(3, ZoneGrid::MaxPulseColumn), "174 (100%)");

    pane->ShowChoice(1);
    EXPECT_EQ(choice.GetSelection(), 1);
    EXPECT_EQ(zones.GetCellValue(3, ZoneGrid::MaxPulseColumn), "170 (100%)");
    // The earlier zones are those from before both changes, so zone 3 has no pace there. It shows
    // a dash rather than the prompt, since nothing can be entered for past days.
    EXPECT_EQ(zones.GetCellValue(3, ZoneGrid::MinPaceColumn), wxString::FromUTF8("\xE2\x80\x93"));
    EXPECT_TRUE(zones.IsReadOnly(3, ZoneGrid::MinPaceColumn));
    // Typing into the past must not reach today's pace, which stays at 315 seconds.
    TypeIntoCell(zones, 3, ZoneGrid::MinPaceColumn, "4:00");
    EXPECT_EQ(data.GetPace(3, true), wxTimeSpan::Seconds(315));

    pane->ShowChoice(0);
    EXPECT_EQ(zones.GetCellValue(3, ZoneGrid::MinPaceColumn), "5:15 min/km");
    EXPECT_FALSE(zones.IsReadOnly(3, ZoneGrid::MinPaceColumn));
    TypeIntoCell(zones, 3, ZoneGrid::MinPaceColumn, "5:10");
    EXPECT_EQ(data.GetPace(3, true), wxTimeSpan::Seconds(310));

    // Back at the first zones on the same day: nothing changed after all.
    data.SetPace(3, true, wxTimeSpan());
    // With the pace cleared and the pulse back at 170, today's zones equal the earlier ones, so
    // the history empties and the choice hides again.
    settings.pulse = 170;
    owner.ApplyRaceSettings(settings);
    EXPECT_TRUE(data.GetUser().zoneHistory.empty());
    EXPECT_FALSE(choice.IsShown());
}

TEST(TrainingTypesPane, NamesDescriptionsAndColours)
{
    std::unique_ptr<wxGrid> pane(new TrainingTypesGrid(&TestFrame()));
    wxGrid& grid = *pane;
    ASSERT_EQ(grid.GetNumberRows(), 18);
    // Every type name reads in full, in any language.
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        EXPECT_GE(grid.GetRowLabelSize(), grid.GetTextExtent(grid.GetRowLabelValue(row)).x)
            << grid.GetRowLabelValue(row);
    EXPECT_EQ(grid.GetColLabelValue(0), "Description");
    EXPECT_EQ(grid.GetRowLabelValue(0), "Rest");
    EXPECT_EQ(grid.GetRowLabelValue(13), "Mixed Interval Run");
    for (int row = 0; row < 18; ++row)
    {
        SCOPED_TRACE(row);
        // Rows 14 to 17 are the races: they exist, and count among the 18, but have height 0.
        EXPECT_EQ(grid.GetRowSize(row) == 0, row >= 14) << "races are hidden";
        // Rows 0 to 3 are light green, 4 to 8 light yellow and 9 to 17 light red, the hidden rows
        // included.
        const wxColour expected = row <= 3 ? LightGreen : row <= 8 ? LightYellow : LightRed;
        EXPECT_EQ(grid.GetCellBackgroundColour(row, 0), expected);
    }
    EXPECT_GT(grid.GetRowSize(1), grid.GetRowSize(0)) << "a two-line description is taller";
}

TEST_F(SettingsPane, SettingsPanelStartsFromTheUser)
{
    CreateTrainingProgramDialog& panel = Settings();
    EXPECT_EQ(panel.distanceBox->GetCount(), 4u);
    // The ampersand marks the letter after it as the keyboard shortcut and is not shown.
    EXPECT_EQ(panel.distanceChoices[0], "&5 km");
    EXPECT_EQ(panel.distanceChoices[1], "&10 km");
    EXPECT_EQ(panel.distanceChoices[2], "Half Marathon (21 097 m)");
    EXPECT_EQ(panel.distanceBox->GetSelection(), 1);
    ASSERT_EQ(panel.unitBox->GetCount(), 2u);
    EXPECT_EQ(panel.unitBox->GetString(1), "miles");
    EXPECT_EQ(panel.pulseSpin->GetMin(), 0);
    EXPECT_EQ(panel.pulseSpin->GetMax(), 220);
    EXPECT_EQ(panel.pulseSpin->GetValue(), 170);
    EXPECT_EQ(panel.raceCalendar->GetName(), "CalendarCtrl");
    EXPECT_EQ(Caption(PaneName::Settings), "Settings for training program");
}

TEST_F(PanesTest, UpdateRebuildsThePlanWithTheRaceOnItsDay)
{
    struct Row
    {
        const char* label;
        wxDateTime date;
    };
    const Row rows[] = {
        {"Saturday", wxDateTime(7, wxDateTime::Jun, 2025)},
        {"Wednesday", wxDateTime(4, wxDateTime::Jun, 2025)},
        {"Sunday", wxDateTime(8, wxDateTime::Jun, 2025)},
    };
    CreateTrainingProgramDialog& panel = Settings();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        LogRecorder::Get().Clear();
        panel.raceCalendar->SetDate(row.date);
        // Enum values serve as positions here, so the entries of each box must stand in the order
        // of its enum.
        panel.distanceBox->SetSelection(HalfMarathon);
        panel.levelBox->SetSelection(High);
        panel.unitBox->SetSelection(Miles);
        panel.pulseSpin->SetValue(180);
        session.Click(ID_CREATE_PROGRAM);

        // Any weekday is a race day: nothing to warn of.
        EXPECT_TRUE(LogRecorder::Get().Warnings().empty());
        // Fetched after the click in each round, so that the checks look at the plan this Update
        // made.
        const Plan* plan = session.App().GetPlan();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(RaceDay(*plan), row.date);
        EXPECT_EQ(plan->distance, HalfMarathon);
        EXPECT_EQ(plan->level, High);
        EXPECT_EQ(plan->unit, Miles);
        EXPECT_EQ(plan->raceDate, row.date);
        EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption, plan->GetSummary());
        EXPECT_EQ(Data().GetUser().pulse, 180);
        EXPECT_EQ(Data().GetUser().unit, Miles);
        // 0.96 x 180 = 172.8, shown as 173: the zones pane has followed the new pulse without
        // being touched.
        EXPECT_EQ(Zones().GetCellValue(3, 1), "173 (96%)") << "pulse columns follow the user";
    }
}

TEST_F(SettingsPane, TheRaceCalendarIsNamedWithItsDateInYearMonthDayForm)
{
    // A screen reader hears the date the way the program writes dates, not the locale's
    // short form ("04/09/27").
    const wxDateTime race(9, wxDateTime::Apr, 2027);
    Settings().raceCalendar->SetDate(race);
    // The date above was set by code, so the event of a user's choice is made by hand and given to
    // the calendar's handlers, which renew the accessible name.
    wxCalendarEvent chosen(Settings().raceCalendar, race, wxEVT_CALENDAR_SEL_CHANGED);
    Settings().raceCalendar->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(Accessibility::GetName(*Settings().raceCalendar), "Race date: Friday 2027-04-09");
}
