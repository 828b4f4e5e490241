#pragma once

#include "model/Zones.h"

/// Sets the shared zone paces for one test and clears them again afterwards.
class ZonePaces
{
public:
    /// Seconds per unit for the min and max pace of zones 0..5.
    explicit ZonePaces(const int (&seconds)[ZoneCount][2])
    {
        ZoneArray zones = GetZones();
        for (int i = 0; i < ZoneCount; ++i)
        {
            zones[i].minPace = wxTimeSpan::Seconds(seconds[i][0]);
            zones[i].maxPace = wxTimeSpan::Seconds(seconds[i][1]);
        }
    }
    ~ZonePaces() { ResetZones(); }

    ZonePaces(const ZonePaces&) = delete;
    ZonePaces& operator=(const ZonePaces&) = delete;
};
