/*
 * Checks how sections, groups of sections and whole intensities turn into text and into estimates
 * of time and distance. A section holds a zone, an amount and a unit; a group repeats its
 * children, and an intensity lists both. Times come straight from sections in minutes, while those
 * in km or miles need the pace of their zone, given per unit the runner sees; distances work the
 * other way round.
 */
#include "model/Intensity.h"
#include "model/Sections.h"

#include "LogRecorder.h"
#include "WxPrint.h"
#include "ZonePaces.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Sections, TimeSectionTexts)
{
    struct Row
    {
        double minutes;
        const char* text;
    };
    // Hours and minutes appear once they are reached, and seconds only when there are some: 90.25
    // minutes give 1 hour, 30 minutes and 15 seconds. Hours do not wrap into days, so 10000
    // minutes are 166 hours and 40 minutes.
    const Row rows[] = {
        {20, "20 minutes"},
        {5, "05 minutes"},
        {60, "01 hours 00 minutes"},
        {1.5, "01 minutes 30 seconds"},
        {0.5, "30 seconds"},
        {2.5, "02 minutes 30 seconds"},
        {90.25, "01 hours 30 minutes 15 seconds"},
        {60.5, "01 hours 00 minutes 30 seconds"},
        {600, "10 hours 00 minutes"},
        {10000, "166 hours 40 minutes"},
        // Shorter than a second: no field would be left, and an empty format asserts.
        {0, "00 seconds"},
        {0.001, "00 seconds"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.minutes);
        EXPECT_EQ(MakeSection(2, row.minutes, Minutes)->GetText(Km, false, true), row.text);
    }
}

