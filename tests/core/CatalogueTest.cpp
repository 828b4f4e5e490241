/*
 * Checks the built-in catalogue of training types against a table of expected properties, then
 * checks how trainings that refer to it describe and estimate themselves. A training holds just a
 * type and a level; the catalogue supplies the workout, whose sections are walked here to collect
 * zones and units. Further tests compare neighbouring levels under typical paces and look at where
 * the hard parts sit in a session. The last ones cover references that have no workout and the
 * sums over a week.
 */
#include "model/Training.h"
#include "model/TrainingType.h"
#include "data/WorkoutTexts.h"
#include "model/SectionNotation.h"

#include "LogRecorder.h"
#include "PlanMetrics.h"
#include "TypicalPaces.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// What one catalogue entry must look like. The two zone sets bound a level from both sides: it may
// use nothing outside zones and must use all of mustUse.
struct TypeRow
{
    int id;
    const char* name;
    int unit; // header of the workout text; -1 for none
    size_t levels;
    bool groups;
    int colourClass;
    std::set<int> zones;   // zones the workouts may use
    std::set<int> mustUse; // every level uses each of these
};

// The id is used as index into the catalogue, the workout texts and the colour table, so it must
// match the position there. Rest has no levels, so its unit of -1 is never compared.
const TypeRow TypeRows[] = {
    {0, "Rest", -1, 0, false, 0, {}, {}},
    {1, "Recovery Run", Minutes, 9, false, 0, {1}, {1}},
    {2, "Foundation Run", Minutes, 9, false, 0, {1, 2}, {2}},
    {3, "Long Run", Miles, 15, false, 0, {1, 2}, {2}},
    {4, "Fast Finish Run", Minutes, 10, false, 1, {1, 2, 3}, {3}},
    {5, "Tempo Run", Minutes, 10, false, 1, {1, 2, 3}, {1, 3}},
    {6, "Cruise Interval Run", Minutes, 5, true, 1, {1, 2, 3}, {1, 3}},
    {7, "Long Run Speed Play", Miles, 6, true, 1, {1, 2, 3}, {2, 3}},
    {8, "Long Run Fast Finish", Miles, 6, false, 1, {1, 2, 3}, {2, 3}},
    {9, "Speed Play Run", Minutes, 14, true, 2, {1, 2, 4, 5}, {2}},
    {10, "Hill Repetition Run", Minutes, 12, true, 2, {1, 2, 5}, {1, 5}},
    {11, "Short Interval Run", Minutes, 8, true, 2, {1, 2, 5}, {1, 5}},
    {12, "Long Interval Run", Minutes, 10, true, 2, {1, 2, 4}, {1, 4}},
    {13, "Mixed Interval Run", Minutes, 4, true, 2, {1, 2, 3, 4, 5}, {3, 4, 5}},
    {14, "Half Marathon", Km, 1, false, 2, {3}, {3}},
    {15, "Marathon", Km, 1, false, 2, {3}, {3}},
    {16, "10 kilometer competition", Km, 1, false, 2, {3}, {3}},
    {17, "5 kilometer competition", Km, 1, false, 2, {3}, {3}},
};

// Tells the unit from the section's dynamic type, as a timed section is always in minutes and a
// distance section carries its own unit. The -2 for other kinds differs from the table's -1, so an
// unexpected section shows up in the unit comparison.
int UnitOf(const SectionBase& section)
{
    if (dynamic_cast<const SectionTime*>(&section))
        return Minutes;
    if (const auto* distance = dynamic_cast<const SectionDistance*>(&section))
        return distance->unit;
    return -2;
}

// Descends into groups and records their children only, since a group's own zone and unit say
// nothing about the running. The sets are added to, not cleared, so the caller passes fresh ones
// for each level.
void CollectZones(const SectionBase& section, std::set<int>& zones, std::set<int>& units)
{
    if (dynamic_cast<const SectionGroup*>(&section))
    {
        for (const auto& child : section.children)
            CollectZones(*child, zones, units);
        return;
    }
    zones.insert(section.zone);
    units.insert(UnitOf(section));
}
} // namespace

