/*
 * Finds neighbouring days that are too hard together, in two ways. Over the whole plan it sums
 * training types per weekday and takes each column's dominant class; around one date it takes the
 * hardest training of each day. Both then ask for one day of class 2 beside one of at least 1.
 */
#include "model/WeekDayClasses.h"

#include "model/TrainingType.h"

#include <algorithm>

int DominantClass(const std::vector<int>& typeCounts)
{
    int sums[3] = {0, 0, 0};
    for (size_t type = 0; type < typeCounts.size() && type < TrainingTypeColourIndex.size(); ++type)
        sums[TrainingTypeColourIndex[type]] += typeCounts[type];
    // Strict comparisons send ties to the harder class: sums of 3, 1, 3 give 2, and 2, 2, 1 give
    // 1. All zeros give 2 as well.
    if (sums[0] > sums[1])
        return sums[0] > sums[2] ? 0 : 2;
    return sums[1] > sums[2] ? 1 : 2;
}

namespace
{
// As DominantClass, by how hard each training is for the days around it (a long run hard).
int DominantEffort(const std::vector<int>& typeCounts)
{
    int sums[3] = {0, 0, 0};
    for (size_t type = 0; type < typeCounts.size() && type < TrainingTypeColourIndex.size(); ++type)
        sums[EffortClass(static_cast<int>(type))] += typeCounts[type];
    if (sums[0] > sums[1])
        return sums[0] > sums[2] ? 0 : 2;
    return sums[1] > sums[2] ? 1 : 2;
}
} // namespace

std::vector<int> HardNeighbours(const Plan& plan)
{
    // Counted per entry of the plan text; calendar day d shows entry weekDayOrder[d].
    const Plan::WeekDayCounts counts = plan.CountByWeekDay();
    int classes[7];
    for (int day = 0; day < 7; ++day)
    {
        const auto& entry = counts[static_cast<size_t>(plan.weekDayOrder[day])];
        classes[day] = DominantEffort(std::vector<int>(entry.begin(), entry.end()));
    }
    std::vector<int> days;
    // All-zero counts tie to class 2, so without this exit a plan with no weeks would report all
    // seven days.
    if (plan.weeks.empty())
        return days;
    for (int day = 0; day < 7; ++day)
    {
        const int today = classes[day];
        const int tomorrow = classes[(day + 1) % 7];
        // Two medium days do not make a pair; classes 2 and 1 do, in either order.
        if ((today == 2 && tomorrow >= 1) || (today >= 1 && tomorrow == 2))
            days.push_back(day);
    }
    return days;
}

namespace
{
// The class of the day's hardest training; -1 for a day without one.
int HardestOn(const Plan& plan, const wxDateTime& day)
{
    // Starting below class 0 keeps a day with only rest entries from ever passing the pair test.
    int hardest = -1;
    for (const Training* training : plan.GetTrainingsOn(day))
        if (training->type != 0 && IsTrainingType(training->type))
            hardest = std::max(hardest, EffortClass(training->type));
    return hardest;
}
} // namespace

std::optional<wxDateTime> HardNeighbourDay(const Plan& plan, const wxDateTime& day)
{
    const int moved = HardestOn(plan, day);
    for (const int step : {-1, +1})
    {
        // A date span moves by calendar days, so a clock change between the two days does not
        // shift the date.
        const wxDateTime other = day + wxDateSpan::Days(step);
        const int neighbour = HardestOn(plan, other);
        if ((moved == 2 && neighbour >= 1) || (moved >= 1 && neighbour == 2))
            return other;
    }
    return std::nullopt;
}
