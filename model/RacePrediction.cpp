#include "model/RacePrediction.h"

#include <wx/intl.h>

#include <cmath>

PredictorRaces::PredictorRaces()
{
    names.Add(_("3 km         "));
    names.Add(_("5 km         "));
    names.Add(_("10 km        "));
    names.Add(_("Half marathon"));
    names.Add(_("Marathon     "));
    distances = {3.0, 5.0, 10.0, 21.0975, 42.195};
}

wxTimeSpan PredictTime(double resultMilliseconds, double reference, double distance)
{
    const double milliseconds = std::pow(distance / reference, 1.06) * resultMilliseconds;
    return wxTimeSpan::Milliseconds(static_cast<long long>(milliseconds));
}

wxString PredictionTable(const PredictorRaces& races, size_t reference, long hours, long minutes,
                         long seconds)
{
    if (reference >= races.distances.size())
        reference = 0;
    const double result = (hours * 3600.0 + minutes * 60.0 + seconds) * 1000.0;
    wxString table;
    for (size_t race = 0; race < races.distances.size(); ++race)
    {
        const wxTimeSpan time =
            PredictTime(result, races.distances[reference], races.distances[race]);
        table +=
            wxString::Format("%s %s\n", races.names[race], time.Format(wxDefaultTimeSpanFormat));
    }
    return table;
}

wxString SpeedText(int whole, int hundredths)
{
    if (hundredths < 10)
        return wxString::Format("%d.0%d", whole, hundredths);
    return wxString::Format("%d.%d", whole, hundredths);
}
