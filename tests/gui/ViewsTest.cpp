/*
 * Drives the plan's panes through their controls and checks what they show, what the plan becomes
 * and what the status bar says. One fixture runs the whole program through a session, where
 * settings are filled in and Update is clicked; the other makes single panes on data of its own. A
 * test usually lays a plan, acts on a pane by key, mouse or call, then reads cells, cursor and
 * plan back. Moves lay the plan out again, so dates and identities are copied out beforehand and
 * the training is looked up afresh. Questions to the runner are answered by callbacks or preset
 * answers, never by a dialog on screen.
 */
#include "AppSession.h"
#include "GuiSupport.h"
#include "LonePanes.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "TypicalPaces.h"
#include "app/PaneNames.h"
#include "model/RaceCountdown.h"
#include "model/Sections.h"
#include "model/TrainingType.h"
#include "model/WeekDayClasses.h"
#include "model/TrainingUid.h"
#include "model/Zones.h"
#include "views/CommandIds.h"
#include "views/PlanChangesDialog.h"
#include "views/ProposalBar.h"
#include "views/SettingsPanel.h"
#include "views/TodayPane.h"
#include "views/TrainingMove.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <gtest/gtest.h>
#include <wx/calctrl.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>

namespace
{
using namespace TestColour;

// The Sunday at least `weeks` weeks from today, so today lies inside a plan of that length.
wxDateTime SundayInWeeks(int weeks)
{
    wxDateTime date = wxDateTime::Today() + wxDateSpan::Weeks(weeks);
    // At most six steps. With 6 weeks asked on a Wednesday, the date 42 days on is a Wednesday too
    // and four steps reach Sunday, 46 days away; on a Sunday it stays at 42. Callers can count on
    // full weeks and up to six days more.
    while (date.GetWeekDay() != wxDateTime::Sun)
        date += wxDateSpan::Day();
    return date;
}

// Fixture for what needs the whole program: menus, the settings pane, questions, and stopping and
// starting again. The accessors look the pane up at each call, so they can still be used after a
// restart, where a reference kept from before could not.
class ViewsTest : public AppTest
{
protected:
    // Chooses the settings a runner would and presses Update.
    void Update(RaceDistance distance, Level level, const wxDateTime& raceDate, Unit unit = Km)
    {
        // Setting these controls from code sends no events, so nothing happens until the click
        // below. The enum values serve as the indexes of the choices, so their order must match
        // the boxes. The pulse is left as it stands: a test that wants another sets pulseSpin
        // before it calls Update.
        auto& panel = Pane<CreateTrainingProgramDialog>(PaneName::Settings);
        panel.distanceBox->SetSelection(distance);
        panel.levelBox->SetSelection(level);
        panel.unitBox->SetSelection(unit);
        panel.raceCalendar->SetDate(raceDate);
        session.Click(ID_CREATE_PROGRAM);
    }

    TrainingProgramGrid& Grid() { return Pane<TrainingProgramGrid>(PaneName::TrainingTable); }
    // The training view sits inside the pane that is registered under the name, hence the extra
    // step.
    TodayControl& Today() { return Pane<TodayPane>(PaneName::Today).GetTraining(); }
    WeekDay& WeekDays() { return Pane<WeekDay>(PaneName::WeekDay); }

    // Paces as the runner enters them, zone by zone.
    void SetPaces(const ZonePaces& paces)
    {
        for (int zone = 0; zone < ZoneCount; ++zone)
        {
            // The flag picks the bound: true sets the minimum pace of the zone, false the maximum.
            Data().SetPace(zone, true, paces.minPaces[zone]);
            Data().SetPace(zone, false, paces.maxPaces[zone]);
        }
    }
};

// The plan's panes alone: the table, the week-day summary and Today, on data of the test's own.
class PlanPanes : public LonePanes
{
protected:
    // Made before any plan of the test's, as the program makes them before the first Update.
    PlanPanes()
    {
        // These calls are made for their effect: the panes must exist when the plan arrives, so
        // that its change fills them. Today is not made here; a test that checks how it reacts to
        // a new plan makes it before calling Race.
        Grid();
        WeekDays();
    }

    // Tests call this over and over and expect the same pane for the name, with its cursor and
    // contents kept between the calls.
    TrainingProgramGrid& Grid() { return Make<TrainingProgramGrid>(PaneName::TrainingTable); }
    TodayControl& Today() { return Make<TodayPane>(PaneName::Today).GetTraining(); }
    WeekDay& WeekDays() { return Make<WeekDay>(PaneName::WeekDay); }
    // Dereferences the plan without a check, so a plan must exist. Take the reference again after
    // a move or new settings instead of keeping pointers to trainings across them.
    const Plan& CurrentPlan() const { return *runnerPlan.GetPlan(); }
    // The last thing a pane said for the status bar.
    wxString Said() const { return said.empty() ? wxString() : said.back(); }

    void SetPaces(const ZonePaces& paces)
    {
        for (int zone = 0; zone < ZoneCount; ++zone)
        {
            data.SetPace(zone, true, paces.minPaces[zone]);
            data.SetPace(zone, false, paces.maxPaces[zone]);
        }
    }
};
} // namespace

TEST_F(PlanPanes, UpdateShowsTodayWhenItLiesInThePlan)
{
    // Made before Race, so that it is the arriving plan that fills the pane and not its
    // construction.
    Make<TodayPane>(PaneName::Today);
    // A 10 km plan runs 12 weeks, so with the race about six weeks off today falls near its
    // middle.
    Race(Km10, Medium, SundayInWeeks(6));
    const wxDateTime today = wxDateTime::Today();
    const auto trainings = CurrentPlan().GetTrainingsOn(today);
    // A rest day counts as one training of type 0, so this holds whatever today's weekday is.
    ASSERT_EQ(trainings.size(), 1u);
    EXPECT_EQ(Caption(PaneName::Today),
              "Training " + wxDateTime::GetWeekDayName(today.GetWeekDay()) + " " +
                  today.FormatISODate());
    EXPECT_EQ(Today().GetCellValue(1, 0), TrainingTypes()[trainings[0]->type].name);
    // Rest days have no row in the table, so there is a row to find only when today has a real
    // training.
    if (trainings[0]->type != 0)
    {
        EXPECT_EQ(Grid().GetGridCursorRow(), Grid().FindDateRow(today));
        EXPECT_EQ(Grid().todayRow, Grid().FindDateRow(today));
    }
}

