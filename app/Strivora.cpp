#include "app/Strivora.h"

#include "app/Language.h"
#include "views/PlanPrinting.h"
#include "views/WeeklyLoadChart.h"

#include "app/BookPage.h"
#include "app/HelpBook.h"
#include "app/Icons.h"
#include "app/PaneNames.h"
#include "views/Calculator.h"
#include "model/Zones.h"
#include "user/User.h"
#include "views/CommandIds.h"
#include "views/SettingsPanel.h"
#include "views/TodayCaption.h"
#include "views/TodayControl.h"
#include "views/TrainingProgramGrid.h"
#include "views/TrainingTypesGrid.h"
#include "views/WeekDayPanel.h"
#include "views/ZoneGrid.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fileconf.h>
#include <wx/html/helpwnd.h>
#include <wx/splitter.h>
#include <wx/image.h>
#include <wx/treectrl.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

wxBEGIN_EVENT_TABLE(MyApp, wxApp)
    EVT_BUTTON(ID_CREATE_PROGRAM, MyApp::OnCreateTrainingProgram)
    EVT_MENU(ID_EXPORT_CALENDAR, MyApp::OnExportCalendar)
    EVT_BUTTON(ID_EXPORT_CALENDAR, MyApp::OnExportCalendar)
    EVT_UPDATE_UI(ID_EXPORT_CALENDAR, MyApp::OnUpdateExport)
    EVT_MENU(wxID_PRINT, MyApp::OnPrint)
    EVT_UPDATE_UI(wxID_PRINT, MyApp::OnUpdateExport)
    EVT_MENU(wxID_PREVIEW, MyApp::OnPrintPreview)
    EVT_UPDATE_UI(wxID_PREVIEW, MyApp::OnUpdateExport)
    EVT_MENU(ID_EXPORT_PDF, MyApp::OnExportPdf)
    EVT_UPDATE_UI(ID_EXPORT_PDF, MyApp::OnUpdateExport)
    EVT_MENU(ID_LOAD_PERSPECTIVE, MyApp::OnLoadPerspective)
    EVT_UPDATE_UI(ID_LOAD_PERSPECTIVE, MyApp::OnUpdatePerspectiveCommands)
    EVT_MENU(ID_DELETE_PERSPECTIVE, MyApp::OnDeletePerspective)
    EVT_UPDATE_UI(ID_DELETE_PERSPECTIVE, MyApp::OnUpdatePerspectiveCommands)
    EVT_MENU(ID_SAVE_PERSPECTIVE, MyApp::OnSavePerspective)
wxEND_EVENT_TABLE()

MyApp::~MyApp() = default;

MyApp::MyApp()
    : layoutDialogs(LayoutDialogs::Standard([this]() -> wxWindow* { return frame; })),
      chooseSaveFile(StandardSaveFileChooser()), confirmReplace(StandardReplaceConfirmer())
{
}

bool MyApp::Initialize(int& argc, wxChar** argv)
{
    // Until the display is open no message box can be shown: trying to show the toolkit's
    // "unable to initialize" error in one aborts the process. It goes to the terminal.
    wxLog* previous = wxLog::SetActiveTarget(new wxLogStderr);
    const bool started = wxApp::Initialize(argc, argv);
    delete wxLog::SetActiveTarget(previous);
    // From here on a session end waits for the main loop, and start-up finishes first.
    if (started)
        CloseOnSessionEnd();
    return started;
}

