#pragma once

#include "app/LayoutCommands.h"
#include "app/LayoutDialogs.h"
#include "app/Layouts.h"
#include "app/MyFrame.h"
#include "user/RunnerData.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"

#include <wx/app.h>
#include <wx/aboutdlg.h>
#include <wx/html/helpctrl.h>
#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>

namespace zelq
{
class Calculator;
}
class BookPane;
class DeferredPane;
class PlanPrinting;
class WeeklyLoadChart;
class CreateTrainingProgramDialog;
class TodayControl;
class TrainingProgramGrid;
class WeekDay;
class ZoneGrid;
class wxGrid;
class wxHtmlHelpWindow;
class SingleInstance;

/// What the runner picked in a save dialog: the path (empty when cancelled) and the index
/// of the file type chosen among those offered.
struct SaveChoice
{
    wxString path;
    int typeIndex = 0;
};

/// Asks where to save a file: message, default directory, default file name, the file
/// types offered ("Name (*.ext)|*.ext|...") and the one selected at first.
using SaveFileChooser =
    std::function<SaveChoice(const wxString& message, const wxString& dir, const wxString& name,
                             const wxString& types, int typeIndex)>;

/// The toolkit's save dialog.
SaveFileChooser StandardSaveFileChooser();

/// Asks whether an existing file may be replaced.
using ReplaceConfirmer = std::function<bool(const wxString& path)>;
ReplaceConfirmer StandardReplaceConfirmer();

/// The calendar file types of the save dialog, in the order offered.
enum CalendarFileType
{
    CsvCalendarFile = 0,
    ICalendarFile = 1
};

/// Where and how to write the calendar: a name ending in ".csv" or ".ics" (in any case)
/// decides the type, any other name gets the extension of the type chosen in the dialog.
struct CalendarTarget
{
    wxString path;
    CalendarFileType type;
};
CalendarTarget ResolveCalendarTarget(const wxString& chosen, int typeIndex);

/// The path with `extension` (".pdf") appended unless it already ends so (in any case).
wxString WithExtension(const wxString& path, const wxString& extension);

/// The application: start-up and exit, and the hub the commands work on. It owns the
/// runner's data and knows every pane.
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

    /// Rebuilds the program from the settings panel (the Update buttons).
    void OnCreateTrainingProgram(wxCommandEvent& event);
    /// Shows a day in the today view and the program grid.
    void SelectDate(const wxDateTime& date, wxWindow* sender, int index);
    /// SelectDate without laying out the panes again (the caller does).
    void ShowDate(const wxDateTime& date, wxWindow* sender, int index);

    /// The about box's contents.
    wxAboutDialogInfo MakeAboutInfo() const;

    /// Replaces the save dialog of the Export command (tests answer it themselves).
    void SetSaveFileChooser(const SaveFileChooser& chooser) { chooseSaveFile = chooser; }
    void SetReplaceConfirmer(const ReplaceConfirmer& confirmer) { confirmReplace = confirmer; }
    /// Replaces the layout commands' dialogs (tests answer them themselves).
    void SetLayoutDialogs(const LayoutDialogs& dialogs) { layoutCommands.SetDialogs(dialogs); }
    Layouts& GetLayouts() { return layouts; }

    MyFrame* GetFrame() const { return frame; }
    RunnerData& GetRunnerData() const { return *runnerData; }
    const Plan* GetPlan() const { return runnerData ? runnerData->GetPlan() : nullptr; }
    /// The settings store, open while the application runs.
    SettingsFile& GetSettingsFile() const { return *settingsFile; }
    ZoneGrid* GetZoneGrid() const { return zoneGrid; }
    // The panes that a layout may hide are made when first shown; these make them now.
    wxGrid* GetTypeGrid();
    CreateTrainingProgramDialog* GetSettingsPanel() const { return settingsPanel; }
    const wxString& GetLastDir() const { return lastDir; }
    TrainingProgramGrid* GetProgramGrid() const { return programGrid; }
    TodayControl* GetTodayView();
    WeekDay* GetWeekDayPanel() const { return weekDayPanel; }
    zelq::Calculator* GetCalculator();
    WeeklyLoadChart* GetWeeklyLoad();
    wxHtmlHelpController* GetHelpController();
    /// Reads the help book into the help pane, once; the pane's first show or the Help
    /// command does it.
    void LoadHelpBook();
    BookPane* GetBookPane() const { return bookPage; }

    static constexpr int versionMajor = 1;
    static constexpr int versionMinor = 8;

