/*
 * Starts the real application inside the test process and checks what a start leaves behind: the
 * window, menus, panes, plan and the settings store. A test first makes a home with TestHome and
 * may write a store into it; AppSession then starts the program on that home, and Seam gives
 * access to its inner objects. What is saved at the end of a session can be read with StoreReader
 * only after the session is gone, which is why many sessions sit in a block of their own. The home
 * has to be ready before Start. A few tests need no session and call the icon, help book or wizard
 * code directly.
 */
#include "AppSeam.h"
#include "AppSession.h"
#include "TestHome.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "GuiSupport.h"
#include "app/AboutBox.h"
#include "app/HelpBook.h"
#include "app/Icons.h"
#include "app/PaneNames.h"
#include "platform/FileNameBytes.h"
#include "model/LateStart.h"
#include "model/RaceCountdown.h"
#include "model/Zones.h"
#include "user/User.h"
#include "views/FirstStartWizard.h"
#include "views/TrainingProgramGrid.h"
#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/stattext.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include "views/SettingsPanel.h"
#include "views/SettingsPanel.h"
#include "views/CommandIds.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <cmath>
#include <iterator>

namespace
{
// The first start's setup comes in the main loop, after the start.
int SetupsOffered(AppSession& session)
{
    // Delivers the events the start has queued; reading the counter without this would miss an
    // offer still waiting.
    wxTheApp->ProcessPendingEvents();
    return session.firstStartOffers;
}

// Expected values come from DefaultRaceDate itself, so they move with the day of the run. The
// tests show that this date is used and stored, not that the function counts its weeks correctly.
wxString InElevenWeeks()
{
    return DefaultRaceDate(wxDateTime::Today()).FormatISODate();
}
} // namespace

// No store is written here, so the program finds neither version keys nor a user and has to fill
// in its defaults. The first part checks the running program, the second what it wrote.
TEST(Startup, FirstStartWelcomesAndWritesTheStore)
{
    TestHome::UseFresh();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(SetupsOffered(session), 1);
        EXPECT_TRUE(LogRecorder::Get().Messages().empty()) << "no message box besides";
        EXPECT_EQ(session.Frame().GetTitle(), "Strivora v1.8");
        EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(0), "Welcome to Strivora!");
        // Messages, the race countdown, this week's progress.
        EXPECT_EQ(session.Frame().GetStatusBar()->GetFieldsCount(), 3);
        // Whether a window gets maximized is up to the window manager, so a window that is merely
        // shown passes as well.
        EXPECT_TRUE(session.Frame().IsMaximized() || session.Frame().IsShown());
        EXPECT_FALSE(session.Frame().IsFullScreen());

        // ASSERT leaves the test on a null plan, since the lines below read through the pointer.
        const Plan* plan = session.App().GetPlan();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->distance, Km10);
        EXPECT_EQ(plan->level, Low);
        EXPECT_EQ(plan->raceDate.FormatISODate(), InElevenWeeks());
        EXPECT_EQ(session.Pane(PaneName::TrainingTable).caption, plan->GetSummary());
        EXPECT_EQ(Seam(session.App()).GetRunnerData().GetUserName(), "Default");
        session.Stop();
    }
    StoreReader store;
    EXPECT_EQ(store.Text("Users"), "Default");
    EXPECT_EQ(store.Text("LastUser"), "Default");
    EXPECT_EQ(store.Number("Default/Pulse"), 160);
    // The store holds the distance as a number: 1 is the 10 km checked above, and 2 is the half
    // marathon in the restart test at the end.
    EXPECT_EQ(store.Number("Default/Distance"), 1);
    EXPECT_EQ(store.Text("Default/RaceDate"), InElevenWeeks());
    EXPECT_EQ(store.Number("Default/CalcSpeedMin"), 5);
    EXPECT_EQ(store.Number("LastMajorVersion"), 1);
    EXPECT_EQ(store.Number("LastMinorVersion"), 8);
    EXPECT_EQ(store.Text("WeekDayOrder"), "0;1;2;3;4;5;6");
    // A new runner has no paces, yet the keys are written for zones 0 to 5. The lower key is
    // checked for being there, the upper one for its empty text.
    for (int zone = 0; zone < 6; ++zone)
    {
        SCOPED_TRACE(zone);
        EXPECT_TRUE(store.Has(wxString::Format("Default/minPace%d", zone)));
        EXPECT_EQ(store.Text(wxString::Format("Default/maxPace%d", zone)), "");
    }
}

