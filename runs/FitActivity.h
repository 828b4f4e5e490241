#pragma once

#include "runs/Activity.h"
#include "fit/FitDecoder.h"

/// The activities of a decoded FIT file: one per session with the records of its time, or,
/// in a file without sessions, one made from its records.
std::vector<Activity> FitActivities(const FitFile& file);
/// The same straight from a file's bytes, without keeping its messages; nothing, with the
/// reason in `error`, for a file that fails.
std::vector<Activity> ReadFitActivities(const std::string& bytes, wxString& error);