bool MyApp::OnInit()
{
    UseRunnersLanguage();
    wxInitAllImageHandlers();
    if (!wxApp::OnInit())
        return false;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    SetAppName("Strivora");
    SetVendorName("Kelmaro");
    store = std::make_unique<SettingsStore>(wxFileConfig::GetLocalFileName(GetAppName()));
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

    runnerData = std::make_unique<RunnerData>();
    int damaged = store->DamagedLines();
    damaged += runnerData->Load(settings);

    const bool fullscreen = settings.ReadFullscreen();
    lastDir = settings.ReadLastDir();
    const int storedMajor = settings.ReadLastMajorVersion();
    const int storedMinor = settings.ReadLastMinorVersion();

    damaged += layouts.Read(settings);
    bool buildLayouts = false;

    if (versionMajor != storedMajor || versionMinor != storedMinor)
    {
        if (storedMajor == 0)
            wxLogMessage(_("Welcome to Strivora!\n\nFill in race distance, race date and intensity "
                           "and click Update to generate your training program!\n\nPerspective > "
                           "Load changes the window layout: \"Training\" shows each day's "
                           "training in detail, \"Help\" the help book."));
        settings.WriteLastVersion(versionMajor, versionMinor);
        layouts.currentPerspective = "Create";
        buildLayouts = true;
    }

    frame = new MyFrame(wxString::Format("Strivora v%d.%d", versionMajor, versionMinor));
    frame->SetAuiManager(AuiManagerPtr(new wxAuiManager(nullptr, wxAUI_MGR_DEFAULT)));
    // The settings and week-day panes need more than the toolkit's default third of the
    // window to show all their controls.
    frame->GetAuiManager()->SetDockSizeConstraint(0.45, 0.45);
    frame->SetBackgroundColour(wxColour(255, 255, 255));
    // Without a window manager maximising does nothing, so start at the full work area.
    frame->SetSize(wxGetClientDisplayRect());
    frame->Maximize(true);
    if (fullscreen)
        frame->ShowFullScreen(true, MyFrame::FullScreenStyle);

    const wxSize displaySize = wxGetDisplaySize();
    paneTemplate = wxAuiPaneInfo();
    paneTemplate.MaximizeButton(true)
        .Icon(wxBitmap(LoadIconResource("aaaaaaaa")))
        .MinimizeButton(true)
        .CloseButton(true);

    CreatePanes(buildLayouts);
    DockPanes(displaySize);
    runnerData->AddObserver([this](unsigned changes) { OnRunnerDataChanged(changes); });

    AuiManagerPtr manager = GetAuiManager();
    manager->Update();
    if (buildLayouts)
        layouts.BuildBuiltIn(*manager, weekDayPanel->GetBestSize());
    if (layouts.RestoreCurrent(*manager))
        RefreshLayoutCaptions();
    // What cannot be read is reported once; the clean store written at exit ends it.
    if (damaged > 0)
    {
        const wxString copy = store->Path() + ".damaged";
        store->KeepDamagedCopy();
        wxLogWarning(_("Some of your settings could not be read and were reset. A copy of the "
                       "old file is in %s."),
                     copy);
    }
    MakeShownPanes();
    manager->Update();
    FitHelpPages();
    frame->Show();
    SetTopWindow(frame);
    ShowRaceCountdown();
    // The count changes at midnight while the program stays open.
    countdownTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowRaceCountdown(); });
    countdownTimer.Start(60 * 1000);

    // The cursor starts on today's training, or on the first week when none is today.
    programGrid->GoToCell(programGrid->todayRow, 0);
    programGrid->SetGridCursor(programGrid->todayRow, 0);
    return true;
}

