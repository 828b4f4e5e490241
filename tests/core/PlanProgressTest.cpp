// The plan held against the log: outcomes by training identity, extra runs, week progress.
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "model/TrainingUid.h"
#include "model/TrainingType.h"
#include "traininglog/MonthDays.h"
#include "traininglog/PlanProgress.h"
#include "traininglog/PlannedRun.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
// The trainings of a week that are not rest days.
std::vector<const Training*> Runs(const Week& week)
{
    std::vector<const Training*> runs;
    for (const Training& training : week.trainings)
        if (training.type != 0)
            runs.push_back(&training);
    return runs;
}

LogEntry Logged(const Plan& plan, const Week& week, const Training& training, LogStatus status,
                double metres)
{
    LogEntry entry;
    entry.user = "Anna";
    entry.day = training.date;
    entry.plannedUid = TrainingUid(plan, week, training);
    entry.status = status;
    entry.distanceMetres = metres;
    return entry;
}
// A training of the plan and the outcome it should have.
struct OutcomeCase
{
    const char* label;
    const Week& week;
    const Training& training;
    Outcome outcome;
};

template <size_t N> void ExpectOutcomes(const PlanProgress& progress, const OutcomeCase (&cases)[N])
{
    for (const OutcomeCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(progress.OutcomeOf(c.week, c.training), c.outcome);
    }
}
} // namespace

TEST(PlanProgress, OutcomesExtrasAndWeeks)
{
    const auto plan = MakePlan(Km10, Low);
    const Week& first = plan->weeks[0];
    const Week& second = plan->weeks[1];
    const std::vector<const Training*> runs = Runs(first);
    ASSERT_GE(runs.size(), 4u);
    // Today is the second week's Wednesday: the first week is past.
    const wxDateTime today = second.trainings.front().date + wxDateSpan::Days(2);

    std::vector<LogEntry> entries = {
        Logged(*plan, first, *runs[0], LogStatus::Done, 8000),
        Logged(*plan, first, *runs[1], LogStatus::Partly, 3000),
        Logged(*plan, first, *runs[2], LogStatus::Skipped, 0),
    };
    LogEntry extra;
    extra.user = "Anna";
    extra.day = runs[0]->date;
    extra.status = LogStatus::Extra;
    extra.distanceMetres = 5000;
    entries.push_back(extra);
    // A run logged for a training of another plan (the race changed since).
    const auto marathon = MakePlan(Marathon, High);
    entries.push_back(Logged(*marathon, marathon->weeks[0], *Runs(marathon->weeks[0])[0],
                             LogStatus::Done, 12000));

    const PlanProgress progress(*plan, entries, today);
    const OutcomeCase cases[] = {
        {"done", first, *runs[0], Outcome::Done},
        {"partly", first, *runs[1], Outcome::Partly},
        {"skipped", first, *runs[2], Outcome::Skipped},
        {"past, not logged", first, *runs[3], Outcome::Missed},
        {"this week, later", second, *Runs(second).back(), Outcome::Upcoming},
    };
    ExpectOutcomes(progress, cases);
    EXPECT_EQ(progress.EntryOf(first, *runs[3]), nullptr);
    ASSERT_NE(progress.EntryOf(first, *runs[0]), nullptr);
    EXPECT_DOUBLE_EQ(progress.EntryOf(first, *runs[0])->distanceMetres, 8000);

    ASSERT_EQ(progress.Extras().size(), 2u);
    EXPECT_EQ(progress.Extras()[0].status, LogStatus::Extra);
    EXPECT_DOUBLE_EQ(progress.Extras()[1].distanceMetres, 12000);

    const WeekProgress week = progress.ProgressOf(0);
    EXPECT_EQ(week.planned, static_cast<int>(runs.size()));
    EXPECT_EQ(week.run, 2);
    // The extra run counts; the skipped training and the other plan's run (another week's
    // date) do not.
    EXPECT_DOUBLE_EQ(week.metresRun, 8000 + 3000 + 5000);
    EXPECT_EQ(progress.ProgressOf(plan->weeks.size()).planned, 0);
}

