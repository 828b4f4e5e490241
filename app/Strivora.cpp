#include "app/Strivora.h"

#include "app/DockingManager.h"
#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/PaneFocus.h"
#include "app/ProgramLog.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "model/AtomicFile.h"
#include "platform/UserFolders.h"

#include "views/CommandIds.h"
#include "views/FirstStartWizard.h"
#include "views/AccessSupport.h"
#include "views/LateStartQuestion.h"
#include "views/SettingsPanel.h"
#include "views/TrainingProgramGrid.h"

#include <wx/msgout.h>
#include <wx/stopwatch.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <typeinfo>

MyApp::~MyApp() = default;

std::function<wxWindow*()> MyApp::FrameWindow()
{
    return [this]() -> wxWindow* { return frame; };
}

std::function<void(const wxString&)> MyApp::StatusLine()
{
    // The commands' messages go to the first field of the status bar.
    return [this](const wxString& status)
    {
        if (frame)
            frame->Announce(status);
    };
}

MyApp::MyApp()
    : panes(ProgramPanes(), [this] { return GetAuiManager(); }),
      layoutCommands(
          layouts, [this] { return GetAuiManager(); },
          [this]
          {
              RefreshCaptions();
              // The panes a layout shows for the first time are made before it
              // is drawn.
              panes.MakeShown(*GetAuiManager());
              MendTable();
              // Once it is drawn, the keys go to the plan (or the first pane), not to a
              // pane the layout may have closed.
              CallAfter(
                  [this]
                  {
                      if (AuiManagerPtr manager = GetAuiManager())
                          FocusPaneOrFirst(*manager, PaneName::TrainingTable);
                  });
          },
          LayoutDialogs::Standard(FrameWindow())),
      exportCommands(FrameWindow(), SaveDialogs::Standard(FrameWindow()), StatusLine()),
      runImports(FrameWindow(), StatusLine(), [this] { return GetPlan(); }), workoutCommands(FrameWindow(), StatusLine()),
      publishCommands(FrameWindow(), StatusLine()),
      planCommands(FrameWindow(), StatusLine(), PlanQuestions::Standard()),
      commands(CommandRows()),
      firstStartSetup([](wxWindow* parent, const User& user)
                      { return FirstStartWizard(parent, user).Run(); })
{
    // Every window's commands end up here, those of a floating pane's buttons too.
    BindCommands(*this, commands);
}

bool MyApp::Initialize(int& argCount, wxChar** arguments)
{
    // Until the display is open no message box can be shown: trying to show the toolkit's
    // "unable to initialize" error in one aborts the process. It goes to the terminal.
    EndSessionOnSignals();
    wxLog* previous = wxLog::SetActiveTarget(new wxLogStderr);
    const bool started = wxApp::Initialize(argCount, arguments);
    delete wxLog::SetActiveTarget(previous);
    return started;
}

bool MyApp::OnInit()
{
    // The toolkit's message boxes, with a way out at a session end; a log of the caller's
    // (the tests' recorder) stays.
    wxLog* log = wxLog::GetActiveTarget();
    if (log && typeid(*log) == typeid(wxLogGui))
        delete wxLog::SetActiveTarget(new ProgramLog);
    UseRunnersLanguage();
    wxInitAllImageHandlers();
    if (!wxApp::OnInit())
        return false;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    SetAppName("Strivora");
    SetVendorName("Kelmaro");
    accessSupport = std::make_unique<AccessSupport>();
    const wxString storePath = SettingsFilePath();
    if (HandedToRunningProgram(storePath, handedOver))
        return handedOver;
    const StartState start = OpenStore(storePath);
    MakeFrameAndPanes(start.buildLayouts, start.addLayouts);
    SayWhatTheStartFound(start.damaged);
    ShowFrame(start.fullscreen);
    WhenTheWindowIsUp(start.offerSetup);
    return true;
}

bool MyApp::HandedToRunningProgram(const wxString& storePath, bool& handed)
{
    // Two programs on one settings file would overwrite each other's settings at exit.
    instance = std::make_unique<SingleInstance>(storePath);
    if (instance->IsAnotherRunning())
    {
        // The other program may be starting at this moment: its socket comes up with its
        // lock, its answers once its window is up. Asked again for a few seconds.
        bool reached = false;
        for (wxStopWatch waited; !reached && waited.Time() < HandOverPatienceMs;)
        {
            reached = instance->HandOver(filesGiven);
            if (!reached)
                wxMilliSleep(100);
        }
        instance.reset();
        if (reached)
        {
            handed = true;
            return true;
        }
        // No window of ours is up: the terminal, not a box nobody sees.
        wxMessageOutputStderr().Printf(
            "%s\n", _("Strivora is already running with your settings, but does not answer. "
                      "Close it before you start Strivora again."));
        handed = false;
        return true;
    }
    // Later starts are heard from now on; what they hand over waits for the window.
    instance->Serve([this](const wxArrayString& files) { OnAnotherStart(files); });
    return false;
}

