/*
 * Checks how one race result becomes training paces: it is tested for plausibility, turned into a
 * threshold pace per kilometre, and that pace into a fastest and slowest bound per zone in the
 * chosen unit. Both tests run over tables of literal values, so the tables alone say what must
 * come out. The second table holds results at and beyond the limits of that first check.
 */
#include "model/ThresholdPaces.h"

#include "WxPrint.h"

#include <gtest/gtest.h>

namespace
{
wxTimeSpan Time(int hours, int minutes, int seconds)
{
    return wxTimeSpan(hours, minutes, seconds);
}
} // namespace

// Hand-computed: D = D1 (3600 / T1)^(1 / 1.06), threshold pace = 3600 s / D; each zone's
// bounds are the factors times that pace, rounded to whole seconds.
TEST(ThresholdPaces, FromRaceResults)
{
    struct Row
    {
        const char* label;
        double distanceKm;
        wxTimeSpan time;
        Unit unit;
        long thresholdMs; // per km
        int paces[5][2];  // zones 1..5, min and max seconds per unit
    };
    // 45:00 for 10 km: (3600 / 2700)^(1 / 1.06) = 1.3118, so D = 13.118 km and the threshold is
    // 274.43 s. In miles zone 1 ends at 596 s, though the rounded 370 x 1.609344 is only 595.46:
    // the unit is converted before rounding.
    const Row rows[] = {
        {"45:00 10 km",
         10.0,
         Time(0, 45, 0),
         Km,
         274433,
         {{343, 370}, {307, 343}, {269, 280}, {255, 266}, {233, 252}}},
        {"3:30:00 marathon",
         42.195,
         Time(3, 30, 0),
         Km,
         278172,
         {{348, 376}, {312, 348}, {273, 284}, {259, 270}, {236, 256}}},
        {"20:00 5 km",
         5.0,
         Time(0, 20, 0),
         Km,
         255398,
         {{319, 345}, {286, 319}, {250, 261}, {238, 248}, {217, 235}}},
        {"45:00 10 km in miles",
         10.0,
         Time(0, 45, 0),
         Miles,
         274433,
         {{552, 596}, {495, 552}, {433, 450}, {411, 428}, {375, 406}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(IsPlausibleResult(row.distanceKm, row.time));
        const wxTimeSpan threshold = ThresholdPacePerKm(row.distanceKm, row.time);
        EXPECT_NEAR(threshold.GetMilliseconds().ToDouble(), row.thresholdMs, 1.0);
        const TrainingPaces paces = PacesFromThreshold(threshold, row.unit);
        EXPECT_TRUE(paces.minPaces[0].IsNull());
        EXPECT_TRUE(paces.maxPaces[0].IsNull());
        // Zone 0 has no paces, so the table starts at zone 1 and is read at zone - 1. Its five
        // pairs allow a ZoneCount of 6 at most.
        for (int zone = 1; zone < ZoneCount; ++zone)
        {
            // GetSeconds cuts off fractions: a bound of 279.9 s left unrounded would read as 279,
            // not 280.
            EXPECT_EQ(paces.minPaces[zone].GetSeconds().ToLong(), row.paces[zone - 1][0])
                << "zone " << zone;
            EXPECT_EQ(paces.maxPaces[zone].GetSeconds().ToLong(), row.paces[zone - 1][1])
                << "zone " << zone;
            EXPECT_LE(paces.minPaces[zone], paces.maxPaces[zone]);
        }
    }
}

TEST(ThresholdPaces, ResultsNoPersonRunsAreRefused)
{
    struct Row
    {
        const char* label;
        double distanceKm;
        wxTimeSpan time;
        bool plausible;
    };
    // Both marathon limits are inclusive. No single pace per km can be the limit: 5 km at 12:00
    // per km passes, while a marathon just over 8 hours, about 11:23 per km, does not.
    const Row rows[] = {
        {"marathon under 1:50:00", 42.195, Time(1, 49, 59), false},
        {"marathon at 1:50:00", 42.195, Time(1, 50, 0), true},
        {"marathon at 8 hours", 42.195, Time(8, 0, 0), true},
        {"marathon above 8 hours", 42.195, Time(8, 0, 1), false},
        {"5 km under 12 minutes", 5.0, Time(0, 11, 59), false},
        {"5 km in an hour", 5.0, Time(1, 0, 0), true},
        {"3 km in 6 minutes", 3.0, Time(0, 6, 0), false},
        {"half marathon in 5 hours", 21.0975, Time(5, 0, 0), false},
        {"no time at all", 10.0, Time(0, 0, 0), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsPlausibleResult(row.distanceKm, row.time), row.plausible) << row.label;
}
