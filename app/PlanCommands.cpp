/*
 * Carries out the runner's plan commands: laying a plan from chosen settings, undoing a move,
 * taking the threshold pulse from logged runs, moving a training and showing plan changes. What
 * must be asked goes through PlanQuestions, a set of replaceable functions; the outcome goes to
 * showStatus as a short text. Each command is handed the plan, log or chosen day it works on, and
 * fetches the frame window at the moment a parent is needed. Questions come before changes, so a
 * refusal leaves the plan as it was.
 */
#include "app/PlanCommands.h"

#include "app/MyFrame.h"

#include "model/LateStart.h"
#include "model/RaceCountdown.h"
#include "model/TrainingType.h"
#include "traininglog/ThresholdFromRuns.h"
#include "user/ChosenDay.h"
#include "user/RunnerLog.h"
#include "views/PlanChangesDialog.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

// The set that opens real dialogs. The constructor takes any other set, so the commands can also
// run with answers given in code.
PlanQuestions PlanQuestions::Standard()
{
    PlanQuestions questions;
    questions.lateStart = AskAboutLateStart;
    questions.moveDay = AskMoveDay;
    questions.tell = [](wxWindow* parent, const wxString& text, const wxString& caption)
    { wxMessageBox(text, caption, wxOK | wxICON_INFORMATION, parent); };
    questions.confirm = [](wxWindow* parent, const wxString& question, const wxString& caption)
    { return wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, parent) == wxYES; };
    questions.showPlanChanges = [](wxWindow* parent, RunnerLog& log)
    {
        PlanChangesDialog dialog(parent, log);
        dialog.report = [parent](const wxString& text)
        {
            // A parent that is not a MyFrame has no status bar to announce in, so the text is
            // dropped.
            if (auto* window = dynamic_cast<MyFrame*>(parent))
                window->Announce(text);
        };
        dialog.ShowModal();
    };
    return questions;
}

PlanCommands::PlanCommands(std::function<wxWindow*()> frameWindow,
                           std::function<void(const wxString&)> status, PlanQuestions asked)
    : frame(std::move(frameWindow)), showStatus(std::move(status)), questions(std::move(asked))
{
}

void PlanCommands::Update(RunnerPlan& owner, const RaceSettings& chosen)
{
    // A copy, because the answer about a late start may change the race date.
    RaceSettings settings = chosen;
    // A race closer than its plan is long is said before the plan is laid, never silently.
    std::optional<LateStart> late;
    // Settings that keep the present plan leave late empty, and the answer below is then
    // StartInWeek without a question.
    if (owner.WouldMakeNewPlan(settings))
        late = LateStartOf(settings.distance, settings.raceDate, wxDateTime::Today());
    const LateStartAnswer answer =
        late ? questions.lateStart(frame(), *late) : LateStartAnswer::StartInWeek;
    if (answer == LateStartAnswer::Cancel)
        return;
    // This answer comes only from the question, which is asked only when late has a value, so late
    // can be read here. The date changes before the moves are counted and the settings applied, so
    // both use the same race day.
    if (answer == LateStartAnswer::RaceLater)
        settings.raceDate = late->fullPlanRaceDate;
    // The same plan on another day keeps the runner's work; what cannot follow is said first.
    if (const int left = owner.MovesLeftBehind(settings); left > 0)
    {
        const wxString question = wxString::Format(
            wxPLURAL("%d training you moved cannot move with the race: it goes back to its day "
                     "in the plan. Your logged runs and plan changes stay with their "
                     "trainings.\n\nMove the race?",
                     "%d trainings you moved cannot move with the race: they go back to their "
                     "days in the plan. Your logged runs and plan changes stay with their "
                     "trainings.\n\nMove the race?",
                     left),
            left);
        if (!questions.confirm(frame(), question, _("Move the race")))
            return;
    }
    owner.ApplyRaceSettings(settings);
    // The plan is redrawn in place; the runner hears that it was, short enough for the
    // status bar.
    wxString result;
    // Read after applying, so weeks and race day are those of the plan as it now stands. Without a
    // plan this part of the message stays empty.
    if (const Plan* plan = owner.GetPlan())
    {
        const wxDateTime race = RaceDay(*plan);
        result = wxString::Format(
            _("Plan updated: %d weeks, race on %s %s."), static_cast<int>(plan->weeks.size()),
            wxDateTime::GetWeekDayName(race.GetWeekDay()), race.FormatISODate());
    }
    // With startWeek 5 and planWeeks 16 the message opens "You start in week 5 of 16." and the
    // plan's text follows. After RaceLater the race has moved to the full plan's date, so the
    // start week no longer applies.
    if (late && answer != LateStartAnswer::RaceLater)
        result = wxString::Format(_("You start in week %d of %d."), late->startWeek,
                                  late->planWeeks) +
                 " " + result;
    showStatus(result);
}