private:
    /// Ends at once when this start handed its files to a program already running.
    int OnRun() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    /// A later start handed over its files: the window comes to the front.
    void OnAnotherStart(const wxArrayString& files);

    void OnExportCalendar(wxCommandEvent& event);
    void OnUpdateExport(wxUpdateUIEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnExportPdf(wxCommandEvent& event);
    /// Asks for a path with the save dialog, appending the extension of the type chosen;
    /// confirms replacing a file the dialog did not ask about. Empty when cancelled.
    wxString ChooseSavePath(const wxString& message, const wxString& name, const wxString& types,
                            int typeIndex,
                            const std::function<wxString(const SaveChoice&)>& complete);
    /// The printing helper, made on first use with the paper size of the runner's locale.
    PlanPrinting& GetPrinting();
    /// After a file was written: its folder is proposed next time, the status bar says so.
    void ShowSaved(const wxString& path, const wxString& status);
    /// "Race in N days (...)" in the status bar's second field, as of today.
    void ShowRaceCountdown();
    void OnUpdatePerspectiveCommands(wxUpdateUIEvent& event);
    void OnLoadPerspective(wxCommandEvent& event);
    void OnSavePerspective(wxCommandEvent& event);
    void OnDeletePerspective(wxCommandEvent& event);
    /// Layout texts carry old captions: the table and today panes get current ones.
    void RefreshLayoutCaptions();

    /// Makes every pane; those the layout restored at start hides wait for their first
    /// show unless `makeAll` (the built-in layouts are being built from their sizes).
    void CreatePanes(bool makeAll);
    /// Panes that wait for their first show, each made by a factory here.
    DeferredPane* DeferPane(const char* name, const std::function<wxWindow*(wxWindow*)>& make);
    /// Makes a waiting pane's content now.
    void MakePane(const char* name);
    /// Makes the waiting panes that the docking manager shows now, before they are drawn.
    void MakeShownPanes();
    /// A pane's best and least size from its content, unless a layout already gave them.
    void SizePaneFromContent(const char* name, wxWindow* content);
    void CreateHelp(wxWindow* parent);
    void DockPanes(const wxSize& displaySize);
    void FitHelpPages();
    /// Keeps captions and pane sizes in step with the runner's data.
    void OnRunnerDataChanged(unsigned changes);
    void CloseStore();

    std::unique_ptr<SingleInstance> instance;
    /// The files given on the command line.
    wxArrayString filesGiven;
    bool handedOver = false;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RunnerData> runnerData;
    /// Captions and pane sizes follow the plan, the settings and the paces.
    RunnerData::Subscription dataSubscription;
    std::unique_ptr<SettingsFile> settingsFile;
    wxString lastDir;
    MyFrame* frame = nullptr;
    ZoneGrid* zoneGrid = nullptr;
    wxGrid* typeGrid = nullptr;
    CreateTrainingProgramDialog* settingsPanel = nullptr;
    TrainingProgramGrid* programGrid = nullptr;
    TodayControl* todayView = nullptr;
    WeekDay* weekDayPanel = nullptr;
    BookPane* bookPage = nullptr;
    zelq::Calculator* calculator = nullptr;
    WeeklyLoadChart* weeklyLoad = nullptr;
    wxHtmlHelpWindow* helpWindow = nullptr;
    std::unique_ptr<wxHtmlHelpController> helpController;
    std::map<wxString, DeferredPane*> deferredPanes;
    /// The day shown last, for a today view made later.
    wxDateTime shownDate;
    int shownIndex = 0;
    bool helpBookLoaded = false;
    Layouts layouts;
    LayoutCommands layoutCommands;
    wxAuiPaneInfo paneTemplate;
    SaveFileChooser chooseSaveFile;
    int lastCalendarType = CsvCalendarFile;
    std::unique_ptr<PlanPrinting> printing;
    wxTimer countdownTimer;
    ReplaceConfirmer confirmReplace;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(MyApp);
