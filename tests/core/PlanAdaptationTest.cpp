// What the log proposes of the plan: each rule as logged weeks and the proposal, or none.
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "model/CivilDays.h"
#include "model/IsoDate.h"
#include "model/PlanAdjustment.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"
#include "traininglog/PlanAdaptation.h"
#include "traininglog/TrainingLoad.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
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
        // Nothing run since week 5 began: 9 days by today, a week: week 6 runs from today as
        // week 3, the better of the two weeks before the break (205 minutes).
        {"ill for nine days: back at what was run before",
         Ran(*plan, [](int) { return 1.0; }, Day("2025-04-07")), Today, {}, "gap", 6, 3, false},
        // Two weeks ill from the peak's first week, back on its third: week 9 runs as week 3
        // (90 % of week 6's 241 minutes), and the one week left before the taper cannot build
        // back to the plan: a later race is named.
        {"ill in the peak: a later race", Ran(*plan, [](int) { return 1.0; }, Day("2025-04-21")),
         Day("2025-05-05"), {}, "gap", 9, 3, true},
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
        // The first week of the change; the way back's weeks after it are tested below.
        ASSERT_FALSE(proposal.changes.empty());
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
    RunnerPlan owner(data, log);
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    // A 10 km plan begun three weeks ago, its first training run and nothing since.
    RaceSettings settings = owner.StoredRaceSettings();
    settings.distance = Km10;
    settings.level = Low;
    settings.raceDate = wxDateTime::Today() + wxDateSpan::Weeks(9);
    while (settings.raceDate.GetWeekDay() != wxDateTime::Sun)
        settings.raceDate += wxDateSpan::Day();
    const auto beginPlan = [&](const wxString& runner)
    {
        owner.ApplyRaceSettings(settings);
        data.FindUser(runner)->planMadeOn = wxDateTime(1, wxDateTime::Jan, 2020);
        LogEntry first;
        first.day = owner.GetPlan()->weeks.front().trainings.front().date.GetDateOnly();
        first.status = LogStatus::Extra;
        first.durationSeconds = 30 * 60;
        ASSERT_TRUE(log.Save(first));
    };
    beginPlan(data.GetUserName());
    std::vector<PlanProposal> proposals = owner.Proposals();
    ASSERT_EQ(proposals.size(), 1u);
    ASSERT_EQ(proposals[0].rule, "gap");
    ASSERT_GE(proposals[0].changes.size(), 2u) << "a way back over weeks";
    const auto weekOf = [&](int number) -> const Week&
    {
        for (const Week& week : owner.GetPlan()->weeks)
            if (week.number == number)
                return week;
        throw std::runtime_error("no such week");
    };
    // The trainings of the weeks the way back names.
    const auto types = [&]
    {
        std::vector<int> found;
        for (const PlanAdjustment& change : proposals[0].changes)
            for (const Training& training : weekOf(change.week).trainings)
                found.push_back(training.type * 100 + training.level);
        return found;
    };
    const std::vector<int> before = types();

    int planChanges = 0;
    const RunnerData::Subscription plans =
        data.Subscribe(RunnerData::PlanChanged, [&](unsigned) { ++planChanges; });
    ASSERT_EQ(owner.ApplyProposal(proposals[0]), ProposalAnswer::Kept);
    EXPECT_EQ(planChanges, 1) << "the panes follow";
    const std::vector<int> after = types();
    EXPECT_NE(after, before);
    EXPECT_TRUE(owner.Proposals().empty()) << "answered";
    ASSERT_EQ(log.PlanChanges().size(), proposals[0].changes.size());
    EXPECT_EQ(log.PlanChanges()[0].reason, proposals[0].explanation);

    // Another runner's plan holds none of it; back to the first, it holds it again.
    data.SelectUser("Bob");
    EXPECT_TRUE(log.PlanChanges().empty());
    data.SelectUser("Default");
    EXPECT_EQ(types(), after);

    // Taken back whole, every week of it.
    ASSERT_TRUE(log.UndoPlanChange(log.PlanChanges()[0].id));
    EXPECT_TRUE(log.PlanChanges().empty());
    EXPECT_EQ(types(), before);
    EXPECT_TRUE(owner.Proposals().empty()) << "an undone change is not proposed again";

    // Another runner in the same place declines: the plan stays, and nothing is asked again.
    data.SelectUser("Cleo");
    beginPlan("Cleo");
    proposals = owner.Proposals();
    ASSERT_EQ(proposals.size(), 1u);
    const int changesBefore = planChanges;
    ASSERT_TRUE(log.DeclineProposal(proposals[0]));
    EXPECT_EQ(planChanges, changesBefore) << "the plan stays";
    EXPECT_EQ(types(), before);
    EXPECT_TRUE(owner.Proposals().empty());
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

