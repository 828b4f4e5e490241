/*
 * Builds the plan of each distance in DistanceRows at Low, Medium and High level and holds it
 * against that row. The row's phase string drives the checks: its length is the number of weeks,
 * its letters the phases and their case the recovery weeks. One test walks the days and trainings,
 * another compares weekly training times at typical paces, and a third reads only the table
 * itself. The last pins oddities of the raw texts and what the reader makes of them. A change to a
 * plan text may therefore need a matching change in the table.
 */
#include "data/PlanTexts.h"
#include "model/Plan.h"
#include "model/TrainingType.h"

#include "LogRecorder.h"
#include "PlanFixtures.h"
#include "PlanMetrics.h"
#include "TypicalPaces.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace
{
struct DistanceRow
{
    RaceDistance distance;
    /// A letter per week; lower case marks a recovery week.
    const char* phases;
    // Index of the training type that must close the plan on race day.
    int raceType;
    // Days with two trainings over the whole High plan; the other two levels must have none.
    int highDoubles;
};

const DistanceRow DistanceRows[] = {
    {Km5, "BBBPPPPPT", 17, 19},
    {Km10, "BBBbBBPpPPTT", 16, 27},
    {HalfMarathon, "BBBbBBPpPPPpPPT", 14, 37},
    {Marathon, "BBBbBBBbBPPpPPPPTT", 15, 44},
};

// Indexed by a week's phase, so the order must follow the values of the Phase enum.
const char PhaseLetters[] = {'B', 'P', 'T'};

bool IsLongRun(int type)
{
    return type == 3 || type == 7 || type == 8;
}

wxTimeSpan LongRunTime(const Week& week)
{
    // Adds up the mean times, so a week without a long run gives a zero span.
    const ZonePaces& paces = TypicalPacesPerKm();
    wxTimeSpan time;
    for (const Training& training : week.trainings)
        if (IsLongRun(training.type))
            time += training.GetTime(paces, Km).mean;
    return time;
}

int CountDoubleDays(const Week& week)
{
    // Keyed by the date's text, so trainings at different times of one day still fall together.
    // Only days with exactly two trainings are counted; a day with three would not be.
    std::map<wxString, int> perDay;
    for (const Training& training : week.trainings)
        ++perDay[training.date.FormatISODate()];
    int doubles = 0;
    for (const auto& day : perDay)
        doubles += day.second == 2;
    return doubles;
}

// The class-2 days of a plan in calendar order, one flag per day.
std::vector<bool> HardDays(const Plan& plan)
{
    std::vector<bool> hard;
    wxDateTime last;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            // Trainings of one date share a flag, which is set if either is hard. This relies on
            // the trainings being in date order, since each is compared only with the one before
            // it. The validity check also keeps hard.back() from being called on the empty vector.
            const bool isHard = TrainingTypeColourIndex[training.type] == 2;
            if (last.IsValid() && training.date.IsSameDate(last))
                hard.back() = hard.back() || isHard;
            else
                hard.push_back(isHard);
            last = training.date;
        }
    return hard;
}
} // namespace