// The store's version keys decide whether the setup is offered. The last row has a store with a
// layout name but no version, and it still counts as a first start; an older version does not.
TEST(Startup, VersionDecidesWelcomeAndLayout)
{
    struct Row
    {
        const char* label;
        const char* versionKeys;
        int welcomes;
        const char* perspective;
    };
    const Row rows[] = {
        // A layout in use that is not stored is forgotten; a store without layouts gets the
        // built-in ones again, and the start shows "Create" as after an update.
        {"same version", "LastMajorVersion=1\nLastMinorVersion=8\nLastPerspective=Mine\n", 0,
         "Create"},
        {"older version", "LastMajorVersion=1\nLastMinorVersion=7\nLastPerspective=Mine\n", 0,
         "Create"},
        {"never ran", "LastPerspective=Mine\n", 1, "Create"},
    };
    // A row's session ends with its inner block, so the store is read after the program has
    // written it. Whatever the row began with, the version must then be 1.8.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestHome::UseFresh();
        TestHome::WriteStore(row.versionKeys);
        LogRecorder::Get().Clear();
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            EXPECT_EQ(SetupsOffered(session), row.welcomes);
        }
        StoreReader store;
        EXPECT_EQ(store.Number("LastMajorVersion"), 1);
        EXPECT_EQ(store.Number("LastMinorVersion"), 8);
        EXPECT_EQ(store.Text("LastPerspective"), row.perspective);
    }
}

// The value is compared as text, not read as a truth value: "true" and "yes" do not count, and
// neither does "1" with a blank after it.
TEST(Startup, FullscreenOnlyForExactlyOne)
{
    const std::pair<const char*, bool> rows[] = {
        {"1", true}, {"true", false}, {"yes", false}, {"1 ", false}, {"0", false}};
    for (const auto& [value, fullScreen] : rows)
    {
        SCOPED_TRACE(value);
        TestHome::UseFresh();
        // The current version is written along with the value, so no first start or update takes
        // part in the check.
        TestHome::WriteStore(wxString::Format("Fullscreen=%s\nLastMajorVersion=1\n"
                                              "LastMinorVersion=8\n",
                                              value));
        AppSession session;
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(session.Frame().IsFullScreen(), fullScreen);
    }
}

// Reads the store while the session is still running. That is what proves the setting is saved by
// the command itself and not at the end of the program.
TEST(Startup, FullscreenToggleIsStoredAtOnce)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    wxMenuBar* menuBar = session.Frame().GetMenuBar();
    session.Click(ID_FULLSCREEN, wxEVT_MENU);
    // The menu's check mark is brought up to date by the update events, so they are sent before it
    // is read.
    session.UpdateUI();
    EXPECT_TRUE(session.Frame().IsFullScreen());
    EXPECT_TRUE(menuBar->IsChecked(ID_FULLSCREEN));
    EXPECT_EQ(StoreReader().Text("Fullscreen"), "1") << "written to the file at once";

    session.Click(ID_FULLSCREEN, wxEVT_MENU);
    session.UpdateUI();
    EXPECT_FALSE(session.Frame().IsFullScreen());
    EXPECT_FALSE(menuBar->IsChecked(ID_FULLSCREEN));
    EXPECT_EQ(StoreReader().Text("Fullscreen"), "0");
}

