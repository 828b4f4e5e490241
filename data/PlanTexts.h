#pragma once

/// The plans' own bounds: four race distances, three levels (the vocabularies' order).
constexpr int PlanTextDistances = 4;
constexpr int PlanTextLevels = 3;

/// The twelve plans in the week notation, indexed by race distance and level.
extern const char* const PlanTexts[PlanTextDistances][PlanTextLevels];
