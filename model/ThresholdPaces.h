#pragma once

#include "model/Vocabulary.h"
#include "model/Zones.h"

#include <wx/datetime.h>

#include <array>

/// One zone's pace band as factors of the threshold pace: the faster (min) pace is
/// `fast` x threshold pace, the slower (max) pace `slow` x threshold pace.
struct ZonePaceFactors
{
    double fast;
    double slow;
};

/// Factors for zones 0..5; zone 0 (rest) has none.
///
/// Where they come from: the threshold pace is the pace a runner can hold for about one
/// hour, the top of zone 3 in our zone table ("50-60 min well trained"). Zone 3 straddles
/// it; zones 1 and 2 are the easy running that most coaching systems put 12-35 % slower than
/// threshold; zone 4 is the 10-15 minute effort, 3-7 % faster; zone 5 the one- or
/// two-minute effort, 8-15 % faster. The bands follow our coaching notes and are explained
/// in the help book's zone page with the same numbers.
extern const std::array<ZonePaceFactors, ZoneCount> ThresholdPaceFactors;

/// Whether a result is one a person can run: between the fastest and the slowest time we
/// accept for the distance (a marathon from 1:50:00 to 8:00:00, 5 km from 12:00 to 1:00:00,
/// ...). Distances between the races of the predictor use the nearest race's band, scaled.
bool IsPlausibleResult(double distanceKm, const wxTimeSpan& time);

/// The pace (per km) a runner with this result could hold for one hour: the distance
/// whose predicted time is 60 minutes, by the prediction formula, run in 60 minutes.
wxTimeSpan ThresholdPacePerKm(double distanceKm, const wxTimeSpan& time);

/// The min and max pace of zones 1..5 in `unit` from a threshold pace per km, rounded to
/// whole seconds; zone 0 stays zero.
struct TrainingPaces
{
    std::array<wxTimeSpan, ZoneCount> minPaces;
    std::array<wxTimeSpan, ZoneCount> maxPaces;
};
TrainingPaces PacesFromThreshold(const wxTimeSpan& thresholdPerKm, Unit unit);