TEST(PlanProgress, TrainingsBeforeTheRunnerStartedAskNothing)
{
    const auto plan = MakePlan(Km10, Low);
    const Week& first = plan->weeks[0];
    const Week& second = plan->weeks[1];
    const std::vector<const Training*> firstRuns = Runs(first);
    const std::vector<const Training*> secondRuns = Runs(second);
    ASSERT_GE(secondRuns.size(), 3u);
    // The runner made the plan on the second week's second training, and it is now the
    // third week.
    const wxDateTime started = secondRuns[1]->date;
    const wxDateTime today = plan->weeks[2].trainings.front().date;
    const std::vector<LogEntry> entries = {
        Logged(*plan, first, *firstRuns[0], LogStatus::Done, 8000),
    };
    const PlanProgress progress(*plan, entries, today, started);
    const OutcomeCase cases[] = {
        {"before the start, logged all the same", first, *firstRuns[0], Outcome::Done},
        {"before the start, not logged", first, *firstRuns[1], Outcome::BeforeStart},
        {"the day before the start", second, *secondRuns[0], Outcome::BeforeStart},
        {"the start day, past", second, *secondRuns[1], Outcome::Missed},
        {"after the start, past", second, *secondRuns[2], Outcome::Missed},
    };
    ExpectOutcomes(progress, cases);
    // A week counts what was asked of the runner, and what they logged anyway.
    EXPECT_EQ(progress.ProgressOf(0).planned, 1);
    EXPECT_EQ(progress.ProgressOf(0).run, 1);
    EXPECT_EQ(progress.ProgressOf(1).planned, static_cast<int>(secondRuns.size()) - 1);
    EXPECT_EQ(progress.ProgressOf(1).run, 0);
    // Without a known start every past training counts, as before the start day was kept.
    EXPECT_EQ(PlanProgress(*plan, entries, today).OutcomeOf(first, *firstRuns[1]), Outcome::Missed);
}

TEST(PlanProgress, MovingDaysKeepsTheLink)
{
    const auto plan = MakePlan(Km10, Low);
    const Week& first = plan->weeks[0];
    const Training& run = *Runs(first)[0];
    const std::vector<LogEntry> entries = {Logged(*plan, first, run, LogStatus::Done, 8000)};

    // The same plan with its days moved: the training is on another day, still done.
    WeekDayOrder moved = IdentityWeekDayOrder();
    std::swap(moved[0], moved[1]);
    std::swap(moved[2], moved[4]);
    const auto reordered = MakePlan(Km10, Low, SundayRace(), moved);
    const Week& movedWeek = reordered->weeks[0];
    std::optional<Outcome> found;
    wxDateTime movedTo;
    for (const Training& training : movedWeek.trainings)
        if (TrainingUid(*reordered, movedWeek, training) == entries[0].plannedUid)
        {
            found = PlanProgress(*reordered, entries, SundayRace()).OutcomeOf(movedWeek, training);
            movedTo = training.date;
        }
    ASSERT_TRUE(found) << "the moved plan has no training of that identity";
    EXPECT_FALSE(movedTo.IsSameDate(run.date)) << "the training did not move";
    EXPECT_EQ(*found, Outcome::Done);
}

TEST(PlannedRun, StartsFromThePlansEstimatesInTheRunnersUnit)
{
    for (const Unit unit : {Km, Miles})
    {
        SCOPED_TRACE(unit == Km ? "km" : "miles");
        const auto plan = MakePlan(Km10, Low, SundayRace(), IdentityWeekDayOrder(), unit);
        const Week& week = plan->weeks[0];
        const Training& run = *Runs(week)[0];
        const Intensity* workout = TrainingTypes()[run.type].GetLevel(run.level);
        ASSERT_NE(workout, nullptr);
        const ZonePaces& paces = TypicalPacesPerKm();
        const LogEntry entry = PlannedRun(*plan, week, run, paces, unit);
        EXPECT_EQ(entry.plannedUid, TrainingUid(*plan, week, run));
        EXPECT_TRUE(entry.day.IsSameDate(run.date));
        EXPECT_EQ(entry.status, LogStatus::Done);
        EXPECT_EQ(entry.durationSeconds, workout->GetTime(paces, unit).mean.GetSeconds().ToLong());
        // The plan's distance in metres, whatever the unit it is shown in.
        EXPECT_NEAR(entry.distanceMetres,
                    workout->GetDistance(paces, unit).mean * (unit == Km ? 1000 : 1609.344), 0.5);
        EXPECT_GT(entry.distanceMetres, 1000);
    }
}

