#pragma once

#include "model/Training.h"
#include "model/ZoneGuide.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

/// What a watch holds the runner to in each step.
enum class TargetKind
{
    Pulse,
    /// Pace where the runner's paces of the zone are known, else pulse.
    Pace
};

/// One step of a structured workout, in the units a watch's workout file uses.
struct WorkoutStep
{
    enum class Duration
    {
        Time,
        Distance,
        /// Repeats the steps from `durationValue` on, `repeatCount` times in all.
        RepeatUntilStepsComplete
    };
    enum class Target
    {
        Open,
        HeartRate,
        Speed
    };
    /// As the workout file numbers them.
    enum class Effort
    {
        Active = 0,
        Rest = 1,
        WarmUp = 2,
        CoolDown = 3
    };

    /// "Zone 2"; empty for a repeat.
    wxString name;
    /// Zone 0-5 of the section; -1 for a repeat.
    int zone = -1;
    Duration duration = Duration::Time;
    /// Milliseconds, centimetres, or the index of the first step to repeat.
    std::uint32_t durationValue = 0;
    Target target = Target::Open;
    /// Beats per minute, or millimetres per second; 0 for an open target.
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    Effort effort = Effort::Active;
    int repeatCount = 0;
};

/// A training as a watch's workout: its name ("Speed Play Run 5") and its steps.
struct Workout
{
    wxString name;
    std::vector<WorkoutStep> steps;
};

/// The workout of a training: a step per section, a group as its steps followed by a repeat
/// step. A first easy section (zone 0 or 1) of several is the warm-up, a last one the
/// cool-down, an easier section inside a group the rest between repeats. Distances as the
/// runner's unit shows them. No steps for a rest day or a level without a workout.
Workout WorkoutOf(const Training& training, const ZoneGuide& guide, Unit unit, TargetKind kind);
