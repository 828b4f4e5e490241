// The plan's owner: a new race day of the same plan carries the runner's work over.
#include "TempFolder.h"

#include "model/RaceCountdown.h"
#include "model/TrainingUid.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// The Sunday at least `weeks` weeks from today.
wxDateTime SundayInWeeks(int weeks)
{
    wxDateTime date = wxDateTime::Today() + wxDateSpan::Weeks(weeks);
    while (date.GetWeekDay() != wxDateTime::Sun)
        date += wxDateSpan::Day();
    return date;
}

// The `n`-th training (rest days left out) of the plan's week `week`.
const Training& NthTraining(const Plan& plan, size_t week, int n)
{
    for (const Training& training : plan.weeks.at(week).trainings)
        if (training.type != 0 && n-- == 0)
            return training;
    throw std::out_of_range("no such training");
}

// A training's identity without its plan's part: the same training of the same plan on
// another race day.
wxString TrainingPart(const wxString& uid)
{
    return uid.BeforeFirst('-') + "-" + uid.AfterFirst('-').BeforeFirst('-') + "-" +
           uid.AfterFirst('-').AfterFirst('-').BeforeFirst('-');
}
} // namespace

TEST(RunnerPlan, ARaceMovedADayEarlierKeepsTheMarksAndTheMovesAndUndoesWhole)
{
    TempFolder folder;
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    RaceSettings settings = owner.StoredRaceSettings();
    settings.distance = Km10;
    settings.level = Low;
    settings.raceDate = SundayInWeeks(6);
    owner.ApplyRaceSettings(settings);
    const wxDateTime madeOn(1, wxDateTime::Jan, 2020);
    data.FindUser(data.GetUserName())->planMadeOn = madeOn;

    // The second week's first training run, its second one a day later (each change builds
    // another plan: what is taken of this one is taken first).
    const Plan& sunday = *owner.GetPlan();
    const Training& run = NthTraining(sunday, 1, 0);
    LogEntry done;
    done.day = run.date;
    done.status = LogStatus::Done;
    done.plannedUid = TrainingUid(sunday, sunday.weeks[1], run);
    done.durationSeconds = 40 * 60;
    ASSERT_TRUE(log.Save(done));
    const Training& moving = NthTraining(sunday, 1, 1);
    const wxString movingUid = TrainingUid(sunday, sunday.weeks[1], moving);
    const wxDateTime movedTo = moving.date + wxDateSpan::Day();
    owner.Move({std::nullopt, {{movingUid, movedTo}}});
    ASSERT_EQ(data.GetUser().movedTrainings.size(), 1u);

    // The race on the Saturday before.
    int rebuilt = 0;
    const RunnerData::Subscription plans =
        data.Subscribe(RunnerData::PlanChanged, [&](unsigned) { ++rebuilt; });
    settings.raceDate -= wxDateSpan::Day();
    EXPECT_EQ(owner.MovesLeftBehind(settings), 0);
    owner.ApplyRaceSettings(settings);
    EXPECT_EQ(rebuilt, 1);
    const Plan& saturday = *owner.GetPlan();
    EXPECT_TRUE(RaceDay(saturday).IsSameDate(settings.raceDate));
    EXPECT_TRUE(data.GetUser().planMadeOn.IsSameDate(madeOn)) << "the plan's start day stays";

    const PlanProgress* progress = owner.GetProgress();
    ASSERT_NE(progress, nullptr);
    const LogEntry* mark = progress->EntryOf(saturday.weeks[1], NthTraining(saturday, 1, 0));
    ASSERT_NE(mark, nullptr) << "the week's mark stays on its training";
    EXPECT_EQ(mark->durationSeconds, 40 * 60);
    EXPECT_TRUE(progress->Extras().empty());

    ASSERT_EQ(data.GetUser().movedTrainings.size(), 1u) << "the move stays";
    const auto& [uid, day] = *data.GetUser().movedTrainings.begin();
    EXPECT_EQ(TrainingPart(uid), TrainingPart(movingUid));
    EXPECT_TRUE(day.IsSameDate(movedTo));
    bool onMovedDay = false;
    for (const auto& [training, identity] : TrainingUids(saturday))
        onMovedDay = onMovedDay || (identity == uid && training->date.IsSameDate(movedTo));
    EXPECT_TRUE(onMovedDay);

    // Undo takes the race day, the moves and the marks back together.
    ASSERT_TRUE(owner.CanUndoMove());
    owner.UndoMove();
    EXPECT_TRUE(data.GetUser().raceDate.IsSameDate(settings.raceDate + wxDateSpan::Day()));
    const Plan& back = *owner.GetPlan();
    EXPECT_NE(owner.GetProgress()->EntryOf(back.weeks[1], NthTraining(back, 1, 0)), nullptr);
    ASSERT_EQ(data.GetUser().movedTrainings.size(), 1u);
    EXPECT_EQ(data.GetUser().movedTrainings.begin()->first,
              TrainingUid(back, back.weeks[1], NthTraining(back, 1, 1)));
    EXPECT_TRUE(owner.CanUndoMove()) << "the single move before it is still there to undo";
}

TEST(RunnerPlan, MovesThatCannotFollowTheRaceAreCountedBeforeAndLeftBehind)
{
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    RaceSettings settings = owner.StoredRaceSettings();
    settings.raceDate = SundayInWeeks(8);
    owner.ApplyRaceSettings(settings);
    const Plan& plan = *owner.GetPlan();
    const Training& moving = NthTraining(plan, 2, 0);
    owner.Move({std::nullopt, {{TrainingUid(plan, plan.weeks[2], moving), moving.date + wxDateSpan::Day()}}});
    ASSERT_EQ(data.GetUser().movedTrainings.size(), 1u);

    struct Case
    {
        const char* label;
        wxDateSpan raceMoved;
        int leftBehind;
    };
    // The move was to the next day; a race two weeks later takes its training two weeks on,
    // out of its reach.
    const Case cases[] = {
        {"a day earlier", -wxDateSpan::Day(), 0},
        {"two weeks later", wxDateSpan::Weeks(2), 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        RaceSettings moved = settings;
        moved.raceDate += c.raceMoved;
        EXPECT_EQ(owner.MovesLeftBehind(moved), c.leftBehind);
    }
    RaceSettings later = settings;
    later.raceDate += wxDateSpan::Weeks(2);
    owner.ApplyRaceSettings(later);
    EXPECT_TRUE(data.GetUser().movedTrainings.empty());
    owner.UndoMove();
    EXPECT_EQ(data.GetUser().movedTrainings.size(), 1u) << "Undo brings the move back";
}
