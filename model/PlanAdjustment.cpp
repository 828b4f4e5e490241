/*
 * Changes the weeks of a plan that has already been generated, in two passes. ApplyAdjustments
 * first copies the trainings of one week onto the dates of another, reading from a snapshot taken
 * before any change; EaseReturns then turns the hard sessions and long runs of a return's first
 * days into easy runs. Both passes ask AdjustmentApplies first, and it guarantees the week indexes
 * and the non-empty target week they rely on.
 */
#include "model/PlanAdjustment.h"

#include "model/TrainingType.h"

#include <algorithm>
#include <map>

namespace
{
// Matches on the week's number, not its position; -1 when no week has it. The casts to size_t
// elsewhere hold only after AdjustmentApplies has ruled out -1.
int IndexOfWeek(const Plan& plan, int number)
{
    for (size_t w = 0; w < plan.weeks.size(); ++w)
        if (plan.weeks[w].number == number)
            return static_cast<int>(w);
    return -1;
}
// A few easy runs before quality or long runs: from the first day a return holds, its first
// days' quality trainings and long runs are easy foundation runs, as long as the week's own.
void EaseReturns(Plan& plan, const std::vector<PlanAdjustment>& adjustments)
{
    // One start per event, the earliest: adjustments of several weeks that answer the same break
    // share one easy window instead of each opening its own.
    std::map<wxString, wxDateTime> firstDays;
    for (const PlanAdjustment& adjustment : adjustments)
    {
        if (adjustment.rule != ReturnRule || !AdjustmentApplies(plan, adjustment))
            continue;
        const Week& week = plan.weeks[static_cast<size_t>(IndexOfWeek(plan, adjustment.week))];
        wxDateTime from = week.trainings.front().date.GetDateOnly();
        // A change made before the week counts from the week's first day, one made during it from
        // its own day: with a week from the 11th, made on the 9th gives the 11th, made on the 13th
        // gives the 13th.
        if (adjustment.made.IsValid() && adjustment.made.GetDateOnly() > from)
            from = adjustment.made.GetDateOnly();
        auto known = firstDays.find(adjustment.event);
        if (known == firstDays.end())
            firstDays.emplace(adjustment.event, from);
        else if (from < known->second)
            known->second = from;
    }
    for (const auto& [event, from] : firstDays)
    {
        // The end is exclusive and counts calendar days, not trainings: from the 11th, three days
        // cover the 11th to the 13th, even into the next week.
        const wxDateTime end = from + wxDateSpan::Days(ReturnEasyDays);
        for (Week& week : plan.weeks)
        {
            // The lowest foundation run level of the week, found before the loop below rewrites
            // any training; 0 means the week has none, and level 1 is used.
            int easyLevel = 0;
            for (const Training& training : week.trainings)
                if (training.type == FoundationRunType &&
                    (easyLevel == 0 || training.level < easyLevel))
                    easyLevel = training.level;
            for (Training& training : week.trainings)
            {
                const wxDateTime day = training.date.GetDateOnly();
                // IsTrainingType has to come before the colour lookup, which uses the type as an
                // index. Long runs are eased whatever their colour; races stay.
                if (day < from || !(day < end) || !IsTrainingType(training.type) ||
                    IsRaceType(training.type) ||
                    (TrainingTypeColourIndex[training.type] == 0 && !IsLongRunType(training.type)))
                    continue;
                training.type = FoundationRunType;
                training.level = easyLevel > 0 ? easyLevel : 1;
            }
        }
    }
}
} // namespace

bool AdjustmentApplies(const Plan& plan, const PlanAdjustment& adjustment)
{
    if (adjustment.distance != plan.distance || adjustment.level != plan.level)
        return false;
    const int target = IndexOfWeek(plan, adjustment.week);
    const int source = IndexOfWeek(plan, adjustment.asWeek);
    // With 12 weeks, index 9 is the last that passes (9 + 2 < 12); 10 and 11 are refused.
    if (target < 0 || source < 0 || target + 2 >= static_cast<int>(plan.weeks.size()))
        return false;
    const Week& week = plan.weeks[static_cast<size_t>(target)];
    // A change made on the day of the week's last training still applies; one made a day later
    // does not.
    return !week.trainings.empty() &&
           (!adjustment.made.IsValid() ||
            !week.trainings.back().date.GetDateOnly().IsEarlierThan(adjustment.made.GetDateOnly()));
}

int ApplyAdjustments(Plan& plan, const std::vector<PlanAdjustment>& adjustments)
{
    // The plan's own weeks are the sources: an adjusted week never feeds another.
    const std::vector<Week> laidOut = plan.weeks;
    int applied = 0;
    for (const PlanAdjustment& adjustment : adjustments)
    {
        if (!AdjustmentApplies(plan, adjustment))
            continue;
        Week& week = plan.weeks[static_cast<size_t>(IndexOfWeek(plan, adjustment.week))];
        const Week& source = laidOut[static_cast<size_t>(IndexOfWeek(plan, adjustment.asWeek))];
        // The week's own date for each slot of the plan text's days.
        std::map<int, wxDateTime> dayOfSlot;
        for (const Training& training : week.trainings)
            dayOfSlot.emplace(training.templateDay, training.date);
        // The days before the change was made stay as the runner saw them then.
        const wxDateTime from =
            adjustment.made.IsValid() ? adjustment.made.GetDateOnly() : wxDateTime();
        const auto before = [&from](const wxDateTime& day)
        { return from.IsValid() && day.GetDateOnly().IsEarlierThan(from); };
        std::vector<Training> trainings;
        for (const Training& training : week.trainings)
            if (before(training.date))
                trainings.push_back(training);
        for (const Training& training : source.trainings)
        {
            // Each date is either kept above or refilled here, never both; a slot this week has no
            // date for is dropped.
            const auto day = dayOfSlot.find(training.templateDay);
            if (day == dayOfSlot.end() || before(day->second))
                continue;
            Training copy = training;
            copy.date = day->second;
            copy.templateWeek = week.number;
            trainings.push_back(copy);
        }
        // Stable, so two trainings on one date keep their order. Plan::GetTrainingsOn stops at the
        // first date past its range and needs the dates ascending.
        std::stable_sort(trainings.begin(), trainings.end(),
                         [](const Training& a, const Training& b) { return a.date < b.date; });
        // Pointers to this week's earlier trainings are invalid from here on.
        week.trainings = std::move(trainings);
        ++applied;
    }
    // Runs last because it must see the trainings the copied weeks brought in.
    EaseReturns(plan, adjustments);
    return applied;
}