TEST_F(ViewsTest, ARaceCloserThanThePlanIsSaidAndAskedOnce)
{
    // A half marathon's plan has 15 weeks; this race is in 10.
    const wxDateTime race = SundayInWeeks(9);
    // What each answer must lead to: whether the race date changes and whether a plan is laid at
    // all.
    struct Case
    {
        const char* label;
        LateStartAnswer answer;
        bool raceMoved;
        bool built;
    };
    const Case cases[] = {
        {"start in the week that holds today", LateStartAnswer::StartInWeek, false, true},
        {"a later race", LateStartAnswer::RaceLater, true, true},
        {"neither", LateStartAnswer::Cancel, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case starts from a 10 km plan whose race is far enough off to raise no question.
        // This gives a generation number to compare with, and makes the half marathon a real
        // change: an Update that changes nothing would not ask again.
        Update(Km10, Low, SundayInWeeks(20));
        const unsigned long before = CurrentPlan().generation;
        // Cleared after the first Update, so that only the question about the half marathon is
        // counted.
        session.lateStartQuestions.clear();
        session.lateStartAnswer = c.answer;
        Update(HalfMarathon, Low, race);
        ASSERT_EQ(session.lateStartQuestions.size(), 1u);
        const LateStart asked = session.lateStartQuestions.front();
        EXPECT_EQ(asked.planWeeks, 15);
        // The race is 63 to 69 days away, which is never less than nine full weeks.
        EXPECT_GE(asked.WeeksToRace(), 9);
        // The generation tells a plan laid anew from one left alone. After Cancel the 10 km plan
        // must still be the same one.
        EXPECT_EQ(CurrentPlan().generation != before, c.built);
        if (!c.built)
            continue;
        // When the race is moved, the expected day is the one the question itself offered. The
        // settings calendar has to show it too, or the next Update would send the old date again.
        const wxDateTime planned = c.raceMoved ? asked.fullPlanRaceDate : race;
        EXPECT_TRUE(CurrentPlan().raceDate.IsSameDate(planned));
        EXPECT_TRUE(Pane<CreateTrainingProgramDialog>(PaneName::Settings)
                        .raceCalendar->GetDate()
                        .IsSameDate(planned));
        // Nothing that lies before today was asked of this runner.
        for (int row = 0; row < Grid().GetNumberRows(); ++row)
            EXPECT_NE(Grid().OutcomeOfRow(row), Outcome::Missed) << "row " << row;
        // What Update did is said: where the runner comes in, then the plan it laid.
        const wxString said = session.Frame().GetStatusBar()->GetStatusText(0);
        // This sentence belongs only to a plan entered midway. With the race moved the runner
        // starts at the beginning, so the message holds the plan's sentence alone.
        const wxString start = wxString::Format("You start in week %d of 15. ", asked.startWeek);
        EXPECT_EQ(said.StartsWith(start), !c.raceMoved) << said;
        EXPECT_TRUE(said.EndsWith(wxString::Format("Plan updated: 15 weeks, race on Sunday %s.",
                                                   RaceDay(*session.App().GetPlan())
                                                       .FormatISODate())))
            << said;
        // The same plan again asks nothing.
        session.Click(ID_CREATE_PROGRAM);
        EXPECT_EQ(session.lateStartQuestions.size(), 1u);
    }
}

TEST_F(PlanPanes, UpdateOutsideThePlanShowsNoTraining)
{
    Make<TodayPane>(PaneName::Today);
    // This first plan holds today, so the Today pane has a training that the next plan must clear
    // away.
    Race(Km10, Low, SundayInWeeks(6));
    // Row 3 is an arbitrary place, put there to show that a refill without today in it keeps the
    // runner's cursor.
    Grid().SetGridCursor(3, 0);
    Race(Km5, Low, wxDateTime(1, wxDateTime::Jun, 2025));
    // Without a training the view shrinks to the date above one line of text.
    ASSERT_EQ(Today().GetNumberRows(), 2);
    ASSERT_EQ(Today().GetNumberCols(), 1);
    EXPECT_EQ(Today().GetCellValue(0, 0), wxDateTime::Today().FormatISODate());
    EXPECT_EQ(Today().GetCellValue(1, 0), "No training");
    EXPECT_EQ(Today().GetCellBackgroundColour(1, 0), LightGreen);
    // Row 0 is a week's heading and can't be a day, so 0 serves as "today is not in the table".
    EXPECT_EQ(Grid().todayRow, 0);
    EXPECT_EQ(Grid().GetGridCursorRow(), 3) << "the cursor does not move";
}

TEST_F(PlanPanes, AConverterClickLeavesTheTableAlone)
{
    // A refill writes "Week 1" over this text, so the cell tells whether the table was filled
    // again without counting events.
    Grid().SetCellValue(0, 0, "marker");
    data.SetCalculatorPace(4, 45);
    EXPECT_EQ(Grid().GetCellValue(0, 0), "marker") << "the table is not filled again";
    // A zone's pace, unlike the converter's, enters the distances and times in the week rows, so
    // here the refill is needed.
    data.SetPace(3, true, wxTimeSpan::Seconds(299));
    EXPECT_EQ(Grid().GetCellValue(0, 0), "Week 1") << "a pace changes the week totals";
}

TEST_F(PlanPanes, ProgramRowsTextsAndColours)
{
    // Set before the plan so that the week totals are known numbers; without paces the distance
    // would be a dash.
    SetPaces(TypicalPacesPerKm());
    Race(Km10, Low, wxDateTime(1, wxDateTime::Jun, 2025));
    const Plan& plan = CurrentPlan();
    int trainings = 0;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            trainings += training.type != 0;
    // One heading for each of the 12 weeks and one row for each training that is not rest. A day
    // with two trainings takes two rows.
    ASSERT_EQ(Grid().GetNumberRows(), 12 + trainings) << "no rows for rest days";

    const Week& first = plan.weeks[0];
    EXPECT_EQ(Grid().GetCellValue(0, 0), "Week 1");
    EXPECT_EQ(Grid().GetCellValue(0, TrainingProgramGrid::TrainingColumn), "Base phase");
    // The expected text is worked out from the same week and paces as the table's, so the test
    // checks the format and the source of the numbers, not the training data.
    EXPECT_EQ(Grid().GetCellValue(0, TrainingProgramGrid::LevelColumn),
              wxString::Format("%.1lf km, %s", first.GetDistance(data.GetZonePaces(), Km).mean,
                               first.GetTime(data.GetZonePaces(), Km).mean.Format()));
    EXPECT_EQ(Grid().GetCellBackgroundColour(0, 0), LightBlue);
    EXPECT_EQ(Grid().GetCellBackgroundColour(0, TrainingProgramGrid::FirstSectionColumn), LightBlue)
        << "a week is one band";
    EXPECT_EQ(Grid().GetCellValue(0, TrainingProgramGrid::FirstSectionColumn), "");

    // Row 1 is the first non-rest training of week 1.
    const Training* firstTraining = nullptr;
    // The check on firstTraining keeps the first match; later trainings pass by without replacing
    // it.
    for (const Training& training : first.trainings)
        if (!firstTraining && training.type != 0)
            firstTraining = &training;
    ASSERT_NE(firstTraining, nullptr);
    EXPECT_EQ(Grid().GetCellValue(1, 0), firstTraining->date.FormatISODate());
    EXPECT_EQ(Grid().GetCellValue(1, TrainingProgramGrid::TrainingColumn),
              TrainingTypes()[firstTraining->type].name);
    EXPECT_EQ(Grid().GetCellValue(1, TrainingProgramGrid::LevelColumn),
              wxString::Format("%d", firstTraining->level));
    EXPECT_EQ(Grid().GetCellValue(1, TrainingProgramGrid::FirstSectionColumn), "Zone 1");
    EXPECT_EQ(Grid().GetCellBackgroundColour(1, TrainingProgramGrid::FirstSectionColumn),
              LightGreen);

    // Find a tempo run and a hill run to check the class and zone colours.
    for (int row = 0; row < Grid().GetNumberRows(); ++row)
    {
        const wxString name = Grid().GetCellValue(row, TrainingProgramGrid::TrainingColumn);
        if (name == "Tempo Run")
        {
            // Each section takes two columns. For a tempo run the warm-up has +0 and +1, the easy
            // part +2 and +3, and the zone 3 block +4 and +5, which is why its text is at +4 and
            // its colour is read at +5.
            EXPECT_EQ(Grid().GetCellBackgroundColour(row, 0), LightYellow);
            EXPECT_EQ(Grid().GetCellValue(row, TrainingProgramGrid::FirstSectionColumn + 4),
                      "Zone 3");
            EXPECT_EQ(
                Grid().GetCellBackgroundColour(row, TrainingProgramGrid::FirstSectionColumn + 5),
                LightYellow);
        }
        if (name == "Hill Repetition Run")
        {
            EXPECT_EQ(Grid().GetCellBackgroundColour(row, TrainingProgramGrid::LevelColumn),
                      LightRed);
            // The number of repetitions depends on the level, so any count is accepted. What
            // matters is that the group is one cell, with the hard zone written above the easy
            // one.
            EXPECT_TRUE(Grid()
                            .GetCellValue(row, TrainingProgramGrid::FirstSectionColumn + 4)
                            .StartsWith("4 x (Zone 5\nZone 1)") ||
                        Grid()
                            .GetCellValue(row, TrainingProgramGrid::FirstSectionColumn + 4)
                            .Contains(" x (Zone 5\nZone 1)"));
        }
    }
}

TEST_F(PlanPanes, UnknownDistancesShowADash)
{
    // No paces are set in this test, so the kilometres of a run by time can't be worked out. The
    // cell then reads as a dash, a comma and the time; the bytes in the literals are the UTF-8
    // form of that dash.
    Race(Km5, Low, wxDateTime(1, wxDateTime::Jun, 2025));
    EXPECT_TRUE(Grid()
                    .GetCellValue(0, TrainingProgramGrid::LevelColumn)
                    .StartsWith(wxString::FromUTF8("\xE2\x80\x93, ")))
        << Grid().GetCellValue(0, TrainingProgramGrid::LevelColumn);
    EXPECT_FALSE(Grid().GetCellValue(0, TrainingProgramGrid::LevelColumn).Contains("inf"));
    // Dividing by zero gives infinity, the value an unknown distance has here. It must become a
    // dash, as plain number formatting would print "inf".
    EXPECT_EQ(DistanceText(1.0 / 0.0, Km), wxString::FromUTF8("\xE2\x80\x93"));
    // One decimal is kept: 31.54 is written as 31.5.
    EXPECT_EQ(DistanceText(31.54, Km), "31.5 km");
}

TEST_F(PlanPanes, RefillWithFewerSectionsLeavesColumnsEmptyAndWhite)
{
    // The longer plan goes first to make the table wide. The 5 km plan after it uses fewer
    // sections and leaves columns that could still hold old text or colours.
    Race(Marathon, High, wxDateTime(1, wxDateTime::Jun, 2025));
    const int wide = Grid().GetNumberCols();
    Race(Km5, Low, wxDateTime(1, wxDateTime::Jun, 2025));
    ASSERT_EQ(Grid().GetNumberCols(), wide) << "columns are never removed";
    int widest = 0;
    for (const Week& week : CurrentPlan().weeks)
        for (const Training& training : week.trainings)
            if (const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level))
                widest = std::max(widest, static_cast<int>(workout->sections.size()));
    // Makes sure that there are columns left over; otherwise the loops below would check nothing
    // and still pass.
    ASSERT_LT(TrainingProgramGrid::FirstSectionColumn + 2 * widest, wide);
    for (int row = 0; row < Grid().GetNumberRows(); ++row)
    {
        // Week headings are told by their text. Their blue band runs over the unused columns too,
        // while a training's row must be white there.
        const bool weekRow = Grid().GetCellValue(row, 0).StartsWith("Week ");
        for (int column = TrainingProgramGrid::FirstSectionColumn + 2 * widest; column < wide;
             ++column)
        {
            EXPECT_EQ(Grid().GetCellValue(row, column), "");
            EXPECT_EQ(Grid().GetCellBackgroundColour(row, column), weekRow ? LightBlue : White);
        }
    }
}

