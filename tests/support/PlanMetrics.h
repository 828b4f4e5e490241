#pragma once

#include "model/Intensity.h"
#include "model/Week.h"

#include <wx/datetime.h>

/// Mean time of a workout split into easy (zones 0-2) and total, from the zone paces.
struct ZoneSplit
{
    wxTimeSpan easy;
    wxTimeSpan total;
    /// Time weighted by how far above zone 2 it is run: a measure of intensity.
    wxTimeSpan load;

    ZoneSplit& operator+=(const ZoneSplit& other)
    {
        easy += other.easy;
        total += other.total;
        load += other.load;
        return *this;
    }
};

ZoneSplit SplitByZone(const Intensity& workout, const ZonePaces& paces, Unit displayUnit);

/// The week's training without race entries: a race is not training load.
ZoneSplit TrainingSplit(const Week& week, const ZonePaces& paces, Unit displayUnit);

bool IsRace(int type);
