/*
 * Sums the mean time of workouts by zone: SplitSection walks the section tree, SplitByZone adds up
 * a workout's top sections and TrainingSplit a week's trainings other than races.
 */
#include "PlanMetrics.h"

#include "model/TrainingType.h"

namespace
{
ZoneSplit SplitSection(const SectionBase& section, const ZonePaces& paces, Unit displayUnit)
{
    ZoneSplit split;
    if (const auto* group = dynamic_cast<const SectionGroup*>(&section))
    {
        // The children are summed for one pass and then multiplied, so nested repeats multiply
        // too: 2 x (3 x 60 s) counts 360 s.
        ZoneSplit once;
        for (const auto& child : group->children)
            once += SplitSection(*child, paces, displayUnit);
        return {once.easy * group->repeat, once.total * group->repeat, once.load * group->repeat};
    }
    // Up to zone 2 the time is easy and adds no load; 10 min in zone 4 add 10 * (4 - 2) = 20 min
    // of load.
    const wxTimeSpan time = section.GetTime(paces, displayUnit).mean;
    split.total = time;
    if (section.zone <= 2)
        split.easy = time;
    else
        split.load = time * (section.zone - 2);
    return split;
}
} // namespace

ZoneSplit SplitByZone(const Intensity& workout, const ZonePaces& paces, Unit displayUnit)
{
    ZoneSplit split;
    for (const auto& section : workout.sections)
        split += SplitSection(*section, paces, displayUnit);
    return split;
}

bool IsRace(int type)
{
    return type >= 14 && type <= 17;
}

ZoneSplit TrainingSplit(const Week& week, const ZonePaces& paces, Unit displayUnit)
{
    ZoneSplit split;
    for (const Training& training : week.trainings)
    {
        if (IsRace(training.type))
            continue;
        if (const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level))
            split += SplitByZone(*workout, paces, displayUnit);
    }
    return split;
}