MyApp::StartState MyApp::OpenStore(const wxString& storePath)
{
    StartState start;
    store = std::make_unique<SettingsStore>(storePath);
    // The store is written by the program itself, atomically; nothing may create a second
    // configuration that the toolkit would save over it at exit.
    wxConfigBase::Set(&store->Config());
    wxConfigBase::DontCreateOnDemand();
    settingsFile = std::make_unique<SettingsFile>(store->Config(),
                                                  [this]
                                                  {
                                                      wxString ignored;
                                                      store->Save(ignored);
                                                  });
    SettingsFile& settings = *settingsFile;
    if (store->IsKept())
        RemoveLeftoverTemporaries(store->Path());

    runnerData = std::make_unique<RunnerData>();
    runnerLog = std::make_unique<RunnerLog>(*runnerData);
    runnerPlan = std::make_unique<RunnerPlan>(*runnerData, *runnerLog);
    chosenDay = std::make_unique<ChosenDay>(*runnerData);
    start.damaged = store->DamagedLines() + runnerData->Load(settings);
    runnerPlan->Load(settings);

    start.fullscreen = settings.ReadFullscreen();
    exportCommands.SetLastDir(settings.ReadLastDir());
    const int storedMajor = settings.ReadLastMajorVersion();
    const int storedMinor = settings.ReadLastMinorVersion();

    start.damaged += layouts.Read(settings);

    if (versionMajor != storedMajor || versionMinor != storedMinor)
    {
        // A store that is there but damaged, unusable or the null device is no first start;
        // only one message is shown at start.
        const SettingsStore::Kind kind = store->GetKind();
        if (storedMajor == 0 && start.damaged == 0 &&
            (kind == SettingsStore::Kind::File || kind == SettingsStore::Kind::Missing))
            start.offerSetup = true;
        settings.WriteLastVersion(versionMajor, versionMinor);
        layouts.currentPerspective = "Create";
        layouts.ForgetExitLayout();
        start.buildLayouts = true;
    }
    else if (layouts.perspectives.count("Default") == 0)
    {
        // Layouts lost from the store (cut short, edited by hand): the panes as first docked
        // are no arrangement for this screen, so the built-in ones are made again; the
        // arrangement kept at exit, if any, is still what the runner sees.
        start.buildLayouts = true;
    }
    else if (layouts.MadeForLargerScreen(wxGetClientDisplayRect().GetSize()))
    {
        // Made for a larger screen, the layouts may leave a pane no room at all, the table
        // first: the built-in ones are made again for this one. Layouts of the runner's own
        // stay; the arrangement of the last exit, made for the other screen, is not restored.
        layouts.ForgetExitLayout();
        start.buildLayouts = true;
    }
    else if (layouts.LacksNewBuiltIns())
        start.addLayouts = true;

    return start;
}

