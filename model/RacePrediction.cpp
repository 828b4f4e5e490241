/*
 * Estimates finishing times for a fixed set of races from one known result and lays them out as
 * text. PredictionTable turns the result into milliseconds and calls PredictTime for each race,
 * the reference included.
 */
#include "model/RacePrediction.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <algorithm>

#include <cmath>

PredictorRaces::PredictorRaces()
{
    names.Add(_("3 km"));
    names.Add(_("5 km"));
    names.Add(_("10 km"));
    names.Add(_("Half marathon"));
    names.Add(_("Marathon"));
    // In kilometres, matched to the names by index, so both lists must change together.
    distances = {3.0, 5.0, 10.0, 21.0975, 42.195};
}

wxTimeSpan PredictTime(double resultMilliseconds, double reference, double distance)
{
    // A 5 km in 25:00 predicts about 52:07 for 10 km: 2 ^ 1.06 is roughly 2.085, times 1500
    // seconds.
    const double milliseconds = std::pow(distance / reference, 1.06) * resultMilliseconds;
    return wxTimeSpan::Milliseconds(static_cast<long long>(milliseconds));
}

wxString PredictionTable(const PredictorRaces& races, size_t reference, long hours, long minutes,
                         long seconds)
{
    if (reference >= races.distances.size())
        reference = 0;
    const double result = (hours * 3600.0 + minutes * 60.0 + seconds) * 1000.0;
    // The names are padded here, to the longest in the language shown, so the times of the
    // fixed-width table stand in one column.
    size_t width = 0;
    for (const wxString& name : races.names)
        width = std::max(width, name.length());
    wxString table;
    for (size_t race = 0; race < races.distances.size(); ++race)
    {
        const wxTimeSpan time =
            PredictTime(result, races.distances[reference], races.distances[race]);
        const wxString& name = race < races.names.size() ? races.names[race] : wxString();
        // Width is the longest name's length, so the unsigned subtraction cannot wrap; the extra
        // one keeps a blank after that name.
        table << name << wxString(' ', width - name.length() + 1)
              << time.Format(wxDefaultTimeSpanFormat) << "\n";
    }
    return table;
}

wxString SpeedText(int whole, int hundredths)
{
    // The decimal separator of the runner's language: "12.07" or "12,07".
    return wxString::Format("%d%s%02d", whole, wxString(wxNumberFormatter::GetDecimalSeparator()),
                            hundredths);
}
