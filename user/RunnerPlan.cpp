/*
 * Keeps the current user's plan in step with their settings, their moved trainings and the changes
 * the log holds. Settings, moves and undo write the user's record first and then, where the plan
 * is affected, call Rebuild, which lays it out anew and tells the observers; another user or a
 * plan change kept in the log arrives by the subscription and ends there too. A race moved to
 * another day carries the moved trainings and logged runs over to the new plan's ids. Earlier
 * placements are stacked for UndoMove, and the progress is computed only when asked for.
 */
#include "user/RunnerPlan.h"

#include "model/PlanAdjustment.h"
#include "model/TrainingUid.h"
#include "user/SettingsFile.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

bool MakesNewPlan(const User& user, const RaceSettings& settings)
{
    // The dates are compared only when both are valid; a missing one on either side counts as a
    // new plan. Unit and pulse do not.
    return settings.distance != user.distance || settings.level != user.level ||
           !user.raceDate.IsValid() || !settings.raceDate.IsValid() ||
           !settings.raceDate.IsSameDate(user.raceDate);
}

// No plan is built yet: it stays null until Load, a settings change or one of these notices.
// Rebuild tells of PlanChanged, which the subscription does not ask for, so it does not set itself
// off again.
RunnerPlan::RunnerPlan(RunnerData& runnerData, RunnerLog& runnerLog)
    : data(runnerData), log(runnerLog), weekDayOrder(IdentityWeekDayOrder())
{
    // Another user, or the changes the log keeps for this one: the plan of those.
    follow = data.Subscribe(ChangeNotifier::UserChanged | ChangeNotifier::PlanChangesChanged,
                            [this](unsigned) { Rebuild(ChangeNotifier::PlanChanged); });
}

void RunnerPlan::Load(const SettingsFile& file)
{
    weekDayOrder = file.ReadWeekDayOrder();
    // These steps lead back from the order just replaced. The plan is then built without telling
    // anyone, unlike in Rebuild.
    movesBefore.clear();
    BuildPlan();
}

void RunnerPlan::Save(SettingsFile& file) const
{
    file.WriteWeekDayOrder(weekDayOrder);
}

RaceSettings RunnerPlan::StoredRaceSettings() const
{
    const User& user = data.GetUser();
    // Out of range means the first value, not the nearest: a stored unit of 5 becomes 0, while a
    // pulse of 250 becomes 220 below.
    auto clamped = [](int value, int count) { return value < 0 || value >= count ? 0 : value; };
    RaceSettings settings;
    settings.distance = static_cast<RaceDistance>(clamped(user.distance, RaceDistanceCount));
    settings.level = static_cast<Level>(clamped(user.level, LevelCount));
    settings.unit = static_cast<Unit>(clamped(user.unit, 2));
    settings.pulse = std::clamp(user.pulse, 0, 220);
    settings.raceDate = user.raceDate.IsValid() ? user.raceDate.GetDateOnly() : wxDateTime::Today();
    return settings;
}

void RunnerPlan::ApplyRaceSettings(const RaceSettings& settings)
{
    User& user = data.CurrentUser();
    const Unit unit = IsDisplayUnit(settings.unit) ? settings.unit : Km;
    unsigned changes = 0;
    // The comparison and the carrying over need the old level, distance and race date, so the
    // record is written after them.
    if (MakesNewPlan(user, settings))
    {
        changes |= ChangeNotifier::RaceSettingsChanged;
        // The same plan on another day goes on from where the runner is.
        if (plan && MovesRaceOnly(settings))
        {
            if (CarryOverTo(settings.raceDate))
                changes |= ChangeNotifier::LogChanged;
        }
        else
            user.planMadeOn = wxDateTime::Today();
    }
    user.level = settings.level;
    user.distance = settings.distance;
    user.raceDate = settings.raceDate;
    changes |= data.ChangeZoneBasis(unit, settings.pulse);
    // The plan's texts are written in the unit; the pulse is no part of the plan.
    if (!plan || (changes & (ChangeNotifier::RaceSettingsChanged | ChangeNotifier::UnitChanged)))
    {
        // A switch to miles alone gives 128 + 2, told with PlanChanged as 134; a new pulse alone
        // does not come here and is told as 64.
        Rebuild(changes | ChangeNotifier::PlanChanged);
        return;
    }
    if (changes != 0)
        data.Notify(changes);
}

