#include "traininglog/RunMeasures.h"

#include <cmath>

namespace
{
// Adds the height moved since the last turn once it exceeds `step`.
class ClimbCounter
{
public:
    explicit ClimbCounter(double stepMetres) : step(stepMetres) {}

    void Add(double altitude)
    {
        if (!std::isfinite(altitude))
            return;
        if (!started)
        {
            reference = altitude;
            started = true;
            return;
        }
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
    double step;
    bool started = false;
    double reference = 0;
    Climb climb;
};
} // namespace

Climb ClimbOf(const RunSamples& run, double step)
{
    ClimbCounter counter(step);
    for (const RunSample& sample : run.samples)
        counter.Add(sample.altitude);
    return counter.Take();
}

std::vector<Split> SplitsOf(const RunSamples& run, double metres)
{
    std::vector<Split> splits;
    if (!(metres > 0))
        return splits;
    ClimbCounter counter(3);
    Split current;
    current.number = 1;
    double pulseSeconds = 0;
    double weightedPulse = 0;
    const RunSample* last = nullptr;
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
    double splitStartSeconds = 0;
    for (const RunSample& sample : run.samples)
    {
        if (!std::isfinite(sample.metres) || !std::isfinite(sample.seconds))
            continue;
        if (last && (sample.seconds <= last->seconds || sample.metres < last->metres))
            continue;
        if (!last)
        {
            splitStartMetres = sample.metres;
            splitStartSeconds = sample.seconds;
            counter.Add(sample.altitude);
            last = &sample;
            continue;
        }
        const double span = sample.seconds - last->seconds;
        if (sample.heartRate > 0)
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
            const double moment = last->seconds + share * span;
            close(metres, moment - splitStartSeconds);
            splitStartMetres = boundary;
            splitStartSeconds = moment;
        }
        counter.Add(sample.altitude);
        last = &sample;
    }
    if (last && last->metres > splitStartMetres + 1)
        close(last->metres - splitStartMetres, last->seconds - splitStartSeconds);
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
