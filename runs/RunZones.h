#pragma once

#include "model/Vocabulary.h"
#include "model/ZoneGuide.h"
#include "runs/Activity.h"
#include "traininglog/RunSamples.h"

#include <array>
#include <optional>

/// Where a run's moving time went: seconds in each of the runner's pulse zones and pace
/// zones. Time at a pulse or pace between two zones' bands, or without a pulse or a speed,
/// is in none.
struct RunZones
{
    /// Seconds in motion: the timer time less stops and pauses.
    int movingSeconds = 0;
    std::array<int, ZoneCount> pulseSeconds{};
    std::array<int, ZoneCount> paceSeconds{};
};

/// The zone whose pulse band holds `pulse` (the higher one at a shared bound, zone 5 above
/// its band); none between bands or without a threshold pulse.
std::optional<int> PulseZone(int pulse, int thresholdPulse);

/// The zone whose pace band holds a pace in seconds per display unit (zone 5 when faster
/// than its band, zone 0 when slower than zone 1's); none between bands or without paces.
std::optional<int> PaceZone(double secondsPerUnit, const ZonePaces& paces);

/// Moving time and time in zones from the activity's points: where the file marks the
/// watch's pauses, the time its timer ran; else the steps in motion as MotionOf judges them
/// (never more than the timer ran). An activity without points gives its timer time as
/// moving time and no zones. `samples` are the activity's as SamplesOf gives them.
RunZones ZonesOfRun(const Activity& activity, const RunSamples& samples, const ZoneGuide& guide,
                    Unit unit);
RunZones ZonesOfRun(const Activity& activity, const ZoneGuide& guide, Unit unit);

/// The effort (1 easy to 10 all out) a run's average pulse shows against the threshold
/// pulse: 2 well below the easy zone, 7 a steady tempo at the threshold, 10 beyond zone 4;
/// 0 without a pulse or a threshold.
int EffortOfPulse(int averagePulse, int thresholdPulse);