bool RunnerPlan::MovesRaceOnly(const RaceSettings& settings) const
{
    const User& user = data.GetUser();
    return settings.distance == user.distance && settings.level == user.level &&
           user.raceDate.IsValid() && settings.raceDate.IsValid() &&
           !settings.raceDate.IsSameDate(user.raceDate);
}

std::unique_ptr<Plan> RunnerPlan::LaidOutOn(const wxDateTime& raceDate) const
{
    const User& user = data.GetUser();
    // Laid out from the plan's text alone, without the log's changes and the moves: enough for its
    // ids and days.
    auto laidOut = std::make_unique<Plan>(user.distance, user.level, raceDate, weekDayOrder);
    laidOut->Generate(user.unit);
    return laidOut;
}

namespace
{
TrainingMoves MovesInOtherPlan(const TrainingMoves& moves, const wxString& fromPart,
                               const wxString& toPart)
{
    TrainingMoves carried;
    for (const auto& [uid, day] : moves)
    {
        // The id is translated, the day is not: a moved training keeps its calendar day. An id
        // that does not translate comes back empty and is dropped.
        const wxString there = UidInOtherPlan(uid, fromPart, toPart);
        if (!there.empty())
            carried[there] = day;
    }
    return carried;
}
} // namespace

int RunnerPlan::MovesLeftBehind(const RaceSettings& settings) const
{
    if (!plan || !MovesRaceOnly(settings))
        return 0;
    const std::unique_ptr<Plan> there = LaidOutOn(settings.raceDate);
    const TrainingMoves carried = MovesInOtherPlan(data.GetUser().movedTrainings,
                                                   PlanUidPart(*plan), PlanUidPart(*there));
    // Counts both losses, ids that do not translate and moves the new plan refuses: of 5 moves, 4
    // translated and 3 accepted leave 2 behind.
    return static_cast<int>(data.GetUser().movedTrainings.size() -
                            MoveTrainings(*there, carried).size());
}

bool RunnerPlan::Relink(const wxString& from, const wxString& to, const RaceDayMoved& moved)
{
    if (!moved.first.IsValid())
        return false;
    const std::optional<int> relinked = log.RelinkRuns(from, to, moved.first, moved.last);
    // The race still moves when the links fail; the runner is only told.
    if (!relinked)
        wxLogWarning(_("Your logged runs could not be linked to the trainings of the moved "
                       "race: the training log cannot be written."));
    return relinked.value_or(0) > 0;
}

bool RunnerPlan::CarryOverTo(const wxDateTime& raceDate)
{
    User& user = data.CurrentUser();
    const std::unique_ptr<Plan> there = LaidOutOn(raceDate);
    RaceDayMoved moved{user.raceDate, PlanUidPart(*plan), PlanUidPart(*there), wxDateTime(),
                       wxDateTime()};
    // The runs of either plan's days.
    for (const Plan* each : {plan.get(), there.get()})
        if (!each->weeks.empty() && !each->weeks.front().trainings.empty() &&
            !each->weeks.back().trainings.empty())
        {
            const wxDateTime first = each->weeks.front().trainings.front().date.GetDateOnly();
            const wxDateTime last = each->weeks.back().trainings.back().date.GetDateOnly();
            // The span covers both plans: 15 June to 4 October and 29 June to 18 October give 15
            // June to 18 October.
            if (!moved.first.IsValid() || first.IsEarlierThan(moved.first))
                moved.first = first;
            if (!moved.last.IsValid() || last.IsLaterThan(moved.last))
                moved.last = last;
        }
    // Kept before the moves are translated and while the record has the old race date, as UndoMove
    // puts both back.
    movesBefore.push_back({weekDayOrder, user.movedTrainings, moved});
    // Those the new plan refuses fall away as it is built; Undo brings them back.
    user.movedTrainings = MovesInOtherPlan(user.movedTrainings, moved.fromPart, moved.toPart);
    return Relink(moved.fromPart, moved.toPart, moved);
}