// Covers which user a start takes and how the list is written back. The names come out sorted, so
// "Bob;Anna" becomes "Anna;Bob". An unknown last user gives way to Default, which joins the list
// while Carl does not. An empty name in the list is kept.
TEST(Startup, UsersAndLastUser)
{
    struct Row
    {
        const char* label;
        const char* store;
        const char* current;
        const char* usersWritten;
    };
    const Row rows[] = {
        {"last user listed", "Users=Bob;Anna\nLastUser=Bob\n[Bob]\nPulse=170\n", "Bob", "Anna;Bob"},
        {"last user unknown", "Users=Bob\nLastUser=Carl\n", "Default", "Bob;Default"},
        {"empty name listed", "Users=;Default\nLastUser=Default\n", "Default", ";Default"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        TestHome::UseFresh();
        TestHome::WriteStore(row.store);
        {
            AppSession session;
            ASSERT_TRUE(session.Start());
            EXPECT_EQ(Seam(session.App()).GetRunnerData().GetUserName(), row.current);
        }
        StoreReader store;
        EXPECT_EQ(store.Text("Users"), row.usersWritten);
        EXPECT_EQ(store.Text("LastUser"), row.current);
    }
    // Bob's paces were loaded and written back; Anna's keys were never written.
    TestHome::UseFresh();
    // Bob's upper pace has a single digit for its seconds on purpose: "5:7" must be read as five
    // minutes and seven seconds.
    TestHome::WriteStore("Users=Bob;Anna\nLastUser=Bob\n[Bob]\nminPace3=4:30\nmaxPace3=5:7\n");
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        // The second argument picks the bound: true for the lower pace, 4 * 60 + 30 = 270 seconds,
        // false for the upper one, 5 * 60 + 7 = 307.
        EXPECT_EQ(Seam(session.App()).GetRunnerData().GetPace(3, true), wxTimeSpan::Seconds(270));
        EXPECT_EQ(Seam(session.App()).GetRunnerData().GetPace(3, false), wxTimeSpan::Seconds(307));
    }
    StoreReader store;
    EXPECT_EQ(store.Text("Bob/minPace3"), "4:30");
    // The text comes back as it was, without being padded to "5:07".
    EXPECT_EQ(store.Text("Bob/maxPace3"), "5:7");
    EXPECT_FALSE(store.Has("Anna/minPace3"));
}

// Checks the labels as the user meets them, then the state the update rules give the commands on a
// first start, where a plan exists from the beginning.
TEST(Startup, MenusAndTheirUpdateRules)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    wxMenuBar* menuBar = session.Frame().GetMenuBar();
    ASSERT_EQ(menuBar->GetMenuCount(), 5u);
    EXPECT_EQ(menuBar->GetMenuLabel(0), "&File");
    EXPECT_EQ(menuBar->GetMenuLabel(1), "&Edit");
    EXPECT_EQ(menuBar->GetMenuLabel(2), "&View");
    EXPECT_EQ(menuBar->GetMenuLabel(3), "&Perspective");
    EXPECT_EQ(menuBar->GetMenuLabel(4), "&Help");

    const std::pair<int, const char*> items[] = {
        {ID_EXPORT_CALENDAR, "&Save training calendar...\tCtrl+S"},
        {wxID_PRINT, "&Print...\tCtrl+P"},
        {wxID_PREVIEW, "Print pre&view..."},
        {ID_EXPORT_PDF, "Export as P&DF..."},
        {wxID_EXIT, "E&xit\tAlt-X"},
        {wxID_UNDO, "&Undo move\tCtrl+Z"},
        {ID_LOAD_PERSPECTIVE, "&Load...\tCtrl+L"},
        {ID_SAVE_PERSPECTIVE, "&Save...\tCtrl+Shift+P"},
        {ID_DELETE_PERSPECTIVE, "&Delete...\tCtrl+D"},
        {ID_FULLSCREEN, "Show &fullscreen\tCtrl+F"},
        {ID_HELP, "&Contents\tF1"},
        {wxID_ABOUT, "&About\tF8"},
    };
    // GetItemLabel returns the raw label with its & and the shortcut after the tab, so a changed
    // shortcut fails here as well as a changed word.
    for (const auto& [id, label] : items)
    {
        SCOPED_TRACE(label);
        wxMenuItem* item = menuBar->FindItem(id);
        // A missing command ends the test here, because the next line reads through the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemLabel(), label);
    }
    EXPECT_TRUE(menuBar->FindItem(ID_FULLSCREEN)->IsCheckable());

    session.UpdateUI();
    // The ids come from different enumerations; the casts give the list one element type.
    for (int id : {int(ID_EXPORT_CALENDAR), int(wxID_PRINT), int(wxID_PREVIEW), int(ID_EXPORT_PDF),
                   int(ID_SEND_WORKOUTS), int(ID_PUBLISH_CALENDAR)})
        EXPECT_TRUE(menuBar->IsEnabled(id)) << "a plan exists";
    // The settings pane has a control with the same id, which must be enabled like the menu item.
    EXPECT_TRUE(Seam(session.App()).GetPanes()
                    .Get<CreateTrainingProgramDialog>(PaneName::Settings)
                    ->FindWindow(ID_EXPORT_CALENDAR)
                    ->IsEnabled());
    EXPECT_TRUE(menuBar->IsEnabled(ID_SAVE_PERSPECTIVE));
}

