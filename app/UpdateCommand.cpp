#include "app/Strivora.h"

#include "app/PaneNames.h"
#include "user/User.h"
#include "views/SettingsPanel.h"
#include "views/TodayCaption.h"
#include "views/TodayControl.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"
#include "views/ZoneGrid.h"

#include <wx/intl.h>
#include <wx/log.h>

void MyApp::BuildPlan(int distance, int level, const wxDateTime& raceDate,
                      const WeekDayOrder& order, int unit)
{
    plan.reset();
    plan = std::make_unique<Plan>(static_cast<RaceDistance>(distance), static_cast<Level>(level),
                                  raceDate, order);
    plan->Generate(IsDisplayUnit(unit) ? static_cast<Unit>(unit) : Km);
}

void MyApp::RefreshZonePulses()
{
    if (!zoneGrid)
        return;
    zoneGrid->SetPulse(GetCurrentUser()->pulse);
    zoneGrid->AutoSize();
    if (AuiManagerPtr manager = GetAuiManager())
    {
        wxAuiPaneInfo& pane = manager->GetPane(PaneName::Zones);
        if (pane.IsOk())
            pane.BestSize(zoneGrid->GetSize());
    }
}

void MyApp::OnCreateTrainingProgram(wxCommandEvent&)
{
    if (!settingsPanel)
        return;
    settingsPanel->validationLevel = 5;
    if (!settingsPanel->TransferDataFromWindow())
    {
        wxLogError(_("Cold not transfer data from panel"));
        return;
    }
    const WeekDayOrder order = weekDayPanel ? weekDayPanel->GetOrder()
                               : plan       ? plan->weekDayOrder
                                            : IdentityWeekDayOrder();
    BuildPlan(settingsPanel->distance, settingsPanel->level, settingsPanel->raceDate, order,
              settingsPanel->unit);

    const UserPtr user = GetCurrentUser();
    user->unit = settingsPanel->unit;
    user->level = settingsPanel->level;
    user->distance = settingsPanel->distance;
    user->raceDate = settingsPanel->raceDate;
    user->pulse = settingsPanel->pulse;

    programGrid->ShowPlan(plan.get(), *user);
    SelectDate(wxDateTime::Today(), settingsPanel, 0);
    AuiManagerPtr manager = GetAuiManager();
    manager->GetPane(PaneName::TrainingTable)
        .BestSize(programGrid->GetSize())
        .Caption(plan->GetSummary());
    weekDayPanel->ShowPlan(plan.get());
    RefreshZonePulses();
    manager->Update();
}

void MyApp::SelectDate(const wxDateTime& date, wxWindow* sender, int index)
{
    AuiManagerPtr manager = GetAuiManager();
    if (!manager || !date.IsValid())
        return;
    const UserPtr user = GetCurrentUser();
    if (sender != todayView && todayView)
    {
        todayView->ShowDay(plan.get(), date, *user, index);
        manager->GetPane(PaneName::Today).Caption(TodayCaption(date));
    }
    if (sender != programGrid && programGrid)
    {
        // Moving the cursor selects the row, which calls back here with the grid as sender.
        const int row = programGrid->FindDateRow(date);
        if (row != -1)
            programGrid->GoToCell(row, 0);
    }
    manager->Update();
}