namespace
{
// Runs of every training on the days `ran` says, at `share(week)` of its planned time.
std::vector<LogEntry> RanOn(const Plan& plan, const std::function<bool(const wxDateTime&)>& ran,
                            const std::function<double(int week)>& share, int effort = 4)
{
    std::vector<LogEntry> entries;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            const wxDateTime day = training.date.GetDateOnly();
            const double minutes =
                PlannedMinutes(training, TypicalPacesPerKm(), Km) * share(week.number);
            if (training.type == 0 || minutes <= 0 || !ran(day))
                continue;
            LogEntry entry;
            entry.day = day;
            entry.status = LogStatus::Done;
            entry.durationSeconds = static_cast<int>(minutes * 60);
            entry.effort = effort;
            entries.push_back(entry);
        }
    return entries;
}

// Every day before `first` and from `back` on (invalid: never again), before `today`.
std::function<bool(const wxDateTime&)> OffBetween(const char* first, const char* back = nullptr)
{
    const wxDateTime from = Day(first);
    const wxDateTime to = back ? Day(back) : wxDateTime();
    return [from, to](const wxDateTime& day) { return day < from || (to.IsValid() && day >= to); };
}

double WeekMinutes(const Week& week, const wxDateTime& from = wxDateTime())
{
    double minutes = 0;
    for (const Training& training : week.trainings)
        if (!from.IsValid() || !training.date.GetDateOnly().IsEarlierThan(from))
            minutes += PlannedMinutes(training, TypicalPacesPerKm(), Km);
    return minutes;
}
} // namespace

