#include "app/Strivora.h"

#include "app/BookPage.h"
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
    EVT_MENU(ID_LOAD_PERSPECTIVE, MyApp::OnLoadPerspective)
    EVT_UPDATE_UI(ID_LOAD_PERSPECTIVE, MyApp::OnUpdatePerspectiveCommands)
    EVT_MENU(ID_DELETE_PERSPECTIVE, MyApp::OnDeletePerspective)
    EVT_UPDATE_UI(ID_DELETE_PERSPECTIVE, MyApp::OnUpdatePerspectiveCommands)
    EVT_MENU(ID_SAVE_PERSPECTIVE, MyApp::OnSavePerspective)
wxEND_EVENT_TABLE()

MyApp::MyApp()
    : layoutDialogs(LayoutDialogs::Standard([this]() -> wxWindow* { return frame; })),
      chooseSaveFile(StandardSaveFileChooser()), confirmReplace(StandardReplaceConfirmer())
{
}

bool MyApp::OnInit()
{
    wxInitAllImageHandlers();
    if (!wxApp::OnInit())
        return false;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    SetAppName("Strivora");
    SetVendorName("Kelmaro");
    settingsFile = std::make_unique<SettingsFile>(*wxConfigBase::Get(true));
    SettingsFile& settings = *settingsFile;

    runnerData = std::make_unique<RunnerData>();
    runnerData->Load(settings);

    const bool fullscreen = settings.ReadFullscreen();
    lastDir = settings.ReadLastDir();
    const int storedMajor = settings.ReadLastMajorVersion();
    const int storedMinor = settings.ReadLastMinorVersion();

    layouts.Read(settings);
    bool buildLayouts = false;

    if (versionMajor != storedMajor || versionMinor != storedMinor)
    {
        if (storedMajor == 0)
            wxLogMessage(_("Welcome to Strivora!\n\nFill in race distance, race date and intensity "
                           "and click Update to generate your training program!\n\nGo to "
                           "Perspective->Load and select the \"Default\" perspective to see all "
                           "information."));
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

    CreatePanes();
    DockPanes(displaySize);
    runnerData->AddObserver([this](unsigned changes) { OnRunnerDataChanged(changes); });

    AuiManagerPtr manager = GetAuiManager();
    manager->Update();
    if (buildLayouts)
        layouts.BuildBuiltIn(*manager, weekDayPanel->GetSize());
    if (layouts.RestoreCurrent(*manager))
        RefreshLayoutCaptions();
    manager->Update();
    frame->Show();
    SetTopWindow(frame);

    // The cursor starts on today's training, or on the first week when none is today.
    programGrid->GoToCell(programGrid->todayRow, 0);
    programGrid->SetGridCursor(programGrid->todayRow, 0);
    return true;
}

void MyApp::CreatePanes()
{
    RunnerData& data = *runnerData;
    settingsPanel = new CreateTrainingProgramDialog(frame, data.GetUser());
    // The first transfer is silent (no warning for a stored race date that is no Sunday);
    // the panel's controls clamp what the store held, and the plan is built from that.
    settingsPanel->validationLevel = 1;
    settingsPanel->TransferDataFromWindow();
    data.ApplyRaceSettings(settingsPanel->GetRaceSettings(), data.GetWeekDayOrder());

    zoneGrid = new ZoneGrid(frame, data);
    typeGrid = CreateTrainingTypesGrid(frame);
    todayView = new TodayControl(frame, data, wxDateTime::Today());
    weekDayPanel = new WeekDay(frame, data);
    bookPage = CreateBookPage(frame, *settingsFile);
    calculator = new zelq::Calculator(frame, data);
    programGrid = new TrainingProgramGrid(frame, data);
    programGrid->SetDateSelector([this](const wxDateTime& date, wxWindow* sender, int index)
                                 { SelectDate(date, sender, index); });
    if (!helpWindow)
        CreateHelp();
}

void MyApp::CreateHelp()
{
    helpController =
        std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR, frame);
    helpWindow = new wxHtmlHelpWindow;
    helpWindow->UseConfig(wxConfigBase::Get(), SettingsFile::HelpGroup());
    helpController->SetHelpWindow(helpWindow);
    helpWindow->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_DEFAULT_STYLE);
    // A missing or unreadable book is not an error: the pane stays empty.
    {
        wxLogNull noMissingBookMessage;
        helpController->AddBook(wxFileName(wxGetCwd(), "zelqhelp.zip"), false);
    }
    helpWindow->GetTreeCtrl()->ExpandAll();
    helpWindow->DisplayContents();
}

