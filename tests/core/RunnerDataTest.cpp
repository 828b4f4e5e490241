/*
 * Drives the runner's settings, plan and chosen day through their owners and checks both the
 * stored result and how often observers are told. A RunnerData comes first, a RunnerLog is built
 * on it and a RunnerPlan on both; moves and race settings go in through RunnerPlan and come back
 * out of RunnerData's user or the current plan. Observers only count their calls, so an expected
 * number stands for everything told so far, not for one step. Settings go through a SettingsFile
 * into a wxFileConfig built on a string stream, which lets a test save and load again in memory.
 */
#include "user/ChosenDay.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"
#include "user/SettingsFile.h"

#include "model/TrainingUid.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <algorithm>
#include <functional>

TEST(RunnerData, ObserversHearTheirChangesOnlyAndEndWithTheirHandle)
{
    RunnerData data;
    int paceChanges = 0;
    int converterChanges = 0;
    // The handle has to be kept: the registration lives only as long as the object that holds it.
    RunnerData::Subscription paces =
        data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++paceChanges; });
    RunnerData::Subscription converter =
        data.Subscribe(RunnerData::CalculatorChanged, [&](unsigned) { ++converterChanges; });

    data.SetCalculatorPace(4, 45);
    EXPECT_EQ(converterChanges, 1);
    EXPECT_EQ(paceChanges, 0) << "a converter click is no pace change";
    data.SetPace(3, true, wxTimeSpan::Seconds(270));
    EXPECT_EQ(paceChanges, 1);

    // A moved handle keeps one registration; an empty one ends it.
    RunnerData::Subscription moved = std::move(paces);
    // Moving the handle must neither drop the registration nor double it, so the count goes from 1
    // to exactly 2. Each call sets another time, so a count that stays put cannot be due to an
    // unchanged pace.
    data.SetPace(3, true, wxTimeSpan::Seconds(271));
    EXPECT_EQ(paceChanges, 2);
    // Assigning an empty handle gives up the registration held until now, and the next pace change
    // leaves the count at 2.
    moved = RunnerData::Subscription();
    data.SetPace(3, true, wxTimeSpan::Seconds(272));
    EXPECT_EQ(paceChanges, 2);

    // A handle that goes out of scope ends its registration.
    int scoped = 0;
    {
        RunnerData::Subscription inner =
            data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++scoped; });
        data.SetPace(3, true, wxTimeSpan::Seconds(273));
    }
    data.SetPace(3, true, wxTimeSpan::Seconds(274));
    EXPECT_EQ(scoped, 1);
}

TEST(RunnerData, AnObserverEndedWhileOthersAreToldIsNotToldAnyMore)
{
    // The data is declared before the handles and so outlives them. The second handle has to exist
    // before the first observer, whose lambda captures it by reference.
    RunnerData data;
    RunnerData::Subscription second;
    int secondTold = 0;
    // The first observer closes the pane of the second, as a layout change may.
    RunnerData::Subscription first = data.Subscribe(RunnerData::PacesChanged, [&](unsigned)
                                                    { second = RunnerData::Subscription(); });
    // Registered after the first observer. The expected 0 holds only if the first one is told
    // earlier and the notification under way then passes over a registration that has just ended.
    second = data.Subscribe(RunnerData::PacesChanged, [&](unsigned) { ++secondTold; });
    data.SetPace(2, false, wxTimeSpan::Seconds(400));
    EXPECT_EQ(secondTold, 0);
}