TEST(PlanAdaptation, AWayBackRampsToThePlanAndHoldsThroughItsWeeks)
{
    const auto full = [](int) { return 1.0; };
    const struct
    {
        const char* label;
        RaceDistance distance;
        Level level;
        std::function<bool(const wxDateTime&)> ran;
        std::function<double(int)> share;
        const char* today;
        const char* rule;
        // The week holding today and the week it runs as; the fewest weeks the way back takes.
        int week;
        int asWeek;
        int weeks;
    } cases[] = {
        // Ill from Friday of week 4 for ten days, back on the Monday of week 6. Before it week 3
        // was run (205 minutes); eleven days without a run with the rest day before, two weeks:
        // back at 90 % of it, as week 2 (180 minutes).
        {"ten days ill in week 4, looked at on a Monday", Km10, Low, OffBetween("2025-04-04"), full,
         "2025-04-14", "gap", 6, 2, 2},
        {"the same, looked at on the Thursday", Km10, Low, OffBetween("2025-04-04"), full,
         "2025-04-17", "gap", 6, 2, 2},
        // Three weeks off with six to go, in a marathon's build.
        {"three weeks off with six to go", Marathon, Medium, OffBetween("2025-03-31"), full,
         "2025-04-21", "gap", 13, 0, 3},
        // A runner who ran 85 % of every week, ill for a week: back near where they were, not
        // at the plan's first week.
        {"an 85 % runner ill for a week", Marathon, Medium, OffBetween("2025-03-24", "2025-03-31"),
         [](int) { return 0.85; }, "2025-04-02", "gap", 0, 0, 1},
        {"most of a week missed in the build", Marathon, Medium, [](const wxDateTime&) { return true; },
         [](int week) { return week == 8 ? 0.3 : 1.0; }, "2025-03-26", "missed-week", 9, 8, 1},
        {"nothing logged since the plan began", Km10, Low, [](const wxDateTime&) { return false; },
         full, "2025-04-16", nullptr, 0, 0, 0},
        {"ill in the taper", Km10, Low, OffBetween("2025-05-15"), full, "2025-05-23", nullptr, 0, 0,
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto plan = MakePlan(c.distance, c.level, Day("2025-06-01"));
        const wxDateTime today = Day(c.today);
        const auto log = RanOn(*plan, [&](const wxDateTime& day) { return day < today && c.ran(day); },
                               c.share);
        std::vector<PlanProposal> proposals =
            ProposePlanChanges(*plan, log, TypicalPacesPerKm(), today, {}, {});
        if (!c.rule)
        {
            for (const PlanProposal& proposal : proposals)
                EXPECT_TRUE(proposal.changes.empty()) << proposal.explanation;
            continue;
        }
        ASSERT_FALSE(proposals.empty());
        const PlanProposal& proposal = proposals.front();
        EXPECT_EQ(proposal.rule, c.rule) << proposal.explanation;
        ASSERT_FALSE(proposal.changes.empty());
        EXPECT_GE(static_cast<int>(proposal.changes.size()), c.weeks) << proposal.explanation;
        const PlanAdjustment& returnWeek = proposal.changes.front();
        const int holding = [&]
        {
            for (const Week& week : plan->weeks)
                if (!week.trainings.empty() && !week.trainings.back().date.GetDateOnly().IsEarlierThan(today))
                    return week.number;
            return 0;
        }();
        EXPECT_EQ(returnWeek.week, holding) << "the days left of the week the runner is in";
        if (c.week > 0)
            EXPECT_EQ(returnWeek.week, c.week);
        if (c.asWeek > 0)
            EXPECT_EQ(returnWeek.asWeek, c.asWeek) << proposal.explanation;
        if (c.distance == Marathon && c.rule == wxString("gap"))
            EXPECT_GT(returnWeek.asWeek, 1) << "never the plan's first week: " << proposal.explanation;

        // Applied this morning; the plan laid out again as on any day.
        std::vector<PlanAdjustment> applied = proposal.changes;
        for (PlanAdjustment& change : applied)
            change.made = today + wxTimeSpan::Hours(9);
        const auto laid = MakePlan(c.distance, c.level, Day("2025-06-01"));
        ASSERT_EQ(ApplyAdjustments(*laid, applied), static_cast<int>(applied.size()));

        std::vector<double> planned, now;
        for (size_t w = 0; w < plan->weeks.size(); ++w)
        {
            planned.push_back(WeekMinutes(plan->weeks[w]));
            now.push_back(WeekMinutes(laid->weeks[w]));
        }
        const size_t first = static_cast<size_t>(returnWeek.week - 1);
        const size_t last = static_cast<size_t>(proposal.changes.back().week - 1);
        // The days left of the return week ask no more than the plan did, and its first three
        // days no quality training and no long run.
        EXPECT_LE(WeekMinutes(laid->weeks[first], today), WeekMinutes(plan->weeks[first], today) + 0.01);
        if (c.rule == wxString("gap"))
            for (const Week& week : laid->weeks)
                for (const Training& training : week.trainings)
                    if (!training.date.GetDateOnly().IsEarlierThan(today) &&
                        training.date.GetDateOnly() < today + wxDateSpan::Days(3))
                        EXPECT_TRUE(training.type == 0 || training.type == 1 || training.type == 2)
                            << IsoDate(training.date) << " " << TrainingTypes()[training.type].name;
        // Each week from the next on: never above the plan, at most 15 % above the last week
        // before it that was no recovery week, up to the first week the plan has as it is.
        double reference = now[first];
        for (size_t w = first + 1; w <= last + 1 && w + 2 < plan->weeks.size() &&
                                   plan->weeks[w].phase != Taper;
             ++w)
        {
            SCOPED_TRACE(wxString::Format("week %d", plan->weeks[w].number).utf8_string());
            EXPECT_LE(now[w], planned[w] + 0.01);
            EXPECT_LE(now[w], reference * 1.15 + 0.01) << proposal.explanation;
            if (!plan->weeks[w].recovery)
                reference = std::max(reference, now[w]);
        }
        // Every week outside the way back is the plan's.
        for (size_t w = 0; w < plan->weeks.size(); ++w)
            if (w < first || w > last)
                EXPECT_DOUBLE_EQ(now[w], planned[w]) << "week " << w + 1;
        EXPECT_TRUE(proposal.explanation.Contains(wxString::Format("week %d", returnWeek.week)));
    }
}

TEST(PlanAdaptation, AdviceSaysWhatItCameFromInWordsThatFit)
{
    const auto plan = TenKmLow();
    const wxDateTime today = Day("2025-04-23");
    const auto skipped = [](std::initializer_list<const char*> days)
    {
        std::set<long> keys;
        for (const char* day : days)
            keys.insert(CalendarDayKey(Day(day)));
        return [keys](const wxDateTime& day) { return keys.count(CalendarDayKey(day)) == 0; };
    };
    const auto all = [](const wxDateTime&) { return true; };
    const struct
    {
        const char* label;
        std::vector<LogEntry> log;
        const char* rule;
        std::vector<const char*> words;
        std::vector<const char*> notWords;
    } cases[] = {
        {"more time than planned", RanOn(*plan, all, [](int week) { return week >= 5 ? 1.4 : 1.0; }),
         "above-plan", {"Weeks 5 and 6 ran well above the plan", "140 %"}, {"fatigue"}},
        // The planned time at an effort of 9: tired, not fitter than the plan.
        {"the planned time, every easy day hard", RanOn(*plan, all, [](int) { return 1.0; }, 9),
         "above-plan", {"fatigue", "weeks 5 and 6", "3 of 3 and 3 of 3 easy days felt hard"}, {"above the plan"}},
        {"the long run left out two Sundays", RanOn(*plan, skipped({"2025-04-13", "2025-04-20"}), [](int) { return 1.0; }),
         "long-runs", {"weeks 5 and 6", "week 6: 0 of"}, {}},
        {"one long run left out", RanOn(*plan, skipped({"2025-04-20"}), [](int) { return 1.0; }),
         nullptr, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::vector<LogEntry> log;
        for (const LogEntry& entry : c.log)
            if (entry.day < today)
                log.push_back(entry);
        const auto proposals = ProposePlanChanges(*plan, log, TypicalPacesPerKm(), today, {}, {});
        if (!c.rule)
        {
            EXPECT_TRUE(proposals.empty()) << proposals.front().explanation;
            continue;
        }
        ASSERT_EQ(proposals.size(), 1u);
        EXPECT_EQ(proposals[0].rule, c.rule);
        EXPECT_TRUE(proposals[0].changes.empty()) << "advice only";
        for (const char* words : c.words)
            EXPECT_TRUE(proposals[0].explanation.Contains(words)) << proposals[0].explanation;
        for (const char* words : c.notWords)
            EXPECT_FALSE((proposals[0].explanation + proposals[0].summary).Contains(words))
                << proposals[0].explanation;
    }
}
