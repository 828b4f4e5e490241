// What the log proposes of the plan: each rule as logged weeks and the proposal, or none.
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "model/IsoDate.h"
#include "model/PlanAdjustment.h"
#include "model/TrainingUid.h"
#include "traininglog/PlanAdaptation.h"
#include "traininglog/TrainingLoad.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace
{
wxDateTime Day(const char* text)
{
    wxDateTime day;
    day.ParseISODate(text);
    return day;
}

// The 10 km Low plan racing on 2025-06-01: week 1 from 2025-03-10, week 4 a recovery week,
// 7 to 10 the peak (8 a recovery week), 11 and 12 the taper.
std::unique_ptr<Plan> TenKmLow()
{
    return MakePlan(Km10, Low, Day("2025-06-01"));
}

// Every training of the plan's weeks run at `share(week number)` of its planned time,
// effort `effort`, on days before `until`.
std::vector<LogEntry> Ran(const Plan& plan, const std::function<double(int week)>& share,
                          const wxDateTime& until, int effort = 4)
{
    std::vector<LogEntry> entries;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            const double minutes = PlannedMinutes(training, TypicalPacesPerKm(), Km) * share(week.number);
            if (training.type == 0 || minutes <= 0 || !(training.date.GetDateOnly() < until))
                continue;
            LogEntry entry;
            entry.day = training.date.GetDateOnly();
            entry.status = LogStatus::Done;
            entry.durationSeconds = static_cast<int>(minutes * 60);
            entry.effort = effort;
            entries.push_back(entry);
        }
    return entries;
}

// Today: Wednesday of week 6.
const wxDateTime Today = Day("2025-04-16");
} // namespace