void MyApp::CreatePanes(bool makeAll)
{
    RunnerData& data = *runnerData;
    settingsPanel = new CreateTrainingProgramDialog(frame, data.GetUser());
    // The first transfer is silent (no warning for a stored race date that is no Sunday);
    // the panel's controls clamp what the store held, and the plan is built from that.
    settingsPanel->validationLevel = 1;
    settingsPanel->TransferDataFromWindow();
    data.ApplyRaceSettings(settingsPanel->GetRaceSettings(), data.GetWeekDayOrder());

    zoneGrid = new ZoneGrid(frame, data);
    DeferPane(PaneName::TrainingType,
              [this](wxWindow* parent) { return typeGrid = CreateTrainingTypesGrid(parent); });
    DeferPane(PaneName::Today,
              [this](wxWindow* parent)
              {
                  todayView = new TodayControl(parent, *runnerData, wxDateTime::Today());
                  if (shownDate.IsValid())
                      todayView->ShowDay(shownDate, shownIndex);
                  return todayView;
              });
    weekDayPanel = new WeekDay(frame, data);
    bookPage = CreateBookPage(frame, *settingsFile);
    DeferPane(PaneName::Calculator, [this](wxWindow* parent)
              { return calculator = new zelq::Calculator(parent, *runnerData); });
    DeferPane(PaneName::WeeklyLoad,
              [this](wxWindow* parent)
              {
                  weeklyLoad = new WeeklyLoadChart(parent, *runnerData);
                  weeklyLoad->onWeekChosen = [this](const wxDateTime& monday)
                  { SelectDate(monday, weeklyLoad, 0); };
                  return weeklyLoad;
              });
    programGrid = new TrainingProgramGrid(frame, data);
    programGrid->SetDateSelector([this](const wxDateTime& date, wxWindow* sender, int index)
                                 { SelectDate(date, sender, index); });
    DeferPane(PaneName::Help,
              [this](wxWindow* parent)
              {
                  CreateHelp(parent);
                  return helpWindow;
              });

    // What the restored layout shows is made now, so the first paint is complete; with no
    // layout to restore, the panes stand as docked, where the calculator and the weekly
    // load are shown.
    AuiManagerPtr manager = GetAuiManager();
    for (const auto& [name, pane] : deferredPanes)
    {
        const bool shownAsDocked = name == PaneName::Calculator || name == PaneName::WeeklyLoad;
        if (makeAll || layouts.RestoredLayoutShows(*manager, name).value_or(shownAsDocked))
            pane->GetContent();
    }
}

DeferredPane* MyApp::DeferPane(const char* name, const std::function<wxWindow*(wxWindow*)>& make)
{
    auto* pane = new DeferredPane(frame, make);
    pane->onMade = [this, name](wxWindow* content)
    {
        // Made after docking: the pane takes its sizes from the content as it would have at
        // start, and shows it.
        if (AuiManagerPtr manager = GetAuiManager(); manager && manager->GetPane(name).IsOk())
        {
            SizePaneFromContent(name, content);
            manager->Update();
        }
    };
    deferredPanes[name] = pane;
    return pane;
}

void MyApp::MakePane(const char* name)
{
    // None once the frame is gone.
    const auto found = deferredPanes.find(name);
    if (found != deferredPanes.end())
        found->second->GetContent();
}

void MyApp::MakeShownPanes()
{
    AuiManagerPtr manager = GetAuiManager();
    if (!manager)
        return;
    for (const auto& [name, pane] : deferredPanes)
        if (!pane->MadeContent() && manager->GetPane(name).IsShown())
            pane->GetContent();
}

wxGrid* MyApp::GetTypeGrid()
{
    MakePane(PaneName::TrainingType);
    return typeGrid;
}

TodayControl* MyApp::GetTodayView()
{
    MakePane(PaneName::Today);
    return todayView;
}

zelq::Calculator* MyApp::GetCalculator()
{
    MakePane(PaneName::Calculator);
    return calculator;
}

WeeklyLoadChart* MyApp::GetWeeklyLoad()
{
    MakePane(PaneName::WeeklyLoad);
    return weeklyLoad;
}

wxHtmlHelpController* MyApp::GetHelpController()
{
    MakePane(PaneName::Help);
    return helpController.get();
}

void MyApp::CreateHelp(wxWindow* parent)
{
    helpController =
        std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR, frame);
    helpWindow = new wxHtmlHelpWindow;
    helpWindow->UseConfig(&store->Config(), SettingsFile::HelpGroup());
    helpController->SetHelpWindow(helpWindow);
    helpWindow->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_DEFAULT_STYLE);
    // Reading the book is left to the first time the pane is on screen: most layouts never
    // show it, and a start should not pay for it.
    helpBookLoaded = false;
    auto loadWhenShown = [this](wxEvent& event)
    {
        if (!helpBookLoaded && helpWindow && helpWindow->IsShownOnScreen())
            CallAfter([this] { LoadHelpBook(); });
        event.Skip();
    };
    helpWindow->Bind(wxEVT_PAINT, loadWhenShown);
    helpWindow->Bind(wxEVT_SIZE, loadWhenShown);
}