TEST_F(PlanPanes, SelectingTheSecondTrainingOfADay)
{
    // This plan has two trainings on its first Tuesday, which the test needs. The plan starts on a
    // Monday, so a day added to its start gives that Tuesday.
    Race(Km5, High, wxDateTime(1, wxDateTime::Jun, 2025));
    const wxDateTime tuesday = CurrentPlan().startDate + wxDateSpan::Day();
    const int first = Grid().FindDateRow(tuesday);
    // Row 0 is the heading of week 1, so a real day is below it. FindDateRow gives the first row
    // of the date, and the day's second training stands right under it.
    ASSERT_GT(first, 0);
    ASSERT_EQ(Grid().GetCellValue(first + 1, 0), tuesday.FormatISODate());

    Grid().SetGridCursor(first + 1, 0);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Foundation Run");
    // shownIndex counts from 0 within the day, so the second training is 1.
    EXPECT_EQ(Today().shownIndex, 1);
    EXPECT_EQ(Grid().GetGridCursorRow(), first + 1) << "the cursor stays where the runner put it";
    EXPECT_EQ(Caption(PaneName::Today), "Training Tuesday " + tuesday.FormatISODate());

    Grid().SetGridCursor(first, 0);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Speed Play Run");
    EXPECT_EQ(Today().shownIndex, 0);

    // A week row changes nothing; the table cannot be typed over.
    Grid().SetGridCursor(0, 0);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Speed Play Run");
    EXPECT_FALSE(Grid().IsEditable());
}

TEST_F(PlanPanes, TodayViewShowsSectionsWithZoneBounds)
{
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    // A tempo run: warm-up, easy, zone 3 block, cool-down.
    const Training* tempo = nullptr;
    for (const Week& week : CurrentPlan().weeks)
        for (const Training& training : week.trainings)
            if (!tempo && training.type == 5)
                tempo = &training;
    ASSERT_NE(tempo, nullptr);
    Today().ShowDay(tempo->date, 0);
    // Five rows stand above the sections and this run has four sections, which makes nine. The
    // zone 3 block is the third section, so its row is 5 + 2 = 7.
    ASSERT_EQ(Today().GetNumberRows(), 9);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Tempo Run");
    EXPECT_EQ(Today().GetRowLabelValue(7), "Zone 3");
    // 96% of 160 is 153.6, rounded to 154. Column 1 holds the lower pulse bound and column 2 the
    // upper.
    EXPECT_EQ(Today().GetCellValue(7, 1), "154 (96%)") << "pulse 160";
    EXPECT_EQ(Today().GetCellValue(7, 2), "160 (100%)");
    EXPECT_EQ(Today().GetCellValue(7, 3), wxString::FromUTF8("\xE2\x80\x93")) << "no pace";
    EXPECT_EQ(Today().GetCellBackgroundColour(7, 4), LightYellow);
    // Row 3 holds the total time and row 4 the distance. This run is laid out by time, so its time
    // is known without paces while its distance is not.
    EXPECT_EQ(Today().GetCellValue(3, 0), TrainingTypes()[5]
                                              .GetLevel(tempo->level)
                                              ->GetTime(data.GetZonePaces(), Km)
                                              .mean.Format());
    EXPECT_EQ(Today().GetCellValue(4, 0), wxString::FromUTF8("\xE2\x80\x93")) << "no paces yet";

    // A training by distance takes a time only the paces tell: unknown, not zero.
    const Training* byDistance = nullptr;
    for (const Week& week : CurrentPlan().weeks)
        for (const Training& training : week.trainings)
            if (const Intensity* level = TrainingTypes()[training.type].GetLevel(training.level);
                !byDistance && level && !TimeIsKnown(*level, data.GetZonePaces()))
                byDistance = &training;
    ASSERT_NE(byDistance, nullptr);
    Today().ShowDay(byDistance->date, 0);
    EXPECT_EQ(Today().GetCellValue(3, 0), wxString::FromUTF8("\xE2\x80\x93"));
    // The reverse of the tempo run: the kilometres are given, so the distance shows even while the
    // time is a dash.
    EXPECT_NE(Today().GetCellValue(4, 0), wxString::FromUTF8("\xE2\x80\x93"));

    // A rest day: name, description and level, empty totals.
    const Training& rest = CurrentPlan().weeks[0].trainings[0];
    ASSERT_EQ(rest.type, 0);
    Today().ShowDay(rest.date, 0);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Rest");
    EXPECT_EQ(Today().GetCellValue(1, 1), "No activity");
    EXPECT_EQ(Today().GetCellValue(3, 0), "");
    // Only the five upper rows remain, because a rest day has no sections.
    EXPECT_EQ(Today().GetNumberRows(), 5);

    // Asking for the second training of a one-training day shows the first.
    Today().ShowDay(tempo->date, 1);
    // An index past the day's trainings falls back to 0 instead of leaving the view empty.
    EXPECT_EQ(Today().shownIndex, 0);
    EXPECT_EQ(Today().GetCellValue(1, 0), "Tempo Run");
}