TEST(PlanAdaptation, EachRuleAsLoggedWeeksAndItsProposal)
{
    const auto plan = TenKmLow();
    const struct
    {
        const char* label;
        std::vector<LogEntry> log;
        wxDateTime today;
        wxDateTime startedOn;
        const char* rule;
        int week;
        int asWeek;
        bool laterRace;
    } cases[] = {
        {"every week run", Ran(*plan, [](int) { return 1.0; }, Today), Today, {}, nullptr, 0, 0, false},
        {"a little less each week", Ran(*plan, [](int) { return 0.7; }, Today), Today, {}, nullptr, 0, 0,
         false},
        {"most of week 5 missed: week 6 repeats it from today",
         Ran(*plan, [](int week) { return week == 5 ? 0.3 : 1.0; }, Today), Today, {}, "missed-week",
         6, 5, false},
        {"half of week 5 run is no miss",
         Ran(*plan, [](int week) { return week == 5 ? 0.55 : 1.0; }, Today), Today, {}, nullptr, 0,
         0, false},
        {"one training missed changes nothing", [&]
         {
             auto log = Ran(*plan, [](int) { return 1.0; }, Today);
             log.erase(log.end() - 3);
             return log;
         }(),
         Today, {}, nullptr, 0, 0, false},
        // Nothing run since week 5 began: 9 days by today, two weeks touched: week 6 runs as
        // week 3 from today (week 4 was the last one run fully, one week back for the second
        // week).
        {"ill for nine days: re-entry a week back from the last full week",
         Ran(*plan, [](int) { return 1.0; }, Day("2025-04-07")), Today, {}, "gap", 6, 3, false},
        // Two weeks ill from the peak's first week, back on its third: week 9 runs as week 5,
        // and the one week left before the taper cannot make up the set-back: a later race is
        // named.
        {"ill in the peak: a later race", Ran(*plan, [](int) { return 1.0; }, Day("2025-04-21")),
         Day("2025-05-05"), {}, "gap", 9, 5, true},
        {"two weeks well above the plan: advice only",
         Ran(*plan, [](int week) { return week >= 4 ? 1.4 : 1.0; }, Today), Today, {}, "above-plan",
         0, 0, false},
        {"hard efforts on easy days",
         Ran(*plan, [](int) { return 1.0; }, Today, 9), Today, {}, "above-plan", 0, 0, false},
        {"one week above is no trend",
         Ran(*plan, [](int week) { return week == 5 ? 1.4 : 1.0; }, Today), Today, {}, nullptr, 0, 0,
         false},
        // The runner began in week 5: nothing was asked of them before.
        {"the weeks before the runner began", Ran(*plan, [](int) { return 1.0; }, Today, 4),
         Today, Day("2025-04-07"), nullptr, 0, 0, false},
        {"nothing logged before the runner began", {}, Day("2025-04-08"), Day("2025-04-07"),
         nullptr, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto proposals =
            ProposePlanChanges(*plan, c.log, TypicalPacesPerKm(), c.today, c.startedOn, {});
        if (!c.rule)
        {
            EXPECT_TRUE(proposals.empty()) << proposals.front().explanation;
            continue;
        }
        ASSERT_EQ(proposals.size(), 1u);
        const PlanProposal& proposal = proposals.front();
        EXPECT_EQ(proposal.rule, c.rule);
        EXPECT_FALSE(proposal.explanation.empty());
        EXPECT_EQ(proposal.laterRace.IsValid(), c.laterRace) << proposal.explanation;
        if (c.week == 0)
        {
            EXPECT_TRUE(proposal.changes.empty()) << "advice only";
            continue;
        }
        ASSERT_EQ(proposal.changes.size(), 1u);
        EXPECT_EQ(proposal.changes[0].week, c.week);
        EXPECT_EQ(proposal.changes[0].asWeek, c.asWeek);
        EXPECT_EQ(proposal.changes[0].event, proposal.event);

        // Answered once, never asked again.
        EXPECT_TRUE(ProposePlanChanges(*plan, c.log, TypicalPacesPerKm(), c.today, c.startedOn,
                                       {proposal.event})
                        .empty());
    }
}

TEST(PlanAdaptation, AnAdjustedWeekTakesTheOtherWeeksTrainingsFromTheDayItWasMade)
{
    const auto reference = TenKmLow();
    const Week& source = reference->weeks[4];
    const Week& before = reference->weeks[6];
    // Week 7 runs from Monday 2025-04-21 to Sunday 2025-04-27. The plan carries no day of
    // its laying out: whatever day it is rebuilt on, the same days hold the change.
    const struct
    {
        const char* label;
        wxDateTime made;
        // The first day of week 7 that runs as week 5; invalid: none does.
        wxDateTime from;
    } cases[] = {
        {"not applied yet: the whole week", {}, Day("2025-04-21")},
        {"made the week before", Day("2025-04-16") + wxTimeSpan::Hours(20), Day("2025-04-21")},
        {"made on the Monday it begins", Day("2025-04-21") + wxTimeSpan::Hours(7),
         Day("2025-04-21")},
        {"made on its Wednesday: the days left", Day("2025-04-23") + wxTimeSpan::Hours(12),
         Day("2025-04-23")},
        {"made on its Sunday", Day("2025-04-27") + wxTimeSpan::Hours(6), Day("2025-04-27")},
        {"made after it was over", Day("2025-04-28"), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto plan = TenKmLow();
        PlanAdjustment change;
        change.distance = Km10;
        change.level = Low;
        change.week = 7;
        change.asWeek = 5;
        change.made = c.made;
        EXPECT_EQ(ApplyAdjustments(*plan, {change}), c.from.IsValid() ? 1 : 0);
        const Week& adjusted = plan->weeks[6];
        ASSERT_EQ(adjusted.trainings.size(), before.trainings.size());
        for (size_t i = 0; i < adjusted.trainings.size(); ++i)
        {
            const Training& now = adjusted.trainings[i];
            const bool held = c.from.IsValid() && !now.date.GetDateOnly().IsEarlierThan(c.from);
            const Training& expected = held ? source.trainings[i] : before.trainings[i];
            EXPECT_EQ(now.type, expected.type) << IsoDate(now.date);
            EXPECT_EQ(now.level, expected.level) << IsoDate(now.date);
            EXPECT_EQ(now.date, before.trainings[i].date);
            EXPECT_EQ(TrainingUid(*plan, adjusted, now),
                      TrainingUid(*reference, before, before.trainings[i]));
        }
        for (size_t w = 0; w < plan->weeks.size(); ++w)
            if (w != 6)
                EXPECT_EQ(plan->weeks[w].trainings.size(), reference->weeks[w].trainings.size());
    }

    // Never the taper's last two weeks, never another plan.
    const struct
    {
        const char* label;
        int week;
        RaceDistance distance;
    } refused[] = {
        {"the taper's last two weeks", 11, Km10},
        {"another distance", 7, HalfMarathon},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.label);
        PlanAdjustment other;
        other.distance = r.distance;
        other.level = Low;
        other.week = r.week;
        other.asWeek = 5;
        const auto fresh = TenKmLow();
        EXPECT_EQ(ApplyAdjustments(*fresh, {other}), 0);
    }
}

TEST(PlanAdaptation, TheLogsOwnerAppliesAProposalForItsRunnerAndTakesItBack)
{
    TempFolder folder;
    RunnerData data;
    RunnerLog log(data);
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    // A 10 km plan begun three weeks ago, and nothing run since.
    RaceSettings settings = data.StoredRaceSettings();
    settings.distance = Km10;
    settings.level = Low;
    settings.raceDate = wxDateTime::Today() + wxDateSpan::Weeks(9);
    while (settings.raceDate.GetWeekDay() != wxDateTime::Sun)
        settings.raceDate += wxDateSpan::Day();
    data.ApplyRaceSettings(settings, IdentityWeekDayOrder());
    data.FindUser(data.GetUserName())->planMadeOn = wxDateTime(1, wxDateTime::Jan, 2020);
    std::vector<PlanProposal> proposals = log.Proposals();
    ASSERT_EQ(proposals.size(), 1u);
    ASSERT_EQ(proposals[0].rule, "gap");
    const PlanAdjustment change = proposals[0].changes.at(0);
    const auto weekOf = [&](int number) -> const Week&
    {
        for (const Week& week : data.GetPlan()->weeks)
            if (week.number == number)
                return week;
        throw std::runtime_error("no such week");
    };
    const auto types = [&](int number)
    {
        std::vector<int> found;
        for (const Training& training : weekOf(number).trainings)
            found.push_back(training.type * 100 + training.level);
        return found;
    };
    const std::vector<int> before = types(change.week);
    ASSERT_NE(before, types(change.asWeek));

    int planChanges = 0;
    const RunnerData::Subscription plans =
        data.Subscribe(RunnerData::PlanChanged, [&](unsigned) { ++planChanges; });
    ASSERT_EQ(log.ApplyProposal(proposals[0]), ProposalAnswer::Kept);
    EXPECT_EQ(planChanges, 1) << "the panes follow";
    EXPECT_EQ(types(change.week), types(change.asWeek));
    EXPECT_TRUE(log.Proposals().empty()) << "answered";
    ASSERT_EQ(log.PlanChanges().size(), 1u);
    EXPECT_EQ(log.PlanChanges()[0].reason, proposals[0].explanation);

    // Another runner's plan holds none of it; back to the first, it holds it again.
    data.SelectUser("Bob");
    EXPECT_TRUE(log.PlanChanges().empty());
    data.SelectUser("Default");
    EXPECT_EQ(types(change.week), types(change.asWeek));

    ASSERT_TRUE(log.UndoPlanChange(log.PlanChanges()[0].id));
    EXPECT_EQ(types(change.week), before);
    EXPECT_TRUE(log.Proposals().empty()) << "an undone change is not proposed again";

    // Another runner in the same place declines: the plan stays, and nothing is asked again.
    data.SelectUser("Cleo");
    data.ApplyRaceSettings(settings, IdentityWeekDayOrder());
    data.FindUser("Cleo")->planMadeOn = wxDateTime(1, wxDateTime::Jan, 2020);
    proposals = log.Proposals();
    ASSERT_EQ(proposals.size(), 1u);
    const int changesBefore = planChanges;
    ASSERT_TRUE(log.DeclineProposal(proposals[0]));
    EXPECT_EQ(planChanges, changesBefore) << "the plan stays";
    EXPECT_EQ(types(change.week), before);
    EXPECT_TRUE(log.Proposals().empty());
    EXPECT_TRUE(log.PlanChanges().empty());
}

TEST(PlanAdaptation, AMissedWeekAndThenTenDaysIllAreTwoProposals)
{
    const auto plan = TenKmLow();
    // Week 5 at a third, nothing from its end (2025-04-13) to today, ten days later.
    const auto log = Ran(*plan, [](int week) { return week == 5 ? 0.3 : 1.0; }, Day("2025-04-14"));
    const auto proposals =
        ProposePlanChanges(*plan, log, TypicalPacesPerKm(), Day("2025-04-24"), {}, {});
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].rule, "gap");
    EXPECT_EQ(proposals[1].rule, "missed-week");
    EXPECT_EQ(proposals[1].event, "missed-week:5");
    // Each answered alone: the other is still proposed.
    const auto rest = ProposePlanChanges(*plan, log, TypicalPacesPerKm(), Day("2025-04-24"), {},
                                         {proposals[0].event});
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].rule, "missed-week");
}

TEST(PlanAdaptation, WhatIsProposedDoesNotHangOnTheWeekdayOfTheLook)
{
    const auto plan = TenKmLow();
    // Two weeks off from week 5 (2025-04-07); looked at on each day of week 7.
    const auto log = Ran(*plan, [](int) { return 1.0; }, Day("2025-04-07"));
    for (wxDateTime today = Day("2025-04-21"); today <= Day("2025-04-27"); today += wxDateSpan::Day())
    {
        SCOPED_TRACE(IsoDate(today));
        const auto proposals = ProposePlanChanges(*plan, log, TypicalPacesPerKm(), today, {}, {});
        ASSERT_FALSE(proposals.empty());
        EXPECT_EQ(proposals.front().rule, "gap");
        ASSERT_FALSE(proposals.front().changes.empty());
        EXPECT_EQ(proposals.front().changes.front().week, 7) << "the week holding the look";
    }
}
