#pragma once

#include "model/Vocabulary.h"

/// The twelve plans in the week notation, indexed by race distance and level.
extern const char* const PlanTexts[RaceDistanceCount][LevelCount];
