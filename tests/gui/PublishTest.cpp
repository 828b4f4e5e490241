// File > Publish to calendar server with a real server (Radicale on this computer): the plan
// arrives, an Update republishes, a wrong password changes nothing, and the password is in
// no file and no process's command line.
#include "AppSeam.h"
#include "AppSession.h"
#include "RadicaleServer.h"
#include "TempFolder.h"
#include "TestHome.h"

#include "app/PaneNames.h"
#include "app/Strivora.h"
#include "caldav/DavXml.h"
#include "views/CommandIds.h"
#include "views/PublishDialog.h"
#include "views/SettingsPanel.h"
#include "views/WorkBeside.h"
#include "GuiSupport.h"
#include "LogRecorder.h"

#include "model/TrainingUid.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace
{
// Whether any process of this computer has `secret` in its command line.
bool InAnyCommandLine(const std::string& secret)
{
    // On Linux each running process has a folder in /proc named by its number; other names there
    // are no processes and are skipped.
    wxDir proc("/proc");
    wxString entry;
    for (bool more = proc.GetFirst(&entry, wxEmptyString, wxDIR_DIRS); more;
         more = proc.GetNext(&entry))
    {
        if (!entry.IsNumber())
            continue;
        // A process may end between the listing and the reading: no message for it.
        const wxLogNull gone;
        wxFFile file("/proc/" + entry + "/cmdline", "rb");
        char buffer[8192];
        const size_t read = file.IsOpened() ? file.Read(buffer, sizeof buffer) : 0;
        // The arguments in cmdline are separated by null bytes. The string is built from the
        // number of bytes read, because one built up to the first null would hold only the
        // program's name. A file that could not be opened gives an empty string and no match.
        if (std::string(buffer, read).find(secret) != std::string::npos)
            return true;
    }
    return false;
}

// Asks the server itself, apart from what the publisher reports. Depth 1 lists the calendar and
// its direct members; the calendar's own entry is kept out by counting only resources that have
// both an etag and .ics in their address.
int EventsOn(const std::string& calendar)
{
    HttpClient http(RadicaleServer::User, RadicaleServer::Password);
    const HttpResponse answer =
        http.Send({"PROPFIND",
                   calendar,
                   {"Depth: 1"},
                   "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/>"
                   "</d:prop></d:propfind>"});
    std::string error;
    int events = 0;
    for (const DavResource& resource : ParseMultistatus(answer.body, error))
        events += !resource.etag.empty() && resource.href.find(".ics") != std::string::npos;
    return events;
}
} // namespace

