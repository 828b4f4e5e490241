#include "workouts/WorkoutSteps.h"

#include "model/Converter.h"
#include "model/Intensity.h"
#include "model/RaceTarget.h"
#include "model/TrainingType.h"
#include "traininglog/PlannedRun.h"

#include <cmath>
#include <optional>

namespace
{
// Zones 0 and 1 are run to warm up and to come down.
constexpr int HighestEasyZone = 1;
// A heart takes a minute or two to settle at a new effort: a timed step shorter than this is
// held to its pace, or to nothing, never to a pulse it cannot reach in time.
constexpr std::uint32_t ShortestPulseStepMs = 120000;

class StepWriter
{
public:
    StepWriter(const ZoneGuide& zoneGuide, Unit displayUnit, TargetKind targetKind)
        : guide(zoneGuide), unit(displayUnit), kind(targetKind)
    {
    }

    // For a group `effort` is ignored: its children get theirs from their zone compared with the
    // group's, and an equal zone counts as active.
    void Add(const SectionBase& section, WorkoutStep::Effort effort)
    {
        if (const auto* group = dynamic_cast<const SectionGroup*>(&section))
        {
            // Taken before the children are added, so that it is the index of the first one. With
            // a warm-up at 0 and a group of two, the children become steps 1 and 2, and the
            // repeat, step 3, points back to 1.
            const std::uint32_t first = static_cast<std::uint32_t>(steps.size());
            for (const SectionPtr& child : group->children)
                Add(*child, child->zone < group->zone ? WorkoutStep::Effort::Rest
                                                      : WorkoutStep::Effort::Active);
            WorkoutStep repeat;
            repeat.duration = WorkoutStep::Duration::RepeatUntilStepsComplete;
            repeat.durationValue = first;
            repeat.repeatCount = group->repeat;
            steps.push_back(repeat);
            return;
        }
        WorkoutStep step;
        step.zone = section.zone;
        step.name = IsZone(section.zone) ? ZoneTable()[section.zone].name : wxString();
        step.effort = effort;
        if (const auto* timed = dynamic_cast<const SectionTime*>(&section))
        {
            step.duration = WorkoutStep::Duration::Time;
            step.durationValue =
                static_cast<std::uint32_t>(timed->duration.GetSeconds().GetValue() * 1000);
        }
        else if (const auto* measured = dynamic_cast<const SectionDistance*>(&section))
        {
            step.duration = WorkoutStep::Duration::Distance;
            // A race is run to its finish: the whole 21.0975 km, not the 21 km its text
            // rounds to, or the watch ends the step before the line.
            const double amount =
                exactDistance ? Converter::Convert(measured->distance, measured->unit, unit)
                              : ShownAmount(*measured);
            // Centimetres: the amount is in the runner's unit, so it goes through metres first.
            step.durationValue =
                static_cast<std::uint32_t>(std::lround(amount * MetresPerUnit(unit) * 100));
        }
        SetTarget(step);
        steps.push_back(step);
    }

    std::vector<WorkoutStep> steps;
    /// Distances to the metre (a race), not as their text rounds them.
    bool exactDistance = false;
    /// A race is held to its own pace and pulse, not to its section's zone.
    std::optional<RaceTarget> race;

private:
    // The distance as the workout's text shows it in the runner's unit: whole units above
    // 1.5, else two decimals.
    double ShownAmount(const SectionDistance& section) const
    {
        // Converted before rounding: 0.4 km is 0.2485 miles and becomes 0.25.
        const double shown = Converter::Convert(section.distance, section.unit, unit);
        return shown > 1.5 ? std::floor(shown + 0.5) : std::round(shown * 100) / 100;
    }

    void SetTarget(WorkoutStep& step) const
    {
        if (!IsZone(step.zone) || step.zone == 0)
            return; // zone 0 has no lower bound to hold
        const wxTimeSpan& fast = race ? race->fastPace : guide.minPaces[step.zone];
        const wxTimeSpan& slow = race ? race->slowPace : guide.maxPaces[step.zone];
        const bool brief = step.duration == WorkoutStep::Duration::Time &&
                           step.durationValue < ShortestPulseStepMs;
        if ((kind == TargetKind::Pace || brief) && fast.IsPositive() && slow.IsPositive())
        {
            // Speed bounds from the pace bounds: the slower pace is the lower speed.
            const auto speed = [this](const wxTimeSpan& pace)
            {
                return static_cast<std::uint32_t>(
                    std::lround(MetresPerUnit(unit) * 1000 /
                                static_cast<double>(pace.GetSeconds().GetValue())));
            };
            step.target = WorkoutStep::Target::Speed;
            step.low = speed(slow);
            step.high = speed(fast);
            return;
        }
        if (guide.pulse <= 0 || brief)
            return;
        const Zone& zone = ZoneTable()[step.zone];
        step.target = WorkoutStep::Target::HeartRate;
        step.low = static_cast<std::uint32_t>(
            PulseBound(guide.pulse, race ? race->minPercent : zone.minPercent));
        step.high = static_cast<std::uint32_t>(
            PulseBound(guide.pulse, race ? race->maxPercent : zone.maxPercent));
    }

    // Held by reference, so the guide must outlive the writer.
    const ZoneGuide& guide;
    Unit unit;
    TargetKind kind;
};
} // namespace

Workout WorkoutOf(const Training& training, const ZoneGuide& guide, Unit unit, TargetKind kind)
{
    Workout workout;
    if (!IsTrainingType(training.type) || training.type == 0)
        return workout;
    const TrainingType& type = TrainingTypes()[training.type];
    workout.name = wxString::Format("%s %d", type.name, training.level);
    const Intensity* intensity = type.GetLevel(training.level);
    if (!intensity)
        return workout;
    StepWriter writer(guide, unit, kind);
    writer.exactDistance = IsRaceType(training.type);
    writer.race = RaceTargetOf(training.type, guide, unit);
    const std::vector<SectionPtr>& sections = intensity->sections;
    for (size_t i = 0; i < sections.size(); ++i)
    {
        const SectionBase& section = *sections[i];
        const bool easy = section.children.empty() && section.zone <= HighestEasyZone;
        WorkoutStep::Effort effort = WorkoutStep::Effort::Active;
        if (sections.size() > 1 && easy && i == 0)
            effort = WorkoutStep::Effort::WarmUp;
        else if (sections.size() > 1 && easy && i + 1 == sections.size())
            effort = WorkoutStep::Effort::CoolDown;
        writer.Add(section, effort);
    }
    workout.steps = std::move(writer.steps);
    return workout;
}
