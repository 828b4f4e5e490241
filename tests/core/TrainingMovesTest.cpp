// Single trainings moved to other days: where they may go, what they leave, what they keep.
#include "PlanFixtures.h"

#include "model/TrainingMoves.h"
#include "model/TrainingUid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// The first training (no rest day) of week `week` (0-based) on or after its `weekday` (0
// Monday), and its identity.
std::pair<const Training*, wxString> TrainingOf(const Plan& plan, size_t week, int weekday)
{
    // wxDateTime counts Sunday as 0, so adding 6 modulo 7 turns Monday into 0 and Sunday into 6.
    // Entries are taken in stored order, and the pointer returned points into the plan, so it
    // holds no longer than that plan's entries stay where they are.
    for (const Training& training : plan.weeks[week].trainings)
        if (training.type != 0 && (training.date.GetWeekDay() + 6) % 7 >= weekday)
            return {&training, TrainingUid(plan, plan.weeks[week], training)};
    // Callers assert on the null pointer, since a week may have no training that late.
    return {nullptr, wxString()};
}

// Every day from the plan's first to the race holds its entries in day order, each in the
// week whose days it lies in.
void ExpectWholeDays(const Plan& plan)
{
    wxDateTime expected = plan.startDate;
    // The expected day runs on across the weeks, so a gap, a repeated day at a week's start or an
    // entry out of order fails at the first wrong day. A second entry on the same day is skipped
    // and moves nothing on.
    for (const Week& week : plan.weeks)
        for (size_t i = 0; i < week.trainings.size(); ++i)
            if (i == 0 || !week.trainings[i].date.IsSameDate(week.trainings[i - 1].date))
            {
                // A failed ASSERT leaves this helper but not the test that called it.
                ASSERT_EQ(week.trainings[i].date.FormatISODate(), expected.FormatISODate());
                expected += wxDateSpan::Day();
            }
}

const Training* FindByUid(const Plan& plan, const wxString& uid)
{
    // Compares the identities worked out from the plan as it now stands, so a training is found
    // wherever a move has put it.
    for (const auto& [training, identity] : TrainingUids(plan))
        if (identity == uid)
            return training;
    return nullptr;
}
} // namespace