void MyApp::MakeFrameAndPanes(bool buildLayouts, bool addLayouts)
{
    frame = new MyFrame(wxString::Format("Strivora v%d.%d", versionMajor, versionMinor));
    frame->SetMenuBar(MakeMenuBar(commands));
    frame->SetAuiManager(AuiManagerPtr(new DockingManager(nullptr, wxAUI_MGR_DEFAULT)));
    // The settings and week-day panes need more than the toolkit's default third of the
    // window to show all their controls.
    frame->GetAuiManager()->SetDockSizeConstraint(0.45, 0.45);
    frame->SetBackgroundColour(wxColour(255, 255, 255));
    frame->onFullScreenChosen = [this](bool fullScreen)
    {
        if (settingsFile)
            settingsFile->WriteFullscreen(fullScreen);
    };
    // The arrangement on screen is what the next start shows, whatever layout was loaded.
    frame->Bind(wxEVT_CLOSE_WINDOW,
                [this](wxCloseEvent& event)
                {
                    if (AuiManagerPtr manager = GetAuiManager())
                        layouts.KeepExitLayout(*manager);
                    event.Skip();
                });
    // Without a window manager maximising does nothing, so start at the full work area.
    frame->SetSize(wxGetClientDisplayRect());
    frame->Maximize(true);

    CreatePanes(buildLayouts || addLayouts);
    AddViewMenu();
    dataSubscription =
        runnerData->Subscribe(RunnerData::PlanChanged | RunnerData::SettingsChanged |
                                  RunnerData::PacesChanged | RunnerData::LogChanged,
                              [this](unsigned changes) { OnRunnerDataChanged(changes); });
    daySubscription =
        runnerData->Subscribe(RunnerData::DayChosen, [this](unsigned) { OnDayChosen(); });

    AuiManagerPtr manager = GetAuiManager();
    manager->Update();
    if (buildLayouts || addLayouts)
    {
        // Ten weeks' rows of the table on any screen, with its column labels.
        auto* table = panes.Get<TrainingProgramGrid>(PaneName::TrainingTable);
        const int tableHeight = table->GetColLabelSize() + 10 * table->GetDefaultRowSize() +
                                wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, table);
        layouts.BuildBuiltIn(*manager, panes.Entries(), panes.Get(PaneName::WeekDay)->GetBestSize(),
                             frame->GetClientSize(), tableHeight, !buildLayouts);
    }
    layouts.MadeFor(wxGetClientDisplayRect().GetSize(), buildLayouts);
    if (layouts.RestoreCurrent(*manager))
    {
        RefreshCaptions();
        // A layout stored with the table squeezed away is mended before it is seen.
        MendTable();
    }
}

void MyApp::SayWhatTheStartFound(int damaged)
{
    // What cannot be read is reported once; the clean store written at exit ends it.
    if (store->GetKind() == SettingsStore::Kind::Unusable)
        wxLogWarning(_("Your settings could not be read from %s: %s. Strivora starts with the "
                       "standard settings and leaves that path as it is."),
                     store->Path(), store->Problem());
    else if (damaged > 0)
    {
        const wxString copy = store->Path() + ".damaged";
        store->KeepDamagedCopy();
        wxLogWarning(_("Some of your settings could not be read and were reset. A copy of the "
                       "old file is in %s."),
                     copy);
    }
    // The training log beside the settings, in the data folder: a problem with it is a
    // message of its own, and the program works on without a log. A home that holds no
    // settings either gets no second message.
    const wxString logProblem = runnerLog->Open(TrainingLog::DefaultPath());
    if (!logProblem.empty() && store->GetKind() != SettingsStore::Kind::Unusable)
        wxLogWarning("%s", logProblem);
}

void MyApp::ShowFrame(bool fullscreen)
{
    AuiManagerPtr manager = GetAuiManager();
    panes.MakeShown(*manager);
    manager->Update();
    help.FitPages();
    // Made real before it is shown: the toolkit otherwise holds the first show back until the
    // window manager tells the frame's border, and meanwhile lays out the menu bar a few
    // pixels wide (GTK prints a critical warning on every start under a window manager).
    gtk_widget_realize(frame->GetHandle());
    frame->Show();
    // Full screen once the window is shown: a hidden window hands GTK negative sizes while
    // it hides the bars.
    if (fullscreen)
        frame->ShowFullScreen(true, MyFrame::FullScreenStyle);
    SetTopWindow(frame);
    // Watch files dropped on the window are runs to import; after the drop, not during it.
    frame->SetDropTarget(new RunFileDropTarget(
        [this](const wxArrayString& files)
        { CallAfter([this, files] { runImports.Import(*runnerLog, files); }); }));
    ShowRaceCountdown();
    // The count changes at midnight while the program stays open.
    countdownTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowRaceCountdown(); });
    countdownTimer.Start(60 * 1000);

    // The table opens on this week, with the cursor on today's training; once more when the
    // window has its size on the screen, which moves the rows in view.
    auto* programGrid = panes.Get<TrainingProgramGrid>(PaneName::TrainingTable);
    programGrid->ShowWeekOf(wxDateTime::Today());
    startupGate.WhenOpen(
        [this]
        {
            if (auto* table = panes.Made<TrainingProgramGrid>(PaneName::TrainingTable))
                table->ShowWeekOf(wxDateTime::Today());
        });
}