// The rows stand in the order in which the panes are added at the start and are compared by
// position. A new pane therefore needs its row at the same place, not just somewhere in the table.
TEST(Startup, EveryPaneDockedByName)
{
    // No stored layouts and no version change: the panes stand as they were added.
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    AppSession session;
    ASSERT_TRUE(session.Start());
    struct Row
    {
        const char* name;
        int direction;
        int layer;
    };
    // The table keeps the whole width: the other panes are docked above and below it.
    const Row rows[] = {
        {PaneName::Settings, wxAUI_DOCK_TOP, 1},
        {PaneName::Zones, wxAUI_DOCK_TOP, 1},
        {PaneName::TrainingTable, wxAUI_DOCK_CENTRE, 0},
        {PaneName::WeekDay, wxAUI_DOCK_BOTTOM, 1},
        {PaneName::Calculator, wxAUI_DOCK_BOTTOM, 1},
        {PaneName::WeeklyLoad, wxAUI_DOCK_BOTTOM, 2},
        {PaneName::Calendar, wxAUI_DOCK_BOTTOM, 2},
        {PaneName::Today, wxAUI_DOCK_TOP, 1},
        {PaneName::TrainingType, wxAUI_DOCK_BOTTOM, 1},
        {PaneName::Runs, wxAUI_DOCK_BOTTOM, 1},
        {PaneName::Records, wxAUI_DOCK_RIGHT, 1},
        {PaneName::Fitness, wxAUI_DOCK_BOTTOM, 2},
        {PaneName::Totals, wxAUI_DOCK_BOTTOM, 2},
        {PaneName::Book, wxAUI_DOCK_RIGHT, 1},
        {PaneName::Help, wxAUI_DOCK_RIGHT, 2},
    };
    wxAuiPaneInfoArray& panes = session.App().GetAuiManager()->GetAllPanes();
    // The loop indexes both lists with one counter, so different sizes must end the test first.
    ASSERT_EQ(panes.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(panes[i].name, rows[i].name) << "docked in start-up order";
        EXPECT_EQ(panes[i].dock_direction, rows[i].direction);
        EXPECT_EQ(panes[i].dock_layer, rows[i].layer);
        EXPECT_TRUE(panes[i].HasCloseButton());
        EXPECT_TRUE(panes[i].HasMaximizeButton());
    }
    EXPECT_EQ(session.Pane(PaneName::Zones).caption, "Zones");
    // The caption is built from today's date, such as "Training Monday 2027-04-12".
    EXPECT_EQ(session.Pane(PaneName::Today).caption,
              "Training " + wxDateTime::GetWeekDayName(wxDateTime::Today().GetWeekDay()) + " " +
                  wxDateTime::Today().FormatISODate());
    EXPECT_EQ(session.Pane(PaneName::Help).caption, "Help");
    EXPECT_EQ(session.Pane(PaneName::WeeklyLoad).caption, "Weekly load");
    // Closing the help pane must hide it and not destroy it, so that the help command can bring it
    // back.
    EXPECT_FALSE(session.Pane(PaneName::Help).IsDestroyOnClose());
}

// Known names give icons of their own size, 32 and 16 pixels wide. An unknown name or number gives
// an object that is not Ok, which callers can test for.
TEST(Startup, IconResourcesByName)
{
    EXPECT_TRUE(LoadIconResource("aaaaaaaa").IsOk());
    EXPECT_TRUE(LoadIconResource("sample").IsOk());
    EXPECT_FALSE(LoadIconResource("missing").IsOk());
    EXPECT_EQ(LoadIconResource("sample").GetWidth(), 32);
    EXPECT_EQ(LoadIconResource("aaaaaaaa").GetWidth(), 16);
    EXPECT_FALSE(LoadIconBitmap(100).IsOk());
}

// Seven sizes are expected, no more and no fewer, so a size added to the bundle has to be added to
// the list below too.
TEST(Startup, WindowCarriesTheIconAtEverySize)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    const wxIconBundle& icons = session.Frame().GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 7u);
    for (int size : {16, 24, 32, 48, 64, 128, 256})
    {
        SCOPED_TRACE(size);
        // The exact lookup gives an invalid icon when a size is missing, where GetIcon could
        // answer with another size and hide the gap.
        const wxIcon icon = icons.GetIconOfExactSize(wxSize(size, size));
        ASSERT_TRUE(icon.IsOk());
        // The mark's corner is transparent, its middle opaque.
        const wxImage image = wxBitmap(icon).ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        EXPECT_EQ(image.GetAlpha(0, 0), 0);
        EXPECT_EQ(image.GetAlpha(size / 2, size / 2), 255);
    }
}