TEST(Publish, ThePlanArrivesAnUpdateRepublishesAndThePasswordStaysOutOfFiles)
{
    RadicaleServer server;
    ASSERT_TRUE(server.Running());
    HttpClient setupClient(RadicaleServer::User, RadicaleServer::Password);
    wxString error;
    // The calendar has to exist before the session starts, because the set-up answered below names
    // its address.
    const std::string calendar =
        CalendarPublisher(setupClient).MakeCalendar(server.Url(), "Training plan", error);
    ASSERT_FALSE(calendar.empty()) << error;

    TestHome::UseFresh();
    // At least ten weeks ahead, then on to the next Sunday, at most six days more. From a
    // Wednesday, for example, the loop adds four days. The plan thus lies around today whenever
    // the test runs, and has the fourth week used further down.
    wxDateTime race = wxDateTime::Today() + wxDateSpan::Weeks(10);
    while (race.GetWeekDay() != wxDateTime::Sun)
        race += wxDateSpan::Day();
    // Written after the fresh home is in place and before the session starts, which reads it.
    TestHome::WriteStore("LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\n"
                         "Level=1\nDistance=2\nPulse=165\nRaceDate=" +
                         race.FormatISODate() + "\n");
    // Declared outside the session's block, so the files can still be searched for the password
    // after the session has ended.
    TempFolder stateFolder;
    std::optional<PublishReport> report;
    {
        AppSession session;
        ASSERT_TRUE(session.Start());
        PublishCommands& publish = Seam(session.App()).GetPublishCommands();
        publish.stateFolder = stateFolder.File("");
        std::string password = "wrong password";
        // Answers in place of the set-up dialog. The password is captured by reference, so
        // assigning the variable later changes both what the next publish uses and what the
        // command lines are searched for. With publishAfterUpdate set, later changes of the plan
        // publish without a click.
        publish.askSetup = [&](const PublishSetup& start)
        {
            PublishSetup setup = start;
            setup.settings.server = server.Url();
            setup.settings.user = RadicaleServer::User;
            setup.settings.calendarUrl = calendar;
            setup.settings.calendarName = "Training plan";
            setup.settings.publishAfterUpdate = true;
            setup.password = password;
            setup.keepPassword = false;
            return std::optional<PublishSetup>(setup);
        };
        publish.finished = [&](const PublishReport& done) { report = done; };
        bool seenInCommandLine = false;
        // Turns the window's loop until a report arrives, for 3000 rounds of 10 ms, about 30
        // seconds, and returns false when none came. The old report is dropped first, so call this
        // after the action that publishes: the result must arrive through the loop, not during the
        // action.
        const auto waitForReport = [&]
        {
            report.reset();
            for (int i = 0; i < 3000 && !report; ++i)
            {
                // The window's loop: the keyring answers through it.
                wxTheApp->Yield(true);
                // Reading every process is slow, so it happens every 50 rounds, about twice a
                // second. Once the password has been seen, the flag stays true and no further
                // search is made.
                if (i % 50 == 0)
                    seenInCommandLine = seenInCommandLine || InAnyCommandLine(password);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return report.has_value();
        };

        // A wrong password: said, and nothing on the server.
        session.Click(ID_PUBLISH_CALENDAR, wxEVT_MENU);
        ASSERT_TRUE(waitForReport());
        EXPECT_EQ(report->outcome, PublishReport::Outcome::WrongPassword);
        EXPECT_TRUE(
            session.Frame().GetStatusBar()->GetStatusText(0).Contains("user name or password"))
            << session.Frame().GetStatusBar()->GetStatusText(0);
        // The calendar is still empty, so the refused publish left nothing behind.
        EXPECT_EQ(EventsOn(calendar), 0);

        // A publish that succeeds says its result in the status bar and nothing else: no
        // message, from the window or from the publishing thread.
        const auto saidNothingElse = []
        {
            // wxWidgets holds back messages logged in other threads until the main thread flushes
            // them. Without this, a message from the publishing thread would be missed here or
            // turn up in a later check.
            wxLog::FlushActive();
            std::vector<wxString> said;
            for (const LogRecorder::Entry& entry : LogRecorder::Get().Entries())
                said.push_back(entry.text);
            LogRecorder::Get().Clear();
            return said;
        };
        // Only for its clearing: what the wrong password left in the log must not count against
        // the next publish.
        saidNothingElse();

        password = RadicaleServer::Password;
        session.Click(ID_PUBLISH_CALENDAR, wxEVT_MENU);
        ASSERT_TRUE(waitForReport());
        ASSERT_EQ(report->outcome, PublishReport::Outcome::Done) << report->message;
        EXPECT_EQ(saidNothingElse(), std::vector<wxString>());
        // The number comes from the plan itself and is compared with the publisher's report, the
        // server's own list and the status bar.
        const int planned = CountCalendarEvents(*session.App().GetPlan());
        EXPECT_EQ(report->created, planned);
        EXPECT_EQ(EventsOn(calendar), planned);
        EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(0),
                  wxString::Format("Published: %d new, 0 changed, 0 removed.", planned));

        // Publish after every change of the plan, a week day moved and moved back here:
        // nothing changed, nothing sent.
        RunnerPlan& owner = Seam(session.App()).GetRunnerPlan();
        // Swaps the first two week days and leaves single trainings alone. Move and undo both run
        // before the loop turns again, so the publish finds the plan as it was sent and reports
        // every event as unchanged.
        owner.Move({WeekDayOrder{1, 0, 2, 3, 4, 5, 6}, {}});
        owner.UndoMove();
        ASSERT_TRUE(waitForReport());
        EXPECT_EQ(report->unchanged, planned);
        EXPECT_EQ(session.Frame().GetStatusBar()->GetStatusText(0), "The calendar was up to date.");
        EXPECT_EQ(saidNothingElse(), std::vector<wxString>());
        // Covers all waits so far, those with the wrong password and those with the right one.
        EXPECT_FALSE(seenInCommandLine);

        // An Update of the pulse alone is no change of the plan: nothing is published (and the
        // pulse set back, so the calendar holds the bounds it was sent with).
        auto& settingsPane = *Seam(session.App()).GetPanes().Get<CreateTrainingProgramDialog>(
            PaneName::Settings);
        // The pulse goes from 165 to 168 and back to 165, with an Update each time.
        for (int step : {3, -3})
        {
            settingsPane.pulseSpin->SetValue(settingsPane.pulseSpin->GetValue() + step);
            session.Click(ID_CREATE_PROGRAM);
            // A publish would start in the next turn of the loop and say so at once.
            wxTheApp->ProcessPendingEvents();
            EXPECT_TRUE(
                session.Frame().GetStatusBar()->GetStatusText(0).StartsWith("Plan updated:"))
                << session.Frame().GetStatusBar()->GetStatusText(0);
        }

        // A training moved to another day: its event follows at once, the rest stays.
        const Week& week = owner.GetPlan()->weeks[3];
        const auto training = std::find_if(week.trainings.begin(), week.trainings.end(),
                                           [](const Training& each) { return each.type != 0; });
        ASSERT_NE(training, week.trainings.end());
        // No new week-day order this time, just one training named by its uid and moved two days
        // on.
        owner.Move({std::nullopt,
                   {{TrainingUid(*owner.GetPlan(), week, *training),
                     training->date + wxDateSpan::Days(2)}}});
        ASSERT_TRUE(waitForReport());
        // The moved training keeps its event: one update, not one event deleted and another
        // created.
        EXPECT_EQ(report->updated, 1);
        EXPECT_EQ(report->created, 0);
        EXPECT_EQ(report->deleted, 0);
        EXPECT_EQ(saidNothingElse(), std::vector<wxString>());

        // The server is gone during the publish after an Update: the next start completes it.
        const auto unfinished = [&]
        {
            for (const wxString& file : stateFolder.Files())
                if (file.EndsWith(".unfinished"))
                    return true;
            return false;
        };
        // Stopped before the Update, so that the publish it starts finds no server.
        server.Stop();
        // The next of three levels, from the last back to the first: 1 becomes 2, 2 becomes 0. The
        // level therefore always differs, and the Update changes the plan, which a pulse alone
        // would not do.
        settingsPane.levelBox->SetSelection((settingsPane.levelBox->GetSelection() + 1) % 3);
        session.Click(ID_CREATE_PROGRAM);
        ASSERT_TRUE(waitForReport());
        EXPECT_EQ(report->outcome, PublishReport::Outcome::Unreachable);
        EXPECT_TRUE(unfinished());
        ASSERT_TRUE(server.Start());
        // Does what a start of the program does, without ending the session. The server must be
        // running again by now; the marker has to disappear once the publish is done.
        Seam(session.App()).GetPublishCommands().AtStart(Seam(session.App()).GetRunnerData(),
                                                        Seam(session.App()).GetRunnerPlan());
        ASSERT_TRUE(waitForReport());
        EXPECT_EQ(report->outcome, PublishReport::Outcome::Done) << report->message;
        EXPECT_FALSE(unfinished());
        session.Stop();
    }
    // Read after the session has stopped, so that settings written at its end are searched too.
    const wxString store = TestHome::ReadStore();
    EXPECT_TRUE(store.Contains("CalendarUrl=" + calendar)) << store;
    EXPECT_TRUE(store.Contains("PublishAfterUpdate=1")) << store;
    EXPECT_FALSE(store.Contains(RadicaleServer::Password)) << "never in the settings file";
    for (const wxString& file : stateFolder.Files())
    {
        wxFFile kept(file, "rb");
        wxString text;
        kept.ReadAll(&text);
        EXPECT_FALSE(text.Contains(RadicaleServer::Password)) << file;
    }
}