TEST_F(ViewsTest, MoveTrainingToPutsTheChosenTrainingOnTheDayNamedAndSurvivesARestart)
{
    Update(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    // The first training with a rest day two days later in its week.
    const Plan& plan = CurrentPlan();
    wxDateTime from;
    wxString uid;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            const auto later = plan.GetTrainingsOn(training.date + wxDateSpan::Days(2));
            // The target must hold nothing but a rest, so that no question about an occupied day
            // comes up, and it must lie in the same week, which leaves out a weekend training
            // whose second day on is in the next week. Once from is valid, later matches are
            // ignored.
            if (training.type != 0 && !from.IsValid() && later.size() == 1 &&
                later[0]->type == 0 && plan.WeekOf(*later[0]) == &week)
            {
                from = training.date.GetDateOnly();
                // The identity is kept, not a pointer, since it is what still names the training
                // after the move and after the restart.
                uid = TrainingUid(plan, week, training);
            }
        }
    ASSERT_TRUE(from.IsValid());
    const wxDateTime to = from + wxDateSpan::Days(2);
    session.App().SelectDate(from, 0);
    int asked = 0;
    // Stands in for the dialog that asks for the day. It checks that the question starts from the
    // training's own day, and the count shows that it was asked once.
    Seam(session.App()).SetMoveDayQuestion(
        [&](wxWindow*, const wxString&, const wxDateTime& day) -> std::optional<wxDateTime>
        {
            ++asked;
            EXPECT_EQ(day, from);
            return to;
        });
    // Menu items get their enabled state from the update events, so these must run before
    // IsEnabled is read.
    session.UpdateUI();
    ASSERT_TRUE(session.Frame().GetMenuBar()->IsEnabled(ID_MOVE_TRAINING));
    session.Click(ID_MOVE_TRAINING, wxEVT_MENU);
    EXPECT_EQ(asked, 1);
    // Searches the plan as it is at the time of the call, so it serves before the move, after it
    // and after the restart. An invalid date means that no training has the identity.
    const auto dayOf = [this](const wxString& identity)
    {
        for (const auto& [training, each] : TrainingUids(CurrentPlan()))
            if (each == identity)
                return training->date.GetDateOnly();
        return wxDateTime();
    };
    EXPECT_EQ(dayOf(uid), to);
    EXPECT_TRUE(session.Frame().GetStatusBar()->GetStatusText(0).StartsWith("Moved: "));
    EXPECT_TRUE(Today().GetCellValue(0, 0).EndsWith(to.FormatISODate()))
        << "the training stays in view";
    EXPECT_EQ(Grid().GetGridCursorRow(), Grid().FindDateRow(to));

    // Kept at exit and laid out again at the next start; Ctrl+Z then takes it back.
    session.Stop();
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(dayOf(uid), to);
    session.Click(wxID_UNDO, wxEVT_MENU);
    EXPECT_EQ(dayOf(uid), to) << "a move of an earlier run of the program is no undo of this one";
    // A rest day is no training to move.
    session.App().SelectDate(from, 0);
    session.UpdateUI();
    EXPECT_FALSE(session.Frame().GetMenuBar()->IsEnabled(ID_MOVE_TRAINING));
}

