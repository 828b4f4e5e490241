#include "runs/RunZones.h"

#include "model/Converter.h"
#include "runs/RunSamplesOf.h"
#include "traininglog/RunMeasures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <numeric>

namespace
{
// Longer between two records and the watch was paused (auto-pause, a stopped timer).
constexpr double PauseSeconds = 60;
} // namespace

namespace
{
// The runner's pulse bands in beats, worked out once per run rather than per record.
class PulseBands
{
public:
    explicit PulseBands(int thresholdPulse) : known(thresholdPulse > 0)
    {
        const auto& table = ZoneTable();
        for (int zone = 0; zone < ZoneCount && known; ++zone)
        {
            low[zone] = zone == 0 ? 0 : PulseBound(thresholdPulse, table[zone].minPercent);
            high[zone] = zone == ZoneCount - 1 ? INT_MAX
                                               : PulseBound(thresholdPulse, table[zone].maxPercent);
        }
    }

    std::optional<int> ZoneOf(int pulse) const
    {
        if (pulse <= 0 || !known)
            return std::nullopt;
        // From the top: a bound two bands share belongs to the higher.
        for (int zone = ZoneCount - 1; zone >= 0; --zone)
            if (pulse >= low[zone] && pulse <= high[zone])
                return zone;
        return std::nullopt;
    }

private:
    bool known;
    std::array<int, ZoneCount> low{};
    std::array<int, ZoneCount> high{};
};
} // namespace

std::optional<int> PulseZone(int pulse, int thresholdPulse)
{
    return PulseBands(thresholdPulse).ZoneOf(pulse);
}

std::optional<int> PaceZone(double secondsPerUnit, const ZonePaces& paces)
{
    if (!(secondsPerUnit > 0))
        return std::nullopt;
    // Paces are kept to the second; a pace is in a band when it rounds into it.
    const double pace = std::round(secondsPerUnit);
    std::optional<int> slowest;
    for (int zone = ZoneCount - 1; zone >= 1; --zone)
    {
        const double fast = static_cast<double>(paces.minPaces[zone].GetSeconds().GetValue());
        const double slow = static_cast<double>(paces.maxPaces[zone].GetSeconds().GetValue());
        if (fast <= 0 || slow <= 0)
            continue;
        if ((zone == ZoneCount - 1 || pace >= fast) && pace <= slow)
            return zone;
        slowest = zone;
    }
    // Slower than the slowest band with paces: running easier than any zone, or walking.
    if (slowest)
    {
        const double slow = static_cast<double>(paces.maxPaces[*slowest].GetSeconds().GetValue());
        if (pace > slow)
            return 0;
    }
    return std::nullopt;
}

RunZones ZonesOfRun(const Activity& activity, const ZoneGuide& guide, Unit unit)
{
    return ZonesOfRun(activity, SamplesOf(activity), guide, unit);
}

RunZones ZonesOfRun(const Activity& activity, const RunSamples& run, const ZoneGuide& guide,
                    Unit unit)
{
    RunZones zones;
    double moving = 0;
    std::array<double, ZoneCount> pulse{};
    std::array<double, ZoneCount> pace{};
    bool timed = false;
    bool stopped = false;
    const PulseBands pulseBands(guide.pulse);
    const bool hasPaces =
        std::any_of(guide.maxPaces.begin(), guide.maxPaces.end(),
                    [](const wxTimeSpan& slowest) { return slowest.IsPositive(); });
    const std::vector<RunSample>& samples = run.samples;
    const std::vector<StepMotion> motion = MotionOf(run);
    const bool pausesKnown = activity.pausesKnown && activity.points.size() == samples.size();
    for (size_t i = 1; i < samples.size(); ++i)
    {
        const RunSample& from = samples[i - 1];
        const RunSample& to = samples[i];
        const double seconds = to.seconds - from.seconds;
        if (!(seconds > 0))
            continue;
        timed = true;
        // The watch's own pauses where the file has them; else standing still is judged.
        const bool inMotion = pausesKnown
                                  ? !activity.points[i].resumed && seconds <= PauseSeconds
                                  : motion[i].moving;
        if (!inMotion)
        {
            stopped = true;
            continue;
        }
        moving += seconds;
        // A record's values are those of the time since the one before.
        const int beats = to.heartRate > 0 ? to.heartRate : from.heartRate;
        if (const std::optional<int> zone = pulseBands.ZoneOf(beats))
            pulse[*zone] += seconds;
        const double speed = motion[i].speed;
        if (hasPaces && std::isfinite(speed) && speed > 0)
            if (const std::optional<int> zone = PaceZone(MetresPerUnit(unit) / speed, guide))
                pace[*zone] += seconds;
    }
    // A run without a stop moved all the time the timer ran (the records' steps leave out the
    // first record's second); records a little apart can add up to more than it. The timer
    // of a watch that paused itself is the moving time.
    if (!timed || !stopped || (activity.timerSeconds > 0 && moving > activity.timerSeconds) ||
        (pausesKnown && activity.timerSeconds > 0))
        moving = activity.timerSeconds;
    zones.movingSeconds = static_cast<int>(std::lround(moving));
    // Records a little apart can add up to more than the timer ran: the zones share the
    // moving time, never more.
    const auto within = [moving](std::array<double, ZoneCount>& seconds)
    {
        const double sum = std::accumulate(seconds.begin(), seconds.end(), 0.0);
        if (sum > moving && sum > 0)
            for (double& zone : seconds)
                zone *= moving / sum;
    };
    within(pulse);
    within(pace);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        zones.pulseSeconds[zone] = static_cast<int>(std::lround(pulse[zone]));
        zones.paceSeconds[zone] = static_cast<int>(std::lround(pace[zone]));
    }
    return zones;
}

int EffortOfPulse(int averagePulse, int thresholdPulse)
{
    if (averagePulse <= 0 || thresholdPulse <= 0)
        return 0;
    // Percent of the threshold pulse and the effort it feels like, along the zones' bands.
    static const struct
    {
        double percent;
        double effort;
    } scale[] = {{75, 2}, {81, 3}, {89, 5}, {95, 7}, {101, 8}, {106, 10}};
    const double percent = 100.0 * averagePulse / thresholdPulse;
    if (percent <= scale[0].percent)
        return static_cast<int>(scale[0].effort);
    for (size_t i = 1; i < std::size(scale); ++i)
        if (percent <= scale[i].percent)
        {
            const double share =
                (percent - scale[i - 1].percent) / (scale[i].percent - scale[i - 1].percent);
            return static_cast<int>(
                std::lround(scale[i - 1].effort + share * (scale[i].effort - scale[i - 1].effort)));
        }
    return 10;
}
