#pragma once

#include "model/Plan.h"

#include <optional>
#include <vector>

/// 0, 1 or 2 (low, medium, high): the class with the most trainings in a day column; ties
/// go to the harder.
int DominantClass(const std::vector<int>& typeCounts);

/// The calendar days (0 Monday to 6 Sunday) that begin a pair of neighbouring days of which
/// one is hard (mostly high intensity) and the other hard or medium; Sunday's neighbour is
/// the next Monday. A runner who puts such days together loses the easy day between them.
std::vector<int> HardNeighbours(const Plan& plan);

/// The day before or after `day` that makes a hard pair with it by the same rule, judged by
/// each day's hardest training (the day before first); none when there is none.
std::optional<wxDateTime> HardNeighbourDay(const Plan& plan, const wxDateTime& day);