TEST_F(ViewsTest, MovingWeekDaysRebuildsAtOnceAndUndoes)
{
    Update(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    DragGrid& grid = *WeekDays().grid;
    EXPECT_FALSE(grid.IsEditable()) << "typing opens no editor";
    // A copy, as the move lays the weeks out again. The second week is used, a full week away from
    // the plan's start and from the race.
    const Training mondayEntry = CurrentPlan().weeks[1].trainings.front();
    auto status = [&] { return session.Frame().GetStatusBar()->GetStatusText(0); };

    // Monday's column dragged to the far right: the grid tells of the move before it makes it.
    wxArrayInt dragged;
    // Read as "which column stands at this position": columns 1 to 6 move up by one and Monday's
    // column 0 goes to the end.
    for (int column : {1, 2, 3, 4, 5, 6, 0})
        dragged.push_back(column);
    // The grid sends this event before the columns change place, so the test sends it first and
    // sets the order afterwards, as a real drag would.
    wxGridEvent drop(grid.GetId(), wxEVT_GRID_COL_MOVE, &grid, -1, 0);
    grid.GetEventHandler()->ProcessEvent(drop);
    grid.SetColumnsOrder(dragged);
    // The new order can't be read while the event is handled, since the columns have not moved
    // yet. The plan therefore follows a little later and the test has to wait for it.
    EXPECT_TRUE(WaitFor([&] { return CurrentPlan().weekDayOrder[6] == 0; }))
        << "the table follows without another Update";
    EXPECT_EQ(CurrentPlan().weeks[1].trainings.back().type, mondayEntry.type)
        << "Monday's entry on Sunday";
    EXPECT_TRUE(status().StartsWith("Trainings moved")) << status();
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    // The weekday names belong to positions and not to columns: after the drag, column 0 stands
    // last and must be headed "Sunday".
    grid.RenewLabels();
    for (int position = 0; position < 7; ++position)
        EXPECT_EQ(grid.GetColLabelValue(grid.GetColAt(position)), days[position]);

    // The keyboard moves the column of the cursor: Sunday's (Monday's entry) back one day.
    grid.SetGridCursor(0, 0);
    wxKeyEvent left(wxEVT_KEY_DOWN);
    left.m_keyCode = WXK_LEFT;
    left.m_altDown = true;
    grid.GetEventHandler()->ProcessEvent(left);
    // Entry 0 changes places with its left neighbour 6: the end of the order goes from 5, 6, 0 to
    // 5, 0, 6.
    EXPECT_EQ(CurrentPlan().weekDayOrder, (WeekDayOrder{1, 2, 3, 4, 5, 0, 6}));

    // Ctrl+Z: back one move, then the other.
    session.UpdateUI();
    EXPECT_TRUE(session.Frame().GetMenuBar()->IsEnabled(wxID_UNDO));
    // Each undo takes back one move: first the key's, then the drag's. With none left, the menu
    // item must be disabled.
    session.Click(wxID_UNDO, wxEVT_MENU);
    EXPECT_EQ(CurrentPlan().weekDayOrder, (WeekDayOrder{1, 2, 3, 4, 5, 6, 0}));
    session.Click(wxID_UNDO, wxEVT_MENU);
    EXPECT_EQ(CurrentPlan().weekDayOrder, IdentityWeekDayOrder());
    EXPECT_EQ(WeekDays().GetOrder(), IdentityWeekDayOrder()) << "the columns follow the undo";
    session.UpdateUI();
    EXPECT_FALSE(session.Frame().GetMenuBar()->IsEnabled(wxID_UNDO));

    // The same keys in the training table move the weekday of the cursor's training; the
    // cursor goes along, the summary's columns follow, and Ctrl+Z takes it back.
    const Training& tuesday = CurrentPlan().weeks[1].trainings[1];
    // Date and type are copied before the key press, because the move lays the plan out again and
    // the reference above may no longer stand for this training.
    const wxDateTime tuesdayDate = tuesday.date;
    const int tuesdayType = tuesday.type;
    ASSERT_NE(tuesdayType, 0) << "a training on the second week's Tuesday";
    Grid().SetGridCursor(Grid().FindDateRow(tuesdayDate), 1);
    Grid().GetEventHandler()->ProcessEvent(left);
    // Entry 1 now stands at position 0 and entry 0 at position 1, so Monday and Tuesday have
    // changed places in the whole plan.
    EXPECT_EQ(CurrentPlan().weekDayOrder, (WeekDayOrder{1, 0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CurrentPlan().weeks[1].trainings.front().type, tuesdayType) << "now on Monday";
    // The training moved one day earlier, and the cursor must be on it there; otherwise a second
    // key press would move a different weekday.
    EXPECT_EQ(Grid().GetGridCursorRow(),
              Grid().FindDateRow(tuesdayDate - wxDateSpan::Day()));
    EXPECT_EQ(WeekDays().GetOrder(), (WeekDayOrder{1, 0, 2, 3, 4, 5, 6}));
    session.Click(wxID_UNDO, wxEVT_MENU);
    EXPECT_EQ(CurrentPlan().weekDayOrder, IdentityWeekDayOrder());
}

TEST_F(PlanPanes, AMoveThatPutsHardDaysTogetherSaysSo)
{
    // The pane colours Tuesday high and Thursday medium, with an easy Wednesday between.
    Race(Marathon, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    // The plan has to start without hard neighbours, or the loop would end before a single swap.
    ASSERT_TRUE(HardNeighbours(CurrentPlan()).empty()) << "the plan keeps easy days between";
    DragGrid& grid = *WeekDays().grid;
    // Neighbouring days swapped in turn (each swap undone) until two hard days stand together.
    for (int position = 0; position < 6 && HardNeighbours(CurrentPlan()).empty(); ++position)
    {
        // Goes back to the plain order before each try, so that one pair of days is swapped at a
        // time. The condition is checked after each swap, which leaves the loop with the offending
        // order still in place.
        runnerPlan.Move({IdentityWeekDayOrder(), {}});
        grid.SetGridCursor(0, grid.GetColAt(position));
        grid.MoveCursorColumn(+1);
    }
    // Each entry is the position of the first day of a pair: 1 stands for Tuesday and Wednesday.
    // The remainder by 7 below makes the day after Sunday a Monday.
    const std::vector<int> pairs = HardNeighbours(CurrentPlan());
    ASSERT_FALSE(pairs.empty());
    const wxString text = Said();
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    EXPECT_TRUE(text.StartsWith(wxString(days[pairs.front()]) + " and " +
                                days[(pairs.front() + 1) % 7] + " are hard days"))
        << text;
}

// The day of the training of that identity in the runner's plan; invalid when it has none.
wxDateTime DayOfUid(const Plan& plan, const wxString& uid)
{
    // The identities are worked out from the plan given, so a training is found on its new day
    // after a move.
    for (const auto& [training, identity] : TrainingUids(plan))
        if (identity == uid)
            return training->date.GetDateOnly();
    return wxDateTime();
}

TEST_F(PlanPanes, ASingleTrainingMovesByKeyAsksBeforeADayWithATrainingAndSaysWhatItDid)
{
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    // Alt with Shift moves the one training at the cursor; Alt alone would move its weekday
    // through the whole plan.
    const auto press = [this](bool right)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = right ? WXK_RIGHT : WXK_LEFT;
        key.m_altDown = true;
        key.m_shiftDown = true;
        Grid().GetEventHandler()->ProcessEvent(key);
    };
    // In the first week that has them, a training followed by a rest day and one followed
    // by a training.
    const Week* found = nullptr;
    const Training* beforeRest = nullptr;
    const Training* beforeTraining = nullptr;
    // Leaves out the last week, which holds the race, and stops at the first week that offers both
    // kinds.
    for (size_t w = 0; w + 1 < CurrentPlan().weeks.size() && !(beforeRest && beforeTraining); ++w)
    {
        found = &CurrentPlan().weeks[w];
        // Cleared for each week, so that both trainings come from the same one; their identities
        // are taken with that week below.
        beforeRest = beforeTraining = nullptr;
        for (size_t i = 0; i + 1 < found->trainings.size(); ++i)
        {
            const Training& training = found->trainings[i];
            // The next day must hold exactly one training. A training that shares its day with the
            // following entry is skipped as well, so that the cursor's row can mean only one
            // training.
            const auto next = CurrentPlan().GetTrainingsOn(training.date + wxDateSpan::Day());
            if (training.type == 0 || next.size() != 1 ||
                training.date.IsSameDate(found->trainings[i + 1].date))
                continue;
            if (next.front()->type == 0 && !beforeRest)
                beforeRest = &training;
            else if (next.front()->type != 0 && !beforeTraining)
                beforeTraining = &training;
        }
    }
    const Week& week = *found;
    ASSERT_NE(beforeRest, nullptr);
    ASSERT_NE(beforeTraining, nullptr);
    // Identities and days are copied before the first key press, since the pointers are good only
    // until the plan is laid out again.
    const wxString restUid = TrainingUid(CurrentPlan(), week, *beforeRest);
    const wxString trainingUid = TrainingUid(CurrentPlan(), week, *beforeTraining);
    const wxDateTime restDay = beforeRest->date.GetDateOnly() + wxDateSpan::Day();
    const wxDateTime trainingDay = beforeTraining->date.GetDateOnly();

    // Onto a rest day: moved at once, the cursor goes along, the status bar says so.
    Grid().GoToCell(Grid().FindDateRow(restDay - wxDateSpan::Day()), 0);
    press(true);
    EXPECT_EQ(DayOfUid(CurrentPlan(), restUid), restDay);
    EXPECT_EQ(Grid().GetGridCursorRow(), Grid().FindDateRow(restDay));
    EXPECT_TRUE(Said().StartsWith("Moved: ")) << Said();
    EXPECT_TRUE(Said().EndsWith("Ctrl+Z undoes the move.")) << Said();
    // Puts the plan back, so that the cases below start from the days noted above.
    runnerPlan.UndoMove();
    EXPECT_EQ(DayOfUid(CurrentPlan(), restUid), restDay - wxDateSpan::Day());

    // Onto a day with a training: asked, and the answer holds.
    const struct
    {
        OccupiedDayAnswer answer;
        // How many trainings the target day holds afterwards. Cancel leaves the one that was
        // there, Both makes two, and Swap sends the other to the moved training's old day, so one
        // remains.
        int onThatDay;
        bool swapped;
    } answers[] = {{OccupiedDayAnswer::Cancel, 1, false},
                   {OccupiedDayAnswer::Both, 2, false},
                   {OccupiedDayAnswer::Swap, 1, true}};
    for (const auto& a : answers)
    {
        SCOPED_TRACE(static_cast<int>(a.answer));
        int asked = 0;
        // Answers in place of the dialog. It is set anew in each round because it refers to that
        // round's answer and counter.
        Grid().askAboutOccupiedDay = [&](wxWindow*, const wxString&, const wxString&, const wxDateTime&)
        {
            ++asked;
            return a.answer;
        };
        // Taken before the key press, while the other training is still alone on the day. The
        // identity needs the training's week, so this is looked up first.
        const wxString otherUid = TrainingUid(
            CurrentPlan(), *CurrentPlan().WeekOf(*CurrentPlan().GetTrainingsOn(trainingDay + wxDateSpan::Day())[0]),
            *CurrentPlan().GetTrainingsOn(trainingDay + wxDateSpan::Day())[0]);
        Grid().GoToCell(Grid().FindDateRow(trainingDay), 0);
        press(true);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(CurrentPlan().GetTrainingsOn(trainingDay + wxDateSpan::Day()).size(),
                  static_cast<size_t>(a.onThatDay));
        EXPECT_EQ(DayOfUid(CurrentPlan(), otherUid),
                  a.swapped ? trainingDay : trainingDay + wxDateSpan::Day());
        EXPECT_EQ(DayOfUid(CurrentPlan(), trainingUid),
                  a.answer == OccupiedDayAnswer::Cancel ? trainingDay : trainingDay + wxDateSpan::Day());
        // Cancel made no move, so there is nothing to take back; after the other answers the undo
        // restores the plan for the next round.
        if (runnerPlan.CanUndoMove())
            runnerPlan.UndoMove();
    }

    // The race stays; nothing goes onto it.
    const Training& race = CurrentPlan().weeks.back().trainings.back();
    const wxDateTime raceDay = race.date.GetDateOnly();
    Grid().GoToCell(Grid().FindDateRow(raceDay), 0);
    press(false);
    EXPECT_TRUE(Said().StartsWith("The race stands on its day")) << Said();
    EXPECT_EQ(RaceDay(CurrentPlan()).GetDateOnly(), raceDay);
}

TEST_F(PlanPanes, TheTodayPaneShowsTheZonesOfTheDayShown)
{
    // Reads the stored settings and changes the pulse alone, so that applying them leaves the rest
    // as it was. The pulse of 165 is in place before the plan is laid.
    RaceSettings first = runnerPlan.StoredRaceSettings();
    first.pulse = 165;
    runnerPlan.ApplyRaceSettings(first);
    const wxDateTime today = wxDateTime::Today();
    Race(Km10, Medium, today + wxDateSpan::Weeks(6));
    // The days of a tempo run before today and of one after.
    wxDateTime before;
    wxDateTime after;
    for (const Week& week : CurrentPlan().weeks)
        for (const Training& training : week.trainings)
            if (training.type == 5)
            {
                // Keeps overwriting, so before ends as the last tempo run ahead of today, while
                // after keeps the first one that follows.
                if (training.date.IsEarlierThan(today))
                    before = training.date;
                else if (!after.IsValid() && training.date.IsLaterThan(today))
                    after = training.date;
            }
    ASSERT_TRUE(before.IsValid());
    ASSERT_TRUE(after.IsValid());
    // Today the runner enters a zone 3 pace and a new threshold pulse.
    data.SetPace(3, true, wxTimeSpan::Seconds(300));
    RaceSettings changed = runnerPlan.StoredRaceSettings();
    changed.pulse = 170;
    runnerPlan.ApplyRaceSettings(changed);

    struct Case
    {
        wxDateTime day;
        wxString low;
        wxString high;
        wxString pace;
    };
    // The lower bound is 96% of the pulse that held on the day: 158.4 for 165 shows as 158, and
    // 163.2 for 170 shows as 163. The 300 seconds entered above read as 5:00 per km.
    for (const Case& c : {Case{before, "158 (96%)", "165 (100%)", wxString::FromUTF8("\xE2\x80\x93")},
                          Case{after, "163 (96%)", "170 (100%)", "5:00 min/km"}})
    {
        SCOPED_TRACE(c.day.FormatISODate());
        Today().ShowDay(c.day, 0);
        // The row of its first section (or group) in zone 3, after the five rows above them.
        const Training& training = *CurrentPlan().GetTrainingsOn(c.day)[0];
        const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level);
        ASSERT_NE(workout, nullptr);
        // The search stops at the first zone 3 section, as later ones would give a lower row. A
        // section at index 2 is in row 5 + 2 = 7.
        int zone3 = -1;
        for (size_t i = 0; i < workout->sections.size() && zone3 < 0; ++i)
            if (workout->sections[i]->zone == 3)
                zone3 = 5 + static_cast<int>(i);
        ASSERT_GE(zone3, 0);
        EXPECT_EQ(Today().GetCellValue(zone3, 1), c.low);
        EXPECT_EQ(Today().GetCellValue(zone3, 2), c.high);
        EXPECT_EQ(Today().GetCellValue(zone3, 3), c.pace);
    }
}

TEST_F(PlanPanes, ATrainingDraggedInTheTableGoesToTheDayOfTheRowItIsDroppedOn)
{
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    TrainingProgramGrid& grid = Grid();
    // Tall enough to have both rows of the second week on screen once the first is scrolled into
    // view, as the mouse can only hit what is inside the window.
    grid.SetSize(1200, 1600);
    // Rest days have no rows: a training is dropped on another's, a later one of its week.
    const Week& week = CurrentPlan().weeks[1];
    std::vector<const Training*> runs;
    // Days with two trainings are left out, so that each row stands for one day and the swap has
    // one partner.
    for (const Training& training : week.trainings)
        if (training.type != 0 && CurrentPlan().GetTrainingsOn(training.date).size() == 1)
            runs.push_back(&training);
    ASSERT_GE(runs.size(), 2u);
    const wxString draggedUid = TrainingUid(CurrentPlan(), week, *runs[0]);
    const wxString otherUid = TrainingUid(CurrentPlan(), week, *runs[1]);
    const wxDateTime from = runs[0]->date.GetDateOnly();
    const wxDateTime to = runs[1]->date.GetDateOnly();
    int asked = 0;
    grid.askAboutOccupiedDay = [&asked](wxWindow*, const wxString&, const wxString&,
                                        const wxDateTime&)
    {
        ++asked;
        return OccupiedDayAnswer::Swap;
    };
    // Scrolls before any position is worked out, because the points below depend on how far the
    // table is scrolled.
    grid.MakeCellVisible(grid.FindDateRow(from), 0);
    const auto centre = [&grid](int row)
    {
        // CellToRect counts from the top of the whole table; the conversion turns this into a
        // point in the visible window, which is what a mouse event carries.
        const wxRect cell = grid.CellToRect(row, TrainingProgramGrid::TrainingColumn);
        return grid.CalcScrolledPosition(cell.GetPosition() +
                                         wxPoint(cell.width / 2, cell.height / 2));
    };
    const auto drag = [&grid, &centre](int fromRow, int toRow)
    {
        const auto mouse = [&grid](wxEventType kind, const wxPoint& at)
        { SendLeftButton(*grid.GetGridWindow(), kind, at); };
        mouse(wxEVT_LEFT_DOWN, centre(fromRow));
        // A press and release on the same row with no motion between them is a plain click, and
        // must not count as a drag.
        if (toRow != fromRow)
            mouse(wxEVT_MOTION, centre(toRow));
        mouse(wxEVT_LEFT_UP, centre(toRow));
        // The move waits for the grid's own handling of the release.
        wxTheApp->ProcessPendingEvents();
    };

    drag(grid.FindDateRow(from), grid.FindDateRow(to));
    EXPECT_EQ(asked, 1) << "the day has a training";
    EXPECT_EQ(DayOfUid(CurrentPlan(), draggedUid), to);
    EXPECT_EQ(DayOfUid(CurrentPlan(), otherUid), from);
    EXPECT_EQ(grid.GetGridCursorRow(), grid.FindDateRow(to)) << "the cursor goes along";
    EXPECT_FALSE(said.empty());

    // A click, and a drop on a week's heading, move nothing.
    said.clear();
    drag(grid.FindDateRow(to), grid.FindDateRow(to));
    // A week's heading has no day of its own, so the drop has no target: no question, no move and
    // no message.
    drag(grid.FindDateRow(to), grid.FindWeekRow(to));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DayOfUid(CurrentPlan(), draggedUid), to);
    EXPECT_TRUE(said.empty()) << Said();
}

TEST_F(PlanPanes, AProposalIsSaidShownAppliedAndTakenBack)
{
    // A 10 km plan begun three weeks ago, its first training run and nothing since.
    wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(9);
    while (race.GetWeekDay() != wxDateTime::Sun)
        race += wxDateSpan::Day();
    Race(Km10, Low, race);
    // Dated long before the plan's first week, so that the weeks already gone belong to a plan the
    // runner had at the time.
    data.FindUser(data.GetUserName())->planMadeOn = wxDateTime(1, wxDateTime::Jan, 2020);
    LogEntry first;
    first.day = CurrentPlan().weeks.front().trainings.front().date.GetDateOnly();
    // The first day of this plan is a Monday, and low plans rest on Mondays, so the run is logged
    // as an extra one.
    first.status = LogStatus::Extra;
    first.durationSeconds = 30 * 60;
    ASSERT_TRUE(log.Save(first));
    TodayPane& today = Make<TodayPane>(PaneName::Today);
    // The log was saved before the pane was made, so the change is announced by hand to have the
    // pane look for a proposal.
    data.Notify(ChangeNotifier::LogChanged);
    ProposalBar& bar = today.GetProposals();
    ASSERT_TRUE(bar.GetProposal());
    EXPECT_TRUE(bar.IsShown());
    EXPECT_TRUE(Said().StartsWith("Your plan can adapt: you have not run for ")) << Said();
    // Copied, because the bar drops its proposal once it is answered, and the weeks are still
    // needed to check the undo.
    const std::vector<PlanAdjustment> way = bar.GetProposal()->changes;
    ASSERT_GE(way.size(), 2u) << "a way back over weeks";
    const PlanAdjustment change = way.front();
    // The trainings of the weeks the way back names.
    const auto types = [this, &way]
    {
        std::vector<int> found;
        for (const PlanAdjustment& week : way)
            for (const Week& planned : CurrentPlan().weeks)
                if (planned.number == week.week)
                    for (const Training& training : planned.trainings)
                        found.push_back(training.type * 100 + training.level);
        return found;
    };
    const std::vector<int> before = types();

    // Show: the week side by side; the answer given there is the button's.
    std::vector<ComparedDay> shown;
    // Takes the place of the side-by-side dialog, keeps the days it was given and answers yes,
    // which applies the change.
    bar.askAboutChange = [&](wxWindow*, const PlanProposal&, const std::vector<ComparedDay>& days)
    {
        shown = days;
        return std::optional<bool>(true);
    };
    bar.ShowChange();
    // Seven days for each week changed: two weeks give 14.
    ASSERT_EQ(shown.size(), 7 * way.size()) << "the weeks' days";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const ComparedDay& day) { return day.now != day.after; }));
    EXPECT_NE(types(), before) << "applied";
    EXPECT_TRUE(Said().StartsWith("Plan changed: week ")) << Said();
    EXPECT_FALSE(bar.GetProposal()) << "answered";
    EXPECT_FALSE(bar.IsShown());

    // Edit > Plan changes lists it and takes it back.
    {
        PlanChangesDialog changes(&TestFrame(), log);
        wxString undoSaid;
        changes.report = [&undoSaid](const wxString& text) { undoSaid = text; };
        // One line for each week changed, though they were applied together and the single undo
        // below empties the whole list.
        ASSERT_EQ(changes.GetList().GetCount(), way.size());
        EXPECT_TRUE(changes.GetList().GetString(0).EndsWith(
            wxString::Format("week %d runs as week %d", change.week, change.asWeek)));
        changes.UndoSelected();
        EXPECT_EQ(changes.GetList().GetCount(), 0u) << "the way back goes back whole";
        EXPECT_TRUE(undoSaid.StartsWith("Change taken back: week ")) << undoSaid;
        EXPECT_TRUE(undoSaid.EndsWith(" runs as planned again.")) << "the undo is said, not only done";
    }
    EXPECT_EQ(types(), before);
    EXPECT_FALSE(bar.GetProposal()) << "an undone change is not proposed again";
}

