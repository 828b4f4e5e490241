#pragma once

#include "workouts/WorkoutSteps.h"

#include <cstdint>
#include <string>

/// A FIT workout file of `workout`: file_id (a workout, made at `created`, Unix seconds),
/// the workout (name, running, number of steps) and a workout_step message per step.
std::string WorkoutFile(const Workout& workout, std::int64_t created);
