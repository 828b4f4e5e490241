/*
 * Carries out the commands that change the plan, the threshold pulse or the day of a training, and
 * brings the window into step afterwards. A change goes into runnerData first, and the result is
 * then announced through the frame. OnRunnerDataChanged receives the kinds of change as bits and
 * refreshes the status bar, the captions and the pane sizes from them. The day looked at is kept
 * in chosenDay: ChosenTraining reads it for the move command, and OnDayChosen carries it into the
 * Today pane's caption.
 */
#include "app/Strivora.h"

#include "model/LateStart.h"
#include "traininglog/ThresholdFromRuns.h"
#include "model/RaceCountdown.h"
#include "model/TrainingType.h"
#include "views/PlanChangesDialog.h"
#include "views/TrainingMove.h"

#include "views/Accessibility.h"
#include "views/SettingsPanel.h"
#include "views/TodayCaption.h"
#include "views/TodayPane.h"
#include "traininglog/OutcomeText.h"
#include "views/MonthCalendar.h"
#include "views/TrainingProgramGrid.h"
#include "views/WeekDayPanel.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

// Applies the race settings and the order of the week days in one call. Cancelling the late-start
// question returns before anything is stored.
void MyApp::OnCreateTrainingProgram(wxCommandEvent&)
{
    auto* settingsPanel = panes.Made<CreateTrainingProgramDialog>(PaneName::Settings);
    if (!settingsPanel || !runnerData)
        return;
    // The values in the controls are taken over first, because GetRaceSettings is asked for them
    // below.
    settingsPanel->TransferDataFromWindow();
    // The week-day pane may not have been made yet; the stored order stands in for it then.
    const auto* weekDayPanel = panes.Made<WeekDay>(PaneName::WeekDay);
    const WeekDayOrder order =
        weekDayPanel ? weekDayPanel->GetOrder() : runnerData->GetWeekDayOrder();
    RaceSettings settings = settingsPanel->GetRaceSettings();
    // A race closer than its plan is long is said before the plan is laid, never silently.
    std::optional<LateStart> late;
    // The new settings are compared with the stored ones, so this has to come before
    // ApplyRaceSettings. Without a late start nothing is asked and the answer counts as
    // StartInWeek.
    if (MakesNewPlan(runnerData->GetUser(), settings))
        late = LateStartOf(settings.distance, settings.raceDate, wxDateTime::Today());
    const LateStartAnswer answer =
        late ? lateStartQuestion(frame, *late) : LateStartAnswer::StartInWeek;
    if (answer == LateStartAnswer::Cancel)
        return;
    // RaceLater can only come from the question, which is asked only when late holds a value.
    if (answer == LateStartAnswer::RaceLater)
        settings.raceDate = late->fullPlanRaceDate;
    runnerData->ApplyRaceSettings(settings, order);
    // The race date was changed after the panel was read, so the panel is filled again from the
    // stored data.
    if (answer == LateStartAnswer::RaceLater)
        settingsPanel->ShowUser(runnerData->GetUser());
    // The plan is redrawn in place; the runner hears that it was, short enough for the
    // status bar.
    wxString result;
    // Fetched after the settings are applied, so the weeks and the race day are those of the plan
    // as it now stands.
    if (const Plan* plan = GetPlan())
    {
        const wxDateTime race = RaceDay(*plan);
        result = wxString::Format(
            _("Plan updated: %d weeks, race on %s %s."), static_cast<int>(plan->weeks.size()),
            wxDateTime::GetWeekDayName(race.GetWeekDay()), race.FormatISODate());
    }
    // Put in front of the plan's message: a start in week 5 of 12 gives "You start in week 5 of
    // 12." and then the update. A race moved later needs no such line.
    if (late && answer != LateStartAnswer::RaceLater)
        result = wxString::Format(_("You start in week %d of %d."), late->startWeek,
                                  late->planWeeks) +
                 " " + result;
    if (frame)
        frame->Announce(result);
}

void MyApp::OnUndoMove(wxCommandEvent&)
{
    if (runnerData && runnerData->CanUndoMove())
    {
        runnerData->UndoMove();
        if (frame)
            frame->Announce(_("The last move is undone."));
    }
}

void MyApp::OnThresholdFromRuns(wxCommandEvent&)
{
    if (!runnerData)
        return;
    const wxDateTime today = wxDateTime::Today();
    // The search covers six months back from today, the same span the message below names.
    const std::optional<ThresholdFromRun> found = ThresholdFromRuns(
        runnerLog->Entries(today - wxDateSpan::Months(6), today), today);
    if (!found)
    {
        wxMessageBox(_("No run of the last half year shows your threshold pulse. Run 20 to 60 "
                       "minutes at a hard, steady effort (a race, or a hard tempo run) with a "
                       "heart-rate watch, import it or log it with its pulse and an effort of 7 "
                       "or more, and ask again."),
                     _("Threshold pulse from my runs"), wxOK | wxICON_INFORMATION, frame);
        return;
    }
    // The minutes come from the moving time, or from the whole duration when no moving time is
    // recorded. The division drops the seconds: 2759 seconds are shown as 45 minutes.
    const wxString question = wxString::Format(
        _("Your run of %s (%d minutes, effort %d) held an average pulse of %d. A hard steady "
          "run of that length is run close to the lactate threshold.\n\nUse %d as your "
          "threshold pulse? Your pulse zones follow it."),
        found->run.day.FormatISODate(),
        (found->run.movingSeconds > 0 ? found->run.movingSeconds : found->run.durationSeconds) / 60,
        found->run.effort, found->pulse, found->pulse);
    if (wxMessageBox(question, _("Threshold pulse from my runs"), wxYES_NO | wxICON_QUESTION,
                     frame) != wxYES)
        return;
    // Starts from the stored settings and replaces the pulse alone, so edits not yet applied in
    // the settings pane are not taken along.
    RaceSettings settings = runnerData->StoredRaceSettings();
    settings.pulse = found->pulse;
    runnerData->ApplyRaceSettings(settings, runnerData->GetWeekDayOrder());
    if (auto* settingsPanel = panes.Made<CreateTrainingProgramDialog>(PaneName::Settings))
        settingsPanel->ShowUser(runnerData->GetUser());
    if (frame)
        frame->Announce(wxString::Format(_("Your threshold pulse is now %d."), found->pulse));
}