void MyApp::WhenTheWindowIsUp(bool offerSetup)
{
    // Files given on the command line (opened from the file manager), and those later starts
    // handed over meanwhile, are runs to import once the window is up.
    for (const wxString& file : handedOverEarly)
        filesGiven.Add(file);
    handedOverEarly.clear();
    if (!filesGiven.empty())
        CallAfter([this] { runImports.Import(*runnerLog, filesGiven); });
    startupGate.WhenOpen([this] { publishCommands.AtStart(*runnerData, *runnerPlan); });
    // The whole log file is checked beside the window, its pages of samples too.
    startupGate.WhenOpen([this] { runnerLog->CheckInFull(); });
    // Messages of the start and the setup open over the window once it is on the screen.
    if (auto* programLog = dynamic_cast<ProgramLog*>(wxLog::GetActiveTarget()))
    {
        programLog->Hold(true);
        startupGate.WhenOpen(
            []
            {
                if (auto* held = dynamic_cast<ProgramLog*>(wxLog::GetActiveTarget()))
                {
                    held->Hold(false);
                    held->Flush();
                }
            });
    }
    setupPending = offerSetup;
    if (offerSetup)
        startupGate.WhenOpen([this] { OfferFirstStartSetup(); });
    startupGate.Watch(*frame);
}

int MyApp::OnRun()
{
    return handedOver ? 0 : wxApp::OnRun();
}

void MyApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    DescribeCommandLine(parser);
}

bool MyApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (!wxApp::OnCmdLineParsed(parser))
        return false;
    filesGiven.clear();
    for (size_t i = 0; i < parser.GetParamCount(); ++i)
    {
        // The running program may have another working folder.
        wxFileName file(parser.GetParam(i));
        file.MakeAbsolute();
        filesGiven.Add(file.GetFullPath());
    }
    return true;
}

void MyApp::OnAnotherStart(const wxArrayString& files)
{
    for (const wxString& file : files)
        wxLogTrace("strivora", "handed over: %s", file);
    if (!frame)
    {
        for (const wxString& file : files)
            handedOverEarly.Add(file);
        return;
    }
    if (frame->IsIconized())
        frame->Iconize(false);
    frame->Raise();
    if (!files.empty())
        runImports.Import(*runnerLog, files);
}

int MyApp::OnExit()
{
    // A publish under way is stopped; the next one completes it.
    publishCommands.Stop();
    if (settingsFile && runnerData)
    {
        runnerData->Save(*settingsFile);
        runnerPlan->Save(*settingsFile);
        settingsFile->WriteLastDir(exportCommands.GetLastDir());
        layouts.WritePerspectives(*settingsFile);
    }
    setupPending = false;
    // Messages that never got their window go to the terminal, not into a box nobody sees.
    if (!startupGate.IsOpen())
        if (auto* programLog = dynamic_cast<ProgramLog*>(wxLog::GetActiveTarget()))
            programLog->WritePendingTo(stderr);
    startupGate.Reset();
    // The windows are gone with the frame.
    help.Reset();
    exportCommands.ForgetFrame();
    countdownTimer.Stop();
    frame = nullptr;
    panes.Clear();
    // The panes are gone with the frame; nothing observes the data any more.
    dataSubscription = RunnerData::Subscription();
    daySubscription = RunnerData::Subscription();
    chosenDay.reset();
    runnerPlan.reset();
    runnerLog.reset();
    runnerData.reset();
    settingsFile.reset();
    CloseStore();
    // Last: the settings are written before a new start may take over.
    instance.reset();
    return 0;
}

void MyApp::OfferFirstStartSetup()
{
    if (!setupPending || !frame || !runnerData || IsSessionEnding())
        return;
    setupPending = false;
    const std::optional<FirstStartChoices> choices = firstStartSetup(frame, runnerData->GetUser());
    if (!choices || !runnerData)
        return;
    if (!ApplyFirstStartChoices(*runnerPlan, *runnerData, *choices))
        wxLogWarning(_("That race time is not one a runner can have: the plan is built, and "
                       "your zone paces stay empty. The calculator's Predict page sets them "
                       "from a result."));
}

void MyApp::CloseStore()
{
    if (!store)
        return;
    wxConfigBase::Set(nullptr);
    wxString error;
    // A store left alone was reported at start.
    if (!store->Save(error))
        wxLogError(_("Your settings could not be saved.\n%s"), error);
    store.reset();
}

AuiManagerPtr MyApp::GetAuiManager() const
{
    return frame ? frame->GetAuiManager() : AuiManagerPtr();
}

// The entry point lives in Main.cpp, so the tests and benchmarks can link this application.
wxIMPLEMENT_APP_NO_MAIN(MyApp);
