#pragma once

#include "traininglog/RunSamples.h"

#include <cmath>
#include <cstdint>

/// A run as a watch records it: a sample a second for `seconds`, the pace wandering around
/// 5:00/km with faster stretches, a position with a few metres of satellite noise, a hilly
/// height, pulse following the pace, cadence; a lap every kilometre.
inline RunSamples RecordedRun(int seconds, std::uint32_t seed = 1)
{
    RunSamples run;
    run.samples.reserve(static_cast<size_t>(seconds) + 1);
    std::uint32_t state = seed * 2654435761u + 1;
    const auto noise = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0 - 0.5;
    };
    double metres = 0;
    double pulse = 120;
    double heading = 0;
    double north = 0;
    double east = 0;
    double lapStart = 0;
    double lapMetres = 0;
    for (int second = 0; second <= seconds; ++second)
    {
        const bool fast = (second / 240) % 4 == 3;
        const double speed = (fast ? 4.2 : 3.3) + 0.2 * noise();
        metres += speed;
        heading += 0.05 * noise();
        north += speed * std::cos(heading);
        east += speed * std::sin(heading);
        pulse += ((fast ? 172 : 148) - pulse) * 0.05;
        RunSample sample;
        sample.seconds = second;
        sample.metres = metres;
        sample.latitude = 48.1 + (north + 3 * noise()) / 111195.0;
        sample.longitude = 11.6 + (east + 3 * noise()) / 74300.0;
        sample.altitude = 520 + 30 * std::sin(metres / 1900) + 0.4 * noise();
        sample.speed = speed;
        sample.heartRate = static_cast<int>(pulse + noise());
        sample.cadence = fast ? 180 : 170;
        run.samples.push_back(sample);
        if (metres - lapMetres >= 1000)
        {
            run.laps.push_back({lapStart, second - lapStart, metres - lapMetres, 155});
            lapStart = second;
            lapMetres = metres;
        }
    }
    return run;
}
