// A run's moving time and its time in the runner's pulse and pace zones.
#include "TypicalPaces.h"

#include "runs/RunZones.h"
#include "traininglog/OutcomeText.h"

#include <gtest/gtest.h>

TEST(RunZones, APulseIsInTheZoneWhoseBandHoldsIt)
{
    // Threshold 170: zone 0 up to 128, 1 128-136, 2 138-151, 3 163-170, 4 173-179, 5 from 180.
    const struct
    {
        int pulse;
        int threshold;
        std::optional<int> zone;
    } cases[] = {
        {100, 170, 0}, {127, 170, 0},  {128, 170, 1}, {136, 170, 1},  {137, 170, {}},
        {140, 170, 2}, {155, 170, {}}, {165, 170, 3}, {171, 170, {}}, {175, 170, 4},
        {200, 170, 5}, {0, 170, {}},   {150, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PulseZone(c.pulse, c.threshold), c.zone) << c.pulse << " at " << c.threshold;
}

TEST(RunZones, APaceIsInTheZoneWhoseBandHoldsIt)
{
    // Per km: zone 1 6:40-7:00, 2 5:50-6:20, 3 5:00-5:15, 4 4:40-4:50, 5 4:15-4:30.
    const ZonePaces& paces = TypicalPacesPerKm();
    const struct
    {
        double seconds;
        std::optional<int> zone;
    } cases[] = {
        {240, 5}, {260, 5}, {285, 4}, {290.4, 4}, {295, {}}, {310, 3},
        {360, 2}, {410, 1}, {430, 0}, {600, 0},   {0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaceZone(c.seconds, paces), c.zone) << c.seconds;
    EXPECT_EQ(PaceZone(300, ZonePaces()), std::nullopt) << "no paces entered";
}

TEST(RunZones, StopsAndPausesAreNoMovingTimeAndEachStepGoesToItsZones)
{
    ZoneGuide guide;
    static_cast<ZonePaces&>(guide) = TypicalPacesPerKm();
    guide.pulse = 170;
    // Ten-second records: 6:00 min/km at pulse 145 twice, 5:10 min/km at 165, standing at a
    // crossing, a pause of almost three minutes, then 6:00 min/km with a record missing its
    // pulse (the one before it counts).
    const struct
    {
        std::int64_t time;
        double distance;
        int pulse;
    } records[] = {{0, 0, 145},       {10, 27.778, 145},  {20, 55.556, 145}, {30, 87.814, 165},
                   {40, 87.814, 150}, {200, 87.814, 130}, {210, 115.592, 0}};
    Activity activity;
    activity.timerSeconds = 210;
    for (const auto& record : records)
    {
        TrackPoint point;
        point.time = 1800000000 + record.time;
        point.distance = record.distance;
        point.heartRate = record.pulse;
        activity.points.push_back(point);
    }
    RunZones zones = ZonesOfRun(activity, guide, Km);
    EXPECT_EQ(zones.movingSeconds, 40);
    EXPECT_EQ(zones.pulseSeconds, (std::array<int, ZoneCount>{0, 10, 20, 10, 0, 0}));
    EXPECT_EQ(zones.paceSeconds, (std::array<int, ZoneCount>{0, 0, 30, 10, 0, 0}));

    // Records without distance, speed or position (a treadmill run on a pulse strap): all
    // of it moving, pulse zones only.
    for (TrackPoint& point : activity.points)
        point.distance.reset();
    activity.points.resize(4);
    activity.timerSeconds = 30;
    zones = ZonesOfRun(activity, guide, Km);
    EXPECT_EQ(zones.movingSeconds, 30);
    EXPECT_EQ(zones.pulseSeconds, (std::array<int, ZoneCount>{0, 0, 20, 10, 0, 0}));
    EXPECT_EQ(zones.paceSeconds, (std::array<int, ZoneCount>{}));

    // No records at all (a lap's totals): the timer time, no zones.
    activity.points.clear();
    zones = ZonesOfRun(activity, guide, Miles);
    EXPECT_EQ(zones.movingSeconds, 30);
    EXPECT_EQ(zones.pulseSeconds, (std::array<int, ZoneCount>{}));
}

TEST(RunZones, AreToldBelowTheActualsAndAboveTheNotes)
{
    LogEntry entry;
    entry.durationSeconds = 2900;
    entry.notes = "Windy";
    EXPECT_EQ(OutcomeDetails(Outcome::Done, &entry, Km), "Done: 00:48:20\nWindy")
        << "a typed entry has no zone times";
    entry.movingSeconds = 2850;
    entry.pulseZoneSeconds = {0, 600, 2250, 0, 0, 0};
    entry.paceZoneSeconds = {0, 0, 0, 3700, 0, 0};
    EXPECT_EQ(OutcomeDetails(Outcome::Done, &entry, Km),
              "Done: 00:48:20\nMoving time 47:30\nPulse zones: 1 10:00, 2 37:30\n"
              "Pace zones: 3 01:01:40\nWindy");
}

TEST(RunZones, TheEffortAPulseShowsAgainstTheThreshold)
{
    const struct
    {
        int pulse;
        int threshold;
        int effort;
    } cases[] = {
        {100, 170, 2}, {130, 170, 2}, {145, 170, 4}, {155, 170, 6}, {162, 170, 7},
        {170, 170, 8}, {178, 170, 9}, {190, 170, 10}, {0, 170, 0},  {150, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffortOfPulse(c.pulse, c.threshold), c.effort) << c.pulse << " at " << c.threshold;
}