TEST(TrainingMoves, ATrainingGoesWithinItsWeekOrIntoTheNextAndKeepsItsIdentity)
{
    const auto reference = MakePlan(Km10, Medium);
    // The cases below count on a Tuesday: one day back is Monday, still in the week, while two
    // days back is the Sunday before.
    const auto [tuesday, uid] = TrainingOf(*reference, 3, 1);
    ASSERT_NE(tuesday, nullptr);
    const wxDateTime from = tuesday->date;
    const int type = tuesday->type;
    const struct
    {
        const char* label;
        int days;
        bool moves;
        // Index of the week the training must stand in afterwards; for a refused move that is its
        // own week, 3.
        size_t week;
    } cases[] = {
        {"two days later, in its week", 2, true, 3},
        {"a day earlier", -1, true, 3},
        {"into the next week", 7, true, 4},
        {"two weeks on", 14, false, 3},
        {"into the week before", -2, false, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A new plan for each case keeps moves from adding up. The identity taken from the
        // reference plan fits it because both are made from the same settings.
        const auto plan = MakePlan(Km10, Medium);
        const wxDateTime to = from + wxDateSpan::Days(c.days);
        // The refusal is asked for before the plan changes, and must agree with what MoveTrainings
        // then applies.
        EXPECT_EQ(RefusalOfMove(*plan, uid, to).has_value(), !c.moves);
        const TrainingMoves applied = MoveTrainings(*plan, {{uid, to}});
        EXPECT_EQ(applied.size(), c.moves ? 1u : 0u);
        const Training* moved = FindByUid(*plan, uid);
        ASSERT_NE(moved, nullptr) << "the identity stays";
        EXPECT_EQ(moved->type, type);
        EXPECT_EQ(moved->date.FormatISODate(), (c.moves ? to : from).FormatISODate());
        EXPECT_EQ(plan->WeekOf(*moved), &plan->weeks[c.week]);
        ExpectWholeDays(*plan);
        if (c.moves)
        {
            // The day it left is a rest day unless another training stands there.
            const auto left = plan->GetTrainingsOn(from);
            ASSERT_FALSE(left.empty());
            for (const Training* training : left)
                EXPECT_NE(FindByUid(*plan, uid), training);
            // Its new day has no rest entry beside it.
            for (const Training* training : plan->GetTrainingsOn(to))
                EXPECT_NE(training->type, 0);
        }
        // Every other training keeps its day and identity.
        size_t others = 0;
        // The reference plan is not moved, so it still tells where the other trainings belong.
        for (const auto& [training, identity] : TrainingUids(*reference))
            if (identity != uid)
            {
                const Training* same = FindByUid(*plan, identity);
                ASSERT_NE(same, nullptr) << identity;
                EXPECT_TRUE(same->date.IsSameDate(training->date)) << identity;
                ++others;
            }
        // With the moved training counted in, equal totals show that the move neither lost nor
        // added a training.
        EXPECT_EQ(others + 1, TrainingUids(*plan).size());
    }
}

TEST(TrainingMoves, TheRaceStaysAndNothingGoesOnOrPastIt)
{
    const auto plan = MakePlan(HalfMarathon, Low, wxDateTime(31, wxDateTime::May, 2025));
    // A reference into the plan's entries, so it is not used once MoveTrainings has run; the last
    // check looks the race up again.
    const Training& race = plan->weeks.back().trainings.back();
    const wxString raceUid = TrainingUid(*plan, plan->weeks.back(), race);
    EXPECT_EQ(RefusalOfMove(*plan, raceUid, race.date - wxDateSpan::Day()), MoveRefusal::Race);
    const auto [last, uid] = TrainingOf(*plan, plan->weeks.size() - 1, 0);
    ASSERT_NE(last, nullptr);
    // Were the race the week's one training, the next refusal would be for moving the race and not
    // for moving onto its day.
    ASSERT_NE(last, &race);
    EXPECT_EQ(RefusalOfMove(*plan, uid, race.date), MoveRefusal::OutOfReach);
    EXPECT_EQ(RefusalOfMove(*plan, "w1-d0-0-1-0-20200101@strivora", race.date),
              MoveRefusal::OutOfReach)
        << "a training of another plan";
    // Three refused moves in one call: the result lists the moves applied, so it must be empty.
    const TrainingMoves applied =
        MoveTrainings(*plan, {{raceUid, race.date - wxDateSpan::Day()},
                              {uid, race.date},
                              {"w1-d0-0-1-0-20200101@strivora", plan->startDate}});
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(plan->weeks.back().trainings.back().date.IsSameDate(
        wxDateTime(31, wxDateTime::May, 2025)));
}

TEST(TrainingMoves, TwoOnOneDayAndASwapAsTwoMoves)
{
    const auto plan = MakePlan(Km10, Medium);
    const auto [first, firstUid] = TrainingOf(*plan, 2, 1);
    ASSERT_NE(first, nullptr);
    const wxDateTime firstDay = first->date;
    // Starts looking on the day after the first training: a Tuesday gives (2 + 6) % 7 + 1 = 2,
    // Wednesday. After a Sunday it would be 7, which no day reaches, and the assertion below would
    // stop the test.
    const auto [second, secondUid] = TrainingOf(*plan, 2, (firstDay.GetWeekDay() + 6) % 7 + 1);
    ASSERT_NE(second, nullptr);
    const wxDateTime secondDay = second->date;
    const auto swapped = MakePlan(Km10, Medium);
    // Both moves go in one call, each onto the day the other training is leaving.
    EXPECT_EQ(MoveTrainings(*swapped, {{firstUid, secondDay}, {secondUid, firstDay}}).size(), 2u);
    EXPECT_TRUE(FindByUid(*swapped, firstUid)->date.IsSameDate(secondDay));
    EXPECT_TRUE(FindByUid(*swapped, secondUid)->date.IsSameDate(firstDay));
    ExpectWholeDays(*swapped);

    // Here the second training stays, so its day ends up with two entries.
    const auto together = MakePlan(Km10, Medium);
    MoveTrainings(*together, {{firstUid, secondDay}});
    EXPECT_EQ(together->GetTrainingsOn(secondDay).size(), 2u);
    ExpectWholeDays(*together);
}

TEST(TrainingMoves, TheSettingsTextReadsBackAndLeavesOutWhatItCannotRead)
{
    const TrainingMoves moves = {{"w3-d1-0-1-1-20250601@strivora", wxDateTime(2, wxDateTime::Apr, 2025)},
                                 {"w4-d6-0-1-1-20250601@strivora", wxDateTime(14, wxDateTime::Apr, 2025)}};
    const wxString text = TrainingMovesText(moves);
    // Each move is identity, equals sign and ISO day; semicolons stand between moves, with none at
    // the end.
    EXPECT_EQ(text, "w3-d1-0-1-1-20250601@strivora=2025-04-02;w4-d6-0-1-1-20250601@strivora=2025-04-14");
    EXPECT_EQ(TrainingMovesFromText(text), moves);
    // In turn: no identity, no equals sign, a month 13, a good entry, an empty piece and a missing
    // day. Just w2 survives, and the bad pieces around it do not stop the reading.
    const TrainingMoves read =
        TrainingMovesFromText("=2025-01-01;noday;w1=2025-13-40;w2=2025-02-03;;w3=");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read.at("w2").IsSameDate(wxDateTime(3, wxDateTime::Feb, 2025)));

    // 20 MB of moves from damaged settings: read up to what any plan could have moved, each
    // of those whole.
    wxString flood;
    // An entry is about 45 characters long, which makes more than 400,000 of them.
    for (int i = 0; flood.length() < 20 * 1000 * 1000; ++i)
        flood << "w" << i << "-d1-0-1-1-20250601@strivora=2025-04-02;";
    const TrainingMoves bounded = TrainingMovesFromText(flood);
    EXPECT_GT(bounded.size(), 500u);
    EXPECT_LE(bounded.size(), 1000u);
    // An entry cut short at the reading limit would show up here as a wrong day.
    for (const auto& [uid, day] : bounded)
        EXPECT_TRUE(day.IsSameDate(wxDateTime(2, wxDateTime::Apr, 2025))) << uid;
}

