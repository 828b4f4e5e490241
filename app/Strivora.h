#pragma once

#include "app/StartupGate.h"
#include "app/CommandTable.h"
#include "app/PlanCommands.h"
#include "app/ExportCommands.h"
#include "app/RunImportCommands.h"
#include "app/PublishCommands.h"
#include "app/WorkoutCommands.h"
#include "app/HelpPane.h"
#include "app/LayoutCommands.h"
#include "app/LayoutDialogs.h"
#include "app/Layouts.h"
#include "app/MyFrame.h"
#include "app/PaneNames.h"
#include "app/PaneSet.h"
#include "user/ChosenDay.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"
#include "user/FirstStart.h"
#include "views/LateStartQuestion.h"
#include "views/TrainingMove.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <optional>

class SingleInstance;
class AccessSupport;

/// Asks a new runner for the first plan's settings; none when skipped.
using FirstStartSetup =
    std::function<std::optional<FirstStartChoices>(wxWindow* parent, const User& user)>;

/// The application: start-up, exit and the wiring. It owns the runner's data, the panes made
/// from the pane table and the commands, and hands each row of the command table to the
/// command class that does the work.
class MyApp : public wxApp
{
public:
    MyApp();
    ~MyApp() override;

    /// Opens the display; without one the program says so on the terminal and ends.
    bool Initialize(int& argCount, wxChar** arguments) override;
    bool OnInit() override;
    int OnExit() override;

    AuiManagerPtr GetAuiManager() const;
    MyFrame* GetFrame() const { return frame; }
    const Plan* GetPlan() const { return runnerPlan ? runnerPlan->GetPlan() : nullptr; }

    /// Chooses the day (and its training) the panes that follow the day show.
    void SelectDate(const wxDateTime& date, int index = 0);
    /// Shows the help book in a floating pane.
    void ShowHelp();

    // The build's project version, so the title, --version, the settings and the package
    // never disagree.
    static constexpr int versionMajor = STRIVORA_VERSION_MAJOR;
    static constexpr int versionMinor = STRIVORA_VERSION_MINOR;

private:
    // The tests' and benchmarks' one way in (tests/support/AppSeam.h).
    friend class AppSeam;

    // The start, phase by phase.
    /// Another program runs on these settings: the files go to it. True when this start
    /// ends here; `handed` says whether the other program took them.
    bool HandedToRunningProgram(const wxString& storePath, bool& handed);
    struct StartState
    {
        /// Lines of the settings that could not be read.
        int damaged = 0;
        bool fullscreen = false;
        /// A new version or lost layouts: the built-in layouts are made again.
        bool buildLayouts = false;
        /// Layouts of an earlier version: the ones this version adds are made.
        bool addLayouts = false;
        /// A first start: the setup is offered once the window is up.
        bool offerSetup = false;
    };
    /// The settings and the runner's data read.
    StartState OpenStore(const wxString& storePath);
    void MakeFrameAndPanes(bool buildLayouts, bool addLayouts);
    /// Damaged settings, a problem with the log: said once, when the window is up.
    void SayWhatTheStartFound(int damaged);
    void ShowFrame(bool fullscreen);
    /// Files given, a publish to complete, the held messages and the setup.
    void WhenTheWindowIsUp(bool offerSetup);
    /// The main frame as the commands ask for it: null before it is made and after it is gone.
    std::function<wxWindow*()> FrameWindow();
    /// Shows a command's message in the status bar, once there is one.
    std::function<void(const wxString&)> StatusLine();
    /// Ends at once when this start handed its files to a program already running.
    int OnRun() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    /// A later start handed over its files: the window comes to the front.
    void OnAnotherStart(const wxArrayString& files);

    /// Every command of the menus and the panes' buttons, one row each.
    std::vector<CommandRow> CommandRows();
    /// The View menu, made from the pane table; its items show and hide the panes.
    void AddViewMenu();
    void OnViewPane(wxCommandEvent& event);
    void OnUpdateViewPane(wxUpdateUIEvent& event);
    /// The pane a View menu item stands for; null for another command or after exit.
    wxAuiPaneInfo* ViewedPane(int commandId) const;

    /// The Today pane's caption (drawn by the docking manager) and name follow the day.
    void OnDayChosen();
    /// "Race in N days (...)" in the status bar's second field, as of today.
    void ShowRaceCountdown();
    /// Layout texts carry the captions they were saved with: every pane gets its own.
    void RefreshCaptions();
    /// Gives the table back its rows where the panes around it took them all.
    void MendTable();
    CaptionFacts Captions() const;
    /// Makes and docks every pane; those the layout restored at start hides wait for their
    /// first show unless `makeAll` (the built-in layouts are being built from their sizes).
    void CreatePanes(bool makeAll);
    /// Keeps captions and pane sizes in step with the runner's data.
    void OnRunnerDataChanged(unsigned changes);
    void CloseStore();
    /// A new runner's setup, once the window is up; the plan follows the answers.
    void OfferFirstStartSetup();

    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<AccessSupport> accessSupport;
    /// The files given on the command line.
    wxArrayString filesGiven;
    /// Files later starts handed over before the window was up.
    wxArrayString handedOverEarly;
    /// How long a second start asks a first one that is still starting.
    static constexpr long HandOverPatienceMs = 8000;
    bool handedOver = false;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RunnerData> runnerData;
    /// The log of what the runner did; refers to the runner's data, so it goes first.
    std::unique_ptr<RunnerLog> runnerLog;
    /// The plan built from both; refers to them, so it goes before them.
    std::unique_ptr<RunnerPlan> runnerPlan;
    /// The day the panes show; told through the runner's notifier, so it goes first too.
    std::unique_ptr<ChosenDay> chosenDay;
    /// Captions and pane sizes follow the plan, the settings and the paces.
    RunnerData::Subscription dataSubscription;
    RunnerData::Subscription daySubscription;
    std::unique_ptr<SettingsFile> settingsFile;
    MyFrame* frame = nullptr;
    PaneSet panes;
    HelpPane help;
    Layouts layouts;
    LayoutCommands layoutCommands;
    ExportCommands exportCommands;
    RunImportCommands runImports;
    WorkoutCommands workoutCommands;
    PublishCommands publishCommands;
    PlanCommands planCommands;
    std::vector<CommandRow> commands;
    wxTimer countdownTimer;
    StartupGate startupGate;
    FirstStartSetup firstStartSetup;
    /// The setup is waiting for the main loop of this run.
    bool setupPending = false;
};

wxDECLARE_APP(MyApp);