void MyApp::LoadHelpBook()
{
    GetHelpController();
    if (helpBookLoaded || !helpController || !helpWindow)
        return;
    helpBookLoaded = true;
    // A missing or unreadable book is not an error: the pane stays empty.
    const wxString book = FindHelpBook(HelpBookFolders());
    if (!book.empty())
    {
        wxLogNull noUnreadableBookMessage;
        helpController->AddBook(wxFileName(book), false);
    }
    helpWindow->GetTreeCtrl()->ExpandAll();
    helpWindow->DisplayContents();
    FitHelpPages();
}

namespace
{
// The width the tree needs to show every entry in full: the widest text at its depth, with
// room for the expander, the icon and the scroll bar.
int HelpTreeWidth(wxTreeCtrl& tree)
{
    int widest = 0;
    std::function<void(const wxTreeItemId&, int)> measure = [&](const wxTreeItemId& item, int depth)
    {
        if (!item.IsOk())
            return;
        widest = std::max(widest, tree.GetTextExtent(tree.GetItemText(item)).x +
                                      depth * static_cast<int>(tree.GetIndent()));
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
             child = tree.GetNextChild(item, cookie))
            measure(child, depth + 1);
    };
    measure(tree.GetRootItem(), 1);
    return widest + tree.FromDIP(80);
}
} // namespace

void MyApp::FitHelpPages()
{
    // The help window's notebook sizes its pages only once GTK has shown it; until then its
    // tree is 10 pixels wide, too narrow for its scroll bar, and GTK complains at the first
    // show. The pages get the notebook's size now.
    wxWindow* page = helpWindow ? helpWindow->GetTreeCtrl()->GetParent() : nullptr;
    wxWindow* notebook = page ? page->GetParent() : nullptr;
    if (!notebook)
        return;
    for (wxWindow* child : notebook->GetChildren())
    {
        child->SetSize(notebook->GetClientSize());
        child->Layout();
    }
    // The contents read in full: the sash leaves the tree the width of its longest entry.
    wxSplitterWindow* splitter = helpWindow->GetSplitterWindow();
    const int treeWidth = HelpTreeWidth(*helpWindow->GetTreeCtrl());
    if (splitter && splitter->GetSashPosition() < treeWidth)
        splitter->SetSashPosition(treeWidth);
}

