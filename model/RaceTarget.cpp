#include "model/RaceTarget.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "model/RacePrediction.h"
#include "model/ThresholdPaces.h"
#include "model/TrainingType.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include <cmath>

namespace
{
const wxString EnDash = wxString::FromUTF8("\xE2\x80\x93");

struct RaceBand
{
    double distanceKm;
    double minPercent;
    double maxPercent;
};

// By race type from the first race type on: half marathon, marathon, 10 km, 5 km. The pulse a
// trained runner holds over the distance, as a share of the one-hour (threshold) pulse: the
// longer the race, the further below it.
constexpr RaceBand RaceBands[] = {
    {21.0975, 95, 99},
    {42.195, 88, 93},
    {10, 100, 103},
    {5, 103, 107},
};
constexpr double PaceBandShare = 0.01;

wxTimeSpan Seconds(double seconds)
{
    return wxTimeSpan::Seconds(static_cast<long>(std::lround(seconds)));
}
} // namespace

std::optional<RaceTarget> RaceTargetOf(int trainingType, const ZonePaces& paces, Unit displayUnit)
{
    if (!IsRaceType(trainingType))
        return std::nullopt;
    const RaceBand& band = RaceBands[trainingType - FirstRaceType];
    RaceTarget target;
    target.distanceKm = band.distanceKm;
    target.minPercent = band.minPercent;
    target.maxPercent = band.maxPercent;
    // Zone 3's band is the threshold pace ±2 %: its middle is the threshold pace.
    const wxTimeSpan& fast = paces.minPaces[3];
    const wxTimeSpan& slow = paces.maxPaces[3];
    if (!fast.IsPositive() || !slow.IsPositive())
        return target;
    const ZonePaceFactors& factors = ThresholdPaceFactors[3];
    const double perUnit = (fast.GetMilliseconds().ToDouble() + slow.GetMilliseconds().ToDouble()) /
                           1000 / (factors.fast + factors.slow);
    const double perKm = displayUnit == Miles ? perUnit / Converter::KmPerMile : perUnit;
    // The threshold pace is held for one hour: that distance is the predictor's result.
    const double hourKm = 3600 / perKm;
    target.time = PredictTime(3600e3, hourKm, band.distanceKm);
    const double seconds = target.time.GetMilliseconds().ToDouble() / 1000;
    const double distanceInUnit =
        displayUnit == Miles ? band.distanceKm / Converter::KmPerMile : band.distanceKm;
    const double pace = seconds / distanceInUnit;
    target.pace = Seconds(pace);
    target.fastPace = Seconds(pace * (1 - PaceBandShare));
    target.slowPace = Seconds(pace * (1 + PaceBandShare));
    return target;
}

wxString RaceBoundsText(const RaceTarget& target, int pulse, Unit displayUnit)
{
    wxArrayString parts;
    if (pulse > 0)
        parts.Add(wxString::Format(_("pulse %d%s%d"), PulseBound(pulse, target.minPercent), EnDash,
                                   PulseBound(pulse, target.maxPercent)));
    if (target.HasPace())
    {
        int minutes = 0, seconds = 0;
        SplitPace(target.fastPace, minutes, seconds);
        parts.Add(wxString::Format(_("pace %d:%02d%s%s"), minutes, seconds, EnDash,
                                   FormatPace(target.slowPace, displayUnit)));
        parts.Add(wxString::Format(_("your predicted finish %s at %s"),
                                   target.time.Format("%H:%M:%S"),
                                   FormatPace(target.pace, displayUnit)));
    }
    wxString joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined << (i ? ", " : "") << parts[i];
    return joined;
}
