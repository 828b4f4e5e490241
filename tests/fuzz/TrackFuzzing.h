#pragma once

#include "runs/XmlTracks.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One check for either track reader: a file that fails gives nothing, one that is read
// gives activities with a distance and pulses that are no negative numbers.
inline void CheckTrackReading(TrackReading (*read)(const std::string&), const uint8_t* data,
                              size_t size)
{
    const TrackReading reading = read(std::string(reinterpret_cast<const char*>(data), size));
    if (!reading.error.empty() && !reading.activities.empty())
        __builtin_trap();
    for (const Activity& activity : reading.activities)
        if (!(activity.distanceMetres >= 0) || activity.averagePulse < 0)
            __builtin_trap();
}