// The pane is hidden first, so that its being shown is the command's doing. The command comes once
// as a button and twice from the menu: the later ones find the pane open and floating and must
// leave it so.
TEST(Startup, HelpCommandFloatsTheHelpPane)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    session.Pane(PaneName::Help).Hide();
    for (wxEventType type : {wxEVT_BUTTON, wxEVT_MENU, wxEVT_MENU})
    {
        session.Click(ID_HELP, type);
        EXPECT_TRUE(session.Pane(PaneName::Help).IsShown());
        EXPECT_TRUE(session.Pane(PaneName::Help).IsFloating());
    }
}

TEST(Startup, HelpBookFoundFromAnyFolder)
{
    // Started from the root folder, the book is found beside the executable.
    TestHome::UseFresh();
    const wxString previous = wxGetCwd();
    // The working folder belongs to the whole test process, so it is put back at the end for the
    // tests that follow.
    ASSERT_TRUE(wxSetWorkingDirectory("/"));
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        session.Click(ID_HELP, wxEVT_MENU);
        const wxHtmlHelpData* data =
            Seam(session.App()).GetPanes().Get<wxHtmlHelpWindow>(PaneName::Help)->GetData();
        // One book and not two: a search that also added a second copy or language would fail
        // here.
        EXPECT_EQ(data->GetBookRecArray().size(), 1u);
        ASSERT_GT(data->GetContentsArray().size(), 3u);
        // The English book in an English session.
        wxArrayString chapters;
        for (size_t i = 0; i < data->GetContentsArray().size(); ++i)
            chapters.Add(data->GetContentsArray()[i].name);
        EXPECT_NE(chapters.Index("Getting started"), wxNOT_FOUND);
        // The German chapter name must be absent, which shows that the book was chosen by
        // language.
        EXPECT_EQ(chapters.Index(wxString::FromUTF8("Erste Schritte")), wxNOT_FOUND);
    }
    wxSetWorkingDirectory(previous);
}

// Calls the search directly with folders of its own. UseFresh is called three times for three
// separate folders, the last of which gets no book.
TEST(HelpBook, LookupOrder)
{
    const wxString first = TestHome::UseFresh();
    const wxString second = TestHome::UseFresh();
    const wxString empty = TestHome::UseFresh();
    for (const wxString& folder : {first, second})
    {
        // Two bytes are enough, because the search goes by the file's name and does not need a
        // readable archive. The file is closed at the end of the loop body, before the search
        // runs.
        wxFFile book(folder + "/zelqhelp.zip", "wb");
        book.Write("PK");
    }
    struct Row
    {
        const char* label;
        std::vector<wxString> folders;
        wxString found;
    };
    // The order of the list counts, not the order in which the folders were made: in the second
    // row the folder without a book is passed over and the second folder wins over the first. If
    // nothing is found the answer is an empty string.
    const Row rows[] = {
        {"first folder wins", {first, second}, first + "/zelqhelp.zip"},
        {"missing ones skipped", {empty, second, first}, second + "/zelqhelp.zip"},
        {"none", {empty, "/nonexistent-strivora"}, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        wxArrayString folders;
        for (const wxString& folder : row.folders)
            folders.Add(folder);
        EXPECT_EQ(FindHelpBook(folders), row.found);
    }
    const wxArrayString standard = HelpBookFolders();
    // The working folder is searched first and the shared data folder last. The folder between
    // them is counted but not compared.
    ASSERT_EQ(standard.size(), 3u);
    EXPECT_EQ(standard[0], wxGetCwd());
    EXPECT_TRUE(standard[2].EndsWith("/share/strivora"));
}

TEST(Startup, AboutBoxNamesTheProgram)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    // The window title goes in as the program's name, and the box must repeat it both as its name
    // and inside the description.
    const wxAboutDialogInfo info = MakeAboutInfo(session.Frame().GetTitle());
    EXPECT_EQ(info.GetName(), "Strivora v1.8");
    EXPECT_TRUE(info.GetDescription().Contains("get the most out of Strivora v1.8"));
    EXPECT_TRUE(info.GetDescription().EndsWith(wxGetOsDescription()));
    EXPECT_EQ(info.GetIcon().GetWidth(), 128);
    EXPECT_FALSE(info.HasWebSite()) << "no placeholder address";
}

