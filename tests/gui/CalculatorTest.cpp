/*
 * Drives the pace calculator and the race predictor through their own fields and events, and
 * checks what the runner would read. Spin and TypeSpeed put a value in a field and then send the
 * event themselves; its handlers finish before they return, so the checks can follow at once. The
 * tests on lone panes cover conversion, correction of bad input, prediction and the handing of
 * paces to the zones and the training table. The store tests run the whole application instead,
 * ending one session so that its settings file is written, and starting another on it.
 */
#include "AppSeam.h"
#include "AppSession.h"
#include "LonePanes.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "views/Calculator.h"
#include "views/SettingsPanel.h"
#include "views/TrainingProgramGrid.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"
#include "model/Converter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Sets a spin control as the runner's click would and sends its event.
void Spin(wxSpinCtrl* spin, int value)
{
    // Setting the value from code sends no event, so a test can fill several fields quietly and
    // let one Spin at the end report them all.
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    event.SetPosition(value);
    spin->GetEventHandler()->ProcessEvent(event);
}

// Types a speed and finishes with Enter, or leaves the field (Tab or a click elsewhere).
void TypeSpeed(wxTextCtrl* field, const wxString& text, bool leave = false)
{
    // ChangeValue, unlike SetValue, sends no text event, so the handler under test is reached by
    // Enter or by the loss of focus alone.
    field->ChangeValue(text);
    if (leave)
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
        return;
    }
    wxCommandEvent event(wxEVT_TEXT_ENTER, field->GetId());
    event.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(event);
}

struct Pace
{
    int minutes;
    int seconds;
};

// The calculator alone, beside the zones and the table it fills.
class CalculatorTest : public LonePanes
{
protected:
    // The pane is asked for anew at each access. The tests set a field through one call and read
    // it through another, so they rely on Make giving the same pane back.
    zelq::Calculator& Calculator() { return Make<zelq::Calculator>(PaneName::Calculator); }
    zelq::Calculator::Speed& Speed() { return *Calculator().speed; }
    Pace Km() { return {Speed().kmMinutes->GetValue(), Speed().kmSeconds->GetValue()}; }
    Pace Mile() { return {Speed().mileMinutes->GetValue(), Speed().mileSeconds->GetValue()}; }
};
} // namespace

TEST_F(CalculatorTest, PagesAndTheStartingPace)
{
    zelq::Calculator& calculator = Calculator();
    // Stops the test here on a wrong count, since the page texts below are read by index.
    ASSERT_EQ(calculator.GetPageCount(), 2u);
    EXPECT_EQ(calculator.GetPageText(0), "Predict");
    EXPECT_EQ(calculator.GetPageText(1), "Convert");

    // 5:00 per km is 300 s; times 1.609344 that is 482.8 s, rounded to 8:03 per mile, and 3600 /
    // 300 gives 12.00 km/h.
    EXPECT_EQ(Km().minutes, 5);
    EXPECT_EQ(Km().seconds, 0);
    EXPECT_EQ(Mile().minutes, 8);
    EXPECT_EQ(Mile().seconds, 3);
    EXPECT_EQ(Speed().speed->GetValue(), "12.00");
    // Times at 300 s per km: 5 km takes 25:00, the half marathon 21.0975 x 300 = 6329.25 s, shown
    // as 01:45:29. The marathon's 12658.5 s shows as 03:30:58, so the half second is dropped.
    const char* times[] = {"00:00:30", "00:01:00", "00:02:00", "00:04:00", "00:07:30",
                           "00:15:00", "00:25:00", "00:50:00", "01:45:29", "03:30:58"};
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Speed().times->GetCellValue(row, 0), times[row]) << row;
    EXPECT_EQ(Speed().times->GetRowLabelValue(8), "Half marathon");

    // The predictor starts from 10 km in 45:00. The figures fit a time that grows with the
    // distance to the power 1.06: 2700 s x 0.3^1.06 is about 753 s, or 12:33, for 3 km.
    const wxString prediction = calculator.predictor->result->GetLabel();
    EXPECT_TRUE(prediction.StartsWith("3 km          00:12:33\n")) << prediction;
    EXPECT_TRUE(prediction.EndsWith("Marathon      03:27:00\n")) << prediction;
}

