#pragma once

#include "model/Plan.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// A change the runner accepted for the coming weeks of a plan: the trainings of one week
/// laid out as those of another (an earlier, easier one). Kept for the plan's distance and
/// level; it applies while its week is still ahead and outside the taper's last two weeks.
struct PlanAdjustment
{
    /// The log's identifier; 0 before it is kept.
    long long id = 0;
    RaceDistance distance = Km10;
    Level level = Low;
    /// The plan text's week numbers: `week` runs as `asWeek` does.
    int week = 0;
    int asWeek = 0;
    /// Why, as the rule's code ("missed-week", "gap"), the event it answered ("gap:2027-01-11")
    /// and in the runner's words.
    wxString rule;
    wxString event;
    wxString reason;
    /// When it was applied, UTC.
    wxDateTime made;
};

/// Whether an adjustment applies to this plan on `today`: same distance and level, both
/// weeks in it, its week not begun and not one of the last two.
bool AdjustmentApplies(const Plan& plan, const PlanAdjustment& adjustment, const wxDateTime& today);

/// Lays the adjustments that apply onto the plan: each adjusted week takes the other week's
/// trainings on its own days, slot for slot, and keeps its own identity (trainings are
/// identified by their week and slot, so an event of that week changes, none is added).
/// Returns how many applied.
int ApplyAdjustments(Plan& plan, const std::vector<PlanAdjustment>& adjustments,
                     const wxDateTime& today);
