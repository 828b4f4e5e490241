#pragma once

#include "model/Plan.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// A change the runner accepted for the coming weeks of a plan: the trainings of one week
/// laid out as those of another (an earlier, easier one). Kept for the plan's distance and
/// level; it holds from the day it was made to the end of its week, outside the taper's last
/// two weeks, on whatever day the plan is laid out.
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
    /// When it was applied, UTC; its local day is the first it holds. Invalid for a change
    /// not applied yet: it holds for the whole week.
    wxDateTime made;
};

/// The rule of a return after a break: from the day it was made, its first days run easy (a
/// quality training or a long run of those days is an easy foundation run instead).
inline const wxString ReturnRule = "gap";
constexpr int ReturnEasyDays = 3;

/// Whether an adjustment applies to this plan: same distance and level, both weeks in it,
/// its week not one of the last two and not over when the change was made.
bool AdjustmentApplies(const Plan& plan, const PlanAdjustment& adjustment);

/// Lays the adjustments that apply onto the plan: from the day each was made, the adjusted
/// week takes the other week's trainings on its own days, slot for slot (the days before
/// keep what they had), and keeps its own identity (trainings are identified by their week
/// and slot, so an event of that week changes, none is added). A return's first days run
/// easy. Returns how many applied.
int ApplyAdjustments(Plan& plan, const std::vector<PlanAdjustment>& adjustments);
