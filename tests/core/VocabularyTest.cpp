/*
 * Pins the display names and the range checks for stored integers. The first test looks each name
 * up by its enumerator, so a change of order on either side shows; the second probes values at the
 * ends and just past them.
 */
#include "model/Vocabulary.h"

#include "WxPrint.h"

#include <gtest/gtest.h>

TEST(Vocabulary, NamesAreIndexedByStoredValue)
{
    EXPECT_EQ(DistanceNames()[Km5], "5 km");
    EXPECT_EQ(DistanceNames()[Km10], "10 km");
    // One space before "m)" in the half marathon, none in the marathon.
    EXPECT_EQ(DistanceNames()[HalfMarathon], "Half Marathon (21 097 m)");
    EXPECT_EQ(DistanceNames()[Marathon], "Marathon (42 195m)");
    EXPECT_EQ(LevelNames()[Low], "Low");
    EXPECT_EQ(LevelNames()[Medium], "Medium");
    EXPECT_EQ(LevelNames()[High], "High");
    EXPECT_EQ(PhaseNames()[Peak], "Peak");
    EXPECT_EQ(UnitNames()[Km], "km");
    EXPECT_EQ(UnitNames()[Miles], "miles");
    EXPECT_EQ(UnitNames()[Minutes], "minutes");
}

// 3 is a valid distance and 2 a valid level, so 4 and 3 are the first values past the end. Minutes
// has a name but is refused as a display unit.
TEST(Vocabulary, RangeChecksRejectStoredGarbage)
{
    EXPECT_TRUE(IsRaceDistance(3));
    EXPECT_FALSE(IsRaceDistance(4));
    EXPECT_FALSE(IsRaceDistance(-1));
    EXPECT_TRUE(IsLevel(2));
    EXPECT_FALSE(IsLevel(3));
    EXPECT_TRUE(IsDisplayUnit(Miles));
    EXPECT_FALSE(IsDisplayUnit(Minutes));
    EXPECT_FALSE(IsDisplayUnit(-5));
}
