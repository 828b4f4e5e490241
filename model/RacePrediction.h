#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// The five races of the predictor, names padded to one width for a fixed-width table.
struct PredictorRaces
{
    PredictorRaces();
    wxArrayString names;
    std::vector<double> distances;
};

/// Riegel's formula: the time for `distance` from a result over `reference` (both km),
/// T2 = T1 x (D2 / D1) ^ 1.06, in whole milliseconds.
wxTimeSpan PredictTime(double resultMilliseconds, double reference, double distance);

/// "name time\n" for each race, from a result over race `reference`.
wxString PredictionTable(const PredictorRaces& races, size_t reference, long hours, long minutes,
                         long seconds);

/// "12.07": whole km/h and hundredths.
wxString SpeedText(int whole, int hundredths);