TEST(RunnerData, MovesBuildThePlanAtOnceAndUndoInTurn)
{
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    // Done before the subscription below, so that planChanges counts the moves and undos alone.
    owner.ApplyRaceSettings(owner.StoredRaceSettings());
    int planChanges = 0;
    RunnerData::Subscription plans =
        data.Subscribe(RunnerData::PlanChanged, [&](unsigned) { ++planChanges; });
    EXPECT_FALSE(owner.CanUndoMove());
    // The swap exchanges positions 1 and 2; the rotation brings the last position to the front.
    // Both hold each of 0 to 6 once, which makes them valid orders.
    const WeekDayOrder swapped{0, 2, 1, 3, 4, 5, 6};
    const WeekDayOrder rotated{6, 0, 1, 2, 3, 4, 5};
    // A training of the plan's second week, a day later; its day as the plan has it.
    const Plan& first = *owner.GetPlan();
    const Training& single = first.weeks[1].trainings[1];
    // The identity and the later day are copies. The references above point into the plan of this
    // moment and must not be used once a move has built another one.
    const wxString uid = TrainingUid(first, first.weeks[1], single);
    const wxDateTime later = single.date + wxDateSpan::Day();
    // Looks the training up by its identity in the plan of the moment, since a move may have
    // replaced the one seen before. "gone" can never equal an ISO date, so a lost training fails
    // the comparison.
    const auto dayOfSingle = [&]
    {
        for (const auto& [training, identity] : TrainingUids(*owner.GetPlan()))
            if (identity == uid)
                return training->date.FormatISODate();
        return wxString("gone");
    };
    const wxString planDay = dayOfSingle();

    // The order, the count and canUndo are what must hold after act has run; planChanges is the
    // running total.
    struct Step
    {
        const char* label;
        std::function<void()> act;
        WeekDayOrder order;
        int planChanges;
        bool canUndo;
    };
    // The steps build on each other, so their order matters. Repeating the swap tells nobody and
    // adds nothing to undo: after the rotation two undos already lead back to the identity order,
    // with the count going from 2 to 4.
    const Step steps[] = {
        {"swap", [&] { owner.Move({swapped, {}}); }, swapped, 1, true},
        {"the same order again", [&] { owner.Move({swapped, {}}); }, swapped, 1, true},
        {"rotate", [&] { owner.Move({rotated, {}}); }, rotated, 2, true},
        {"undo the rotation", [&] { owner.UndoMove(); }, swapped, 3, true},
        {"undo the swap", [&] { owner.UndoMove(); }, IdentityWeekDayOrder(), 4, false},
        {"nothing left to undo", [&] { owner.UndoMove(); }, IdentityWeekDayOrder(), 4, false},
        {"no order at all stays a valid one",
         [&] {
             // Seven times 0 is no permutation of the week. The move is ignored: the count stays
             // at 4 and there is still nothing to undo.
             owner.Move({WeekDayOrder{0, 0, 0, 0, 0, 0, 0}, {}});
         },
         IdentityWeekDayOrder(), 4, false},
        {"one training a day later", [&] { owner.Move({std::nullopt, {{uid, later}}}); },
         IdentityWeekDayOrder(), 5, true},
        {"a move beyond its reach is none",
         [&] { owner.Move({std::nullopt, {{uid, later + wxDateSpan::Weeks(3)}}}); },
         IdentityWeekDayOrder(), 5, true},
        {"undo the single move", [&] { owner.UndoMove(); }, IdentityWeekDayOrder(), 6, false},
    };
    // The single training's day where a step is about it (the week-day steps move it too).
    const wxString days[] = {"", "", "", "", planDay, planDay, planDay,
                             later.FormatISODate(), later.FormatISODate(), planDay};
    for (size_t i = 0; i < std::size(steps); ++i)
    {
        const Step& step = steps[i];
        SCOPED_TRACE(step.label);
        step.act();
        EXPECT_EQ(owner.GetWeekDayOrder(), step.order);
        // An empty entry means that the step says nothing about the single training's day. After
        // the refused move of three more weeks the day is still the one from the move before.
        if (!days[i].empty())
            EXPECT_EQ(dayOfSingle(), days[i]);
        ASSERT_NE(owner.GetPlan(), nullptr);
        EXPECT_EQ(owner.GetPlan()->weekDayOrder, step.order) << "the plan follows at once";
        EXPECT_EQ(planChanges, step.planChanges);
        EXPECT_EQ(owner.CanUndoMove(), step.canUndo);
    }
}

TEST(RunnerData, ASingleMoveIsTheUsersSurvivesARestartAndFallsAwayWithANewRace)
{
    // The config is built from a stream instead of a file name, so saving and loading work on
    // memory.
    wxStringInputStream noFile(wxString{});
    wxFileConfig config(noFile);
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    data.SelectUser("Anna");
    owner.ApplyRaceSettings(owner.StoredRaceSettings());
    // The third week's first training and, two days later, a day of the same week.
    const Plan& plan = *owner.GetPlan();
    const Week& week = plan.weeks[2];
    // Type 0 marks a rest day, which is passed over.
    const auto training = std::find_if(week.trainings.begin(), week.trainings.end(),
                                       [](const Training& each) { return each.type != 0; });
    ASSERT_NE(training, week.trainings.end());
    // Identity and target day are taken before the move, while the references into the plan still
    // hold.
    const wxString uid = TrainingUid(plan, week, *training);
    const wxDateTime to = training->date + wxDateSpan::Days(2);
    owner.Move({std::nullopt, {{uid, to}}});
    ASSERT_EQ(data.GetUser().movedTrainings.size(), 1u);

    // Kept under the user's name, read back into the same plan at the next start.
    {
        // The block ends the SettingsFile before the config is read directly.
        SettingsFile file(config);
        data.Save(file);
    }
    EXPECT_EQ(config.Read("Anna/MovedTrainings", wxString()), uid + "=" + to.FormatISODate());
    RunnerData again;
    RunnerLog againLog(again);
    RunnerPlan againOwner(again, againLog);
    // A second set of owners over the same config plays the restart. The plan owner exists before
    // the settings are loaded, so its plan has to follow what Load brings in.
    again.Load(SettingsFile(config));
    ASSERT_EQ(again.GetUserName(), "Anna");
    const auto uids = TrainingUids(*againOwner.GetPlan());
    const auto moved = std::find_if(uids.begin(), uids.end(),
                                    [&uid](const auto& entry) { return entry.second == uid; });
    ASSERT_NE(moved, uids.end());
    EXPECT_TRUE(moved->first->date.IsSameDate(to));

    // Another user's plan holds none of it; a new race date makes other trainings.
    again.SelectUser("Bob");
    EXPECT_TRUE(again.GetUser().movedTrainings.empty());
    again.SelectUser("Anna");
    RaceSettings later = againOwner.StoredRaceSettings();
    // The race a week later takes the training seven days on, five days past the day chosen for
    // it, and the move is dropped.
    later.raceDate += wxDateSpan::Week();
    againOwner.ApplyRaceSettings(later);
    EXPECT_TRUE(again.GetUser().movedTrainings.empty());
    {
        SettingsFile file(config);
        again.Save(file);
    }
    // The first save wrote this entry, so saving without moves has to delete it.
    EXPECT_FALSE(config.HasEntry("Anna/MovedTrainings"));
}