// The home cannot be written, yet the start must succeed. The complaint is expected when the
// session ends.
TEST(Startup, UnwritableStoreIsReportedOnce)
{
    TestHome::UseUnwritable();
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        // Cleared after the start, so the count below holds just what the end of the session
        // reports.
        LogRecorder::Get().Clear();
    }
    const std::vector<wxString> errors = LogRecorder::Get().Errors();
    ASSERT_EQ(errors.size(), 1u);
    // The text is compared up to the colon; the reason that follows it is left open.
    EXPECT_TRUE(errors[0].StartsWith("Your settings could not be saved.\nCould not write " +
                                     TestHome::StorePath() + ": "))
        << errors[0];
}

TEST(Startup, RaceCountdownInTheStatusBar)
{
    TestHome::UseFresh();
    AppSession session;
    ASSERT_TRUE(session.Start());
    MyApp& app = session.App();
    // A new runner's race is the Sunday at least eleven weeks ahead.
    const wxDateTime race = RaceDay(*app.GetPlan());
    // Rounding covers a clock change on the way to the race. With 77 days less one hour the
    // quotient is about 76.96, which lround makes 77 where cutting off would give 76.
    const int days = static_cast<int>(
        std::lround((race - wxDateTime::Today()).GetSeconds().ToDouble() / 86400.0));
    EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(1),
              wxString::Format("Race in %d days (Sunday %s)", days, race.FormatISODate()));

    // A new race date is counted at once.
    RaceSettings settings =
        Seam(app).GetPanes().Get<CreateTrainingProgramDialog>(PaneName::Settings)->GetRaceSettings();
    // Two whole weeks keep the race on a Sunday, so the expected text changes just in its date and
    // in the count, by 14 days. The other settings are taken from the pane unchanged.
    settings.raceDate = race + wxDateSpan::Weeks(2);
    Seam(app).GetRunnerPlan().ApplyRaceSettings(settings);
    EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(1),
              wxString::Format("Race in %d days (Sunday %s)", days + 14,
                               settings.raceDate.FormatISODate()));
}

// Runs the built program as a second process beside the session in this one. The second must pass
// on its files, end with status 0 and leave the store alone, while the first reports on the files.
TEST(Startup, ASecondStartHandsItsFilesToTheFirstAndEnds)
{
    const wxString home = TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\n");
    // The hand-over is seen through wxLogTrace messages, which are dropped unless their mask is
    // switched on. The mask goes off again after the wait.
    wxLog::AddTraceMask("strivora");
    AppSession session;
    ASSERT_TRUE(session.Start());
    const wxString storeBefore = TestHome::ReadStore();
    // The files handed over are runs to import: the report says what became of them.
    wxString report;
    // Takes the place of the report window, so the text can be compared and nothing waits for a
    // click.
    Seam(session.App()).GetRunImports().showReport = [&report](const wxString&, const wxString& lines)
    { report = lines; };

    wxExecuteEnv environment;
    // The second program starts in the home folder, which is what its relative name "run.fit"
    // refers to. Its variables are copied from this process.
    environment.cwd = home;
    wxGetEnvMap(&environment.env);
    wxProcess* process = new wxProcess;
    bool ended = false;
    int status = -1;
    // The event arrives through this process's event loop, so the flag can change just while the
    // loop below yields.
    process->Bind(wxEVT_END_PROCESS,
                  [&](wxProcessEvent& event)
                  {
                      ended = true;
                      status = event.GetExitCode();
                  });
    // A name that is not UTF-8 keeps its bytes and is named in the report, not dropped.
    const char* argv[] = {STRIVORA_PROGRAM, "run.fit", "/media/watch/run 2.gpx", "l\xe4uft.fit",
                          nullptr};
    // The expected path is made with the same conversion the byte name needs, since the name
    // cannot be written as UTF-8 text. In the literal the escape ends before the u, which is no
    // hexadecimal digit.
    const wxString notUtf8 = home + "/" + FileNameFromBytes("l\xe4uft.fit");
    // An asynchronous wxExecute returns the process id, so a value above 0 means that the program
    // was started.
    ASSERT_GT(wxExecute(argv, wxEXEC_ASYNC, process, &environment), 0);
    auto handedOver = [&](const wxString& file)
    { return LogRecorder::Get().Contains(wxLOG_Trace, "handed over: " + file); };
    const wxDateTime deadline = wxDateTime::UNow() + wxTimeSpan::Seconds(20);
    // The end of the process and the three messages arrive independently, in an order that is not
    // fixed, so the loop waits for all four. After 20 seconds it gives up, and the checks below
    // show which one is missing.
    while (!(ended && handedOver(home + "/run.fit") && handedOver("/media/watch/run 2.gpx") &&
             handedOver(notUtf8)) &&
           wxDateTime::UNow() < deadline)
    {
        wxYield();
        wxMilliSleep(10);
    }
    wxLog::RemoveTraceMask("strivora");
    EXPECT_TRUE(ended) << "the second start ends by itself";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(handedOver(home + "/run.fit")) << "a relative path arrives whole";
    EXPECT_TRUE(handedOver("/media/watch/run 2.gpx"));
    EXPECT_TRUE(handedOver(notUtf8));
    // The files are read apart from the window; their report follows.
    WaitFor([&] { return !report.empty(); });
    // The report names the files without their folders and in the order they were given. None of
    // them exists, and the byte that is not UTF-8 is written out as \xE4.
    EXPECT_EQ(report, "run.fit: unreadable (the file does not exist)\n"
                      "run 2.gpx: unreadable (the file does not exist)\n"
                      "l\\xE4uft.fit: unreadable (the file does not exist)\n");
    EXPECT_TRUE(session.Frame().IsShown());
    EXPECT_EQ(TestHome::ReadStore(), storeBefore) << "the second start wrote nothing";
    // A second program that is still running would outlive the test, so it is killed.
    if (!ended)
        wxProcess::Kill(process->GetPid(), wxSIGKILL);
}