TEST_F(ViewsTest, AnAppliedPulseProposalStaysThroughTheNextUpdate)
{
    // A runner at pulse 170 whose hard steady run held 180 on average.
    auto& panel = Pane<CreateTrainingProgramDialog>(PaneName::Settings);
    // Set before Update, which leaves this control alone and sends its value along with the
    // others.
    panel.pulseSpin->SetValue(170);
    Update(Km10, Low, SundayInWeeks(10));
    ASSERT_EQ(Data().GetUser().pulse, 170);
    // A run of 35 minutes at high effort whose average of 180 lies above the stored pulse of 170;
    // this is what brings up the proposal.
    LogEntry hard;
    hard.day = wxDateTime::Today() - wxDateSpan::Days(2);
    hard.status = LogStatus::Extra;
    hard.durationSeconds = 35 * 60;
    hard.distanceMetres = 8000;
    hard.effort = 8;
    hard.averagePulse = 180;
    hard.maximumPulse = 186;
    ASSERT_TRUE(Seam(session.App()).GetRunnerLog().Save(hard));

    ProposalBar& bar = Pane<TodayPane>(PaneName::Today).GetProposals();
    ASSERT_TRUE(bar.GetProposal());
    ASSERT_EQ(bar.GetProposal()->rule, "threshold-pulse");
    bar.Apply();
    EXPECT_EQ(Data().GetUser().pulse, 180);
    // Update reads the pulse from this control, so if it still showed 170 the next click would
    // undo what the runner accepted.
    EXPECT_EQ(panel.pulseSpin->GetValue(), 180) << "the settings pane shows the pulse applied";

    session.Click(ID_CREATE_PROGRAM);
    EXPECT_EQ(Data().GetUser().pulse, 180) << "Update takes the pane's values, now the new pulse";
}

