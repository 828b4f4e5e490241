#pragma once

#include "workouts/WorkoutSteps.h"

#include <cstdint>
#include <string>

#include <wx/string.h>

/// A FIT workout file of `workout`: file_id (a workout, made at `created`, Unix seconds, with
/// `serial` as its serial number), the workout (name, running, number of steps) and a
/// workout_step message per step.
std::string WorkoutFile(const Workout& workout, std::int64_t created, std::uint32_t serial);

/// A workout file's serial number, from its name: a watch keeps files apart by their type,
/// maker, product and serial number, so the files of one export each need their own (with
/// one for all, a watch may keep only one of them). Never 0, which means "none".
std::uint32_t WorkoutSerial(const wxString& fileName);