TEST(TrainingMoves, AMoveThatHarmsTheWeekSaysWhy)
{
    // The 10 km Low plan racing on 2025-06-01: Wednesdays hard, Sundays the long run, Mondays
    // and Thursdays rest; week 8 (from 2025-04-28) a recovery week, week 11 (from 2025-05-19)
    // the taper.
    const auto plan = MakePlan(Km10, Low, SundayRace());
    const auto trainingOn = [&](const char* text) -> const Training&
    {
        wxDateTime day;
        day.ParseISODate(text);
        for (const Training* training : plan->GetTrainingsOn(day))
            if (training->type != 0)
                return *training;
        // ASSERT cannot be used in a function that returns a value; the exception fails the test
        // and names the day without a training.
        throw std::runtime_error(text);
    };
    // For example, 2025-04-27 is the Sunday of week 7 and 2025-04-24 its Thursday, right after
    // Wednesday's intervals.
    const struct
    {
        const char* label;
        const char* from;
        const char* to;
        // Words each reason holds; none: nothing speaks against the move.
        std::vector<const char*> reasons;
    } cases[] = {
        {"the long run onto the day after intervals", "2025-04-27", "2025-04-24",
         {"Wednesday and Thursday are hard days next to each other"}},
        {"a foundation run into the taper", "2025-05-16", "2025-05-19", {"in the taper"}},
        {"a foundation run into a recovery week", "2025-04-25", "2025-04-28",
         {"week 8 now, a recovery week"}},
        {"a second long run into a week", "2025-04-27", "2025-05-01",
         {"recovery week", "Week 8 holds 2 long runs"}},
        {"intervals onto the long run's day", "2025-04-16", "2025-04-20",
         {"two quality trainings"}},
        {"an easy run next to intervals", "2025-04-18", "2025-04-17", {}},
    };
    // The moves are judged but not made, so the cases can share one plan.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        wxDateTime to;
        to.ParseISODate(c.to);
        const wxString concern = MoveConcern(*plan, trainingOn(c.from), to);
        if (c.reasons.empty())
            EXPECT_TRUE(concern.empty()) << concern;
        // One text may give several reasons, as for the second long run, and each expected phrase
        // must be in it.
        for (const char* words : c.reasons)
            EXPECT_TRUE(concern.Contains(words)) << concern;
    }
}