TEST_F(CalculatorTest, TheThreeFormsAlwaysAgree)
{
    struct Row
    {
        const char* label;
        bool fromMile;
        Pace typed;
        Pace km;
        Pace mile;
        const char* speed;
    };
    // The speed comes from the unrounded pace: a mile in 8:00 is 298.26 s per km, hence 12.07,
    // while a typed 4:58 is 298 s, hence 12.08. A mile in 33:59 would be about 21:07 per km, past
    // the 20:59 limit, so the km pace stops there and the mile field is rewritten to 33:46.
    const Row rows[] = {
        {"mile 8:00", true, {8, 0}, {4, 58}, {8, 0}, "12.07"},
        {"km 4:58 carries to 8:00", false, {4, 58}, {4, 58}, {8, 0}, "12.08"},
        {"km 4:37 carries to 13.00", false, {4, 37}, {4, 37}, {7, 26}, "13.00"},
        {"slowest km pace unclamped", false, {20, 59}, {20, 59}, {33, 46}, "2.86"},
        {"mile beyond the km range", true, {33, 59}, {20, 59}, {33, 46}, "2.86"},
        {"no pace", false, {0, 0}, {0, 0}, {0, 0}, "0.00"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        if (row.fromMile)
        {
            // The seconds go in silently and the minutes send the event, so the conversion runs
            // once, on the complete pace, and starts from the form that was typed into.
            Speed().mileSeconds->SetValue(row.typed.seconds);
            Spin(Speed().mileMinutes, row.typed.minutes);
        }
        else
        {
            Speed().kmSeconds->SetValue(row.typed.seconds);
            Spin(Speed().kmMinutes, row.typed.minutes);
        }
        EXPECT_EQ(Km().minutes, row.km.minutes);
        EXPECT_EQ(Km().seconds, row.km.seconds);
        EXPECT_EQ(Mile().minutes, row.mile.minutes);
        EXPECT_EQ(Mile().seconds, row.mile.seconds);
        EXPECT_EQ(Speed().speed->GetValue(), row.speed);
    }
    // Relies on "no pace" being the last row: a pace of zero must give zero times at every
    // distance.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Speed().times->GetCellValue(row, 0), "00:00:00");
}

TEST_F(CalculatorTest, TypedSpeed)
{
    // 3600 / 15 is 240 s, so 4:00 per km, and row 6, the 5 km, takes 20:00.
    TypeSpeed(Speed().speed, "15");
    EXPECT_EQ(Km().minutes, 4);
    EXPECT_EQ(Km().seconds, 0);
    EXPECT_EQ(Speed().speed->GetValue(), "15.00");
    EXPECT_EQ(Speed().times->GetCellValue(6, 0), "00:20:00");
    EXPECT_TRUE(LogRecorder::Get().Warnings().empty());

    // 3600 / 12.5 is 288 s, or 4:48. This is the pace the refused entries below must leave
    // standing.
    TypeSpeed(Speed().speed, "12.5");
    EXPECT_EQ(Km().minutes, 4);
    EXPECT_EQ(Km().seconds, 48);

    // Refused, by Enter or by leaving the field: a warning, and the field shows the speed of
    // the pace the other forms still show.
    for (bool leave : {false, true})
        for (const char* bad : {"abc", "0", "-3", "", "0.01", "2.8", "99999"})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", bad, leave ? "left" : "Enter"));
            // Cleared for each entry, so that the count of one shows that this entry warned, and
            // only once. Numbers are refused too when their pace does not fit: 2.8 km/h would need
            // about 21:26 per km.
            LogRecorder::Get().Clear();
            TypeSpeed(Speed().speed, bad, leave);
            EXPECT_EQ(LogRecorder::Get().Warnings().size(), 1u);
            EXPECT_EQ(Speed().speed->GetValue(), "12.50");
            EXPECT_EQ(Km().minutes, 4);
            EXPECT_EQ(Km().seconds, 48);
        }

    // Leaving the field converts like Enter; the slowest speed the fields hold is taken.
    TypeSpeed(Speed().speed, "2.86", true);
    // 3600 / 2.86 is 1258.7 s, which rounds to 1259 s, exactly 20:59.
    EXPECT_EQ(Km().minutes, 20);
    EXPECT_EQ(Km().seconds, 59);
    EXPECT_EQ(Mile().minutes, 33);
    EXPECT_EQ(Speed().speed->GetValue(), "2.86");
}