TEST(Catalogue, EveryTypeMatchesItsEntry)
{
    const auto& catalogue = TrainingTypes();
    // The size is asserted first because the loops below index the catalogue without checks.
    ASSERT_EQ(catalogue.size(), static_cast<size_t>(TrainingTypeCount));
    for (const TypeRow& row : TypeRows)
    {
        SCOPED_TRACE(row.name);
        // Clearing the log here makes the check below answer for this one text and not for
        // messages from earlier rows.
        LogRecorder::Get().Clear();
        ParseSections(WorkoutTexts[row.id]);
        EXPECT_TRUE(LogRecorder::Get().Entries().empty()) << "the workout text must parse cleanly";
        const TrainingType& type = catalogue[row.id];
        EXPECT_EQ(type.id, row.id);
        EXPECT_EQ(type.name, row.name);
        EXPECT_EQ(TrainingTypeColourIndex[row.id], row.colourClass);
        ASSERT_EQ(type.levels.size(), row.levels);

        bool usesGroups = false;
        for (size_t i = 0; i < type.levels.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "level " << i + 1);
            const Intensity& level = *type.levels[i];
            // Levels are numbered from 1 while the vector starts at 0, so levels[0] must say level
            // 1.
            EXPECT_EQ(level.level, static_cast<int>(i + 1));
            ASSERT_FALSE(level.sections.empty());
            std::set<int> zones;
            std::set<int> units;
            for (const auto& section : level.sections)
            {
                // The flag gathers over all levels: a group in one of them is enough to make the
                // type a grouped one.
                usesGroups |= dynamic_cast<const SectionGroup*>(section.get()) != nullptr;
                CollectZones(*section, zones, units);
            }
            // Comparing whole sets demands a single unit per level; a workout that mixed minutes
            // and kilometres would give two entries and fail.
            EXPECT_EQ(units, std::set<int>{row.unit});
            for (int zone : zones)
                EXPECT_TRUE(row.zones.count(zone)) << "zone " << zone;
            // For a Tempo Run, a level using zones 1 and 3 passes, one using 1 and 2 fails here
            // for want of zone 3, and one using 4 fails in the loop above.
            for (int zone : row.mustUse)
                EXPECT_TRUE(zones.count(zone)) << "zone " << zone << " missing";
            // Either fast zone will do, a choice that mustUse cannot express because it demands
            // each of its zones.
            if (row.id == 9)
                EXPECT_TRUE(zones.count(4) || zones.count(5)) << "speed play needs fast bursts";
        }
        EXPECT_EQ(usesGroups, row.groups);
    }
    EXPECT_EQ(catalogue[12].description,
              "Zone 4 intervals with Zone 1 recoveries.\nMaximizes high-intensity fatigue "
              "resistance..");
    EXPECT_EQ(catalogue[0].description, "No activity");
}

TEST(Catalogue, WorkoutsFollowTheirTypes)
{
    const ZonePaces& paces = TypicalPacesPerKm();
    const auto& catalogue = TrainingTypes();
    // Types 1 to 13 have several levels to compare. Rest has none and the races, 14 to 17, have
    // one each.
    for (int id = 1; id <= 13; ++id)
    {
        const TrainingType& type = catalogue[id];
        SCOPED_TRACE(type.name);
        ZoneSplit previous;
        for (size_t i = 0; i < type.levels.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "level " << i + 1);
            const ZoneSplit split = SplitByZone(*type.levels[i], paces, Km);
            // One of the two is enough, so a harder level may be shorter in total. The first level
            // has nothing below it and is skipped.
            if (i > 0)
                EXPECT_TRUE(split.total > previous.total || split.load > previous.load)
                    << "a level must be longer or harder than the one below";
            previous = split;
        }
    }

    // Where the quality sits inside the session.
    const Intensity& fastFinish = *catalogue[4].levels[0];
    // A fast finish means the last section is in zone 3, while a tempo run has easier sections at
    // both ends, which leaves the fast part in the middle.
    EXPECT_EQ(fastFinish.sections.back()->zone, 3);
    const Intensity& tempo = *catalogue[5].levels[0];
    EXPECT_LT(tempo.sections.front()->zone, 3);
    EXPECT_LT(tempo.sections.back()->zone, 3);
    // Index 5 is the sixth and highest level of this type.
    const Intensity& longFinish = *catalogue[8].levels[5];
    EXPECT_EQ(longFinish.sections.back()->zone, 3);
    // Types 7 and 13 also use groups but are left out, so this rule about the last child is not
    // checked for them. Plain sections fail the cast and are passed over.
    for (int id : {6, 9, 10, 11, 12})
    {
        SCOPED_TRACE(catalogue[id].name);
        for (const auto& level : catalogue[id].levels)
            for (const auto& section : level->sections)
                if (auto* group = dynamic_cast<const SectionGroup*>(section.get()))
                    EXPECT_LE(group->children.back()->zone, 2) << "repeats end in a recovery";
    }
}

// The two levels differ only in the zone 3 part of the repeats, 5 against 8 minutes. Level 1 thus
// lasts 20 + 4 x (5 + 3) = 52 minutes. Asking for kilometres leaves sections given in minutes as
// they are.
TEST(Catalogue, CruiseIntervalFirstLevels)
{
    const TrainingType& cruise = TrainingTypes()[6];
    EXPECT_EQ(cruise.levels[0]->GetText(Km),
              "1: 05 minutes Zone 1, 05 minutes Zone 2, 4 x (05 minutes Zone 3, 03 minutes Zone "
              "1), 05 minutes Zone 2, 05 minutes Zone 1");
    EXPECT_EQ(cruise.levels[1]->GetText(Km),
              "2: 05 minutes Zone 1, 05 minutes Zone 2, 4 x (08 minutes Zone 3, 03 minutes Zone "
              "1), 05 minutes Zone 2, 05 minutes Zone 1");
}