TEST(PlanData, EveryPlanHasItsStructure)
{
    for (const DistanceRow& row : DistanceRows)
        for (Level level : {Low, Medium, High})
        {
            SCOPED_TRACE(testing::Message()
                         << DistanceNames()[row.distance] << " " << LevelNames()[level]);
            // The recorder is shared, so errors left from an earlier plan would otherwise be
            // blamed on this one.
            LogRecorder::Get().Clear();
            const auto plan = MakePlan(row.distance, level);
            EXPECT_TRUE(LogRecorder::Get().Errors().empty()) << "the plan text must parse cleanly";

            const size_t weekCount = strlen(row.phases);
            // Must be an ASSERT: the loop below indexes plan->weeks by the row's length.
            ASSERT_EQ(plan->weeks.size(), weekCount);
            int doubles = 0;
            wxDateTime expectedDay = plan->startDate;
            for (size_t w = 0; w < weekCount; ++w)
            {
                SCOPED_TRACE(testing::Message() << "week " << w + 1);
                const Week& week = plan->weeks[w];
                EXPECT_EQ(week.number, static_cast<int>(w + 1));
                EXPECT_EQ(PhaseLetters[week.phase], std::toupper(row.phases[w]));
                EXPECT_EQ(week.recovery, std::islower(row.phases[w]) != 0);
                doubles += CountDoubleDays(week);

                bool hasLongRun = false;
                bool hasRace = false;
                for (const Training& training : week.trainings)
                {
                    // Moves on by at most one day. A second training on the same day leaves
                    // expectedDay alone, the next day's training advances it, and a skipped day
                    // leaves it one short so that the check below fails.
                    if (!training.date.IsSameDate(expectedDay))
                        expectedDay += wxDateSpan::Day();
                    EXPECT_TRUE(training.date.IsSameDate(expectedDay));
                    const TrainingType& type = TrainingTypes()[training.type];
                    // Type 0 is a rest day and has no workout to look up.
                    if (training.type != 0)
                        EXPECT_NE(type.GetLevel(training.level), nullptr)
                            << type.name << " level " << training.level;
                    hasLongRun |= IsLongRun(training.type);
                    hasRace |= IsRace(training.type);
                }
                EXPECT_EQ(week.trainings.back().date.GetWeekDay(), wxDateTime::Sun);
                // Steps from Sunday to the next week's Monday, so the run of days is checked
                // across the week boundary too.
                expectedDay += wxDateSpan::Day();
                EXPECT_TRUE(hasLongRun || hasRace) << "a long run every week but race weeks";
            }
            EXPECT_EQ(doubles, level == High ? row.highDoubles : 0);

            const Week& last = plan->weeks.back();
            EXPECT_EQ(last.trainings.front().type, 0) << "race week starts with a rest day";
            EXPECT_EQ(last.trainings.back().type, row.raceType);
            EXPECT_TRUE(last.trainings.back().date.IsSameDate(SundayRace()));
            if (row.distance == Marathon)
            {
                // Index 14 is week 15 of 18. Type 14 is the same one that ends the half marathon
                // plan.
                EXPECT_EQ(plan->weeks[14].trainings.back().type, 14) << "half marathon tune-up";
            }

            if (level != High)
            {
                // The flags run through the whole plan, so a hard Sunday followed by a hard Monday
                // is caught as well.
                const std::vector<bool> hard = HardDays(*plan);
                for (size_t d = 1; d < hard.size(); ++d)
                    EXPECT_FALSE(hard[d] && hard[d - 1]) << "two hard days in a row on day " << d;
            }
        }
}

TEST(PlanData, VolumeBuildsPeaksAndTapers)
{
    const ZonePaces& paces = TypicalPacesPerKm();
    for (const DistanceRow& row : DistanceRows)
    {
        // Starts at zero for each distance, so Low only has to be above nothing, Medium above Low
        // and High above Medium.
        wxTimeSpan previousLevelTotal;
        for (Level level : {Low, Medium, High})
        {
            SCOPED_TRACE(testing::Message()
                         << DistanceNames()[row.distance] << " " << LevelNames()[level]);
            const auto plan = MakePlan(row.distance, level);
            std::vector<ZoneSplit> splits;
            wxTimeSpan total;
            for (const Week& week : plan->weeks)
            {
                splits.push_back(TrainingSplit(week, paces, Km));
                total += splits.back().total;
            }
            size_t peakWeek = 0;
            size_t lastBuildWeek = 0;
            for (size_t w = 0; w < splits.size(); ++w)
            {
                SCOPED_TRACE(testing::Message() << "week " << w + 1);
                const ZoneSplit& split = splits[w];
                EXPECT_GE(split.easy.GetSeconds().ToDouble(),
                          0.75 * split.total.GetSeconds().ToDouble())
                    << "three quarters of the time easy";
                const bool recovery = std::islower(row.phases[w]) != 0;
                // Compares with the week before, so no phase string may begin with a lower-case
                // letter; w - 1 would wrap around.
                if (recovery)
                {
                    EXPECT_LE(split.total.GetSeconds().ToDouble(),
                              0.85 * splits[w - 1].total.GetSeconds().ToDouble())
                        << "a recovery week holds at least 15 % less than the week before";
                    EXPECT_LT(LongRunTime(plan->weeks[w]), LongRunTime(plan->weeks[w - 1]))
                        << "and a shorter long run";
                }
                else if (w > 0 && row.phases[w] == 'B')
                    EXPECT_GE(split.total, splits[lastBuildWeek].total)
                        << "base weeks build between recovery weeks";
                if (!recovery)
                    lastBuildWeek = w;
                // Strictly greater, so the earliest of equally big weeks counts as the peak.
                if (split.total > splits[peakWeek].total)
                    peakWeek = w;
            }
            EXPECT_EQ(std::toupper(row.phases[peakWeek]), 'P') << "the biggest week is a peak week";
            // Needs its own loop because the peak is known only after every week has been seen.
            // With a peak of 10 hours a taper week may hold at most 7.
            for (size_t w = 0; w < splits.size(); ++w)
                if (row.phases[w] == 'T')
                    EXPECT_LE(splits[w].total.GetSeconds().ToDouble(),
                              0.7 * splits[peakWeek].total.GetSeconds().ToDouble())
                        << "taper week " << w + 1;
            EXPECT_GT(total, previousLevelTotal) << "each level trains more than the one below";
            previousLevelTotal = total;
        }
    }
}

