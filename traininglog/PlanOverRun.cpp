/*
 * Lays a planned training's sections end to end on a clock starting at zero, then measures how
 * long a run kept to one stretch's pace. PlannedStretches walks the workout and has Lay append the
 * stretches; SecondsInBand takes one of them with the run's curves. Pace bands are held in seconds
 * per kilometre, whatever the runner's unit.
 */
#include "traininglog/PlanOverRun.h"

#include "model/Converter.h"
#include "model/Sections.h"
#include "model/TrainingType.h"
#include "traininglog/RunMeasures.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double GuessedSecondsPerKm = 360;

// A pace of 8:00 per mile is 480 s, so 480 * 1000 / 1609.344 gives about 298 s per kilometre.
double PerKm(const wxTimeSpan& pace, Unit unit)
{
    return pace.GetSeconds().ToDouble() * 1000 / MetresPerUnit(unit);
}

// Recursion flattens nested groups, and the shared clock starts each stretch where the last one
// ended: three repeats of 60 s and 120 s move it on by 540 s.
void Lay(const SectionBase& section, const ZonePaces& paces, Unit unit,
         std::vector<PlannedStretch>& stretches, double& clock)
{
    if (const auto* group = dynamic_cast<const SectionGroup*>(&section))
    {
        for (int time = 0; time < group->repeat; ++time)
            for (const SectionPtr& child : group->children)
                Lay(*child, paces, unit, stretches, clock);
        return;
    }
    double seconds = section.GetTime(paces, unit).mean.GetSeconds().ToDouble();
    if (!std::isfinite(seconds) || seconds <= 0)
        if (const auto* distance = dynamic_cast<const SectionDistance*>(&section))
            seconds = distance->distance * MetresPerUnit(distance->unit) / 1000 *
                      GuessedSecondsPerKm;
    // Dropped before the clock moves, so the next section takes over this start.
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    PlannedStretch stretch;
    stretch.startSeconds = clock;
    stretch.seconds = seconds;
    stretch.zone = std::clamp(section.zone, 0, ZoneCount - 1);
    const double a = PerKm(paces.minPaces[stretch.zone], unit);
    const double b = PerKm(paces.maxPaces[stretch.zone], unit);
    if (a > 0 && b > 0)
    {
        stretch.fastestPace = std::min(a, b);
        stretch.slowestPace = std::max(a, b);
    }
    stretches.push_back(stretch);
    clock += seconds;
}
} // namespace

std::vector<PlannedStretch> PlannedStretches(const Training& training, const ZonePaces& paces,
                                             Unit unit)
{
    std::vector<PlannedStretch> stretches;
    if (!IsTrainingType(training.type))
        return stretches;
    const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level);
    if (!workout)
        return stretches;
    double clock = 0;
    for (const SectionPtr& section : workout->sections)
        Lay(*section, paces, unit, stretches, clock);
    return stretches;
}

double SecondsInBand(const RunCurves& curves, const PlannedStretch& stretch)
{
    if (stretch.fastestPace <= 0)
        return 0;
    double inside = 0;
    const double end = stretch.startSeconds + stretch.seconds;
    // A sample speaks for the time since the one before it, cut at the stretch's start: with a
    // start at 100 s, samples at 95 and 105 add at most 5 s.
    for (size_t i = 1; i < curves.x.size(); ++i)
    {
        const double t = curves.x[i];
        if (t <= stretch.startSeconds || t > end)
            continue;
        const double span = std::min(t, end) - std::max(curves.x[i - 1], stretch.startSeconds);
        const double pace = curves.pace[i];
        if (span > 0 && std::isfinite(pace) && pace >= stretch.fastestPace &&
            pace <= stretch.slowestPace)
            inside += span;
    }
    return inside;
}
