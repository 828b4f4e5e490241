#pragma once

#include "traininglog/RunSamples.h"

#include <optional>
#include <string>

/// A run's samples as the training log keeps them: each measure a column of differences from
/// the moment before, at the resolution a watch records (a millisecond, a centimetre, a
/// ten-millionth of a degree, a decimetre of height, a millimetre per second), as variable-
/// length numbers, compressed. An hour at one sample per second takes some 20 KB.
std::string EncodeSamples(const RunSamples& run);

/// The samples of such bytes; nothing for bytes that are not (a damaged or foreign log),
/// never more than MostSamples samples or MostLaps laps.
std::optional<RunSamples> DecodeSamples(const std::string& bytes);

/// More than a day and a night at ten samples a second: no run comes near.
constexpr std::size_t MostSamples = 2'000'000;
constexpr std::size_t MostLaps = 10'000;
