#pragma once

#include "ZonePaces.h"

/// Paces per km of a typical recreational runner, from zone 0 to zone 5.
inline const ZonePaces& TypicalPacesPerKm()
{
    static const int seconds[ZoneCount][2] = {{450, 480}, {400, 420}, {350, 380},
                                              {300, 315}, {280, 290}, {255, 270}};
    static const ZonePaces paces = PacesFromSeconds(seconds);
    return paces;
}
