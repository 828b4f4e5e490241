#pragma once

#include "runs/Activity.h"
#include "runs/FitDecoder.h"

/// The activities of a decoded FIT file: one per session with the records of its time, or,
/// in a file without sessions, one made from its records.
std::vector<Activity> FitActivities(const FitFile& file);
