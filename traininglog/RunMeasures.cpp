#include "traininglog/RunMeasures.h"

#include <cmath>

namespace
{
// Faster than this up or down (m/s) is a fault of the height, not a runner on a slope.
constexpr double SteepestClimb = 3;
// The watch's height settles within its first minute.
constexpr double SettlingSeconds = 60;
// Heights beyond the steepest climb for this many samples in a row are the new level.
constexpr int LastingJump = 3;
// Longer than this between two samples the watch was paused.
constexpr double PauseSeconds = 60;
// Slower forward than this (m/s) is standing, with the position drifting.
constexpr double StandingSpeed = 0.8;
// Faster up or down than this (m/s) is climbing: 360 m an hour, a slow steep hike.
constexpr double ClimbingSpeed = 0.1;
// A step's forward and vertical speeds are judged over at least these many seconds around
// it: a distance in whole metres, a height in decimetres move by jumps.
constexpr double ForwardSeconds = 10;
constexpr double VerticalSeconds = 30;

// Adds the height moved since the last turn once it exceeds `step`.
class ClimbCounter
{
public:
    explicit ClimbCounter(double stepMetres) : step(stepMetres) {}

    void Add(double seconds, double altitude)
    {
        if (!std::isfinite(altitude) || !std::isfinite(seconds))
            return;
        if (!started)
        {
            Restart(seconds, altitude);
            firstSeconds = seconds;
            return;
        }
        const double span = seconds - lastSeconds;
        if (std::fabs(altitude - lastAltitude) > SteepestClimb * std::max(span, 1.0))
        {
            // Within the first minute the watch is still finding its height; later a jump
            // is passed over unless it lasts.
            if (seconds - firstSeconds <= SettlingSeconds || ++jumps >= LastingJump)
                Restart(seconds, altitude);
            return;
        }
        jumps = 0;
        lastSeconds = seconds;
        lastAltitude = altitude;
        if (altitude >= reference + step)
        {
            climb.ascent += altitude - reference;
            reference = altitude;
        }
        else if (altitude <= reference - step)
        {
            climb.descent += reference - altitude;
            reference = altitude;
        }
    }

    Climb Take()
    {
        Climb taken = climb;
        climb = Climb();
        return taken;
    }

private:
    void Restart(double seconds, double altitude)
    {
        started = true;
        reference = lastAltitude = altitude;
        lastSeconds = seconds;
        jumps = 0;
    }

    double step;
    bool started = false;
    double reference = 0;
    double lastAltitude = 0;
    double lastSeconds = 0;
    double firstSeconds = 0;
    int jumps = 0;
    Climb climb;
};

// The change per second of a measure over the samples around each step, the stretch from
// sample `i - 1` to `i` widened evenly on both sides to at least `least` seconds where the
// samples are closer together. Its ends only move forward over a run: one pass is linear.
class RateAround
{
public:
    RateAround(const std::vector<RunSample>& all, double leastSeconds, double RunSample::*of)
        : samples(all), least(leastSeconds), measure(of)
    {
    }

    /// NoValue where the measure is missing at the stretch's ends.
    double At(size_t i)
    {
        const double half =
            std::max(0.0, (least - (samples[i].seconds - samples[i - 1].seconds)) / 2);
        const double earliest = samples[i - 1].seconds - half;
        const double latest = samples[i].seconds + half;
        from = std::min(from, i - 1);
        while (from < i - 1 && samples[from].seconds < earliest)
            ++from;
        while (from > 0 && samples[from - 1].seconds >= earliest)
            --from;
        to = std::max(to, i);
        while (to > i && samples[to].seconds > latest)
            --to;
        while (to + 1 < samples.size() && samples[to + 1].seconds <= latest)
            ++to;
        size_t first = from;
        size_t last = to;
        while (first < i - 1 && !Known(first))
            ++first;
        while (last > i && !Known(last))
            --last;
        const double seconds = samples[last].seconds - samples[first].seconds;
        if (!Known(first) || !Known(last) || !(seconds > 0))
            return NoValue;
        return (samples[last].*measure - samples[first].*measure) / seconds;
    }

private:
    bool Known(size_t k) const { return std::isfinite(samples[k].*measure); }

    const std::vector<RunSample>& samples;
    double least;
    double RunSample::*measure;
    size_t from = 0;
    size_t to = 0;
};
} // namespace

Climb ClimbOf(const RunSamples& run, double step)
{
    ClimbCounter counter(step);
    for (const RunSample& sample : run.samples)
        counter.Add(sample.seconds, sample.altitude);
    return counter.Take();
}

