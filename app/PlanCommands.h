#pragma once

#include "user/RunnerPlan.h"
#include "views/LateStartQuestion.h"
#include "views/TrainingMove.h"

#include <wx/string.h>

#include <functional>
#include <optional>
#include <utility>

class ChosenDay;
class RunnerLog;
class wxWindow;

using LateStartQuestion = std::function<LateStartAnswer(wxWindow* parent, const LateStart& late)>;

/// The questions the plan commands ask, replaceable so tests answer them themselves.
struct PlanQuestions
{
    /// A race closer than its plan is long: how to go on.
    LateStartQuestion lateStart;
    /// The day to move a training to; none when cancelled.
    MoveDayQuestion moveDay;
    /// Says something the runner answers with OK.
    std::function<void(wxWindow* parent, const wxString& text, const wxString& caption)> tell;
    /// Asks Yes or No; true for Yes.
    std::function<bool(wxWindow* parent, const wxString& question, const wxString& caption)>
        confirm;
    /// Edit > Plan changes...: lists the changes applied, to take back.
    std::function<void(wxWindow* parent, RunnerLog& log)> showPlanChanges;

    /// The program's own dialogs.
    static PlanQuestions Standard();
};

/// The commands that change the plan: Update from the settings, a single training moved,
/// the last move undone, the plan's changes listed, the threshold pulse from the runs. Each
/// works on the owners it is handed; what it did is said through `showStatus`.
class PlanCommands
{
public:
    PlanCommands(std::function<wxWindow*()> frame, std::function<void(const wxString&)> showStatus,
                 PlanQuestions questions);

    /// The plan from the settings the runner chose in the settings pane.
    void Update(RunnerPlan& plan, const RaceSettings& chosen);
    void UndoMove(RunnerPlan& plan);
    bool CanUndoMove(const RunnerPlan& plan) const { return plan.CanUndoMove(); }
    /// The chosen day's training alone to a day the runner names.
    void MoveTraining(RunnerPlan& plan, ChosenDay& chosen);
    bool CanMoveTraining(const RunnerPlan& plan, const ChosenDay& chosen) const;
    void ShowPlanChanges(RunnerLog& log);
    /// Proposes a threshold pulse from a hard steady run of the last half year.
    void ThresholdFromRuns(RunnerPlan& plan, const RunnerLog& log);

    PlanQuestions& Questions() { return questions; }

private:
    /// The chosen day's training, and which of its day; none on a day without a training.
    static std::optional<std::pair<wxDateTime, int>> ChosenTraining(const RunnerPlan& plan,
                                                                    const ChosenDay& chosen);

    std::function<wxWindow*()> frame;
    std::function<void(const wxString&)> showStatus;
    PlanQuestions questions;
};
