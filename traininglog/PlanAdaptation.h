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
    /// "missed-week", "gap" or "above-plan".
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
/// - most of a week missed (less than half its planned time run; the last week over before
///   a gap, within the last three weeks): the next build week (no recovery week, no taper
///   week) repeats its trainings;
/// - seven days or more without a run while trainings were planned, ended within the last
///   week or going on: the next week runs at the last fully run week (90 % of its time or
///   more), a week further back for each further week missed; where the weeks left before
///   the taper are fewer than the weeks the build was set back, a later race is named;
/// - the last two weeks well above the plan (more than 120 % of the planned time, or an
///   effort of 8 or more on an easy day): advice to keep the plan;
/// - one hard or missed training alone changes nothing.
/// Events in `answered` (declined or applied) are left out.
std::vector<PlanProposal> ProposePlanChanges(const Plan& plan, const std::vector<LogEntry>& entries,
                                             const ZonePaces& paces, const wxDateTime& today,
                                             const wxDateTime& startedOn,
                                             const std::set<wxString>& answered);