std::vector<StepMotion> MotionOf(const RunSamples& run)
{
    const std::vector<RunSample>& samples = run.samples;
    std::vector<StepMotion> motion(samples.size());
    RateAround ahead(samples, ForwardSeconds, &RunSample::metres);
    RateAround vertical(samples, VerticalSeconds, &RunSample::altitude);
    for (size_t i = 1; i < samples.size(); ++i)
    {
        const double span = samples[i].seconds - samples[i - 1].seconds;
        if (!(span > 0))
            continue;
        StepMotion& step = motion[i];
        step.speed = ahead.At(i);
        if (!std::isfinite(step.speed) && std::isfinite(samples[i].speed))
            step.speed = samples[i].speed;
        if (span > PauseSeconds)
            continue;
        const double climbing = std::fabs(vertical.At(i));
        // A step that went nowhere forward is no running, whatever its neighbours did.
        const double forward = samples[i].metres - samples[i - 1].metres;
        const bool onward = !(forward <= 0) && step.speed >= StandingSpeed;
        step.moving = (!std::isfinite(step.speed) && !std::isfinite(climbing)) || onward ||
                      climbing >= ClimbingSpeed;
    }
    return motion;
}

std::vector<Split> SplitsOf(const RunSamples& run, double metres)
{
    std::vector<Split> splits;
    if (!(metres > 0))
        return splits;
    const std::vector<StepMotion> motion = MotionOf(run);
    ClimbCounter counter(3);
    Split current;
    current.number = 1;
    double pulseSeconds = 0;
    double weightedPulse = 0;
    const RunSample* last = nullptr;
    // Seconds in motion since the start, at the last sample taken.
    double clock = 0;
    auto close = [&](double splitMetres, double splitSeconds)
    {
        current.metres = splitMetres;
        current.seconds = splitSeconds;
        current.averagePulse =
            pulseSeconds > 0 ? static_cast<int>(std::lround(weightedPulse / pulseSeconds)) : 0;
        current.climb = counter.Take();
        splits.push_back(current);
        current = Split();
        current.number = static_cast<int>(splits.size()) + 1;
        pulseSeconds = weightedPulse = 0;
    };
    double splitStartMetres = 0;
    double splitStartClock = 0;
    for (size_t i = 0; i < run.samples.size(); ++i)
    {
        const RunSample& sample = run.samples[i];
        if (!std::isfinite(sample.metres) || !std::isfinite(sample.seconds))
            continue;
        if (last && (sample.seconds <= last->seconds || sample.metres < last->metres))
            continue;
        if (!last)
        {
            splitStartMetres = sample.metres;
            counter.Add(sample.seconds, sample.altitude);
            last = &sample;
            continue;
        }
        // A pause or a standstill takes no time of a split; a step over samples without a
        // distance moved if its last one did.
        const double span = motion[i].moving ? sample.seconds - last->seconds : 0;
        if (sample.heartRate > 0 && span > 0)
        {
            weightedPulse += sample.heartRate * span;
            pulseSeconds += span;
        }
        // Every boundary passed between the two samples closes a split.
        while (sample.metres >= splitStartMetres + metres)
        {
            const double boundary = splitStartMetres + metres;
            const double share = sample.metres > last->metres
                                     ? (boundary - last->metres) / (sample.metres - last->metres)
                                     : 1;
            const double moment = clock + share * span;
            close(metres, moment - splitStartClock);
            splitStartMetres = boundary;
            splitStartClock = moment;
        }
        clock += span;
        counter.Add(sample.seconds, sample.altitude);
        last = &sample;
    }
    if (last && last->metres > splitStartMetres + 1)
        close(last->metres - splitStartMetres, clock - splitStartClock);
    return splits;
}

RunCurves CurvesOf(const RunSamples& run, bool alongDistance)
{
    constexpr double HalfWindow = 10;
    constexpr double SlowestSecondsPerKm = 1200;
    RunCurves curves;
    const std::vector<RunSample>& samples = run.samples;
    const size_t count = samples.size();
    curves.x.reserve(count);
    curves.pace.reserve(count);
    curves.pulse.reserve(count);
    curves.altitude.reserve(count);
    curves.cadence.reserve(count);
    curves.seconds.reserve(count);
    size_t from = 0;
    size_t to = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const RunSample& sample = samples[i];
        if (alongDistance && !std::isfinite(sample.metres))
            continue;
        // The window's ends follow the moment: both only move forward.
        while (from < i && samples[from].seconds < sample.seconds - HalfWindow)
            ++from;
        if (to < i)
            to = i;
        while (to + 1 < count && samples[to + 1].seconds <= sample.seconds + HalfWindow)
            ++to;
        double pace = NoValue;
        const double metres = samples[to].metres - samples[from].metres;
        const double seconds = samples[to].seconds - samples[from].seconds;
        if (std::isfinite(metres) && metres > 0 && seconds > 0)
        {
            const double perKm = seconds / metres * 1000;
            if (perKm <= SlowestSecondsPerKm)
                pace = perKm;
        }
        curves.x.push_back(alongDistance ? sample.metres : sample.seconds);
        curves.pace.push_back(pace);
        curves.pulse.push_back(sample.heartRate > 0 ? sample.heartRate : NoValue);
        curves.altitude.push_back(sample.altitude);
        curves.cadence.push_back(sample.cadence > 0 ? sample.cadence : NoValue);
        curves.seconds.push_back(sample.seconds);
    }
    return curves;
}
