/*
 * Checks the pulse bounds and texts of the training zones, the separation of one runner's paces
 * from another's, and the contrast of the colours used in tables and calendars. The zone tests go
 * from a threshold pulse and a percentage to rounded beats and their text. The palette test
 * collects pairs of text and background in one list and holds them all to the same minimum.
 */
#include "model/Palette.h"
#include "model/Zones.h"
#include "user/RunnerData.h"

#include "WxPrint.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

TEST(Zones, PulseBoundsForPulse170)
{
    struct Row
    {
        int zone;
        int low;
        int high;
    };
    const Row rows[] = {{0, 0, 128},   {1, 128, 136}, {2, 138, 151},
                        {3, 163, 170}, {4, 173, 179}, {5, 180, 221}};
    const auto& table = ZoneTable();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.zone);
        // Bounds are rounded to the nearest beat, halves up: 75% of 170 is 127.5 and gives 128,
        // 81% is 137.7 and gives 138.
        EXPECT_EQ(PulseBound(170, table[row.zone].minPercent), row.low);
        EXPECT_EQ(PulseBound(170, table[row.zone].maxPercent), row.high);
    }
    EXPECT_EQ(PulseBoundText(170, 75), "128 (75%)");
    EXPECT_EQ(PulseBoundText(170, 130), "221 (130%)");
    // No threshold pulse: never a bound of 0.
    EXPECT_EQ(PulseBoundText(0, 75), "75%");
}

// 130% of INT_MAX doesn't fit an int, so the result stays at the limit instead of overflowing, and
// likewise at INT_MIN. For -100 the -74 comes from adding a half and cutting toward zero: -75 +
// 0.5 = -74.5.
TEST(Zones, PulseBoundOfDamagedPulseStaysDefined)
{
    EXPECT_EQ(PulseBound(INT_MAX, 130), INT_MAX);
    EXPECT_EQ(PulseBound(INT_MIN, 130), INT_MIN);
    EXPECT_EQ(PulseBound(-100, 75), -74);
}

TEST(Zones, TableTextsAndColours)
{
    const auto& table = ZoneTable();
    // The two spaces after "You" are part of the text.
    EXPECT_EQ(table[1].description, "Really slow. You  really hold yourself back.");
    EXPECT_EQ(table[5].name, "Zone 5");
    EXPECT_EQ(table[2].minPercent, 81);
    // A zone reaches its colour through the index table, so zone number and colour position need
    // not agree. The parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(IntensityColours[ZoneColourIndex[3]], (Rgb{255, 255, 220}));
    EXPECT_EQ(IntensityColours[ZoneColourIndex[4]], (Rgb{255, 220, 220}));
    EXPECT_EQ(IntensityColours[ZoneColourIndex[0]], (Rgb{220, 255, 220}));
    EXPECT_EQ(IntensityColours[3], (Rgb{220, 220, 255}));
    EXPECT_EQ(NoPaceColour, (Rgb{200, 200, 200}));
}

TEST(Zones, EachOwnerHasItsOwnPaces)
{
    ZoneArray first = MakeZoneArray();
    ZoneArray second = MakeZoneArray();
    // If both arrays shared storage, this pace would show up in the second one too.
    first[3].minPace = wxTimeSpan::Seconds(270);
    EXPECT_TRUE(second[3].minPace.IsNull());
    EXPECT_EQ(second[3].name, "Zone 3");

    // Two runners' data in one process: a pace of one is none of the other's.
    RunnerData anna;
    RunnerData bob;
    anna.SetPace(3, true, wxTimeSpan::Seconds(270));
    EXPECT_EQ(anna.GetZonePaces().minPaces[3], wxTimeSpan::Seconds(270));
    EXPECT_TRUE(bob.GetZonePaces().minPaces[3].IsNull());
    EXPECT_EQ(anna.GetZoneGuide().minPaces[3], wxTimeSpan::Seconds(270));
}

TEST(Palette, EveryTextReadsOnItsBackground)
{
    // The arithmetic against the guidelines' own end points.
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({90, 90, 90}, {90, 90, 90}), 1.0);
    // White on the theme's light grey: the today row's text before its colours were ours.
    EXPECT_LT(ContrastRatio({255, 255, 255}, {192, 189, 183}), 4.5);

    const Rgb black = {0, 0, 0};
    struct Pair
    {
        const char* label;
        Rgb text;
        Rgb background;
    };
    std::vector<Pair> pairs = {
        {"a pace cell without a pace", black, NoPaceColour},
        {"a day of another month", OtherMonthText, OtherMonthBackground},
        {"a selected row", SelectionText, SelectionBackground},
    };
    // Marks can appear on any intensity colour and on the days of another month, so each is paired
    // with all of these backgrounds below. A new mark only needs an entry here.
    const std::pair<const char*, Rgb> marks[] = {
        {"done mark", DoneMarkColour}, {"partly mark", PartlyMarkColour}, {"missed mark", MissedMarkColour}};
    // Training and week rows carry black text and the marks; another month's days their grey.
    for (size_t i = 0; i < IntensityColours.size(); ++i)
    {
        pairs.push_back({"text on an intensity colour", black, IntensityColours[i]});
        pairs.push_back({"another month's day on an intensity colour", OtherMonthText,
                         IntensityColours[i]});
        for (const auto& [label, colour] : marks)
            pairs.push_back({label, colour, IntensityColours[i]});
    }
    for (const auto& [label, colour] : marks)
        pairs.push_back({label, colour, OtherMonthBackground});
    for (const Pair& pair : pairs)
    {
        SCOPED_TRACE(pair.label);
        // 4.5 is the WCAG AA minimum for text of normal size. A changed colour has to reach it on
        // each background it is paired with, not just on one.
        EXPECT_GE(ContrastRatio(pair.text, pair.background), 4.5);
    }
}
