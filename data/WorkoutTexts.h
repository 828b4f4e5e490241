#pragma once

#include "model/TrainingTypeCount.h"

/// The workout notation of every training type, indexed by type id.
extern const char* const WorkoutTexts[TrainingTypeCount];
