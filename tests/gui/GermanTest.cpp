// The program in German, run by the ctest entry gui_tests_german under LANG=de_DE.UTF-8;
// in any other language these tests are skipped.
#include "AppSeam.h"
#include "AppSession.h"
#include "GuiSupport.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "app/HelpBook.h"
#include "app/PaneNames.h"
#include "model/Pace.h"
#include "model/RacePrediction.h"
#include "model/TrainingType.h"
#include "views/Calculator.h"
#include "views/CommandIds.h"
#include "views/TrainingProgramGrid.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <gtest/gtest.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpwnd.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <vector>

namespace
{
// False without a translations object, and also when no catalogue fits, since the language code is
// then empty. Both "de" and "de_DE" are accepted.
bool ShowsGerman()
{
    return wxTranslations::Get() &&
           wxTranslations::Get()->GetBestTranslation("strivora").StartsWith("de");
}

// A text shown that is an English text of the catalogue with a different German one was
// left untranslated.
void ExpectTranslated(const wxString& shown, const wxString& where)
{
    // The shown text itself serves as the key. A text that is no key gives null and passes, so
    // this finds forgotten translations of catalogue texts, but not texts that are missing from
    // the catalogue.
    const wxString* german = wxTranslations::Get()->GetTranslatedString(shown, "strivora");
    if (german)
        EXPECT_EQ(*german, shown) << where << ": \"" << shown << "\" is still English";
}

// Run by the test entry that sets a German locale; the other runs leave it out.
class German : public AppTest
{
protected:
    // The settings behind the numbers checked below: minPace1 of 6:40 is the 400 seconds and
    // maxPace2 of 6:20 the 380 seconds that the runner data must return.
    German()
        : AppTest("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\n"
                  "Level=2\nDistance=3\nPulse=172\nRaceDate=2027-04-18\n"
                  "minPace1=6:40\nmaxPace1=7:00\nminPace2=5:50\nmaxPace2=6:20\n")
    {
    }
    void SetUp() override
    {
        AppTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a wrong locale gives this
        // one message instead of many mismatches.
        ASSERT_TRUE(ShowsGerman()) << "runs under LANG=de_DE.UTF-8";
    }
};
} // namespace

TEST_F(German, MnemonicsAreUniqueInTheWindowAndEachMenu)
{
    // Each pane is asked for before the check, because MnemonicClashes sees just the controls that
    // are in the frame at that moment.
    for (const PaneRow& row : Seam(session.App()).GetPanes().Entries())
        Seam(session.App()).GetPanes().Get(row.name);
    // ADD_FAILURE goes on with the loop, so one run lists all clashes.
    for (const wxString& clash : MnemonicClashes(session.Frame()))
        ADD_FAILURE() << clash;
}

TEST_F(German, MenusPanesTrainingsAndWarnings)
{
    MyApp& app = session.App();
    wxMenuBar* menuBar = session.Frame().GetMenuBar();
    // Fixed labels show that the expected German is really there; the loops further down cover the
    // remaining texts, but can merely tell that none is still English.
    EXPECT_EQ(menuBar->GetMenuLabel(0), "&Datei");
    EXPECT_EQ(menuBar->GetMenuLabel(1), "&Bearbeiten");
    EXPECT_EQ(menuBar->GetMenuLabel(2), "&Ansicht");
    EXPECT_EQ(menuBar->GetMenuLabel(3), "&Layout");
    EXPECT_EQ(menuBar->GetMenuLabel(4), "&Hilfe");
    EXPECT_EQ(menuBar->FindItem(ID_EXPORT_CALENDAR)->GetItemLabel(),
              wxString::FromUTF8("Trainingskalender &speichern …\tCtrl+S"));
    for (size_t m = 0; m < menuBar->GetMenuCount(); ++m)
        for (wxMenuItem* item : menuBar->GetMenu(m)->GetMenuItems())
            if (!item->IsSeparator())
            {
                // GetItemLabel keeps the '&' and the shortcut after the tab, so the lookup uses
                // the label as a whole.
                ExpectTranslated(item->GetItemLabel(), "menu");
                ExpectTranslated(item->GetHelp(), "menu help");
            }

    EXPECT_EQ(session.Pane(PaneName::Zones).caption, "Zonen");
    EXPECT_EQ(session.Pane(PaneName::WeeklyLoad).caption, "Wochenbelastung");
    wxAuiPaneInfoArray& panes = app.GetAuiManager()->GetAllPanes();
    for (size_t i = 0; i < panes.size(); ++i)
        ExpectTranslated(panes[i].caption, "pane " + panes[i].name);
    // The casts give both grids one pointer type, which the braced list needs.
    for (wxGrid* grid : {static_cast<wxGrid*>(&Pane<ZonesPane>(PaneName::Zones).Grid()),
                         static_cast<wxGrid*>(&Pane<TrainingProgramGrid>(PaneName::TrainingTable))})
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            ExpectTranslated(grid->GetColLabelValue(column), "column label");

    EXPECT_EQ(TrainingTypes()[2].name, "Dauerlauf");
    EXPECT_EQ(TrainingTypes()[5].name, "Tempodauerlauf");
    EXPECT_TRUE(Pane<TrainingProgramGrid>(PaneName::TrainingTable)
                    .GetCellValue(0, TrainingProgramGrid::TrainingColumn)
                    .EndsWith("-Phase"));

    // A warning in German: an implausible race result.
    zelq::Calculator::Predictor& predictor =
        *Pane<zelq::Calculator>(PaneName::Calculator).predictor;
    // Entry 4 is the marathon, as the warning below names it. With 0 hours and 20 minutes the
    // result is refused: the call returns false and leaves exactly one warning.
    predictor.raceChoice->SetSelection(4);
    predictor.hours->SetValue(0);
    predictor.minutes->SetValue(20);
    EXPECT_FALSE(predictor.UseAsTrainingPaces());
    ASSERT_EQ(LogRecorder::Get().Warnings().size(), 1u);
    EXPECT_TRUE(LogRecorder::Get().Warnings()[0].StartsWith(
        "Marathon in 00:20:00 ist kein Ergebnis, das ein Mensch laufen kann."))
        << LogRecorder::Get().Warnings()[0];
}

