/*
 * Publishes the plan's events to a calendar server, one publish at a time, on a worker thread. A
 * request goes through Publish, which settles the settings and the password, to Start, which makes
 * the events and launches the thread; the report comes back to Finish through the application's
 * event queue. The thread works on copies and shares just the stop flag, which both it and the
 * calls it queues test before touching the window. Stop must run before the object goes, which the
 * destructor sees to.
 */
#include "app/PublishCommands.h"

#include "platform/PasswordKeyring.h"
#include "user/RunnerPlan.h"
#include "model/AtomicFile.h"
#include "platform/ContentHash.h"
#include "platform/UserFolders.h"
#include "user/RunnerData.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <cstdio>

namespace
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

wxString ReportText(const PublishReport& report)
{
    wxString text;
    // The calendar counts as up to date when these five counts are zero. The other counts stay out
    // of the sum, so 2 events kept give "The calendar was up to date. 2 edited by you elsewhere,
    // kept." With only 4 adopted the text is "Published: 0 new, 0 changed, 0 removed. 4 taken over
    // from an earlier import."
    if (report.outcome != PublishReport::Outcome::Done)
        text = wxString::Format(_("Publishing failed: %s"), report.message);
    else if (report.created + report.updated + report.deleted + report.adopted +
                 report.editedReplaced ==
             0)
        text = _("The calendar was up to date.");
    else
        text = wxString::Format(_("Published: %d new, %d changed, %d removed."), report.created,
                                report.updated, report.deleted);
    // What was not plain sailing is said, never left out.
    if (report.adopted)
        text << " " << wxString::Format(_("%d taken over from an earlier import."), report.adopted);
    if (report.editedKept)
        text << " " << wxString::Format(_("%d edited by you elsewhere, kept."), report.editedKept);
    if (report.editedReplaced)
        text << " "
             << wxString::Format(_("%d edited by you elsewhere, updated to the changed plan."),
                                 report.editedReplaced);
    if (report.leftAlone)
        text << " "
             << wxString::Format(_("%d left alone: another event in its place, or a tag from "
                                   "the server that cannot be used."),
                                 report.leftAlone);
    if (report.outside)
        text << " "
             << wxString::Format(_("%d addresses outside the calendar ignored."), report.outside);
    return text;
}

// Beside the published state: there while a publish has not completed the set.
wxString UnfinishedMark(const wxString& statePath)
{
    return statePath + ".unfinished";
}

// Usually there is no mark to remove, which is no error; and one left behind only means
// that the next start publishes once more, so nothing is said from the publishing thread.
void RemoveUnfinishedMark(const wxString& statePath)
{
    std::remove(UnfinishedMark(statePath).fn_str());
}
} // namespace

PublishCommands::PublishCommands(std::function<wxWindow*()> frameWindow,
                                 std::function<void(const wxString& status)> statusShower)
    : stateFolder(DataFolder()), frame(std::move(frameWindow)), showStatus(std::move(statusShower))
{
}

PublishCommands::~PublishCommands()
{
    // A std::thread destroyed while still joinable ends the program, so the worker is joined
    // first.
    Stop();
}

void PublishCommands::Stop()
{
    // There is no flag before the first publish. It is set before the join so that the client can
    // break off; the other way round the join would wait for the whole publish.
    if (stop)
        stop->store(true);
    if (worker.joinable())
        worker.join();
    // Finish does not run for a stopped publish, since its queued call finds the flag set, so the
    // state is reset here.
    running = false;
    again = false;
    // The program ends: a publish after a change waiting to start starts no more.
    started = false;
}

void PublishCommands::SetUp(RunnerData& data, const RunnerPlan& plan)
{
    PublishSetup start;
    start.settings = data.GetUser().calendarServer;
    if (start.settings.server.empty())
        return AskSetup(data, plan, start);
    // The keyring may first ask to be unlocked: the window goes on meanwhile.
    PasswordKeyring::LookupLater(Utf8(start.settings.server), Utf8(start.settings.user),
                                 [this, &data, &plan, start](std::optional<std::string> password) mutable
                                 {
                                     start.password = password.value_or(sessionPassword);
                                     AskSetup(data, plan, start);
                                 });
}

