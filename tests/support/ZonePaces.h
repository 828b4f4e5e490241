#pragma once

#include "model/Zones.h"

/// Zone paces from seconds per unit for the min and max pace of zones 0..5.
inline ZonePaces PacesFromSeconds(const int (&seconds)[ZoneCount][2])
{
    ZonePaces paces;
    for (int i = 0; i < ZoneCount; ++i)
    {
        paces.minPaces[i] = wxTimeSpan::Seconds(seconds[i][0]);
        paces.maxPaces[i] = wxTimeSpan::Seconds(seconds[i][1]);
    }
    return paces;
}