TEST_F(ViewsTest, AnUpdateBuildsThePlanAgainOnlyWhenThePlanChanges)
{
    // A runner looking at a day three days on; Update with a new pulse, then a new level.
    auto& panel = Pane<CreateTrainingProgramDialog>(PaneName::Settings);
    Update(Km10, Low, SundayInWeeks(10));
    const wxDateTime looked = wxDateTime::Today() + wxDateSpan::Days(3);
    session.App().SelectDate(looked);
    ASSERT_TRUE(Today().ShownDate().IsSameDate(looked));
    int rebuilt = 0;
    // Subscribed after the first Update, so that laying the starting plan is not counted. The
    // subscription is kept in a variable to the end of the test.
    const RunnerData::Subscription plans =
        Data().Subscribe(RunnerData::PlanChanged, [&](unsigned) { ++rebuilt; });

    panel.pulseSpin->SetValue(panel.pulseSpin->GetValue() + 5);
    session.Click(ID_CREATE_PROGRAM);
    EXPECT_EQ(rebuilt, 0) << "a pulse is no part of the plan";
    EXPECT_TRUE(Today().ShownDate().IsSameDate(looked)) << "the Today pane stays on its day";
    EXPECT_EQ(Data().GetUser().pulse, panel.pulseSpin->GetValue());

    // The level decides which trainings the plan holds, so this change must lay it again, once,
    // and bring the view back to today.
    panel.levelBox->SetSelection(Medium);
    session.Click(ID_CREATE_PROGRAM);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(Today().ShownDate().IsSameDate(wxDateTime::Today())) << "a new plan shows today";
}

TEST_F(ViewsTest, MovingTheRaceAsksFirstWhenAMovedTrainingCannotFollow)
{
    Update(Km10, Low, SundayInWeeks(10));
    const Plan& plan = CurrentPlan();
    // The first training of the third week that is not rest; a rest could not be moved.
    const auto moving = std::find_if(plan.weeks[2].trainings.begin(), plan.weeks[2].trainings.end(),
                                     [](const Training& each) { return each.type != 0; });
    ASSERT_NE(moving, plan.weeks[2].trainings.end());
    const wxString uid = TrainingUid(plan, plan.weeks[2], *moving);
    // No weekday order is given, so the weekdays stay as they are and only this training goes one
    // day later.
    PlanOwner().Move({std::nullopt, {{uid, moving->date + wxDateSpan::Day()}}});
    ASSERT_EQ(Data().GetUser().movedTrainings.size(), 1u);
    const wxDateTime race = Data().GetUser().raceDate;

    // Two weeks later the moved training's day is out of its reach: asked, and No keeps all.
    session.confirmAnswer = false;
    Update(Km10, Low, race + wxDateSpan::Weeks(2));
    ASSERT_EQ(session.questionsAsked.size(), 1u);
    EXPECT_TRUE(session.questionsAsked[0].StartsWith(
        "1 training you moved cannot move with the race: it goes back to its day in the plan."))
        << session.questionsAsked[0];
    EXPECT_TRUE(Data().GetUser().raceDate.IsSameDate(race));
    // After No, neither the race date nor the moved training may change; the settings are refused
    // as a whole.
    EXPECT_EQ(Data().GetUser().movedTrainings.size(), 1u);

    session.confirmAnswer = true;
    Update(Km10, Low, race + wxDateSpan::Weeks(2));
    EXPECT_TRUE(Data().GetUser().raceDate.IsSameDate(race + wxDateSpan::Weeks(2)));
    EXPECT_TRUE(Data().GetUser().movedTrainings.empty());
    // A day earlier leaves nothing behind: nothing is asked.
    Update(Km10, Low, race + wxDateSpan::Weeks(2) - wxDateSpan::Day());
    EXPECT_EQ(session.questionsAsked.size(), 2u);
}