TEST(Publish, TheSetupStaysOpenWithWhatTheServerSaid)
{
    // A server that takes only the right password.
    int asked = 0;
    // Stands in for the request to the server and counts its calls. Failure is told by the error
    // text together with an empty list.
    const auto find = [&](const std::string&, const std::string&, const std::string& password,
                          wxString& error, const PublishDialog::Stop&)
    {
        ++asked;
        if (password != "right")
        {
            error = "The user name or password is wrong.";
            return std::vector<CalendarInfo>();
        }
        return std::vector<CalendarInfo>{{"https://calendar.example.org/dav/plan/", "Plan"}};
    };
    const auto make = [](const std::string&, const std::string&, const std::string&,
                         const std::string&, wxString&,
                         const PublishDialog::Stop&) { return std::string(); };
    PublishSetup start;
    start.settings.server = "https://calendar.example.org/dav/";
    start.settings.user = "anna";
    start.settings.calendarUrl = "https://calendar.example.org/dav/plan/";
    start.settings.calendarName = "Plan";
    struct Case
    {
        const char* label;
        std::string password;
        bool goesOn;
        const char* problem;
    };
    const Case cases[] = {
        {"no password", "", false, "The server address, user name and password are needed."},
        {"a wrong password", "wrong", false, "The user name or password is wrong."},
        {"the right password", "right", true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        start.password = c.password;
        // A new dialog for each case, since it takes the password from the start values it is made
        // with. Validate returning false is what keeps a dialog open, and GetProblem holds the
        // reason to show.
        PublishDialog dialog(&TestFrame(), start, find, make);
        EXPECT_EQ(dialog.Validate(), c.goesOn);
        EXPECT_EQ(dialog.GetProblem(), c.problem);
    }
    // The empty password is refused before any request, so the three cases make 0 + 1 + 1 = 2
    // calls.
    EXPECT_EQ(asked, 2) << "the server is asked only once the fields are filled";
}

TEST(Publish, ASlowServerKeepsTheWindowAndCancelEndsTheAsking)
{
    // A server that never answers: the asking ends only when told to.
    std::atomic<bool> stopped{false};
    const auto find = [&](const std::string&, const std::string&, const std::string&,
                          wxString& error, const PublishDialog::Stop& stop)
    {
        // Blocks until the dialog sets the stop flag. Run in the window's own thread it would hold
        // up the loop, and the Cancel below could never be pressed.
        while (!stop->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stopped = true;
        error = "stopped";
        return std::vector<CalendarInfo>();
    };
    const auto make = [](const std::string&, const std::string&, const std::string&,
                         const std::string&, wxString&,
                         const PublishDialog::Stop&) { return std::string(); };
    PublishSetup start;
    start.settings.server = "https://calendar.example.org/dav/";
    start.settings.user = "anna";
    start.settings.calendarUrl = "https://calendar.example.org/dav/plan/";
    start.password = "secret";
    PublishDialog dialog(&TestFrame(), start, find, make);

    // The window's events go on while the server is asked: a small window with Cancel shows,
    // and its Cancel is pressed from there.
    bool pressed = false;
    // A named std::function, so that it can queue itself again by reference. It must live until
    // the queued calls have run, which is why it stands in the test's own scope.
    std::function<void()> pressCancel = [&]
    {
        // Looks through all top-level windows for the small one, known by its name. It must
        // already be modal: a Cancel sent before its modal loop runs would have no loop to end.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* busy = dynamic_cast<wxDialog*>(window);
                busy && busy->GetName() == WorkBesideName && busy->IsModal())
            {
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(busy->FindWindow(wxID_CANCEL));
                busy->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
                pressed = true;
                return;
            }
        // Not there yet: look again in a later turn of the loop. After the press the function
        // returns above and is not queued again.
        wxTheApp->CallAfter(pressCancel);
    };
    // Queued before Validate, which does not return until the asking has ended, so nothing after
    // it could press Cancel.
    wxTheApp->CallAfter(pressCancel);
    EXPECT_FALSE(dialog.Validate());
    EXPECT_TRUE(pressed) << "the asking showed a window with Cancel";
    EXPECT_TRUE(stopped) << "Cancel reached the request";
    // The dialog reports the cancelling in its own words, not the text the request left in its
    // error.
    EXPECT_EQ(dialog.GetProblem(), "Asking the server was cancelled.");
}
