/*
 * Checks how trainings are classed as easy, medium or hard, and which weekdays then put hard work
 * side by side. The first test feeds counts per training type straight to DominantClass. The
 * second builds short plans from a week's text and a weekday order, and compares the day pairs
 * HardNeighbours reports.
 */
#include "PlanFixtures.h"
#include "model/TrainingType.h"
#include "model/WeekDayClasses.h"

#include <gtest/gtest.h>

TEST(WeekDayClass, DominantClassAndTies)
{
    struct Row
    {
        const char* label;
        std::vector<std::pair<int, int>> counts; // type, count
        // 0 is easy, 1 medium and 2 hard. With no counts the classes tie at zero, so the harder
        // one wins there too.
        int expected;
    };
    const Row rows[] = {
        {"mostly easy", {{0, 10}, {2, 5}, {5, 3}}, 0},
        {"tie goes to the harder", {{0, 2}, {5, 5}, {11, 5}}, 2},
        {"medium", {{0, 2}, {5, 5}, {11, 1}}, 1},
        {"easy and hard tie", {{0, 4}, {11, 4}}, 2},
        {"empty", {}, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Indexed by type id, so types a row leaves out count zero.
        std::vector<int> counts(TrainingTypeCount, 0);
        for (auto [type, count] : row.counts)
            counts[type] = count;
        EXPECT_EQ(DominantClass(counts), row.expected);
    }
}

namespace
{
// Three weeks of the same days; the runner's order moves all but the race week.
std::unique_ptr<Plan> ThreeWeeks(const wxString& week, const WeekDayOrder& order)
{
    auto plan = std::make_unique<Plan>(Km5, Low, SundayRace(), order);
    // Repeating the week lets a Sunday meet the Monday after it.
    plan->GenerateFrom("1,B," + week + ",2,B," + week + ",3,B," + week, Km);
    return plan;
}
} // namespace

TEST(WeekDayClass, HardDaysNextToEachOther)
{
    // Hard on Monday and Wednesday, medium on Friday, easy between.
    const wxString spaced = "SPR,5,FR,4,SPR,5,FR,4,TR,3,FR,4,FR,4";
    struct Row
    {
        const char* label;
        wxString week;
        WeekDayOrder order;
        // The first day of each pair, Monday being 0; 6 pairs Sunday with the next Monday.
        std::vector<int> pairs;
    };
    // Order {0, 2, 1, ...} puts Wednesday's SPR on Tuesday, next to Monday's, hence pair 0.
    const Row rows[] = {
        {"an easy day between", spaced, IdentityWeekDayOrder(), {}},
        {"Tuesday and Wednesday swapped: Monday and Tuesday hard",
         spaced,
         {0, 2, 1, 3, 4, 5, 6},
         {0}},
        {"Wednesday's entry on Thursday: medium Friday after hard Thursday",
         spaced,
         {0, 1, 3, 2, 4, 5, 6},
         {3}},
        {"Sunday hard before a hard Monday",
         "SPR,5,FR,4,FR,4,FR,4,FR,4,FR,4,SIR,3",
         IdentityWeekDayOrder(),
         {6}},
        {"a long run counts as hard: Sunday's before Monday's speed play",
         "SPR,5,FR,4,SPR,5,FR,4,TR,3,FR,4,LR,3",
         IdentityWeekDayOrder(),
         {6}},
        {"medium next to medium is no pair",
         "TR,3,TR,3,FR,4,FR,4,FR,4,FR,4,FR,4",
         IdentityWeekDayOrder(),
         {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(HardNeighbours(*ThreeWeeks(row.week, row.order)), row.pairs);
    }
    EXPECT_TRUE(HardNeighbours(*MakePlanFrom("")).empty()) << "no plan, no pairs";
}