void MyApp::DockPanes(const wxSize& displaySize)
{
    AuiManagerPtr manager = GetAuiManager();
    manager->AddPane(
        zoneGrid,
        wxAuiPaneInfo(paneTemplate).Name(PaneName::Zones).Caption(_("Zones")).Top().Layer(1));
    zoneGrid->AutoSize();
    manager->GetPane(PaneName::Zones).BestSize(zoneGrid->GetSize());

    manager->AddPane(typeGrid, wxAuiPaneInfo(paneTemplate)
                                   .Name(PaneName::TrainingType)
                                   .Caption(_("Training types"))
                                   .Right()
                                   .Layer(2));
    manager->GetPane(PaneName::TrainingType).BestSize(typeGrid->GetSize());

    manager->AddPane(settingsPanel, wxAuiPaneInfo(paneTemplate)
                                        .Name(PaneName::Settings)
                                        .Caption(_("Settings for training program"))
                                        .Left()
                                        .Layer(2)
                                        .BestSize(settingsPanel->GetSize()));

    manager->AddPane(todayView, wxAuiPaneInfo(paneTemplate)
                                    .Name(PaneName::Today)
                                    .Caption(TodayCaption(wxDateTime::Today()))
                                    .Right()
                                    .Layer(2)
                                    .CloseButton(true)
                                    .MaxSize(100, 0));

    manager->AddPane(weekDayPanel, wxAuiPaneInfo(paneTemplate)
                                       .Name(PaneName::WeekDay)
                                       .Caption(_("Week day summary"))
                                       .Left()
                                       .Layer(2)
                                       .BestSize(weekDayPanel->GetSize())
                                       .CloseButton(true));

    manager->AddPane(bookPage, wxAuiPaneInfo(paneTemplate)
                                   .Name(PaneName::Book)
                                   .Caption(_("Buy the \"Tembrel Running\" book by Orvandel"))
                                   .Right()
                                   .Layer(2)
                                   .MinSize(256, 256));

    manager->AddPane(calculator, wxAuiPaneInfo(paneTemplate)
                                     .Name(PaneName::Calculator)
                                     .Caption(_("Calculator"))
                                     .Left()
                                     .Layer(2)
                                     .CloseButton(true));

    manager->AddPane(programGrid, wxAuiPaneInfo(paneTemplate)
                                      .Name(PaneName::TrainingTable)
                                      .Caption(GetPlan() ? GetPlan()->GetSummary() : wxString())
                                      .Layer(1)
                                      .DefaultPane()
                                      .Centre());

    manager->AddPane(helpWindow, wxAuiPaneInfo(paneTemplate)
                                     .Name(PaneName::Help)
                                     .Caption("Help")
                                     .Right()
                                     .Layer(2)
                                     .BestSize(displaySize.x / 2, displaySize.y - 20)
                                     .DestroyOnClose(false));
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
    frame = nullptr;
    programGrid = nullptr;
    todayView = nullptr;
    weekDayPanel = nullptr;
    calculator = nullptr;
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
    wxConfigBase* config = wxConfigBase::Set(nullptr);
    if (!config)
        return;
    bool written = false;
    {
        // The toolkit would report each failed attempt; the runner hears about it once.
        wxLogNull quiet;
        written = config->Flush();
    }
    if (!written)
    {
        if (auto* file = dynamic_cast<wxFileConfig*>(config))
            file->DisableAutoSave();
        wxLogError(_("Your settings could not be saved."));
    }
    delete config;
}

AuiManagerPtr MyApp::GetAuiManager() const
{
    return frame ? frame->GetAuiManager() : AuiManagerPtr();
}

// The entry point lives in Main.cpp, so the tests and benchmarks can link this application.
wxIMPLEMENT_APP_NO_MAIN(MyApp);
