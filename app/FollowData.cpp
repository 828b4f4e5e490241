#include "app/Strivora.h"

#include "model/RaceCountdown.h"
#include "traininglog/OutcomeText.h"
#include "views/Accessibility.h"
#include "views/TodayCaption.h"

// What the application's own parts (captions, pane sizes, the status bar) make of a change
// of the runner's data or of the day chosen.

void MyApp::OnRunnerDataChanged(unsigned changes)
{
    if (changes == RunnerData::LogChanged)
    {
        ShowRaceCountdown();
        return;
    }
    AuiManagerPtr manager = GetAuiManager();
    if (!manager)
        return;
    if (changes &
        (RunnerData::PlanChanged | RunnerData::SettingsChanged | RunnerData::PacesChanged))
        ShowRaceCountdown();
    if (changes & RunnerData::PlanChanged)
    {
        publishCommands.AfterPlanChange(*runnerData, *runnerPlan);
        // A new plan shows today in every pane that follows the day.
        chosenDay->Choose(wxDateTime::Today(), 0, true);
        wxAuiPaneInfo& table = manager->GetPane(PaneName::TrainingTable)
                                   .BestSize(panes.Made(PaneName::TrainingTable)->GetSize())
                                   .Caption(GetPlan()->GetSummary());
        // A screen reader names the pane by the plan it shows, at every F6 into it.
        if (table.window)
            Accessibility::SetName(*table.window, table.caption);
    }
    if (changes & (RunnerData::SettingsChanged | RunnerData::PacesChanged))
    {
        // The zone grid fitted itself to new pulse bounds or pace texts.
        wxAuiPaneInfo& pane = manager->GetPane(PaneName::Zones);
        if (pane.IsOk())
            pane.BestSize(panes.Made(PaneName::Zones)->GetSize());
    }
    manager->Update();
}

void MyApp::ShowRaceCountdown()
{
    if (!frame || !frame->GetStatusBar() || !GetPlan())
        return;
    frame->SetStatusText(RaceCountdownText(wxDateTime::Now(), RaceDay(*GetPlan())), 1);
    // What the week's plan asked and what the log holds of it.
    const PlanProgress* progress = runnerPlan->GetProgress();
    frame->SetStatusText(progress
                             ? ThisWeekText(*GetPlan(), *progress, wxDateTime::Today(),
                                            runnerData->GetZonePaces(), runnerData->GetUser().unit)
                             : wxString(),
                         2);
}

void MyApp::SelectDate(const wxDateTime& date, int index)
{
    if (chosenDay)
        chosenDay->Choose(date, index);
}

void MyApp::OnDayChosen()
{
    AuiManagerPtr manager = GetAuiManager();
    if (!manager || !chosenDay->Day().IsValid())
        return;
    // The caption is drawn by the docking manager: a screen reader hears the day from the
    // pane's name, which follows it.
    wxAuiPaneInfo& todayPane = manager->GetPane(PaneName::Today);
    if (todayPane.IsOk())
    {
        todayPane.Caption(TodayCaption(chosenDay->Day()));
        if (todayPane.window)
            Accessibility::SetName(*todayPane.window, todayPane.caption);
    }
    manager->Update();
}
