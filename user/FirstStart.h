#pragma once

#include "user/RunnerPlan.h"

#include <optional>

/// What a new runner answered in the first start's setup.
struct FirstStartChoices
{
    /// Distance, level, unit, race date; a pulse of 0 when the runner does not know it.
    RaceSettings race;
    /// A recent race of the predictor's list (its index) and the time run, in seconds.
    struct Result
    {
        int race = 2;
        int seconds = 45 * 60;
    };
    std::optional<Result> result;
};

/// Builds the runner's plan from the choices; a recent result that a runner can have sets
/// the zone paces and is remembered by the race predictor. False when the result was left
/// out because no runner has it (the plan is built all the same).
bool ApplyFirstStartChoices(RunnerPlan& plan, RunnerData& data, const FirstStartChoices& choices);