TEST_F(PlanPanes, WeekDayColumnsSumThePlan)
{
    Race(Km10, Low, wxDateTime(1, wxDateTime::Jun, 2025));
    DragGrid& grid = *WeekDays().grid;
    // Low plans rest on Mondays: twelve rest days make the column easy.
    EXPECT_EQ(grid.GetCellValue(0, 0), "Low");
    EXPECT_EQ(grid.GetCellValue(1, 0), "Rest : 12 ");
    EXPECT_EQ(grid.GetCellBackgroundColour(0, 0), LightGreen);
    EXPECT_EQ(grid.GetCellBackgroundColour(grid.GetNumberRows() - 1, 0), LightGreen);
}

TEST_F(ViewsTest, SwitchingUnitsConvertsThePaces)
{
    // Paces per km entered, then miles chosen: the same speeds, written per mile.
    struct Row
    {
        Unit unit;
        const char* zone3Min;
        const char* todayUnit;
    };
    // The same paces go from km to miles and back: 300 seconds per km times 1.609 is 483 seconds,
    // or 8:03 per mile. The return to 5:00 shows that rounding does not make the pace drift.
    const Row rows[] = {
        {Km, "5:00 min/km", "km"},
        {Miles, "8:03 min/mile", "miles"},
        {Km, "5:00 min/km", "km"},
    };
    SetPaces(TypicalPacesPerKm());
    ASSERT_EQ(Data().GetPace(3, true), wxTimeSpan::Seconds(300));
    const wxDateTime race = SundayInWeeks(6);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(UnitNames()[row.unit]);
        Update(Km10, Medium, race, row.unit);
        ZoneGrid& zones = Pane<ZonesPane>(PaneName::Zones).Grid();
        EXPECT_EQ(zones.GetCellValue(3, ZoneGrid::MinPaceColumn), row.zone3Min);
        // Zone 0 has no pace of its own, but its unit must follow as well.
        EXPECT_EQ(zones.GetCellValue(0, ZoneGrid::MinPaceColumn),
                  wxString::Format("0:00 min/%s", row.todayUnit));
        // Every pace text of the table is in the chosen unit.
        EXPECT_TRUE(
            Grid().GetCellValue(0, TrainingProgramGrid::LevelColumn).Contains(row.todayUnit))
            << Grid().GetCellValue(0, TrainingProgramGrid::LevelColumn);
    }
    session.Stop();
    // Read after Stop, when the settings have been written. Minutes and seconds are stored without
    // a leading zero, so 5:00 is kept as "5:0" and 8:03 as "8:3".
    EXPECT_EQ(StoreReader().Text("Default/minPace3"), "5:0");

    // Stored in miles, the pace is written per mile and read back as per mile.
    ASSERT_TRUE(session.Start());
    Update(Km10, Medium, race, Miles);
    session.Stop();
    EXPECT_EQ(StoreReader().Text("Default/Unit"), "1");
    EXPECT_EQ(StoreReader().Text("Default/minPace3"), "8:3");
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(Data().GetUser().unit, Miles);
    // The stored unit has to be applied when the pace is read: taken as a pace per km, 8:3 would
    // be a far slower speed.
    EXPECT_EQ(Data().GetPace(3, true), wxTimeSpan::Seconds(483));
}

TEST_F(PlanPanes, TodayFollowsPulseAndPacesAtOnce)
{
    // A day of the plan from today on (a change of zones holds from its day) whose training
    // runs by time, so its distance follows the paces (a long run by distance keeps its
    // kilometres whatever the paces).
    const wxDateTime race = SundayInWeeks(8);
    wxDateTime day;
    {
        // A plan of the test's own, built with the same distance, level and race as the settings
        // below, so that a fitting day is known before the runner's plan is laid.
        Plan plan(Km10, High, race, IdentityWeekDayOrder());
        plan.Generate(Km);
        for (const Week& week : plan.weeks)
            for (const Training& training : week.trainings)
            {
                const Intensity* workout =
                    TrainingTypes()[training.type].GetLevel(training.level);
                // Takes the first day that is not past, is not a rest and begins with a section by
                // time. The null check stands before the sections are read.
                if (day.IsValid() || training.type == 0 || !workout ||
                    training.date.IsEarlierThan(wxDateTime::Today()) ||
                    !dynamic_cast<const SectionTime*>(workout->sections[0].get()))
                    continue;
                day = training.date;
            }
    }
    ASSERT_TRUE(day.IsValid());

    for (int pulse : {170, 180})
    {
        SCOPED_TRACE(pulse);
        // Everything but the pulse is the same in both rounds, so the second shows that a new
        // pulse alone reaches the view.
        RaceSettings settings = runnerPlan.StoredRaceSettings();
        settings.distance = Km10;
        settings.level = High;
        settings.unit = Km;
        settings.pulse = pulse;
        settings.raceDate = race;
        runnerPlan.ApplyRaceSettings(settings);
        Today().ShowDay(day, 0);
        const Training& training = *CurrentPlan().GetTrainingsOn(day)[0];
        const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level);
        ASSERT_NE(workout, nullptr);
        const int zone = workout->sections[0]->zone;
        // Row 5 is the first section. Its bounds are the zone's percentages of the pulse set in
        // this round.
        EXPECT_EQ(Today().GetCellValue(5, 1), PulseBoundText(pulse, ZoneTable()[zone].minPercent));
        EXPECT_EQ(Today().GetCellValue(5, 2), PulseBoundText(pulse, ZoneTable()[zone].maxPercent));
    }

    // A pace typed into the zone grid reaches the today view's bounds and totals.
    const Training& training = *CurrentPlan().GetTrainingsOn(day)[0];
    const int zone = TrainingTypes()[training.type].GetLevel(training.level)->sections[0]->zone;
    ZoneGrid& zones = Make<ZonesPane>(PaneName::Zones).Grid();
    // Still a dash here, as no pace has been entered; the typed paces must turn it into a
    // distance.
    const wxString totalBefore = Today().GetCellValue(4, 0);
    // Starts at row 1, so zone 0 keeps its 0:00. If the first section is in zone 0, this is what
    // the pace check below expects.
    for (int row = 1; row < ZoneCount; ++row)
    {
        TypeIntoCell(zones, row, ZoneGrid::MinPaceColumn, "4:30");
    }
    EXPECT_EQ(Today().GetCellValue(5, 3), zone == 0 ? "0:00 min/km" : "4:30 min/km");
    EXPECT_NE(Today().GetCellValue(4, 0), totalBefore) << "a distance once paces are known";
}

TEST_F(PlanPanes, RaceIsCountedWhereTheTableShowsIt)
{
    Race(Km10, Medium, wxDateTime(1, wxDateTime::Jun, 2025));
    // Sunday dragged before Saturday.
    wxArrayInt order;
    for (int column : {0, 1, 2, 3, 4, 6, 5})
        order.push_back(column);
    // Setting the order from code sends no drag event, so the plan has to be told of it in the
    // next statement.
    WeekDays().grid->SetColumnsOrder(order);
    runnerPlan.Move({WeekDays().GetOrder(), {}});
    const Plan& plan = CurrentPlan();
    // The race keeps its date and stays the last training, although the weekday columns were
    // swapped around it.
    const Training& race = plan.weeks.back().trainings.back();
    ASSERT_EQ(race.date, wxDateTime(1, wxDateTime::Jun, 2025));
    ASSERT_EQ(TrainingTypes()[race.type].name, "10 kilometer competition");

    // The column shown at Sunday lists the race; the one shown at Saturday does not.
    DragGrid& grid = *WeekDays().grid;
    auto lists = [&](int position, const wxString& name)
    {
        // Positions are turned into columns first, since after the swap position 6 is held by
        // column 5. The search skips row 0, which holds no training, and matches the name up to
        // the colon, whatever the count.
        const int column = grid.GetColAt(position);
        for (int row = 1; row < grid.GetNumberRows(); ++row)
            if (grid.GetCellValue(row, column).StartsWith(name + " : "))
                return true;
        return false;
    };
    EXPECT_TRUE(lists(6, "10 kilometer competition"));
    EXPECT_FALSE(lists(5, "10 kilometer competition"));
}