void PublishCommands::AskSetup(RunnerData& data, const RunnerPlan& plan, PublishSetup start)
{
    std::optional<PublishSetup> setup;
    if (askSetup)
        setup = askSetup(start);
    else
    {
        const auto find = [](const std::string& server, const std::string& user,
                             const std::string& password, wxString& error,
                             const PublishDialog::Stop& cancel)
        {
            HttpClient http(user, password);
            http.cancelledBy = cancel;
            return CalendarPublisher(http).FindCalendars(server, error);
        };
        const auto make = [](const std::string& server, const std::string& user,
                             const std::string& password, const std::string& name, wxString& error,
                             const PublishDialog::Stop& cancel)
        {
            HttpClient http(user, password);
            http.cancelledBy = cancel;
            return CalendarPublisher(http).MakeCalendar(server, name, error);
        };
        PublishDialog dialog(frame(), start, find, make);
        if (dialog.ShowModal() == wxID_OK)
            setup = dialog.GetSetup();
    }
    if (!setup)
        return;
    data.SetCalendarServer(setup->settings);
    // Publish prefers this password to the keyring, which may still hold an older one.
    sessionPassword = setup->password;
    // The keyring is changed once the server has taken the password: a mistyped one never
    // replaces the password that works.
    passwordToKeep = setup;
    Publish(data, plan, true);
}

void PublishCommands::KeepPassword(const PublishSetup& setup)
{
    const std::string server = Utf8(setup.settings.server);
    const std::string user = Utf8(setup.settings.user);
    if (setup.keepPassword)
        PasswordKeyring::StoreLater(server, user, setup.password,
                                    [this](bool stored, const wxString& error)
                                    {
                                        if (!stored)
                                            showStatus(error + " " +
                                                       _("It is asked again at the next start."));
                                    });
    else
        PasswordKeyring::Forget(server, user);
}

void PublishCommands::AfterPlanChange(RunnerData& data, const RunnerPlan& plan)
{
    // The first change of a command queues the publish and the following ones return here: a swap
    // calls this twice and publishes once.
    if (!started || changePending || !data.GetUser().calendarServer.publishAfterUpdate)
        return;
    // A swap is two moves, an Update may change the settings and the plan: one publish of
    // the plan they leave.
    changePending = true;
    wxTheApp->CallAfter(
        [this, &data, &plan]
        {
            changePending = false;
            // Asked again because the queued call runs later: Stop may have cleared started, or
            // the runner may have turned publishing after updates off.
            if (started && data.GetUser().calendarServer.publishAfterUpdate)
                Publish(data, plan, false);
        });
}

wxString PublishCommands::StatePath(const CalendarServerSettings& settings) const
{
    // The state file is named by 16 characters of a hash over user and calendar, so another
    // calendar does not start from this one's state. The line break keeps pairs apart that would
    // otherwise join to the same text: "ab" with "c" and "a" with "bc" both give "abc" without it.
    return stateFolder + "/published-" +
           ContentHash(Utf8(settings.user + "\n" + settings.calendarUrl)).Left(16) + ".tsv";
}

void PublishCommands::AtStart(RunnerData& data, const RunnerPlan& plan)
{
    started = true;
    const CalendarServerSettings& settings = data.GetUser().calendarServer;
    if (settings.publishAfterUpdate && !settings.calendarUrl.empty() &&
        wxFileExists(UnfinishedMark(StatePath(settings))))
        Publish(data, plan, false);
}

void PublishCommands::Publish(RunnerData& data, const RunnerPlan& plan, bool asked)
{
    const CalendarServerSettings settings = data.GetUser().calendarServer;
    if (settings.server.empty() || settings.calendarUrl.empty())
    {
        // The dialog leads back here through AskSetup once it has given a setup; an unasked
        // publish without a calendar ends silently.
        if (asked)
            SetUp(data, plan);
        return;
    }
    if (!plan.GetPlan())
        return;
    if (!sessionPassword.empty())
        return Start(data, plan, sessionPassword, asked);
    PasswordKeyring::LookupLater(Utf8(settings.server), Utf8(settings.user),
                                 [this, &data, &plan, asked](std::optional<std::string> password)
                                 {
                                     // An empty password from the keyring counts as none. Start
                                     // reads the settings and the plan again, as both may have
                                     // changed before the answer came.
                                     if (password && !password->empty())
                                         Start(data, plan, *password, asked);
                                     else if (asked)
                                         AskPasswordAndPublish(data, plan);
                                     else
                                         showStatus(_("Publishing needs the calendar password: "
                                                      "File > Publish to calendar server."));
                                 });
}

void PublishCommands::AskPasswordAndPublish(RunnerData& data, const RunnerPlan& plan)
{
    const CalendarServerSettings settings = data.GetUser().calendarServer;
    const wxString prompt =
        wxString::Format(_("Password of %s at %s:"), settings.user, settings.server);
    std::optional<std::string> given;
    if (askPassword)
        given = askPassword(prompt);
    else
    {
        wxPasswordEntryDialog dialog(frame(), prompt, _("Publish to calendar server"));
        if (dialog.ShowModal() == wxID_OK)
            given = Utf8(dialog.GetValue());
    }
    if (!given || given->empty())
        return;
    // Kept in memory so the next publish does not ask; Finish clears it when the server refuses
    // it.
    sessionPassword = *given;
    Start(data, plan, *given, true);
}

