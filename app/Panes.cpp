#include "app/Strivora.h"

#include "app/BookPage.h"
#include "app/PaneNames.h"
#include "views/Calculator.h"
#include "views/DeferredPane.h"
#include "views/SettingsPanel.h"
#include "views/TodayCaption.h"
#include "views/TodayControl.h"
#include "views/TrainingProgramGrid.h"
#include "views/TrainingTypesGrid.h"
#include "views/WeekDayPanel.h"
#include "views/WeeklyLoadChart.h"
#include "views/ZoneGrid.h"

#include <wx/intl.h>

#include <algorithm>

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
                  // Filled once with the day chosen meanwhile; the index is a second step
                  // only when it is not the first training.
                  todayView = new TodayControl(
                      parent, *runnerData, shownDate.IsValid() ? shownDate : wxDateTime::Today());
                  if (shownDate.IsValid() && shownIndex != 0)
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
