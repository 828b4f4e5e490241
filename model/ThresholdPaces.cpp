#include "model/ThresholdPaces.h"

#include "model/Converter.h"

#include <cmath>

const std::array<ZonePaceFactors, ZoneCount> ThresholdPaceFactors = {{
    {0.0, 0.0},   // rest: no pace
    {1.25, 1.35}, // really slow
    {1.12, 1.25}, // slow
    {0.98, 1.02}, // medium hard, around the one-hour pace
    {0.93, 0.97}, // hard, 10-15 minutes
    {0.85, 0.92}, // very hard, one or two minutes
}};

namespace
{
struct ResultBand
{
    double distanceKm;
    double fastestSeconds;
    double slowestSeconds;
};

// Somewhat faster than the world records, and as slow as a brisk walk with rests.
constexpr ResultBand ResultBands[] = {
    {3.0, 7 * 60.0, 40 * 60.0},       {5.0, 12 * 60.0, 60 * 60.0},
    {10.0, 25 * 60.0, 2 * 3600.0},    {21.0975, 55 * 60.0, 4 * 3600.0 + 30 * 60.0},
    {42.195, 110 * 60.0, 8 * 3600.0},
};
} // namespace

bool IsPlausibleResult(double distanceKm, const wxTimeSpan& time)
{
    if (!(distanceKm > 0) || time.GetSeconds() <= 0)
        return false;
    const ResultBand* nearest = &ResultBands[0];
    for (const ResultBand& band : ResultBands)
        if (std::fabs(band.distanceKm - distanceKm) < std::fabs(nearest->distanceKm - distanceKm))
            nearest = &band;
    const double scale = std::pow(distanceKm / nearest->distanceKm, 1.06);
    const double seconds = time.GetMilliseconds().ToDouble() / 1000.0;
    return seconds >= nearest->fastestSeconds * scale && seconds <= nearest->slowestSeconds * scale;
}

wxTimeSpan ThresholdPacePerKm(double distanceKm, const wxTimeSpan& time)
{
    const double seconds = time.GetMilliseconds().ToDouble() / 1000.0;
    if (!(distanceKm > 0) || !(seconds > 0))
        return wxTimeSpan();
    // T = T1 (D / D1)^1.06 = 3600 s  gives  D = D1 (3600 / T1)^(1 / 1.06).
    const double hourDistance = distanceKm * std::pow(3600.0 / seconds, 1.0 / 1.06);
    return wxTimeSpan::Milliseconds(static_cast<long long>(std::llround(3600e3 / hourDistance)));
}

TrainingPaces PacesFromThreshold(const wxTimeSpan& thresholdPerKm, Unit unit)
{
    TrainingPaces paces;
    const double perKm = thresholdPerKm.GetMilliseconds().ToDouble() / 1000.0;
    const double perUnit = unit == Miles ? perKm * Converter::KmPerMile : perKm;
    for (int zone = 1; zone < ZoneCount; ++zone)
    {
        const ZonePaceFactors& factors = ThresholdPaceFactors[zone];
        paces.minPaces[zone] = wxTimeSpan::Seconds(std::llround(perUnit * factors.fast));
        paces.maxPaces[zone] = wxTimeSpan::Seconds(std::llround(perUnit * factors.slow));
    }
    return paces;
}
