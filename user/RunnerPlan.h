#pragma once

#include "model/Plan.h"
#include "traininglog/PlanAdaptation.h"
#include "traininglog/PlanProgress.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"

#include <wx/datetime.h>

#include <memory>
#include <optional>
#include <vector>

class SettingsFile;

/// What the runner chooses in the settings panel.
struct RaceSettings
{
    RaceDistance distance = Km10;
    Level level = Low;
    Unit unit = Km;
    int pulse = 160;
    wxDateTime raceDate;
};

/// A change of where trainings stand: the week days in another order, single trainings on
/// other days, or both at once (a swap is two single moves).
struct PlanMove
{
    std::optional<WeekDayOrder> order;
    /// By identity, the new day; an invalid day puts the training back on its plan day.
    TrainingMoves trainings;
};

/// Whether these settings make another plan than the user's: another distance, level or race
/// date (a unit or a pulse only shows the same plan otherwise).
bool MakesNewPlan(const User& user, const RaceSettings& settings);

/// The one owner of the current user's plan: the race settings, the week-day order, the
/// single moves with their undo and the plan changes applied (kept in the log, read and
/// written through the log's owner), and the one `Plan` built from them that every reader
/// uses. It follows another user and the plan changes through the shared notifier and tells
/// what changed: race settings, pulse, unit, paces, and PlanChanged only when it built the
/// plan again.
class RunnerPlan
{
public:
    RunnerPlan(RunnerData& data, RunnerLog& log);
    RunnerPlan(const RunnerPlan&) = delete;
    RunnerPlan& operator=(const RunnerPlan&) = delete;

    /// Reads the week-day order and builds the current user's plan.
    void Load(const SettingsFile& file);
    /// Writes the week-day order.
    void Save(SettingsFile& file) const;

    /// The current user's stored race settings as the settings pane takes them: choices out
    /// of range clamped, no race date meaning today.
    RaceSettings StoredRaceSettings() const;
    /// Takes the runner's choices: another distance, level, race date or unit builds the plan
    /// again; a pulse alone changes the zones, not the plan.
    void ApplyRaceSettings(const RaceSettings& settings);
    /// Whether these settings are the same plan on another race day: the same distance and
    /// level. Its runs, moves, changes and start day carry over, and Undo takes it back.
    bool MovesRaceOnly(const RaceSettings& settings) const;
    /// How many single moves would go back to their plan days with this race day: those the
    /// plan on that day refuses. None for another plan (it keeps no move).
    int MovesLeftBehind(const RaceSettings& settings) const;
    /// Whether these settings make another plan than the current one's.
    bool WouldMakeNewPlan(const RaceSettings& settings) const
    {
        return MakesNewPlan(data.GetUser(), settings);
    }

    const WeekDayOrder& GetWeekDayOrder() const { return weekDayOrder; }
    /// Moves trainings: the plan again from the same settings in the move's week-day order,
    /// with the user's single moves and the move's. What stood before is kept for UndoMove;
    /// a move that changes nothing is none.
    void Move(const PlanMove& move);
    bool CanUndoMove() const { return !movesBefore.empty(); }
    /// Back to the order and the single moves before the last move, or the race day (with the
    /// runs' links) before it was moved.
    void UndoMove();

    /// What the log proposes of this plan today.
    std::vector<PlanProposal> Proposals() const;
    /// Applies a proposal: new zones, or changes of the coming weeks kept in the log (the plan
    /// is built again with them, also when another program using the log applied them
    /// first). Failed when there is nothing to apply or the log cannot be written.
    ProposalAnswer ApplyProposal(const PlanProposal& proposal);

    /// Null only before the first build.
    const Plan* GetPlan() const { return plan.get(); }
    /// The plan against the current user's log as of today; null without a plan. Made again
    /// after a change of the plan, the user or the log, and on a new day.
    const PlanProgress* GetProgress() const;

private:
    /// The same plan on `raceDate`: the moves and the runs' links follow; what stood before,
    /// for Undo.
    /// True when runs were linked anew.
    bool CarryOverTo(const wxDateTime& raceDate);
    /// The plan of the current settings on another race day, laid out as its text says.
    std::unique_ptr<Plan> LaidOutOn(const wxDateTime& raceDate) const;
    void BuildPlan();
    /// Builds the plan again and tells the observers with `changes`.
    void Rebuild(unsigned changes);

    RunnerData& data;
    RunnerLog& log;
    WeekDayOrder weekDayOrder;
    /// What stood before each move, the last one last; a race day moved keeps its day and
    /// the plans' parts of the identifiers its runs were linked by.
    struct RaceDayMoved
    {
        wxDateTime raceDate;
        wxString fromPart;
        wxString toPart;
        wxDateTime first;
        wxDateTime last;
    };
    struct Placement
    {
        WeekDayOrder order;
        TrainingMoves trainings;
        std::optional<RaceDayMoved> race;
    };
    /// Links the runs of the plan `from` names to the trainings of the plan `to` names; true
    /// when some were, a warning when the log cannot be written.
    bool Relink(const wxString& from, const wxString& to, const RaceDayMoved& moved);
    std::vector<Placement> movesBefore;
    std::unique_ptr<Plan> plan;
    RunnerData::Subscription follow;
    /// Refers to the plan it was made for: made again for another plan, user, log or day.
    mutable std::unique_ptr<PlanProgress> progress;
    mutable unsigned long progressPlan = 0;
    mutable unsigned long long progressLog = 0;
    mutable wxString progressUser;
    mutable wxDateTime progressDay;
};
