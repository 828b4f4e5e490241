#pragma once

#include "model/Vocabulary.h"

#include <wx/datetime.h>

/// Arithmetic between distance units, paces and speeds.
class Converter
{
public:
    static constexpr double KmPerMile = 1.609344;

    /// Pace forms of ConvertPace; the first two equal the Unit values Km and Miles.
    enum PaceForm
    {
        PerKm = 0,
        PerMile = 1,
        KmPerHour = 2
    };

    /// Converts between km and miles; any pair with Minutes logs an error and is unchanged.
    static double Convert(double value, Unit from, Unit to);

    /// Converts a pace of minutes:seconds per km or per mile into the other pace
    /// (whole = minutes, part = seconds) or into km/h (whole, part = hundredths).
    /// The rounding carries, so 4:58 per km is 8:00 per mile, never 7:60.
    /// A zero pace has no speed: 0 and 0. Other pairs leave whole and part untouched.
    static void ConvertPace(int from, int to, int minutes, int seconds, int& whole, int& part);

    /// Time to run a distance in km at a pace per km, in whole seconds.
    static wxTimeSpan TimeForDistance(const wxTimeSpan& pace, double distance);
};

/// Metres in one unit of distance: a km or a mile.
double MetresPerUnit(Unit unit);