void MyApp::DockPanes(const wxSize& displaySize)
{
    // The program table needs the whole width for its columns, so the other panes sit in a
    // row above it and a row below it; this arrangement is the "Default" layout.
    AuiManagerPtr manager = GetAuiManager();
    auto pane = [this](const char* name, const wxString& caption)
    { return wxAuiPaneInfo(paneTemplate).Name(name).Caption(caption); };

    // Its radio boxes must read in full, whatever the screen.
    const wxSize settingsSize = settingsPanel->GetBestSize();
    manager->AddPane(settingsPanel, pane(PaneName::Settings, _("Settings for training program"))
                                        .Top()
                                        .Layer(1)
                                        .Position(0)
                                        .BestSize(settingsSize)
                                        .MinSize(settingsSize));

    zoneGrid->FitContents();
    manager->AddPane(
        zoneGrid,
        pane(PaneName::Zones, _("Zones")).Top().Layer(1).Position(1).BestSize(zoneGrid->GetSize()));

    manager->AddPane(programGrid,
                     pane(PaneName::TrainingTable, GetPlan() ? GetPlan()->GetSummary() : wxString())
                         .DefaultPane()
                         .Centre());

    manager->AddPane(weekDayPanel, pane(PaneName::WeekDay, _("Week day summary"))
                                       .Bottom()
                                       .Layer(1)
                                       .Position(0)
                                       .BestSize(weekDayPanel->GetSize()));

    manager->AddPane(deferredPanes.at(PaneName::Calculator),
                     pane(PaneName::Calculator, _("Calculator")).Bottom().Layer(1).Position(1));

    // Its own row under the others: a bar per week needs the window's width.
    manager->AddPane(deferredPanes.at(PaneName::WeeklyLoad),
                     pane(PaneName::WeeklyLoad, _("Weekly load")).Bottom().Layer(2).Position(0));

    // Shown by the "Training" and "Help" layouts and the Help command.
    manager->AddPane(
        deferredPanes.at(PaneName::Today),
        pane(PaneName::Today, TodayCaption(wxDateTime::Today())).Top().Layer(1).Position(2).Hide());
    manager->AddPane(
        deferredPanes.at(PaneName::TrainingType),
        pane(PaneName::TrainingType, _("Training types")).Bottom().Layer(1).Position(2).Hide());
    // Panes sharing a row share its width in proportion to what they need.
    for (const char* name : {PaneName::Settings, PaneName::Zones, PaneName::WeekDay})
    {
        wxAuiPaneInfo& docked = manager->GetPane(name);
        docked.dock_proportion = docked.best_size.x;
    }
    // Docking measured the waiting panes' empty windows; their sizes come from their
    // content, now or once it is made, unless a layout brings them first.
    for (const auto& [name, deferred] : deferredPanes)
    {
        if (name == PaneName::Help)
            continue;
        manager->GetPane(name).best_size = wxDefaultSize;
        if (wxWindow* content = deferred->MadeContent())
            SizePaneFromContent(name.c_str(), content);
    }
    manager->AddPane(bookPage,
                     pane(PaneName::Book, _("Buy the \"Tembrel Running\" book by Orvandel"))
                         .Right()
                         .Layer(1)
                         .MinSize(256, 256)
                         .BestSize(displaySize.x / 4, displaySize.y / 2)
                         .Hide());
    // A floating help window fits the screen with room to spare.
    const wxRect area = wxGetClientDisplayRect();
    manager->AddPane(deferredPanes.at(PaneName::Help),
                     pane(PaneName::Help, _("Help"))
                         .Right()
                         .Layer(2)
                         .BestSize(std::min(area.width / 2, 900), area.height * 3 / 4)
                         .FloatingSize(std::min(area.width * 3 / 5, 900), area.height * 4 / 5)
                         .DestroyOnClose(false)
                         .Hide());
}

void MyApp::SizePaneFromContent(const char* name, wxWindow* content)
{
    wxAuiPaneInfo& pane = GetAuiManager()->GetPane(name);
    // A restored layout brought the sizes the pane had when the layout was saved.
    if (!pane.IsOk() || pane.best_size != wxDefaultSize)
        return;
    const wxString paneName = name;
    const wxSize best = content->GetBestSize();
    if (paneName == PaneName::Calculator)
        pane.BestSize(best).MinSize(best);
    else if (paneName == PaneName::WeeklyLoad)
        pane.BestSize(best).MinSize(content->GetMinSize());
    else if (paneName == PaneName::Today)
        pane.BestSize(best);
    // A quarter of the screen: the table above it keeps room for a few weeks.
    else if (paneName == PaneName::TrainingType)
        pane.BestSize(best.x, std::min(best.y, wxGetDisplaySize().y / 4));
    // The help pane's sizes come from the screen, set when it was docked.
    if (paneName != PaneName::WeeklyLoad && paneName != PaneName::Help)
        pane.dock_proportion = pane.best_size.x;
}

int MyApp::OnExit()
{
    if (settingsFile && runnerData)
    {
        runnerData->Save(*settingsFile);
        settingsFile->WriteLastDir(lastDir);
        layouts.WritePerspectives(*settingsFile);
    }
    helpWindow = nullptr;
    helpController.reset();
    // Its dialogs belong to the frame that is going away.
    printing.reset();
    countdownTimer.Stop();
    frame = nullptr;
    programGrid = nullptr;
    todayView = nullptr;
    weekDayPanel = nullptr;
    calculator = nullptr;
    weeklyLoad = nullptr;
    deferredPanes.clear();
    bookPage = nullptr;
    zoneGrid = nullptr;
    typeGrid = nullptr;
    settingsPanel = nullptr;
    // The panes are gone with the frame; nothing observes the data any more.
    runnerData.reset();
    settingsFile.reset();
    CloseStore();
    return 0;
}

void MyApp::CloseStore()
{
    if (!store)
        return;
    wxConfigBase::Set(nullptr);
    wxString error;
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
