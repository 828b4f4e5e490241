/*
 * Sets up a new runner's plan first and their paces after it: the other way round, a change of
 * unit in the settings would convert the new paces once more.
 */
#include "user/FirstStart.h"

#include "model/RacePrediction.h"
#include "model/ThresholdPaces.h"

bool ApplyFirstStartChoices(RunnerPlan& plan, RunnerData& data, const FirstStartChoices& choices)
{
    plan.ApplyRaceSettings(choices.race);
    if (!choices.result)
        return true;
    const PredictorRaces races;
    // A negative index turns into a huge one here, so the single comparison refuses both ends.
    const auto race = static_cast<size_t>(choices.result->race);
    if (race >= races.distances.size())
        return false;
    const wxTimeSpan time = wxTimeSpan::Seconds(choices.result->seconds);
    if (!IsPlausibleResult(races.distances[race], time))
        return false;
    data.SetRaceResult(choices.result->race, choices.result->seconds);
    data.SetTrainingPaces(
        PacesFromThreshold(ThresholdPacePerKm(races.distances[race], time), choices.race.unit));
    return true;
}