// The answers are supplied by a function in place of the wizard, then followed into the plan, the
// paces and the settings pane, and through a second start on the same home.
TEST(Startup, FirstStartSetupBuildsThePlanFromTheAnswers)
{
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    TestHome::UseFresh();
    {
        AppSession session;
        // Has to be set before Start, because the setup asks for it once the pending events are
        // delivered.
        session.firstStartAnswer = [&]
        {
            FirstStartChoices choices;
            // The 0 is the pulse, meaning not known; it must still be 0 in the settings pane and
            // not become the default of 160.
            choices.race = {HalfMarathon, Medium, Miles, 0, race};
            // A result of 45 minutes, 2700 seconds. The home is fresh and holds no paces, so the
            // ones found below must come from it.
            choices.result = FirstStartChoices::Result{2, 45 * 60};
            return std::optional<FirstStartChoices>(choices);
        };
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(SetupsOffered(session), 1);
        const Plan& plan = *session.App().GetPlan();
        EXPECT_EQ(plan.distance, HalfMarathon);
        EXPECT_EQ(plan.level, Medium);
        EXPECT_EQ(plan.unit, Miles);
        EXPECT_TRUE(HasAnyTrainingPace(Seam(session.App()).GetRunnerData().GetZonePaces()));
        // The settings pane shows what the plan was built from.
        const RaceSettings shown = Seam(session.App()).GetPanes()
                                       .Get<CreateTrainingProgramDialog>(PaneName::Settings)
                                       ->GetRaceSettings();
        EXPECT_EQ(shown.distance, HalfMarathon);
        EXPECT_EQ(shown.level, Medium);
        EXPECT_EQ(shown.unit, Miles);
        EXPECT_EQ(shown.pulse, 0);
        EXPECT_EQ(shown.raceDate, race);
    }
    // Answered once: the next start asks nothing.
    AppSession session;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(SetupsOffered(session), 0);
    EXPECT_EQ(session.App().GetPlan()->distance, HalfMarathon);
}

