/*
 * Checks how ParseSections turns the comma-separated notation of trainings into levels of
 * sections, and what is left of damaged text. The first field gives the unit of the amounts; each
 * level then has its number, pairs of zone and amount, and -1 as its end. A field such as 4X opens
 * a group done four times, and 1X closes it. A bad field inside a level does not stop the parsing,
 * so the tests look both at the levels that come back and at what the shared LogRecorder took
 * down.
 */
#include "model/SectionNotation.h"

#include "LogRecorder.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

namespace
{
const char* const CruiseLevels = "2,\t\t\t1,1,5,2,5,4X,3,5,1,3,1X,2,5,1,5,-1,"
                                 "\t\t\t2,1,5,2,5,4X,3,8,1,3,1X,2,5,1,5,-1";
} // namespace

TEST(SectionNotation, CruiseIntervalLevels)
{
    const auto levels = ParseSections(CruiseLevels);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->GetText(Km),
              "1: 05 minutes Zone 1, 05 minutes Zone 2, 4 x (05 minutes Zone 3, 03 minutes Zone "
              "1), 05 minutes Zone 2, 05 minutes Zone 1");
    EXPECT_EQ(levels[1]->level, 2);
    EXPECT_EQ(levels[1]->sections.size(), 5u);
    // 5 + 5 + 4 x (8 + 3) + 5 + 5 = 64 minutes. Amounts in minutes need no paces.
    EXPECT_EQ(levels[1]->GetTime(ZonePaces(), Km).mean, wxTimeSpan::Minutes(64));
    EXPECT_TRUE(LogRecorder::Get().Entries().empty());
}

TEST(SectionNotation, GroupsInARowNeedOneClosingMarker)
{
    // The second 2X closes the first group and opens the next, so 1X is needed just once, before
    // the 2,10 that stands outside.
    const auto levels = ParseSections("2,1,2X,3,1,1,1,2X,4,1,1,1,1X,2,10,-1");
    ASSERT_EQ(levels.size(), 1u);
    const auto& sections = levels[0]->sections;
    ASSERT_EQ(sections.size(), 3u);
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const auto* group = dynamic_cast<const SectionGroup*>(sections[i].get());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->repeat, 2);
        EXPECT_EQ(group->children.size(), 2u);
        // A group takes the highest zone of its children: 3 from 3 and 1, then 4 from 4 and 1.
        EXPECT_EQ(group->zone, 3 + i);
    }
    EXPECT_NE(dynamic_cast<const SectionTime*>(sections[2].get()), nullptr);
}

TEST(SectionNotation, OpenGroupClosesWithItsLevel)
{
    // Without a 1X the -1 has to end the group as well, or level 2 would land inside it.
    const auto levels = ParseSections("2,1,3X,4,1,-1,2,2,10,-1");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->sections.size(), 1u);
    ASSERT_EQ(levels[1]->sections.size(), 1u);
    EXPECT_NE(dynamic_cast<const SectionTime*>(levels[1]->sections[0].get()), nullptr);
}

TEST(SectionNotation, HeaderGivesUnit)
{
    // A header of -1 stands for no levels, whatever follows it, and is not logged as an error.
    EXPECT_TRUE(ParseSections("-1").empty());
    EXPECT_TRUE(ParseSections("-1,1,2,3,-1").empty());

    const auto race = ParseSections("0,\t\t\t1,3,21.0975,-1");
    ASSERT_EQ(race.size(), 1u);
    const auto* section = dynamic_cast<const SectionDistance*>(race[0]->sections.at(0).get());
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->distance, 21.0975);
    EXPECT_EQ(section->unit, Km);

    const auto longRun = ParseSections("1,1,2,8.5,-1");
    EXPECT_EQ(dynamic_cast<const SectionDistance*>(longRun.at(0)->sections.at(0).get())->unit,
              Miles);
    EXPECT_TRUE(LogRecorder::Get().Entries().empty());
}

TEST(SectionNotation, TextEndingInsideALevelEndsTheLevel)
{
    const auto levels = ParseSections("2,1,1,10,2,5,,,");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->sections.size(), 2u);
}

TEST(SectionNotation, DamagedTextsAreLoggedAndSkipped)
{
    struct Row
    {
        const char* text;
        size_t levels;
        size_t sectionsOfFirst;
        bool logsError;
    };
    // A bad zone or amount costs its whole pair: in 2,1,9,5,1,5,-1 the 9 goes with its 5, and 1,5
    // remains. A level once begun is returned even without sections, as for 2,1,1. An empty group
    // and a 1X too many are no errors.
    const Row rows[] = {
        {"", 0, 0, true},
        {",,,,", 0, 0, true},
        {"X", 0, 0, true},
        {"7,1,1,5,-1", 0, 0, true},
        {"2,1,9,5,1,5,-1", 1, 1, true},
        {"2,1,-3,5,1,5,-1", 1, 1, true},
        {"2,1,1,abc,1,5,-1", 1, 1, true},
        {"2,1,1,nan,1,inf,1,1e300,1,-4,1,5,-1", 1, 1, true},
        {"2,1,1", 1, 0, true},
        {"2,1,99999999999X,1,5,-1", 1, 1, true},
        {"2,1,-2X,1,5,-1", 1, 1, true},
        {"2,1,X,1,5,1X,-1", 1, 1, true},
        {"2,x,1,5,-1", 1, 1, true},
        {"2,1,3X,1X,1X,-1", 1, 1, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        // The recorder outlives a row; an earlier row's error would otherwise count for this one.
        LogRecorder::Get().Clear();
        const auto levels = ParseSections(row.text);
        ASSERT_EQ(levels.size(), row.levels);
        if (row.levels > 0)
        {
            EXPECT_EQ(levels[0]->sections.size(), row.sectionsOfFirst);
        }
        EXPECT_EQ(!LogRecorder::Get().Errors().empty(), row.logsError);
        // The results are not compared: what survived the damage just has to bear being asked for
        // texts and estimates.
        for (const auto& level : levels)
        {
            level->GetText(Km);
            level->GetTime(ZonePaces(), Km);
            level->GetDistance(ZonePaces(), Miles);
        }
    }
}
