/*
 * Checks a plan's comma-separated calendar and the stem of its export file name. The fixtures
 * supply the plans, generated for a race or built from one template line. PlanCsvLines gives their
 * records in memory and SavePlanCsv writes them to disk, where they are read back as raw bytes so
 * that line ends and a byte-order mark would show. Each case builds its own plan and, where it
 * writes, its own temporary folder, so nothing passes from one to the next.
 */
#include "model/CalendarExport.h"
#include "model/Plan.h"

#include "LogRecorder.h"
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "WxPrint.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// Binary mode keeps line ends as written, so a "\r\n" could not pass for "\n". The result of
// ReadAll is dropped: a failed read shows up only as text that does not match.
wxString ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString content;
    file.ReadAll(&content, wxConvUTF8);
    return content;
}

} // namespace

TEST(Calendar, RestOnlyPlanWritesTheHeaderAlone)
{
    TempFolder dir;
    const auto plan = MakePlanFrom("1,B,,,,,,,,,,,,,,");
    ASSERT_EQ(plan->weeks.size(), 1u);
    wxString error;
    ASSERT_TRUE(SavePlanCsv(*plan, plan->unit, dir.File("rest.csv"), error));
    EXPECT_EQ(ReadBytes(dir.File("rest.csv")),
              "Subject,Start Date,All Day Event,Description,Private\n");
}

TEST(Calendar, RecordsForEveryTrainingButRest)
{
    const auto plan = MakePlan(Km5, High);
    size_t trainings = 0;
    for (const Week& week : plan->weeks)
        for (const Training& training : week.trainings)
            trainings += training.type != 0;
    // Index 0 is the column line, so n trainings give n + 1 lines and the first record is
    // lines[1].
    const wxArrayString lines = PlanCsvLines(*plan, plan->unit);
    ASSERT_EQ(lines.size(), trainings + 1);

    // The double day of week 1 gives two records on Tuesday, first-written first.
    EXPECT_EQ(lines[1].BeforeFirst(','), "Foundation Run 6");
    EXPECT_TRUE(lines[2].StartsWith("Speed Play Run 5,2025-04-01,True,\"Speed Play Run 5: "));
    EXPECT_TRUE(lines[3].StartsWith("Foundation Run 4,2025-04-01,True,"));
    EXPECT_TRUE(lines[3].EndsWith("\",True"));
}

TEST(Calendar, RaceLineInEachUnit)
{
    struct Row
    {
        Unit unit;
        const char* line;
    };
    const Row rows[] = {
        {Km, "5 kilometer competition 1,2025-06-01,True,\"5 kilometer competition 1: 5 km Zone "
             "3\",True"},
        {Miles, "5 kilometer competition 1,2025-06-01,True,\"5 kilometer competition 1: 3.1 miles "
                "Zone 3\",True"},
    };
    for (const Row& row : rows)
    {
        const auto plan = MakePlan(Km5, Low, SundayRace(), IdentityWeekDayOrder(), row.unit);
        EXPECT_EQ(PlanCsvLines(*plan, row.unit).Last(), row.line);
    }
    // The race is only the last record; an ordinary training has to carry the plan's unit as well.
    const auto miles = MakePlan(Km5, Low, SundayRace(), IdentityWeekDayOrder(), Miles);
    const wxString line = PlanCsvLines(*miles, Miles)[5];
    EXPECT_TRUE(line.Contains(" miles Zone ")) << line;
}

TEST(Calendar, SavingTwiceWritesTheSameFile)
{
    TempFolder dir;
    const auto plan = MakePlan(Marathon, Medium);
    wxString error;
    ASSERT_TRUE(SavePlanCsv(*plan, plan->unit, dir.File("a.csv"), error));
    ASSERT_TRUE(SavePlanCsv(*plan, plan->unit, dir.File("b.csv"), error));
    // The second save to b.csv meets an existing file and has to replace it. Appending would
    // double the content and break the comparison with a.csv.
    ASSERT_TRUE(SavePlanCsv(*plan, plan->unit, dir.File("b.csv"), error));
    const wxString first = ReadBytes(dir.File("a.csv"));
    EXPECT_EQ(first, ReadBytes(dir.File("b.csv")));
    EXPECT_TRUE(first.StartsWith("Subject,")) << "no byte-order mark";
    // Holds only if the last line ends in a newline too and no description contains one.
    EXPECT_EQ(static_cast<size_t>(first.Freq('\n')), PlanCsvLines(*plan, plan->unit).size());
}

TEST(Calendar, UnwritablePathReportsFailure)
{
    const auto plan = MakePlan(Km5, Low);
    wxString error;
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(SavePlanCsv(*plan, plan->unit, "/nonexistent-strivora-dir/plan.csv", error));
    EXPECT_TRUE(error.StartsWith("Could not write /nonexistent-strivora-dir/plan.csv: ")) << error;
}

TEST(Calendar, FileNamesAreShortWithTheRaceDay)
{
    struct Row
    {
        RaceDistance distance;
        wxDateTime raceDate;
        const char* stem;
    };
    // The stem is the distance and the ISO day: three days before Sunday 2025-06-01 is Thursday
    // 2025-05-29. An invalid date leaves the distance alone, without a trailing blank.
    const Row rows[] = {
        {Km5, SundayRace(), "5 km 2025-06-01"},
        {Km10, SundayRace(), "10 km 2025-06-01"},
        {HalfMarathon, SundayRace(), "Half marathon 2025-06-01"},
        // A race on a weekday stands on its day.
        {Marathon, SundayRace() - wxDateSpan::Days(3), "Marathon 2025-05-29"},
        {Marathon, wxDateTime(), "Marathon"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ExportFileStem(*MakePlan(row.distance, Medium, row.raceDate)), row.stem);
}