TEST(RunnerData, APlanIsBegunOnTheDayItsRaceDistanceOrLevelIsChosen)
{
    // A runner of settings from before the start day was kept, whose race is near; kept in
    // memory only.
    wxStringInputStream noFile(wxString{});
    wxFileConfig config(noFile);
    config.Write("Users", "Anna");
    config.Write("LastUser", "Anna");
    config.Write("Anna/Distance", static_cast<int>(HalfMarathon));
    config.Write("Anna/RaceDate", (wxDateTime::Today() + wxDateSpan::Weeks(3)).FormatISODate());
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    data.Load(SettingsFile(config));
    ASSERT_EQ(data.GetUserName(), "Anna");
    // No PlanMadeOn entry was written above, and loading leaves the day invalid instead of putting
    // in today.
    EXPECT_FALSE(data.GetUser().planMadeOn.IsValid());

    struct Case
    {
        const char* label;
        std::function<void(RaceSettings&)> change;
        bool begunToday;
    };
    // Each change is applied to the stored settings, which keep those of the cases before: the
    // pulse case already runs in miles.
    const Case cases[] = {
        {"the same settings again", [](RaceSettings&) {}, false},
        {"another unit", [](RaceSettings& s) { s.unit = Miles; }, false},
        {"another pulse", [](RaceSettings& s) { s.pulse = 171; }, false},
        // The same plan on another day goes on from the day it was made.
        {"another race date", [](RaceSettings& s) { s.raceDate += wxDateSpan::Week(); }, false},
        {"another level", [](RaceSettings& s) { s.level = Medium; }, true},
        {"another distance", [](RaceSettings& s) { s.distance = Km10; }, true},
    };
    // A fixed day in the past cannot be mistaken for today.
    const wxDateTime longAgo(1, wxDateTime::Jan, 2020);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        data.SelectUser("Anna");
        // Set anew for each case, as a case that begins the plan today would otherwise spoil the
        // next one.
        data.FindUser("Anna")->planMadeOn = longAgo;
        RaceSettings settings = owner.StoredRaceSettings();
        c.change(settings);
        owner.ApplyRaceSettings(settings);
        // The two checks are opposites, so a third day, neither today nor the old one, fails as
        // well.
        EXPECT_EQ(data.GetUser().planMadeOn.IsSameDate(wxDateTime::Today()), c.begunToday);
        EXPECT_EQ(data.GetUser().planMadeOn.IsSameDate(longAgo), !c.begunToday);
    }

    // Kept with the user's settings; a runner new to the program begins today.
    SettingsFile file(config);
    // The last case, another distance, has just begun Anna's plan today; that is the day saved
    // here.
    data.Save(file);
    EXPECT_EQ(config.Read("Anna/PlanMadeOn", wxString()), wxDateTime::Today().FormatISODate());
    data.SelectUser("Bob");
    EXPECT_TRUE(data.GetUser().planMadeOn.IsSameDate(wxDateTime::Today()));
}

TEST(ChosenDay, FollowersAreToldOfAnotherDayOnly)
{
    RunnerData data;
    ChosenDay chosen(data);
    int told = 0;
    const RunnerData::Subscription following =
        data.Subscribe(RunnerData::DayChosen, [&told](unsigned) { ++told; });
    const wxDateTime day(18, wxDateTime::Dec, 2026);
    // toldAfter is the running total. A day at another hour counts as the same day, evenIfSame
    // tells the followers regardless, and an invalid date adds nothing to the count.
    const struct
    {
        const char* label;
        wxDateTime date;
        int index;
        bool evenIfSame;
        int toldAfter;
    } steps[] = {
        {"a first day", day, 0, false, 1},
        {"the same again (a pane showing the choice chooses it)", day, 0, false, 1},
        {"the day's second training", day, 1, false, 2},
        {"the same day at another hour", day + wxTimeSpan::Hours(7), 1, false, 2},
        {"the same under a new plan", day, 1, true, 3},
        {"no day", wxDateTime(), 0, false, 3},
        {"another day", day + wxDateSpan::Day(), 0, false, 4},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.label);
        chosen.Choose(step.date, step.index, step.evenIfSame);
        EXPECT_EQ(told, step.toldAfter);
    }
    EXPECT_EQ(chosen.Day(), day + wxDateSpan::Day());
    EXPECT_EQ(chosen.Index(), 0);
}
