#pragma once

#include <wx/datetime.h>

/// Three estimates from the two zone paces: at the second pace, at the first, and at
/// their mean. With the faster pace first, `first` is the largest time.
struct TimeEstimates
{
    wxTimeSpan first;
    wxTimeSpan second;
    wxTimeSpan mean;

    TimeEstimates& operator+=(const TimeEstimates& other)
    {
        first += other.first;
        second += other.second;
        mean += other.mean;
        return *this;
    }

    TimeEstimates Times(int factor) const
    {
        return {first * factor, second * factor, mean * factor};
    }
};

/// Three distance estimates in the display unit; not finite when a zone has no pace.
struct DistanceEstimates
{
    double first = 0;
    double second = 0;
    double mean = 0;

    DistanceEstimates& operator+=(const DistanceEstimates& other)
    {
        first += other.first;
        second += other.second;
        mean += other.mean;
        return *this;
    }

    DistanceEstimates Times(int factor) const
    {
        return {first * factor, second * factor, mean * factor};
    }
};