TEST(PlanData, LongBuildsHaveRecoveryWeeks)
{
    for (const DistanceRow& row : DistanceRows)
    {
        SCOPED_TRACE(DistanceNames()[row.distance]);
        const wxString phases(row.phases);
        // Every third or fourth week of a build of twelve weeks or more is lighter; the last
        // stretch before the taper may run four weeks when it holds a tune-up race.
        int recoveryWeeks = 0;
        int buildRun = 0;
        int longestRun = 0;
        for (const wxUniChar letter : phases)
        {
            // A recovery week ends the current run of build weeks; taper weeks neither extend nor
            // end it. "BBBbBBPpPPTT" has runs of 3, 3 and 2 with two recovery weeks, so longestRun
            // is 3.
            if (letter == 'b' || letter == 'p')
            {
                ++recoveryWeeks;
                buildRun = 0;
            }
            else if (letter == 'B' || letter == 'P')
                longestRun = std::max(longestRun, ++buildRun);
        }
        if (phases.length() >= 12)
        {
            EXPECT_GE(recoveryWeeks, 2);
            EXPECT_LE(longestRun, 4);
        }
        else
            EXPECT_EQ(recoveryWeeks, 0) << "a short plan has no room for one";
    }
}

TEST(PlanData, TextsKeepTheirIrregularities)
{
    // The reader must tolerate these; the data keeps them so every run exercises that.
    EXPECT_TRUE(wxString(PlanTexts[Km10][Low]).Contains(", 2,B,"));
    // The text ends without a level, which must be read as level 1, as checked below.
    EXPECT_TRUE(wxString(PlanTexts[HalfMarathon][Medium]).EndsWith(",HM"));
    // The comma at the end must not start a sixteenth week.
    EXPECT_TRUE(wxString(PlanTexts[HalfMarathon][High]).EndsWith(",HM,1,"));

    const auto tenK = MakePlan(Km10, Low);
    EXPECT_EQ(tenK->weeks[1].number, 2);
    const auto half = MakePlan(HalfMarathon, Medium);
    EXPECT_EQ(half->weeks.back().trainings.back().type, 14);
    EXPECT_EQ(half->weeks.back().trainings.back().level, 1);
    EXPECT_EQ(MakePlan(HalfMarathon, High)->weeks.size(), 15u);

    const auto high = MakePlan(Km5, High);
    // Abbreviation and level of each training in text order. There are eight for seven days
    // because Tuesday holds both SPR and FR.
    const char* firstWeek[][2] = {{"FR", "6"}, {"SPR", "5"}, {"FR", "4"}, {"FR", "6"},
                                  {"FR", "6"}, {"HRR", "4"}, {"RR", "6"}, {"LR", "2"}};
    const auto& trainings = high->weeks[0].trainings;
    ASSERT_EQ(trainings.size(), 8u);
    for (size_t i = 0; i < trainings.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(TrainingAbbreviations[trainings[i].type], firstWeek[i][0]);
        EXPECT_EQ(wxString::Format("%d", trainings[i].level), firstWeek[i][1]);
    }
}