TEST(Catalogue, DescribeTrainings)
{
    struct Row
    {
        int type;
        int level;
        Unit unit;
        const char* text;
    };
    // The tenths come from rounding: 21.0975 km is 13.109 miles and shows as 13.1, and 42.195 km
    // shows as 42.2. Tempo Run has levels 1 to 10, so 14 and 0 fall outside on either side. Types
    // 18 and -1 lie outside the ids 0 to 17 and give empty text, while a rest is named without its
    // level.
    const Row rows[] = {
        {0, 1, Km, "Rest"},
        {17, 1, Km, "5 kilometer competition 1: 5 km Zone 3"},
        // A race shows its distance to a tenth: a runner reads the race, not a round number.
        {17, 1, Miles, "5 kilometer competition 1: 3.1 miles Zone 3"},
        {16, 1, Km, "10 kilometer competition 1: 10 km Zone 3"},
        {14, 1, Km, "Half Marathon 1: 21.1 km Zone 3"},
        {14, 1, Miles, "Half Marathon 1: 13.1 miles Zone 3"},
        {15, 1, Km, "Marathon 1: 42.2 km Zone 3"},
        {15, 1, Miles, "Marathon 1: 26.2 miles Zone 3"},
        {6, 1, Km,
         "Cruise Interval Run 1: 05 minutes Zone 1, 05 minutes Zone 2, 4 x (05 minutes Zone 3, "
         "03 minutes Zone 1), 05 minutes Zone 2, 05 minutes Zone 1"},
        // Outside the ladder: the type and the planned level, no workout.
        {5, 14, Km, "Tempo Run 14"},
        {5, 0, Km, "Tempo Run 0"},
        {18, 1, Km, ""},
        {-1, 1, Km, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        Training training;
        training.type = row.type;
        training.level = row.level;
        EXPECT_EQ(training.Describe(row.unit), row.text);
    }
}

TEST(Catalogue, TrainingsWithoutWorkoutEstimateZero)
{
    const ZonePaces& paces = TypicalPacesPerKm();
    // The cases are a rest, a level above the ladder, a type above the last id and a negative
    // type. Each must give zero estimates and not index out of range. Only the first pair names
    // its type, from which the element type of the list is deduced.
    for (auto [type, level] : {std::pair{0, 1}, {5, 14}, {18, 1}, {-3, 2}})
    {
        SCOPED_TRACE(testing::Message() << type << "/" << level);
        Training training;
        training.type = type;
        training.level = level;
        const TimeEstimates time = training.GetTime(paces, Km);
        const DistanceEstimates distance = training.GetDistance(paces, Miles);
        EXPECT_TRUE(time.first.IsNull() && time.second.IsNull() && time.mean.IsNull());
        EXPECT_EQ(distance.first, 0);
        EXPECT_EQ(distance.second, 0);
        EXPECT_EQ(distance.mean, 0);
    }
}

TEST(Catalogue, WeekEstimatesSumTheirTrainings)
{
    const ZonePaces& paces = TypicalPacesPerKm();
    Week week;
    // A week without trainings is a valid input and sums to zero.
    EXPECT_TRUE(week.GetTime(paces, Km).mean.IsNull());
    // The rest among the runs must add nothing to the sum.
    for (auto [type, level] : {std::pair{0, 1}, {2, 3}, {3, 5}, {6, 1}})
    {
        Training training;
        training.type = type;
        training.level = level;
        week.trainings.push_back(training);
    }
    // The expected sums are built with the same per-training calls a caller would use, in the
    // order of the week. This ties the week's result to its trainings without fixing numbers that
    // depend on the paces.
    TimeEstimates expected;
    DistanceEstimates expectedDistance;
    for (const Training& training : week.trainings)
    {
        expected += training.GetTime(paces, Miles);
        expectedDistance += training.GetDistance(paces, Miles);
    }
    EXPECT_EQ(week.GetTime(paces, Miles).first, expected.first);
    EXPECT_EQ(week.GetTime(paces, Miles).mean, expected.mean);
    EXPECT_DOUBLE_EQ(week.GetDistance(paces, Miles).second, expectedDistance.second);
    // A lower bound from outside the sums: without it, two sides that were both zero would agree
    // and pass.
    EXPECT_GT(expected.mean, wxTimeSpan::Minutes(150));
}
