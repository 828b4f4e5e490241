#pragma once

#include "model/PlanAdjustment.h"
#include "model/ThresholdPaces.h"
#include "traininglog/LogEntry.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <optional>
#include <set>
#include <vector>

/// What the log says of the plan, and what the plan can do about it: a change of coming
/// weeks (never the past, never the taper's last two weeks, never the race day), or only
/// advice. Each answers one event, by which a runner's "not now" is kept.
struct PlanProposal
{
    /// "missed-week", "gap", "above-plan" or "long-runs".
    wxString rule;
    /// "missed-week:6", "gap:2027-01-11", "above-plan:5-6".
    wxString event;
    /// Short, for the status line: "you missed most of week 6: repeat it?".
    wxString summary;
    /// What happened and what the change does, in the runner's words.
    wxString explanation;
    /// The change; none for advice (the plan stays as it is).
    std::vector<PlanAdjustment> changes;
    /// A change of the zones instead: a new threshold pulse, or new training paces.
    std::optional<int> pulse;
    std::optional<TrainingPaces> paces;
    /// The build cannot reach its peak before the taper after the change: a race this much
    /// later (or a shorter distance) would leave room. Invalid when it can.
    wxDateTime laterRace;

    /// Whether applying it changes anything (else it is advice).
    bool ChangesSomething() const { return !changes.empty() || pulse || paces; }
};

/// One day of a changed week: what it holds now and what it would hold after the change.
struct ComparedDay
{
    wxDateTime day;
    /// "Tempo Run 3", "Rest"; two of a day joined by " + ".
    wxString now;
    wxString after;
};

/// The days of the weeks a proposal changes, as the plan has them and as they would be.
std::vector<ComparedDay> CompareProposal(const Plan& plan, const PlanProposal& proposal,
                                         const wxDateTime& today);

/// The proposals the runner's log makes of the plan on `today`, the latest event first.
/// A plan week counts from `startedOn` (the day the runner made the plan; invalid: all of
/// it) up to its last day before today; its planned minutes are the trainings' (a distance
/// the paces cannot give at 6:00 min/km), its run minutes every logged run of its days.
/// A change holds from the day it is applied: it takes the week holding today (the days left
/// of it) and the weeks after, whatever the weekday. Its way back lays each week after the
/// first as an earlier week of the plan, at most 15 % above the heaviest week of the way back
/// before it (recovery weeks aside), never above its own plan, a recovery week only as a
/// lighter recovery week, until the plan's own week is reached; the taper and the last two
/// weeks stay.
/// - most of a week missed (less than half its planned time run; the last week over before
///   a gap, within the last three weeks): the build week holding today or the next repeats
///   its trainings, and the way back goes on from there;
/// - seven days or more without a run while trainings were planned, ended within the last
///   week or going on, with runs logged since the runner began: the week holding today comes
///   back at what was run before the break (the better of the last two weeks before it, never
///   above their plan), a tenth less for each week missed after the first (half at least),
///   its first three days easy, and the way back follows; where it cannot reach the plan
///   before the taper, a later race is named;
/// - the last two weeks well above the plan (more than 120 % of the planned time): advice to
///   keep the plan; easy days at an effort of 8 or more in both instead: advice on fatigue;
/// - the long run missed (less than half its time run on its day) two weeks in a row or more,
///   outside a break: advice to keep it;
/// - one hard or missed training alone changes nothing.
/// Events in `answered` (declined or applied) are left out.
std::vector<PlanProposal> ProposePlanChanges(const Plan& plan, const std::vector<LogEntry>& entries,
                                             const ZonePaces& paces, const wxDateTime& today,
                                             const wxDateTime& startedOn,
                                             const std::set<wxString>& answered);