TEST_F(German, NumbersFollowTheLanguageAndReadingDoesNot)
{
    MyApp& app = session.App();
    // Shown with the decimal comma...
    EXPECT_EQ(DistanceText(31.54, Km), "31,5 km");
    // The second number counts hundredths and is padded to two digits: 12 and 7 give "12,07", not
    // "12,7".
    EXPECT_EQ(SpeedText(12, 7), "12,07");
    // ...while the workout texts, the plan texts and the stored paces and dates read as
    // they do in English.
    const Plan& plan = *app.GetPlan();
    ASSERT_EQ(plan.weeks.size(), 18u);
    EXPECT_EQ(plan.raceDate, wxDateTime(18, wxDateTime::Apr, 2027));
    // 6:40 is 6 * 60 + 40 = 400 seconds. The decimal comma must not affect how the store is read.
    EXPECT_EQ(Seam(app).GetRunnerData().GetPace(1, true), wxTimeSpan::Seconds(400));
    EXPECT_EQ(Seam(app).GetRunnerData().GetPace(2, false), wxTimeSpan::Seconds(380));
    const Intensity* longRun = TrainingTypes()[3].GetLevel(1);
    ASSERT_NE(longRun, nullptr);
    EXPECT_EQ(longRun->GetText(Km),
              wxString::FromUTF8("1: 2 km Zone 1, 7 km Zone 2, 0,80 km Zone 1"))
        << "0.8 in the workout text was read as 0.8";

    // The speed field takes the comma and the point.
    zelq::Calculator::Speed& speed = *Pane<zelq::Calculator>(PaneName::Calculator).speed;
    for (const char* typed : {"12,5", "12.5"})
    {
        SCOPED_TRACE(typed);
        // ChangeValue sends no text event, so the result comes from the ApplyTypedSpeed call
        // alone.
        speed.speed->ChangeValue(typed);
        speed.ApplyTypedSpeed();
        // 3600 seconds divided by 12.5 km/h are 288 seconds per kilometre, that is 4:48. Reading
        // just the 12 would give 5:00.
        EXPECT_EQ(speed.kmMinutes->GetValue(), 4);
        EXPECT_EQ(speed.kmSeconds->GetValue(), 48);
    }
    // Neither spelling of the speed may be answered with a warning.
    EXPECT_TRUE(LogRecorder::Get().Warnings().empty());
}

TEST_F(German, TheHelpBookIsGermanWithTheSameChaptersAndIndex)
{
    session.Click(ID_HELP, wxEVT_MENU);
    const wxHtmlHelpData* data =
        Seam(session.App()).GetPanes().Get<wxHtmlHelpWindow>(PaneName::Help)->GetData();
    // Checked before element 0 is read, and it also shows that the English book was not loaded
    // beside the German one.
    ASSERT_EQ(data->GetBookRecArray().size(), 1u);
    EXPECT_EQ(data->GetBookRecArray()[0].GetTitle(), "Strivora-Hilfe");
    wxArrayString chapters;
    for (size_t i = 0; i < data->GetContentsArray().size(); ++i)
        chapters.Add(data->GetContentsArray()[i].name);
    EXPECT_NE(chapters.Index(wxString::FromUTF8("Erste Schritte")), wxNOT_FOUND);
    EXPECT_NE(chapters.Index(wxString::FromUTF8("Dein Trainingstagebuch")), wxNOT_FOUND);
    // The English title must be absent, not just joined by the German one.
    EXPECT_EQ(chapters.Index("Getting started"), wxNOT_FOUND);
    EXPECT_GT(data->GetIndexArray().size(), 40u);
    // Where the book has no translation, it opens in English.
    const wxString book = FindHelpBook(HelpBookFolders());
    ASSERT_FALSE(book.empty());
    // For a language without its own book the path comes back unchanged. For de_DE the result
    // points to the project file in the folder "de" inside the archive, so the language counts
    // without its country.
    EXPECT_EQ(HelpBookIn(book, "fr_FR"), book);
    EXPECT_EQ(HelpBookIn(book, "en"), book);
    EXPECT_TRUE(HelpBookIn(book, "de_DE").EndsWith("#zip:de/strivora.hhp"));
}
