#pragma once

#include "runs/Activity.h"
#include "fit/FitDecoder.h"

/// The activities of a decoded FIT file: one per session with the records of its time, or,
/// in a file without sessions, one made from its records.
std::vector<Activity> FitActivities(const FitFile& file);
/// The same straight from a file's bytes, without keeping its messages; nothing, with the
/// reason in `error`, for a file that fails. Of FIT files chained in one, each is read on
/// its own: the intact ones give their activities and `brokenParts` says which failed
/// ("the 2nd of 3 FIT files in it: the data's checksum is wrong").
std::vector<Activity> ReadFitActivities(const std::string& bytes, wxString& error,
                                        wxString* brokenParts = nullptr);
/// The FIT files chained in `bytes`, each as its bytes; what follows a part whose length
/// cannot be read is one last part.
std::vector<std::string> ChainedFitParts(const std::string& bytes);
