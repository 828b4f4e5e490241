#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// The five races of the predictor.
struct PredictorRaces
{
    PredictorRaces();
    wxArrayString names;
    std::vector<double> distances;
};

/// Riegel's formula: the time for `distance` from a result over `reference` (both km),
/// T2 = T1 x (D2 / D1) ^ 1.06, in whole milliseconds.
wxTimeSpan PredictTime(double resultMilliseconds, double reference, double distance);

/// "name time\n" for each race, from a result over race `reference`; the names padded to
/// one width so the times stand in a column.
wxString PredictionTable(const PredictorRaces& races, size_t reference, long hours, long minutes,
                         long seconds);

/// "12.07": whole km/h and hundredths, with the decimal separator of the locale.
wxString SpeedText(int whole, int hundredths);
