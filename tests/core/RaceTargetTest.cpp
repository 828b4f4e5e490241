// Race day is run at the runner's own predicted pace for the distance, with a pulse band of
// its own: the same prediction as the calculator's, in either unit.
#include "model/Converter.h"
#include "model/RacePrediction.h"
#include "model/RaceTarget.h"
#include "model/ThresholdPaces.h"
#include "model/TrainingType.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Takes the way from a race result to zone paces through the threshold pace, so the target is
// compared with the plain prediction after both started from the same result. The paces come back
// per km or per mile, as the unit says.
ZonePaces PacesFrom(double distanceKm, const wxTimeSpan& result, Unit unit)
{
    const TrainingPaces training = PacesFromThreshold(ThresholdPacePerKm(distanceKm, result), unit);
    ZonePaces paces;
    paces.minPaces = training.minPaces;
    paces.maxPaces = training.maxPaces;
    return paces;
}

// Goes by milliseconds because GetSeconds would cut off the fraction that the tolerances below
// compare.
double Seconds(const wxTimeSpan& span)
{
    return span.GetMilliseconds().ToDouble() / 1000;
}
} // namespace

TEST(RaceTarget, ThePaceIsTheCalculatorsPredictionForEachDistance)
{
    const struct
    {
        const char* label;
        double resultKm;
        wxTimeSpan result;
    } runners[] = {
        {"45:00 over 10 km", 10, wxTimeSpan(0, 45)},
        {"a 1:45:00 half marathon", 21.0975, wxTimeSpan(1, 45)},
        {"22:30 over 5 km", 5, wxTimeSpan(0, 22, 30)},
    };
    const struct
    {
        int type;
        double km;
    } races[] = {{FirstRaceType, 21.0975}, {FirstRaceType + 1, 42.195}, {FirstRaceType + 2, 10},
                 {FirstRaceType + 3, 5}};
    for (const auto& runner : runners)
        for (const Unit unit : {Km, Miles})
            for (const auto& race : races)
            {
                SCOPED_TRACE(wxString::Format("%s, %s, %.4f km", runner.label,
                                              unit == Km ? "km" : "miles", race.km)
                                 .utf8_string());
                const auto target = RaceTargetOf(race.type, PacesFrom(runner.resultKm, runner.result, unit), unit);
                // The target is optional and is dereferenced from here on, so an empty one has to
                // end the test.
                ASSERT_TRUE(target);
                ASSERT_TRUE(target->HasPace());
                const double predicted =
                    Seconds(PredictTime(runner.result.GetMilliseconds().ToDouble(), runner.resultKm, race.km));
                // The paces are kept to whole seconds: the finish within a second a km.
                EXPECT_NEAR(Seconds(target->time), predicted, race.km);
                // The prediction is for the whole race; dividing by its length in the unit gives
                // the pace. A marathon in miles is divided by 42.195 / KmPerMile, about 26.2.
                const double perUnit = predicted / (unit == Miles ? race.km / Converter::KmPerMile : race.km);
                EXPECT_NEAR(Seconds(target->pace), perUnit, unit == Miles ? 2 : 1);
                EXPECT_LT(target->fastPace, target->pace);
                EXPECT_GT(target->slowPace, target->pace);
                // The band from fast to slow may be at most 2.5 percent of the pace wide: at 270 s
                // a km that is 6.75 s.
                EXPECT_LE(Seconds(target->slowPace) - Seconds(target->fastPace), perUnit * 0.025);
                EXPECT_DOUBLE_EQ(target->distanceKm, race.km);
            }
}

TEST(RaceTarget, EachDistanceHasItsPulseBandAndWithoutPacesThatAlone)
{
    // The longer the race, the lower its band: a marathon under the threshold pulse, a 5 km
    // above it.
    const int order[] = {FirstRaceType + 3, FirstRaceType + 2, FirstRaceType, FirstRaceType + 1};
    // Starts above any percentage, so the first race passes; from then on it holds the upper end
    // of the race before. Lower ends are not compared, so neighbouring bands may overlap.
    double below = 1000;
    for (const int type : order)
    {
        const auto target = RaceTargetOf(type, ZonePaces(), Km);
        ASSERT_TRUE(target);
        EXPECT_FALSE(target->HasPace()) << "no paces, no predicted pace";
        EXPECT_LT(target->minPercent, target->maxPercent);
        EXPECT_LT(target->maxPercent, below) << TrainingTypes()[type].name;
        below = target->maxPercent;
        const wxString text = RaceBoundsText(*target, 170, Km);
        EXPECT_TRUE(text.StartsWith("pulse ")) << text;
        EXPECT_FALSE(text.Contains("pace")) << text;
        // With neither a pace nor a threshold pulse there is nothing to give bounds in, and the
        // text is empty.
        EXPECT_TRUE(RaceBoundsText(*target, 0, Km).empty());
    }
    const auto marathon = RaceTargetOf(FirstRaceType + 1, ZonePaces(), Km);
    // The literal is split before 158 because a hex escape takes in all hex digits that follow,
    // and the digits would become part of the last byte of the dash. Of a threshold of 170, 150
    // and 158 are about 88 and 93 percent.
    EXPECT_EQ(RaceBoundsText(*marathon, 170, Km), wxString::FromUTF8("pulse 150\xE2\x80\x93" "158"));
    EXPECT_FALSE(RaceTargetOf(5, ZonePaces(), Km)) << "a tempo run is no race";
}