void PublishCommands::Start(RunnerData& data, const RunnerPlan& plan, std::string password, bool asked)
{
    const Plan* built = plan.GetPlan();
    const CalendarServerSettings settings = data.GetUser().calendarServer;
    if (!built || settings.calendarUrl.empty())
        return;
    // However many requests come while a publish runs, they leave one repeat, which Finish starts.
    // It is held as pointers, so the data and the plan must still exist then.
    if (running)
    {
        again = true;
        againData = &data;
        againPlan = &plan;
        return;
    }
    // The events are made here, from the plan as it is now; the thread only sends them.
    std::vector<EventCalendar> events =
        PlanEventCalendars(*built, data.GetZoneGuide(), wxDateTime::Now());
    const wxString statePath = StatePath(settings);
    // Assigning to a std::thread that is still joinable ends the program.
    if (worker.joinable())
        worker.join();
    // A new flag for each publish: calls still queued by a stopped one hold their own flag, which
    // stays set, and so do nothing even when a new publish runs.
    stop = std::make_shared<std::atomic<bool>>(false);
    running = true;
    showStatus(_("Publishing to the calendar..."));
    wxEvtHandler* app = wxTheApp;
    // The settings are turned into strings and the path is worked out before the thread starts, so
    // it reads neither the runner's data nor stateFolder while the window may change them.
    worker = std::thread(
        [this, app, events = std::move(events), calendar = Utf8(settings.calendarUrl),
         user = Utf8(settings.user), password = std::move(password), statePath, asked,
         stopFlag = stop]() mutable
        {
            HttpClient http(user, password);
            http.cancelledBy = stopFlag;
            std::fill(password.begin(), password.end(), '\0');
            PublishedState state = LoadPublishedState(statePath);
            CalendarPublisher publisher(http);
            const PublishReport report = publisher.Publish(
                calendar, events, state,
                [&](int done, int total)
                {
                    // This runs on the worker, so the status text is queued for the window's
                    // thread. The flag is tested again there, because Stop may come between
                    // queueing and showing. A total of 0 shows nothing.
                    if (total > 0 && !stopFlag->load())
                        app->CallAfter(
                            [this, done, total, stopFlag]
                            {
                                if (!stopFlag->load())
                                    showStatus(wxString::Format(
                                        _("Publishing to the calendar: %d of %d"), done, total));
                            });
                });
            wxString ignored;
            wxFileName::Mkdir(wxFileName(statePath).GetPath(), 0700, wxPATH_MKDIR_FULL);
            // Saved whatever the outcome, so the next publish to this calendar starts from the
            // state this one reached.
            SavePublishedState(statePath, state, ignored);
            // A publish cut short is completed at the next start, if the runner publishes
            // after every Update.
            if (report.outcome == PublishReport::Outcome::Done)
                RemoveUnfinishedMark(statePath);
            else
                WriteChosenFileAtomically(UnfinishedMark(statePath), std::string(), ignored);
            if (!stopFlag->load())
                app->CallAfter(
                    [this, report, asked, stopFlag]
                    {
                        if (!stopFlag->load())
                            Finish(report, asked);
                    });
        });
}

void PublishCommands::Finish(const PublishReport& report, bool asked)
{
    if (worker.joinable())
        worker.join();
    // Cleared before the repeat below; Start would otherwise only note the repeat again.
    running = false;
    if (report.outcome == PublishReport::Outcome::WrongPassword)
    {
        // With the refused password gone, the next publish turns to the keyring or asks. The one
        // waiting to be kept is dropped too, so it does not reach the keyring.
        sessionPassword.clear();
        passwordToKeep.reset();
    }
    else if (passwordToKeep && report.passwordAccepted)
    {
        // Kept once the server took it, even when the publish was then cut short: the next
        // start completes the set with it.
        KeepPassword(*passwordToKeep);
        passwordToKeep.reset();
    }
    showStatus(ReportText(report));
    if (finished)
        finished(report);
    else if (asked && report.outcome != PublishReport::Outcome::Done)
        wxMessageBox(report.message, _("Publish to calendar server"), wxOK | wxICON_WARNING,
                     frame());
    if (again && againData && againPlan)
    {
        // Cleared first, because the publish started here may itself be asked to repeat. It goes
        // through Publish to take the settings as they are now, and as one not asked for, so a
        // failure opens no message box.
        again = false;
        Publish(*againData, *againPlan, false);
    }
}
