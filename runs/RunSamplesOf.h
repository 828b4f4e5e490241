#pragma once

#include "runs/Activity.h"
#include "traininglog/RunSamples.h"

/// What the log keeps of an activity: its points timed from its start, with the device's
/// distance or, in a file without one, the way along the positions; its laps.
RunSamples SamplesOf(const Activity& activity);
