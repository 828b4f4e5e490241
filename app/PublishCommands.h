#pragma once

#include "caldav/CalendarPublisher.h"
#include "views/PublishDialog.h"

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class RunnerData;
class RunnerPlan;
class wxWindow;

/// Publishes the plan to the runner's calendar server: set up in a dialog, run on a thread of
/// its own with its progress in the status bar, after every change of the plan when the
/// runner asks for it. The password comes from the keyring, or is asked at each publish without one.
class PublishCommands
{
public:
    PublishCommands(std::function<wxWindow*()> frame,
                    std::function<void(const wxString& status)> showStatus);
    ~PublishCommands();

    /// Asks for the server, the user and the calendar, then publishes.
    void SetUp(RunnerData& data, const RunnerPlan& plan);
    /// Publishes with the settings kept; `asked` when the runner asked for it (failures are
    /// then shown in a message, and a missing password is asked for).
    void Publish(RunnerData& data, const RunnerPlan& plan, bool asked);
    /// After a change of the plan (an Update, a move, an accepted change): publishes once the
    /// change is done, when the runner chose so. Changes before the start is over (the plan
    /// built from the settings) publish nothing.
    void AfterPlanChange(RunnerData& data, const RunnerPlan& plan);
    /// At the start: completes a publish that was cut short, when the runner publishes after
    /// every Update; from then on, changes of the plan are published.
    void AtStart(RunnerData& data, const RunnerPlan& plan);
    /// Stops a publish under way and waits for its thread.
    void Stop();

    /// Replace the dialogs and the message in tests.
    std::function<std::optional<PublishSetup>(const PublishSetup& start)> askSetup;
    std::function<std::optional<std::string>(const wxString& prompt)> askPassword;
    std::function<void(const PublishReport& report)> finished;
    /// Where the published state is kept; the XDG data folder by default.
    wxString stateFolder;

private:
    /// The file of what was published to the settings' calendar.
    wxString StatePath(const CalendarServerSettings& settings) const;
    void AskSetup(RunnerData& data, const RunnerPlan& plan, PublishSetup start);
    void AskPasswordAndPublish(RunnerData& data, const RunnerPlan& plan);
    void Start(RunnerData& data, const RunnerPlan& plan, std::string password, bool asked);
    void Finish(const PublishReport& report, bool asked);
    /// Stores (or forgets) the setup's password in the keyring, as the runner chose.
    void KeepPassword(const PublishSetup& setup);

    std::function<wxWindow*()> frame;
    std::function<void(const wxString&)> showStatus;
    std::thread worker;
    /// Shared with the thread: set to stop it.
    std::shared_ptr<std::atomic<bool>> stop;
    bool running = false;
    /// A publish asked for while one runs: done when it ends, with the plan as it is then.
    bool again = false;
    RunnerData* againData = nullptr;
    const RunnerPlan* againPlan = nullptr;
    bool started = false;
    /// A publish after a change waits for the changes of the same command to end.
    bool changePending = false;
    /// A password asked for (no keyring) is used for this program's run only.
    std::string sessionPassword;
    /// The password of a setup not yet taken by the server; kept once a publish with it
    /// succeeds.
    std::optional<PublishSetup> passwordToKeep;
};
