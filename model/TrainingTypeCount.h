#pragma once

/// Rest, twelve kinds of run and four races.
constexpr int TrainingTypeCount = 18;
