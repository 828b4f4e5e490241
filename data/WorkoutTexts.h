#pragma once

/// Rest, twelve kinds of run and four races, by type id.
constexpr int WorkoutTextCount = 18;

/// The workout notation of every training type, indexed by type id.
extern const char* const WorkoutTexts[WorkoutTextCount];