void PlanCommands::UndoMove(RunnerPlan& owner)
{
    if (!owner.CanUndoMove())
        return;
    owner.UndoMove();
    showStatus(_("The last move is undone."));
}

void PlanCommands::ThresholdFromRuns(RunnerPlan& owner, const RunnerLog& log)
{
    const wxDateTime today = wxDateTime::Today();
    // The leading :: picks the free function; without it the name would find this method.
    const std::optional<ThresholdFromRun> found =
        ::ThresholdFromRuns(log.Entries(today - wxDateSpan::Months(6), today), today);
    const wxString caption = _("Threshold pulse from my runs");
    if (!found)
    {
        questions.tell(
            frame(),
            _("No run of the last half year shows your threshold pulse. Run 20 to 60 "
              "minutes at a hard, steady effort (a race, or a hard tempo run) with a "
              "heart-rate watch, import it or log it with its pulse and an effort of 7 "
              "or more, and ask again."),
            caption);
        return;
    }
    // Moving time is used when the run has it, else the whole duration. The division drops the
    // seconds left over: 2759 seconds read as 45 minutes.
    const wxString question = wxString::Format(
        _("Your run of %s (%d minutes, effort %d) held an average pulse of %d. A hard steady "
          "run of that length is run close to the lactate threshold.\n\nUse %d as your "
          "threshold pulse? Your pulse zones follow it."),
        found->run.day.FormatISODate(),
        (found->run.movingSeconds > 0 ? found->run.movingSeconds : found->run.durationSeconds) / 60,
        found->run.effort, found->pulse, found->pulse);
    if (!questions.confirm(frame(), question, caption))
        return;
    // Starting from the stored settings changes the pulse alone; race date and distance stay as
    // they were.
    RaceSettings settings = owner.StoredRaceSettings();
    settings.pulse = found->pulse;
    owner.ApplyRaceSettings(settings);
    showStatus(wxString::Format(_("Your threshold pulse is now %d."), found->pulse));
}

// The one test of what can be moved, shared by CanMoveTraining and MoveTraining so that they
// agree. It gives the day and the index within that day, or nothing without a plan or a fitting
// training.
std::optional<std::pair<wxDateTime, int>> PlanCommands::ChosenTraining(const RunnerPlan& owner,
                                                                       const ChosenDay& chosen)
{
    const Plan* plan = owner.GetPlan();
    if (!plan)
        return std::nullopt;
    // Either way the day has no time of day.
    const wxDateTime day =
        chosen.Day().IsValid() ? chosen.Day().GetDateOnly() : wxDateTime::Today();
    const std::vector<const Training*> trainings = plan->GetTrainingsOn(day);
    const int index = chosen.Index();
    // The range is checked before the training is read: on a day with two trainings, index 1
    // passes and 2 gives nothing. An entry of type 0 cannot be moved either.
    if (index < 0 || index >= static_cast<int>(trainings.size()) || trainings[index]->type == 0)
        return std::nullopt;
    return std::make_pair(day, index);
}

bool PlanCommands::CanMoveTraining(const RunnerPlan& owner, const ChosenDay& chosen) const
{
    return ChosenTraining(owner, chosen).has_value();
}

void PlanCommands::MoveTraining(RunnerPlan& owner, ChosenDay& chosen)
{
    const auto found = ChosenTraining(owner, chosen);
    if (!found)
        return;
    const auto [from, index] = *found;
    // ChosenTraining has already checked plan, day and index. The reference points into the plan,
    // so it is used only before the move changes that plan.
    const Training& training = *owner.GetPlan()->GetTrainingsOn(from)[index];
    const std::optional<wxDateTime> to =
        questions.moveDay(frame(), TrainingTypes()[training.type].name, from);
    if (!to)
        return;
    // The :: again picks the free function over this method.
    const MoveOutcome outcome = ::MoveTraining(owner, from, index, *to, frame());
    // The moved training stays the one looked at.
    if (outcome.indexThere >= 0)
        chosen.Choose(*to, outcome.indexThere);
    // Told apart from the choice above: a negative indexThere leaves the chosen day alone, yet the
    // outcome may still have something to say.
    if (!outcome.said.empty())
        showStatus(outcome.said);
}

void PlanCommands::ShowPlanChanges(RunnerLog& log)
{
    questions.showPlanChanges(frame(), log);
}