TEST(Sections, DistanceSectionTexts)
{
    struct Row
    {
        double amount;
        Unit written;
        Unit shown;
        const char* text;
    };
    // The amount is converted first and then rounded: 21.0975 km are 13.1 miles and read 13. Small
    // amounts keep two decimals, larger ones none, and a half goes up, as 4.5 miles become 5.
    const Row rows[] = {
        {0.5, Miles, Km, "0.80 km Zone 3"},       {4.5, Miles, Miles, "5 miles Zone 3"},
        {1.0, Miles, Miles, "1.00 miles Zone 3"}, {0.5, Miles, Miles, "0.50 miles Zone 3"},
        {1.5, Km, Km, "1.50 km Zone 3"},          {21.0975, Km, Miles, "13 miles Zone 3"},
        {5, Km, Miles, "3 miles Zone 3"},         {21.0975, Km, Km, "21 km Zone 3"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(MakeSection(3, row.amount, row.written)->GetText(row.shown, true, true),
                  row.text);
    }
}

TEST(Sections, TextFlags)
{
    // The first flag adds the zone, the second the amount; with neither the text is empty.
    const SectionPtr time = MakeSection(1, 5, Minutes);
    const SectionPtr distance = MakeSection(4, 3, Km);
    EXPECT_EQ(time->GetText(Km, true, true), "05 minutes Zone 1");
    EXPECT_EQ(time->GetText(Km, true, false), "Zone 1");
    EXPECT_EQ(time->GetText(Km, false, false), "");
    EXPECT_EQ(distance->GetText(Km, true, false), "Zone 4");
    EXPECT_EQ(distance->GetText(Km, false, true), "3 km");
    EXPECT_EQ(distance->GetText(Km, false, false), "");

    SectionGroupPtr group = MakeGroup(0, 4);
    group->Add(MakeSection(5, 1, Minutes));
    group->Add(MakeSection(1, 2, Minutes));
    // With both flags the children are joined by commas, with one of them by line breaks.
    EXPECT_EQ(group->GetText(Km, true, true), "4 x (01 minutes Zone 5, 02 minutes Zone 1)");
    EXPECT_EQ(group->GetText(Km, false, true), "4 x (01 minutes\n02 minutes)");
    EXPECT_EQ(group->GetText(Km, true, false), "4 x (Zone 5\nZone 1)");
}

TEST(Sections, GroupZoneIsHighestChildZone)
{
    SectionGroupPtr group = MakeGroup(0, 2);
    EXPECT_EQ(group->zone, 0);
    // The harder section goes in first, so a group that merely took over the zone of its latest
    // child would end at 1.
    group->Add(MakeSection(5, 1, Minutes));
    group->Add(MakeSection(1, 1, Minutes));
    EXPECT_EQ(group->zone, 5);
}

TEST(Sections, GroupTimeIsRepeatTimesChildren)
{
    SectionGroupPtr group = MakeGroup(0, 4);
    group->Add(MakeSection(3, 5, Minutes));
    group->Add(MakeSection(1, 3, Minutes));
    // 4 x (5 + 3) minutes make 32. No pace is involved, so empty paces do and all three estimates
    // agree.
    const TimeEstimates time = group->GetTime(ZonePaces(), Km);
    EXPECT_EQ(time.first, wxTimeSpan::Minutes(32));
    EXPECT_EQ(time.second, wxTimeSpan::Minutes(32));
    EXPECT_EQ(time.mean, wxTimeSpan::Minutes(32));
}

TEST(Sections, EstimatesFromZonePaces)
{
    // Zone 3 from 4:30 to 5:00 per display unit.
    const int paces[ZoneCount][2] = {{0, 0},     {360, 400}, {330, 360},
                                     {270, 300}, {250, 260}, {230, 240}};
    const ZonePaces set = PacesFromSeconds(paces);

    const SectionPtr distance = MakeSection(3, 10, Km);
    TimeEstimates time = distance->GetTime(set, Km);
    // The first time comes from the slow pace, 10 x 300 seconds, the second from the fast one, 10
    // x 270, and the mean from 285 seconds per km.
    EXPECT_EQ(time.first, wxTimeSpan::Seconds(3000));
    EXPECT_EQ(time.second, wxTimeSpan::Seconds(2700));
    EXPECT_EQ(time.mean, wxTimeSpan::Seconds(2850));

    // Paces are per mile for a runner in miles, so 5 miles take 5 times the mile pace.
    const SectionPtr miles = MakeSection(3, 5, Miles);
    time = miles->GetTime(set, Miles);
    EXPECT_EQ(time.first, wxTimeSpan::Seconds(1500));
    EXPECT_EQ(time.second, wxTimeSpan::Seconds(1350));

    const SectionPtr half = MakeSection(3, 30, Minutes);
    const DistanceEstimates distances = half->GetDistance(set, Km);
    // Here the first value comes from the fast pace, so it is again the larger one. The mean is
    // 1800 seconds at the middle pace of 285, about 6.32 km, and not the average of the two
    // distances.
    EXPECT_DOUBLE_EQ(distances.first, 1800.0 / 270);
    EXPECT_DOUBLE_EQ(distances.second, 1800.0 / 300);
    EXPECT_DOUBLE_EQ(distances.mean, 3600.0 / 570);
    EXPECT_DOUBLE_EQ(miles->GetDistance(set, Km).mean, 5 * 1.609344);
}

TEST(Sections, EstimatesWithoutPaces)
{
    EXPECT_TRUE(MakeSection(3, 10, Km)->GetTime(ZonePaces(), Km).mean.IsNull());
    // Without a pace the distance is infinite or not a number, while the time above is merely
    // zero; whoever uses either has to check first.
    EXPECT_FALSE(std::isfinite(MakeSection(3, 10, Minutes)->GetDistance(ZonePaces(), Km).mean));
}

TEST(Sections, ATimeIsKnownWhenEveryDistanceHasAPace)
{
    // Only one of the zone's two paces is set, which is enough for a time to count as known.
    ZonePaces zone2;
    zone2.minPaces[2] = wxTimeSpan::Seconds(360);
    auto workout = [](std::vector<SectionPtr> sections)
    {
        Intensity made(1);
        made.sections = std::move(sections);
        return made;
    };
    SectionGroupPtr intervals = MakeGroup(0, 4);
    intervals->Add(MakeSection(4, 3, Minutes));
    intervals->Add(MakeSection(2, 0.4, Km));
    struct Case
    {
        const char* what;
        Intensity workout;
        bool withoutPaces;
        bool withZone2;
    };
    // One distance without a pace makes the whole time unknown, also inside a group. The distance
    // in zone 1 stays unknown with zone 2's pace, and an empty workout has nothing that needs one.
    const Case cases[] = {
        {"by time only", workout({MakeSection(1, 10, Minutes), MakeSection(3, 20, Minutes)}), true,
         true},
        {"a distance", workout({MakeSection(1, 10, Minutes), MakeSection(2, 15, Km)}), false, true},
        {"a distance in another zone", workout({MakeSection(1, 2, Km)}), false, false},
        {"a distance within a group", workout({MakeSection(1, 10, Minutes), intervals}), false,
         true},
        {"nothing to run", workout({}), true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TimeIsKnown(c.workout, ZonePaces()), c.withoutPaces);
        EXPECT_EQ(TimeIsKnown(c.workout, zone2), c.withZone2);
    }
}

TEST(Sections, IntensityTextAndSums)
{
    Intensity intensity(3);
    EXPECT_EQ(intensity.GetText(Km), "3");
    intensity.sections.push_back(MakeSection(1, 10, Minutes));
    SectionGroupPtr group = MakeGroup(0, 2);
    group->Add(MakeSection(4, 3, Minutes));
    intensity.sections.push_back(group);
    EXPECT_EQ(intensity.GetText(Km), "3: 10 minutes Zone 1, 2 x (03 minutes Zone 4)");
    // 10 minutes and 2 x 3 minutes.
    EXPECT_EQ(intensity.GetTime(ZonePaces(), Km).first, wxTimeSpan::Minutes(16));
    EXPECT_TRUE(LogRecorder::Get().Entries().empty());
}
