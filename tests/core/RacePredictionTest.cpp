/*
 * Checks the predicted race times and the text of a speed. One time for one race is turned into a
 * table with a line for each race, and the tests take the times back out of that text, so both the
 * arithmetic and the layout are covered. The names are changed in a local copy of the races to
 * show that the column follows the longest one.
 */
#include "model/RacePrediction.h"

#include "WxPrint.h"

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

namespace
{
std::vector<wxString> TimesOf(const wxString& table)
{
    std::vector<wxString> times;
    // wxTOKEN_STRTOK drops empty tokens, so the newline that ends the table yields no sixth, empty
    // time.
    wxStringTokenizer lines(table, "\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
        times.push_back(lines.GetNextToken().AfterLast(' '));
    return times;
}
} // namespace

TEST(RacePrediction, RiegelTables)
{
    struct Row
    {
        const char* label;
        // An index into the races: 0 is 3 km, 2 is 10 km and 4 is the marathon.
        size_t race;
        long hours, minutes, seconds;
        std::vector<wxString> times;
    };
    const Row rows[] = {
        {"10 km in 45 minutes",
         2,
         0,
         45,
         0,
         {"00:12:33", "00:21:35", "00:45:00", "01:39:17", "03:27:00"}},
        {"marathon 3:30",
         4,
         3,
         30,
         0,
         {"00:12:44", "00:21:53", "00:45:39", "01:40:43", "03:30:00"}},
        {"3 km in 10 minutes",
         0,
         0,
         10,
         0,
         {"00:10:00", "00:17:11", "00:35:49", "01:19:03", "02:44:49"}},
        {"no time", 3, 0, 0, 0, {"00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00"}},
    };
    const PredictorRaces races;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const wxString table =
            PredictionTable(races, row.race, row.hours, row.minutes, row.seconds);
        // By Riegel's formula a time grows with the distance to the power 1.06: 45:00 for 10 km
        // gives 2700 * 0.5^1.06 = 1295 s, or 21:35, for 5 km.
        EXPECT_EQ(TimesOf(table), row.times);
        EXPECT_EQ(table.Freq('\n'), 5u);
        EXPECT_TRUE(table.EndsWith("\n"));
    }
    const wxString longest = PredictionTable(races, 4, 7, 59, 59);
    EXPECT_TRUE(longest.StartsWith("3 km          00:29:07\n"));
    EXPECT_TRUE(longest.EndsWith("Marathon      07:59:59\n"));
}

TEST(RacePrediction, NamesCarryNoPaddingAndTheTableAlignsThem)
{
    PredictorRaces races;
    ASSERT_EQ(races.names.size(), 5u);
    for (const wxString& name : races.names)
        EXPECT_EQ(name, wxString(name).Trim().Trim(false)) << "translators see no blanks";
    EXPECT_EQ(races.names[3], "Half marathon");
    // Longer names in another language widen the column for every row.
    races.names[3] = "Halbmarathon (21,1 km)";
    // The longest name now has 22 characters, so the times start after 23: "3 km" is followed by
    // 19 blanks.
    const wxString table = PredictionTable(races, 2, 0, 45, 0);
    EXPECT_TRUE(table.StartsWith("3 km                   00:12:33\n")) << table;
    EXPECT_NE(table.Find("Halbmarathon (21,1 km) 01:39:17\n"), wxNOT_FOUND) << table;
}

TEST(RacePrediction, SpeedText)
{
    // The second number counts hundredths and is padded to two digits, so 7 gives .07 and not .7.
    EXPECT_EQ(SpeedText(12, 0), "12.00");
    EXPECT_EQ(SpeedText(12, 7), "12.07");
    EXPECT_EQ(SpeedText(13, 0), "13.00");
    EXPECT_EQ(SpeedText(9, 75), "9.75");
    EXPECT_EQ(SpeedText(0, 0), "0.00");
}
