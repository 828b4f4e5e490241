/*
 * Turns a plan into one load record per week and finds the record a date falls in. A training's
 * type and level lead to a workout, whose sections are walked recursively, each leaf adding its
 * mean minutes to one of three sums. The records keep the order of plan.weeks, so an index into
 * one fits the other.
 */
#include "model/WeeklyLoad.h"

#include "model/TrainingType.h"

namespace
{
void AddSection(const SectionBase& section, const ZonePaces& paces, Unit unit, int repeat,
                WeekLoad& load)
{
    if (const auto* group = dynamic_cast<const SectionGroup*>(&section))
    {
        // Repeats multiply on the way down: a group of 4 inside a group of 2 counts its sections
        // eight times.
        for (const SectionPtr& child : group->children)
            AddSection(*child, paces, unit, repeat * group->repeat, load);
        return;
    }
    const double minutes = section.GetTime(paces, unit).mean.GetSeconds().ToDouble() / 60.0 * repeat;
    if (section.zone <= 2)
        load.easyMinutes += minutes;
    else if (section.zone == 3)
        load.steadyMinutes += minutes;
    else
        load.hardMinutes += minutes;
}
} // namespace

std::vector<WeekLoad> WeeklyLoads(const Plan& plan, const ZonePaces& paces, Unit displayUnit)
{
    std::vector<WeekLoad> loads;
    for (size_t w = 0; w < plan.weeks.size(); ++w)
    {
        const Week& week = plan.weeks[w];
        WeekLoad load;
        load.number = week.number;
        load.phase = week.phase;
        load.recovery = week.recovery;
        load.raceWeek = w + 1 == plan.weeks.size();
        // A week without trainings keeps an invalid Monday, which WeekIndexOf passes over.
        if (!week.trainings.empty())
        {
            const wxDateTime first = week.trainings.front().date;
            // GetWeekDay counts from Sunday as 0, so the sum gives the days since Monday: 2 for
            // Wednesday, 6 for Sunday.
            load.monday = first - wxDateSpan::Days((first.GetWeekDay() + 6) % 7);
        }
        for (const Training& training : week.trainings)
            if (IsTrainingType(training.type))
                if (const Intensity* workout =
                        TrainingTypes()[training.type].GetLevel(training.level))
                    for (const SectionPtr& section : workout->sections)
                        AddSection(*section, paces, displayUnit, 1, load);
        load.distance = week.GetDistance(paces, displayUnit).mean;
        loads.push_back(load);
    }
    return loads;
}

int WeekIndexOf(const std::vector<WeekLoad>& loads, const wxDateTime& day)
{
    if (!day.IsValid())
        return -1;
    const wxDateTime date = day.GetDateOnly();
    // The next Monday is already outside the week. A calendar span, unlike 168 hours, also holds
    // when the clocks change.
    for (size_t i = 0; i < loads.size(); ++i)
        if (loads[i].monday.IsValid() && date >= loads[i].monday &&
            date < loads[i].monday + wxDateSpan::Week())
            return static_cast<int>(i);
    return -1;
}