TEST(RunnerLog, ProgressFollowsTheLogAndAChangedPlanKeepsItsEntriesAsExtras)
{
    TempFolder folder;
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    int told = 0;
    const RunnerData::Subscription subscription =
        data.Subscribe(RunnerData::LogChanged, [&](unsigned) { ++told; });
    // A race near enough that the plan began weeks ago: its first week is past, and was
    // before this runner began.
    RaceSettings settings = owner.StoredRaceSettings();
    settings.distance = Km10;
    settings.raceDate = wxDateTime::Today() + wxDateSpan::Weeks(4);
    while (settings.raceDate.GetWeekDay() != wxDateTime::Sun)
        settings.raceDate += wxDateSpan::Day();
    owner.ApplyRaceSettings(settings);
    const Plan& plan = *owner.GetPlan();
    const Week& week = plan.weeks.front();
    const Training& run = *Runs(week).front();
    ASSERT_EQ(owner.GetProgress()->OutcomeOf(week, run), Outcome::BeforeStart);

    LogEntry entry = PlannedRun(plan, week, run, data.GetZonePaces(), Km);
    const std::optional<long long> id = log.Save(entry);
    ASSERT_TRUE(id);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(owner.GetProgress()->OutcomeOf(week, run), Outcome::Done);
    // Changed in place: still one entry, now partly.
    entry.id = *id;
    entry.status = LogStatus::Partly;
    ASSERT_EQ(log.Save(entry), id);
    EXPECT_EQ(owner.GetProgress()->OutcomeOf(week, run), Outcome::Partly);
    ASSERT_EQ(log.Entries(run.date, run.date).size(), 1u);

    // Another plan (another level; another race day alone is the same plan): the entry stays
    // in the log and no training of the new plan claims it.
    const wxDateTime day = run.date;
    settings.raceDate -= wxDateSpan::Weeks(1);
    settings.level = Medium;
    owner.ApplyRaceSettings(settings);
    ASSERT_EQ(log.Entries(day, day).size(), 1u);
    const PlanProgress* progress = owner.GetProgress();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->Extras().size(), 1u);
    EXPECT_EQ(progress->Extras()[0].id, *id);

    // Another runner's progress holds none of the first one's runs.
    data.SelectUser("Eva");
    owner.ApplyRaceSettings(settings);
    EXPECT_TRUE(owner.GetProgress()->Extras().empty());
    data.SelectUser("Default");

    EXPECT_TRUE(log.Remove(*id));
    EXPECT_TRUE(owner.GetProgress()->Extras().empty());
    EXPECT_EQ(told, 3);
}

TEST(CalendarMonthDays, EachDayShowsItsTrainingsHowTheyWentAndWhatWasRun)
{
    // The 10 km plan racing on 2025-06-01, the calendar of its first week's month (the suite
    // runs this in a zone with summer time as well).
    const auto plan = MakePlan(Km10, Low);
    const Week& first = plan->weeks[0];
    const std::vector<const Training*> runs = Runs(first);
    ASSERT_GE(runs.size(), 3u);
    const wxDateTime today = plan->weeks[1].trainings.front().date;
    LogEntry extra;
    extra.user = "Anna";
    extra.status = LogStatus::Extra;
    extra.distanceMetres = 6000;
    // A free day of the first week.
    for (const Training& training : first.trainings)
        if (training.type == 0)
            extra.day = training.date;
    ASSERT_TRUE(extra.day.IsValid());
    const std::vector<LogEntry> entries = {
        Logged(*plan, first, *runs[0], LogStatus::Done, 8000),
        Logged(*plan, first, *runs[1], LogStatus::Skipped, 0),
        extra,
    };
    const PlanProgress progress(*plan, entries, today);
    const MonthDays days =
        MakeMonthDays(runs[0]->date, plan.get(), &progress, entries, TypicalPacesPerKm(), Km);

    const auto [spanFirst, spanLast] = MonthDaysSpan(runs[0]->date);
    EXPECT_EQ(days.front().date, spanFirst);
    EXPECT_EQ(days.back().date, spanLast);
    EXPECT_EQ(spanFirst.GetWeekDay(), wxDateTime::Mon);
    int inMonth = 0;
    for (size_t i = 0; i < days.size(); ++i)
    {
        inMonth += days[i].inMonth;
        // Consecutive calendar days, whatever the clocks did.
        EXPECT_EQ(days[i].date, (spanFirst + wxDateSpan::Days(static_cast<int>(i))).GetDateOnly())
            << i;
    }
    EXPECT_EQ(inMonth, wxDateTime::GetNumberOfDays(runs[0]->date.GetMonth(),
                                                   runs[0]->date.GetYear()));

    const auto dayOf = [&days](const wxDateTime& date) -> const CalendarDay&
    {
        for (const CalendarDay& day : days)
            if (day.date.IsSameDate(date))
                return day;
        throw std::runtime_error("not in view");
    };
    const struct
    {
        const char* label;
        wxDateTime date;
        Outcome outcome;
        double distance;
        bool planned;
    } cases[] = {
        {"run as planned", runs[0]->date, Outcome::Done, 8.0, true},
        {"skipped", runs[1]->date, Outcome::Skipped, 0.0, true},
        {"past and not logged", runs[2]->date, Outcome::Missed, 0.0, true},
        {"a run on a free day", extra.day, Outcome::Done, 6.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const CalendarDay& day = dayOf(c.date);
        EXPECT_EQ(day.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(day.distanceRun, c.distance);
        EXPECT_EQ(!day.planned.empty(), c.planned);
        EXPECT_EQ(!day.plannedAmount.empty(), c.planned);
    }
    EXPECT_EQ(dayOf(runs[0]->date).planned, TrainingTypes()[runs[0]->type].name);

    // Without a plan only what was run shows.
    const MonthDays logOnly = MakeMonthDays(runs[0]->date, nullptr, nullptr, entries,
                                            TypicalPacesPerKm(), Km);
    for (const CalendarDay& day : logOnly)
        EXPECT_TRUE(day.planned.empty());
}