TEST_F(CalculatorTest, OutOfRangeTypingIsCorrectedVisibly)
{
    struct Row
    {
        const char* label;
        // A pointer to member lets a row name its field before the pane is at hand; it is applied
        // to the live page in the loop.
        wxSpinCtrl* zelq::Calculator::Speed::*typedInto;
        const char* typed;
        Pace km;
    };
    using Page = zelq::Calculator::Speed;
    // The rows build on each other and must stay in order: 5:00 becomes 5:59, the minutes then
    // stop at 20 for 20:59, and text that is no number counts as 0 seconds, leaving 20:00.
    const Row rows[] = {
        {"seconds above 59", &Page::kmSeconds, "75", {5, 59}},
        {"minutes above the range", &Page::kmMinutes, "45", {20, 59}},
        {"not a number", &Page::kmSeconds, "x", {20, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        wxSpinCtrl* typed = Speed().*row.typedInto;
        typed->SetValue(row.typed);
        // The next event of any field uses the values; the typed field shows what was used.
        Spin(Speed().kmMinutes, Speed().kmMinutes->GetValue());
        // Compares the visible text with the value, because a correct value alone would not show
        // that the field still displays the 75 that was typed.
        EXPECT_EQ(typed->GetTextValue(), wxString::Format("%d", typed->GetValue()));
        EXPECT_EQ(Km().minutes, row.km.minutes);
        EXPECT_EQ(Km().seconds, row.km.seconds);
        int minutes = 0;
        int seconds = 0;
        Converter::ConvertPace(Converter::PerKm, Converter::PerMile, Km().minutes, Km().seconds,
                               minutes, seconds);
        EXPECT_EQ(Mile().minutes, minutes);
        EXPECT_EQ(Mile().seconds, seconds);
    }
}

TEST_F(CalculatorTest, PredictorFollowsItsInputs)
{
    zelq::Calculator::Predictor& predictor = *Calculator().predictor;
    // Entry 4 is the marathon. Choice, hours and minutes are set without an event; the one from
    // the seconds makes the predictor read all four.
    predictor.raceChoice->SetSelection(4);
    predictor.hours->SetValue(3);
    predictor.minutes->SetValue(30);
    Spin(predictor.seconds, 0);
    EXPECT_TRUE(predictor.result->GetLabel().StartsWith("3 km          00:12:44\n"));
    EXPECT_TRUE(predictor.result->GetLabel().Contains("Half marathon 01:40:43\n"));
    // The result pads its names with spaces to line up the times, which works only when all
    // characters are equally wide.
    EXPECT_TRUE(predictor.result->GetFont().IsFixedWidth());
}

TEST(CalculatorStore, KmPaceSurvivesARestart)
{
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    {
        // The inner block ends the session: its destructor closes the frame and runs the exit, so
        // the file is complete before StoreReader opens it.
        AppSession session;
        ASSERT_TRUE(session.Start());
        zelq::Calculator::Speed& speed =
            *Seam(session.App()).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->speed;
        speed.kmSeconds->SetValue(30);
        Spin(speed.kmMinutes, 4);
        EXPECT_EQ(Seam(session.App()).GetRunnerData().GetUser().calcSpeedMin, 4);
        EXPECT_EQ(Seam(session.App()).GetRunnerData().GetUser().calcSpeedSec, 30);
    }
    // A missing key would read as -999, so it cannot pass for a stored pace.
    EXPECT_EQ(StoreReader().Number("Default/CalcSpeedMin"), 4);
    EXPECT_EQ(StoreReader().Number("Default/CalcSpeedSec"), 30);
    AppSession session;
    ASSERT_TRUE(session.Start());
    zelq::Calculator::Speed& speed =
        *Seam(session.App()).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->speed;
    EXPECT_EQ(speed.kmMinutes->GetValue(), 4);
    EXPECT_EQ(speed.kmSeconds->GetValue(), 30);
    // 4:30 is 270 s per km, or 434.5 s per mile, shown as 7:15. The mile fields must follow the
    // restored km pace without any event from the test.
    EXPECT_EQ(speed.mileMinutes->GetValue(), 7);
    EXPECT_EQ(speed.mileSeconds->GetValue(), 15);
}

namespace
{
// The zone grid's min and max pace texts of a zone, found by its row label.
std::pair<wxString, wxString> ShownPaces(ZoneGrid& grid, int zone)
{
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        if (grid.GetRowLabelValue(row) == wxString::Format("Zone %d", zone))
            return {grid.GetCellValue(row, ZoneGrid::MinPaceColumn),
                    grid.GetCellValue(row, ZoneGrid::MaxPaceColumn)};
    // Without such a row both texts are empty, which matches none of the expected paces.
    return {};
}
} // namespace

TEST(CalculatorStore, RaceResultSurvivesARestart)
{
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        zelq::Calculator::Predictor& predictor =
            *Seam(session.App()).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->predictor;
        predictor.raceChoice->SetSelection(4);
        predictor.hours->SetValue(3);
        predictor.seconds->SetValue(9);
        Spin(predictor.minutes, 27);
    }
    EXPECT_EQ(StoreReader().Number("Default/ResultRace"), 4);
    // The result is stored as one number of seconds, 12429 for 3:27:09; the first row below reads
    // the same number back.
    EXPECT_EQ(StoreReader().Number("Default/ResultSeconds"), 3 * 3600 + 27 * 60 + 9);

    // What the store holds comes back; what no predictor offers gives the first start's 10 km
    // in 45 minutes.
    struct Row
    {
        const char* stored;
        int race;
        int hours;
        int minutes;
        int seconds;
    };
    // In the last two rows race and time are both unusable, and both fall back.
    const Row rows[] = {
        {"ResultRace=4\nResultSeconds=12429\n", 4, 3, 27, 9},
        {"ResultRace=9\nResultSeconds=-5\n", 2, 0, 45, 0},
        {"ResultRace=x\nResultSeconds=99999\n", 2, 0, 45, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.stored);
        // The row's text comes last so that its keys fall under the [Default] group, where the
        // user's values are read. The file must be in place before Start.
        TestHome::WriteStore(wxString("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n"
                                      "[Default]\n") +
                             row.stored);
        AppSession session;
        ASSERT_TRUE(session.Start());
        zelq::Calculator::Predictor& predictor =
            *Seam(session.App()).GetPanes().Get<zelq::Calculator>(PaneName::Calculator)->predictor;
        EXPECT_EQ(predictor.raceChoice->GetSelection(), row.race);
        EXPECT_EQ(predictor.hours->GetValue(), row.hours);
        EXPECT_EQ(predictor.minutes->GetValue(), row.minutes);
        EXPECT_EQ(predictor.seconds->GetValue(), row.seconds);
    }
}

TEST_F(CalculatorTest, RaceResultGivesTheTrainingPaces)
{
    zelq::Calculator::Predictor& predictor = *Calculator().predictor;
    ZoneGrid& zones = Make<ZonesPane>(PaneName::Zones).Grid();
    int asked = 0;
    bool answer = false;
    // Stands in for the question to the runner. Both variables are captured by reference, so
    // changing answer later changes the reply of the same function.
    predictor.confirmOverwrite = [&]
    {
        ++asked;
        return answer;
    };
    ASSERT_FALSE(HasAnyTrainingPace(data.GetZonePaces()));
    // The table is made before any pace exists, so the later comparison shows that an open table
    // follows the change.
    const wxString weekRowBefore = Make<TrainingProgramGrid>(PaneName::TrainingTable)
                                       .GetCellValue(0, TrainingProgramGrid::LevelColumn);
    EXPECT_TRUE(weekRowBefore.StartsWith(wxString::FromUTF8("\xE2\x80\x93"))) << weekRowBefore;

    // The starting result, 45:00 over 10 km: no paces yet, so nothing to confirm.
    ASSERT_EQ(predictor.raceChoice->GetSelection(), 2);
    wxCommandEvent click(wxEVT_BUTTON, predictor.usePaces->GetId());
    click.SetEventObject(predictor.usePaces);
    predictor.usePaces->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ShownPaces(zones, 1),
              std::make_pair(wxString("5:43 min/km"), wxString("6:10 min/km")));
    EXPECT_EQ(ShownPaces(zones, 3),
              std::make_pair(wxString("4:29 min/km"), wxString("4:40 min/km")));
    EXPECT_EQ(ShownPaces(zones, 5),
              std::make_pair(wxString("3:53 min/km"), wxString("4:12 min/km")));
    // The table's week rows know the distances at once.
    EXPECT_NE(Make<TrainingProgramGrid>(PaneName::TrainingTable)
                  .GetCellValue(0, TrainingProgramGrid::LevelColumn),
              weekRowBefore);
    EXPECT_TRUE(Make<TrainingProgramGrid>(PaneName::TrainingTable)
                    .GetCellValue(0, TrainingProgramGrid::LevelColumn)
                    .Contains(" km, "));

    // In miles, the runner's paces are replaced only when the runner agrees.
    RaceSettings settings = Make<CreateTrainingProgramDialog>(PaneName::Settings).GetRaceSettings();
    settings.unit = Miles;
    runnerPlan.ApplyRaceSettings(settings);
    // Keeps the texts after the change of unit, so that a declined overwrite can be shown to alter
    // nothing.
    const auto converted = ShownPaces(zones, 1);
    EXPECT_TRUE(converted.first.EndsWith("min/mile")) << converted.first;
    EXPECT_FALSE(predictor.UseAsTrainingPaces());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ShownPaces(zones, 1), converted);
    answer = true;
    EXPECT_TRUE(predictor.UseAsTrainingPaces());
    EXPECT_EQ(ShownPaces(zones, 1),
              std::make_pair(wxString("9:12 min/mile"), wxString("9:56 min/mile")));
    EXPECT_EQ(data.GetPace(1, true), wxTimeSpan::Seconds(552)) << "stored per mile";

    // A marathon in 20 minutes is refused with a warning, the paces stay.
    predictor.raceChoice->SetSelection(4);
    Spin(predictor.hours, 0);
    Spin(predictor.minutes, 20);
    // Cleared after the fields are set, so that only a warning from using the result is counted.
    LogRecorder::Get().Clear();
    // The answer is still yes here, so false can only come from the refusal, and asked staying at
    // 2 shows that the result is checked before the question.
    EXPECT_FALSE(predictor.UseAsTrainingPaces());
    EXPECT_EQ(asked, 2) << "no question for a refused result";
    EXPECT_EQ(LogRecorder::Get().Warnings().size(), 1u);
    EXPECT_EQ(ShownPaces(zones, 1).first, "9:12 min/mile");
}