void RunnerPlan::Move(const PlanMove& move)
{
    const User& user = data.GetUser();
    Placement after{move.order ? ValidWeekDayOrder(*move.order) : weekDayOrder,
                    user.movedTrainings, std::nullopt};
    // Where a training may go is a matter of the plan as its text lays it out: a training
    // already in the next week may not go on from there.
    Plan laidOut(user.distance, user.level, user.raceDate, after.order);
    laidOut.Generate(user.unit);
    // An invalid day takes the training back to where the plan puts it; a refused move is left out
    // silently and the others still count.
    for (const auto& [uid, day] : move.trainings)
        if (!day.IsValid())
            after.trainings.erase(uid);
        else if (!RefusalOfMove(laidOut, uid, day))
            after.trainings[uid] = day.GetDateOnly();
    // Without this, a refused move would leave the runner an undo step that changes nothing.
    if (after.order == weekDayOrder && after.trainings == user.movedTrainings)
        return;
    Placement before{weekDayOrder, user.movedTrainings, std::nullopt};
    weekDayOrder = after.order;
    data.CurrentUser().movedTrainings = after.trainings;
    movesBefore.push_back(std::move(before));
    Rebuild(ChangeNotifier::PlanChanged);
}

void RunnerPlan::UndoMove()
{
    if (movesBefore.empty())
        return;
    const Placement before = movesBefore.back();
    movesBefore.pop_back();
    unsigned changes = ChangeNotifier::PlanChanged;
    User& user = data.CurrentUser();
    if (before.race)
    {
        user.raceDate = before.race->raceDate;
        changes |= ChangeNotifier::RaceSettingsChanged;
        if (Relink(before.race->toPart, before.race->fromPart, *before.race))
            changes |= ChangeNotifier::LogChanged;
    }
    weekDayOrder = before.order;
    user.movedTrainings = before.trainings;
    Rebuild(changes);
}

std::vector<PlanProposal> RunnerPlan::Proposals() const
{
    return log.Proposals(plan.get());
}

ProposalAnswer RunnerPlan::ApplyProposal(const PlanProposal& proposal)
{
    if (proposal.pulse || proposal.paces)
    {
        // Kept first: if the log refuses, pulse and paces stay as they were and the caller learns
        // of the failure.
        if (!log.KeepApplied(proposal))
            return ProposalAnswer::Failed;
        if (proposal.pulse)
        {
            RaceSettings settings = StoredRaceSettings();
            settings.pulse = *proposal.pulse;
            ApplyRaceSettings(settings);
        }
        if (proposal.paces)
            data.SetTrainingPaces(*proposal.paces);
        return ProposalAnswer::Kept;
    }
    if (proposal.changes.empty())
        return ProposalAnswer::Failed;
    // The log tells of the changes kept; the plan follows them from there.
    return log.AddPlanChanges(proposal.changes);
}

void RunnerPlan::Rebuild(unsigned changes)
{
    // The observers may read the plan as soon as they are told, so it must be the new one by then.
    BuildPlan();
    data.Notify(changes);
}

void RunnerPlan::BuildPlan()
{
    User& user = data.CurrentUser();
    // The old plan goes first: views recognise plans by generation, not by address.
    plan.reset();
    plan = std::make_unique<Plan>(user.distance, user.level, user.raceDate, weekDayOrder);
    plan->Generate(user.unit);
    // Before the moves, which are then judged against the plan as changed by the log.
    ApplyAdjustments(*plan, log.PlanChanges());
    // Only the moves that still apply are kept: those of an earlier plan, or that this one
    // refuses, fall away.
    user.movedTrainings = MoveTrainings(*plan, user.movedTrainings);
}

const PlanProgress* RunnerPlan::GetProgress() const
{
    if (!plan || plan->weeks.empty())
        return nullptr;
    // Taken once, so the progress and the day it is kept under agree even across midnight.
    const wxDateTime today = wxDateTime::Today();
    // Made for another plan (a plan is known by its generation), user, log or day: made again.
    if (progress && (progressPlan != plan->generation || progressLog != log.Get().Revision() ||
                     progressUser != data.GetUserName() || !progressDay.IsSameDate(today)))
        progress.reset();
    if (!progress)
    {
        // A plan's weeks run Monday to Sunday; the entries of those days are the ones it
        // can claim.
        const std::vector<Training>& first = plan->weeks.front().trainings;
        const std::vector<Training>& last = plan->weeks.back().trainings;
        if (first.empty() || last.empty())
            return nullptr;
        progress = std::make_unique<PlanProgress>(
            *plan, log.Entries(first.front().date, last.back().date), today,
            data.GetUser().planMadeOn);
        progressPlan = plan->generation;
        progressLog = log.Get().Revision();
        progressUser = data.GetUserName();
        progressDay = today;
    }
    // Still owned here: the pointer ends when a later call finds the progress out of date.
    return progress.get();
}