// The wizard is built but not run: the test sets its controls directly and reads the answers back
// through Choices.
TEST(Startup, FirstStartWizardPagesGiveTheChoices)
{
    User user;
    FirstStartWizard wizard(&TestFrame(), user);
    // A new runner's starting answers: 10 km, Low, km, race in eleven weeks, no result.
    FirstStartChoices choices = wizard.Choices();
    EXPECT_EQ(choices.race.distance, Km10);
    EXPECT_EQ(choices.race.level, Low);
    EXPECT_EQ(choices.race.unit, Km);
    EXPECT_EQ(choices.race.raceDate, DefaultRaceDate(wxDateTime::Today()));
    EXPECT_EQ(choices.race.pulse, 160);
    EXPECT_FALSE(choices.result);
    EXPECT_FALSE(wizard.resultRace->IsEnabled()) << "the result waits for its check box";

    // The enumeration value serves as the position in the box, so the two have to stay in the same
    // order.
    wizard.distanceBox->SetSelection(Marathon);
    wizard.levelBox->SetSelection(High);
    wizard.unitBox->SetSelection(1);
    wizard.pulseUnknown->SetValue(true);
    wizard.resultGiven->SetValue(true);
    wizard.resultRace->SetSelection(3);
    wizard.hours->SetValue(1);
    wizard.minutes->SetValue(39);
    wizard.seconds->SetValue(17);
    choices = wizard.Choices();
    EXPECT_EQ(choices.race.distance, Marathon);
    EXPECT_EQ(choices.race.level, High);
    EXPECT_EQ(choices.race.unit, Miles);
    EXPECT_EQ(choices.race.pulse, 0) << "not known";
    ASSERT_TRUE(choices.result);
    EXPECT_EQ(choices.result->race, 3);
    // 1:39:17 in seconds: 3600 + 2340 + 17 = 5957.
    EXPECT_EQ(choices.result->seconds, 3600 + 39 * 60 + 17);

    // A race closer than its plan is said on the race page, with a way to the whole plan.
    wizard.distanceBox->SetSelection(HalfMarathon);
    // Nine weeks are less than the 15 the half marathon plan takes, as the note further down says.
    wizard.raceDate->SetValue(wxDateTime::Today() + wxDateSpan::Weeks(9));
    // Setting a control from code sends no radio box event, so the choice is announced by hand to
    // make the page work out its note again.
    wxCommandEvent chosen(wxEVT_RADIOBOX, wizard.distanceBox->GetId());
    wizard.distanceBox->GetEventHandler()->ProcessEvent(chosen);
    const auto late = LateStartOf(HalfMarathon, wizard.raceDate->GetValue(), wxDateTime::Today());
    ASSERT_TRUE(late);
    EXPECT_TRUE(wizard.planStartNote->GetLabel().StartsWith(LateStartText(*late)))
        << wizard.planStartNote->GetLabel();
    ASSERT_TRUE(wizard.laterRace->IsEnabled());
    wxCommandEvent pressed(wxEVT_BUTTON, wizard.laterRace->GetId());
    wizard.laterRace->GetEventHandler()->ProcessEvent(pressed);
    // The button moves the race to the first date that leaves room for the whole plan. IsSameDate
    // ignores the time of day.
    EXPECT_TRUE(wizard.raceDate->GetValue().IsSameDate(late->fullPlanRaceDate));
    EXPECT_TRUE(wizard.planStartNote->GetLabel().StartsWith("Your plan of 15 weeks begins on Monday"))
        << wizard.planStartNote->GetLabel();
    // Once the whole plan fits there is nothing left to move, so the button is off again.
    EXPECT_FALSE(wizard.laterRace->IsEnabled());
}

TEST(Startup, ARestartOpensTheTableOnThisWeek)
{
    // A returning runner whose half marathon plan is in its sixth week or later.
    const wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(9);
    TestHome::UseFresh();
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Anna\nLastUser=Anna\n"
                         "[Anna]\nDistance=2\nRaceDate=" +
                         race.FormatISODate() + "\n");
    AppSession session;
    ASSERT_TRUE(session.Start());
    // The table is looked at after the events queued by the start have been delivered.
    wxTheApp->ProcessPendingEvents();
    auto& table = *Seam(session.App()).GetPanes().Get<TrainingProgramGrid>(PaneName::TrainingTable);
    const int weekRow = table.FindWeekRow(wxDateTime::Today());
    // Row 0 would be in view without scrolling and so prove nothing; the week has to lie further
    // down.
    ASSERT_GT(weekRow, 0) << "today lies in the plan, after its first week";
    EXPECT_EQ(table.GetFirstFullyVisibleRow(), weekRow);
    const int todayRow = table.FindDateRow(wxDateTime::Today());
    // The cursor belongs on today's row. A day without a row of its own gives a negative number,
    // and the cursor then stands on the row of the week.
    EXPECT_EQ(table.GetGridCursorRow(), todayRow >= 0 ? todayRow : weekRow);
}
