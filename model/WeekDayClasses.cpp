/*
 * Finds neighbouring calendar days that are both demanding: the trainings are counted per day
 * entry, DominantClass reduces each day's counts to one class, and the seven classes are compared
 * in a circle.
 */
#include "model/WeekDayClasses.h"

#include "model/TrainingType.h"

int DominantClass(const std::vector<int>& typeCounts)
{
    int sums[3] = {0, 0, 0};
    for (size_t type = 0; type < typeCounts.size() && type < TrainingTypeColourIndex.size(); ++type)
        sums[TrainingTypeColourIndex[type]] += typeCounts[type];
    // A tie fails the strict comparison and falls to the harder class: sums of 2, 2 and 1 give 1.
    if (sums[0] > sums[1])
        return sums[0] > sums[2] ? 0 : 2;
    return sums[1] > sums[2] ? 1 : 2;
}

std::vector<int> HardNeighbours(const Plan& plan)
{
    // Counted per entry of the plan text; calendar day d shows entry weekDayOrder[d].
    const Plan::WeekDayCounts counts = plan.CountByWeekDay();
    int classes[7];
    for (int day = 0; day < 7; ++day)
    {
        const auto& entry = counts[static_cast<size_t>(plan.weekDayOrder[day])];
        classes[day] = DominantClass(std::vector<int>(entry.begin(), entry.end()));
    }
    std::vector<int> days;
    // All-zero counts come out as class 2, so a plan without weeks would otherwise list all seven
    // days.
    if (plan.weeks.empty())
        return days;
    for (int day = 0; day < 7; ++day)
    {
        const int today = classes[day];
        const int tomorrow = classes[(day + 1) % 7];
        if ((today == 2 && tomorrow >= 1) || (today >= 1 && tomorrow == 2))
            days.push_back(day);
    }
    return days;
}