// Gives the day and index of the training looked at, or nothing when there is none to act on. An
// invalid chosen day counts as today, and the time of day is cut off before the plan is searched.
std::optional<std::pair<wxDateTime, int>> MyApp::ChosenTraining() const
{
    const Plan* plan = GetPlan();
    if (!plan || !chosenDay)
        return std::nullopt;
    const wxDateTime day =
        chosenDay->Day().IsValid() ? chosenDay->Day().GetDateOnly() : wxDateTime::Today();
    const std::vector<const Training*> trainings = plan->GetTrainingsOn(day);
    const int index = chosenDay->Index();
    // The index is checked before it is used: with two trainings on the day, index 2 gives
    // nothing. An entry of type 0 does not count as a training either.
    if (index < 0 || index >= static_cast<int>(trainings.size()) || trainings[index]->type == 0)
        return std::nullopt;
    return std::make_pair(day, index);
}

void MyApp::OnMoveTraining(wxCommandEvent&)
{
    const auto chosen = ChosenTraining();
    if (!chosen || !runnerData)
        return;
    const auto [from, index] = *chosen;
    // ChosenTraining has just checked the plan and the index, so neither is tested again. The
    // reference serves only to name the training in the question, before the move is made.
    const Training& training = *GetPlan()->GetTrainingsOn(from)[index];
    const std::optional<wxDateTime> to =
        moveDayQuestion(frame, TrainingTypes()[training.type].name, from);
    if (!to)
        return;
    // A negative indexThere leaves the chosen day as it was; the outcome's text is announced
    // either way, unless it is empty.
    const MoveOutcome outcome = MoveTraining(*runnerData, from, index, *to, frame);
    // The moved training stays the one looked at.
    if (outcome.indexThere >= 0)
        chosenDay->Choose(*to, outcome.indexThere);
    if (frame && !outcome.said.empty())
        frame->Announce(outcome.said);
}

void MyApp::OnPlanChanges(wxCommandEvent&)
{
    if (!runnerLog)
        return;
    PlanChangesDialog dialog(frame, *runnerLog);
    dialog.ShowModal();
}

// Uses the same test as OnMoveTraining, so the command is enabled only while there is a training
// to move.
void MyApp::OnUpdateMoveTraining(wxUpdateUIEvent& event)
{
    event.Enable(ChosenTraining().has_value());
}

void MyApp::OnUpdateUndoMove(wxUpdateUIEvent& event)
{
    event.Enable(runnerData && runnerData->CanUndoMove());
}

void MyApp::OnRunnerDataChanged(unsigned changes)
{
    // An exact comparison, not a bit test: a change to the log alone touches only the status bar,
    // while one that comes together with other changes goes on to the steps below.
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
        publishCommands.AfterPlanChange(*runnerData);
        // A new plan shows today in every pane that follows the day.
        chosenDay->Choose(wxDateTime::Today(), 0, true);
        // Both values are only noted in the pane's record here; the Update at the end lays them
        // out.
        manager->GetPane(PaneName::TrainingTable)
            .BestSize(panes.Made(PaneName::TrainingTable)->GetSize())
            .Caption(GetPlan()->GetSummary());
    }
    if (changes & (RunnerData::SettingsChanged | RunnerData::PacesChanged))
    {
        // The zone grid fitted itself to new pulse bounds or pace texts.
        wxAuiPaneInfo& pane = manager->GetPane(PaneName::Zones);
        // The manager answers with an invalid record when it does not know the pane, so the record
        // is tested before it is changed.
        if (pane.IsOk())
            pane.BestSize(panes.Made(PaneName::Zones)->GetSize());
    }
    manager->Update();
}

// Fills the second and third status fields, which are numbered 1 and 2. Without a frame, a status
// bar or a plan the fields are left alone.
void MyApp::ShowRaceCountdown()
{
    if (!frame || !frame->GetStatusBar() || !GetPlan())
        return;
    frame->SetStatusText(RaceCountdownText(wxDateTime::Now(), RaceDay(*GetPlan())), 1);
    // What the week's plan asked and what the log holds of it.
    const PlanProgress* progress = runnerLog->GetProgress();
    // Without progress the field is set to an empty text, so no earlier week's line stays behind.
    frame->SetStatusText(progress
                             ? ThisWeekText(*GetPlan(), *progress, wxDateTime::Today(),
                                            runnerData->GetZonePaces(), runnerData->GetUser().unit)
                             : wxString(),
                         2);
}

// Only records the choice; the Today pane's caption follows in OnDayChosen.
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
    // The caption is set first because the accessible name is copied from it. The window can be
    // null, as a hidden pane is made only at its first show.
    if (todayPane.IsOk())
    {
        todayPane.Caption(TodayCaption(chosenDay->Day()));
        if (todayPane.window)
            Accessibility::SetName(*todayPane.window, todayPane.caption);
    }
    manager->Update();
}
