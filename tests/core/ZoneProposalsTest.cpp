// What the runs show of the runner's zones: a threshold pulse, paces from a race.
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "model/ThresholdPaces.h"
#include "traininglog/ZoneProposals.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Checks which changes of pulse or paces a runner's logged runs lead to. The first test calls
// ProposeZoneChanges directly with a fixed day, one logged run and the runner's current zones,
// then again with the proposal's event marked as answered. The second goes through RunnerPlan with
// a real log file: a run is saved, the proposal is found and applied, and the runner's pulse
// follows.
const wxDateTime Today(20, wxDateTime::Mar, 2027);

// Builds a log entry a number of days before Today. Without a uid it is an extra run, with one it
// is the planned training done.
LogEntry Ran(int daysAgo, int minutes, double km, int effort, int average = 0, int maximum = 0,
             const wxString& uid = wxString())
{
    LogEntry entry;
    entry.day = Today - wxDateSpan::Days(daysAgo);
    entry.status = uid.empty() ? LogStatus::Extra : LogStatus::Done;
    entry.plannedUid = uid;
    entry.durationSeconds = minutes * 60;
    entry.distanceMetres = km * 1000;
    entry.effort = effort;
    entry.averagePulse = average;
    entry.maximumPulse = maximum;
    return entry;
}

// Turns worked-out paces into the runner's own, for the case where the race has nothing new to
// show.
ZonePaces Paces(const TrainingPaces& paces)
{
    ZonePaces zone;
    zone.minPaces = paces.minPaces;
    zone.maxPaces = paces.maxPaces;
    return zone;
}

// The day inside it, 14 March 2027, is six days before Today and so matches the entries made with
// Ran(6, ...).
const wxString RaceUid = "w12-d6-0-1-0-20270314@strivora";
} // namespace

TEST(ZoneProposals, AThresholdPulseOrRacePacesWhereARunShowsThem)
{
    // The paces expected after 10 km in 47 minutes, worked out by the model's own functions.
    const TrainingPaces fromRace = PacesFromThreshold(ThresholdPacePerKm(10, wxTimeSpan(0, 47, 0)), Km);
    const struct
    {
        const char* label;
        std::vector<LogEntry> log;
        // The pulse the runner has now. With 171 set, a run showing 172 is close enough to bring
        // no proposal.
        int pulse;
        ZonePaces paces;
        // Null where the run must lead to no proposal.
        const char* rule;
    } cases[] = {
        {"a hard steady 40 minutes", {Ran(10, 40, 8, 8, 172, 180)}, 165, {}, "threshold-pulse"},
        {"the same pulse as now", {Ran(10, 40, 8, 8, 172, 180)}, 171, {}, nullptr},
        {"an easy run", {Ran(10, 40, 8, 4, 172, 180)}, 165, {}, nullptr},
        {"a pulse that jumped (a strap's fault)", {Ran(10, 40, 8, 8, 150, 205)}, 165, {}, nullptr},
        {"the plan's race logged", {Ran(6, 47, 10, 6, 0, 0, RaceUid)}, 165, {}, "race-paces"},
        {"a race's distance at an all-out effort", {Ran(6, 47, 10.1, 9)}, 165, {}, "race-paces"},
        {"a race's distance at an easy effort", {Ran(6, 60, 10, 5)}, 165, {}, nullptr},
        {"paces already those of the race", {Ran(6, 47, 10, 6, 0, 0, RaceUid)}, 165, Paces(fromRace),
         nullptr},
        {"a result no runner can have", {Ran(6, 10, 10, 9)}, 165, {}, nullptr},
        {"a race of last year", {Ran(200, 47, 10, 9)}, 165, {}, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The last argument lists the events already answered, none at first.
        const auto proposals = ProposeZoneChanges(c.log, RaceUid, c.pulse, c.paces, Km, Today, {});
        if (!c.rule)
        {
            // The message is built only when the check fails, so front() is not called on an empty
            // list.
            EXPECT_TRUE(proposals.empty()) << proposals.front().explanation;
            continue;
        }
        ASSERT_EQ(proposals.size(), 1u);
        EXPECT_EQ(proposals[0].rule, c.rule);
        EXPECT_TRUE(proposals[0].ChangesSomething());
        // The proposed pulse is the run's average of 172, not its maximum of 180.
        if (proposals[0].pulse)
            EXPECT_EQ(*proposals[0].pulse, 172);
        else
        {
            ASSERT_TRUE(proposals[0].paces);
            // The expected paces belong to exactly 10 km; for the 10.1 km run it is enough that
            // paces are proposed.
            if (c.log[0].distanceMetres == 10000)
                EXPECT_EQ(proposals[0].paces->minPaces[3], fromRace.minPaces[3]);
        }
        EXPECT_TRUE(ProposeZoneChanges(c.log, RaceUid, c.pulse, c.paces, Km, Today,
                                       {proposals[0].event})
                        .empty())
            << "answered once";
    }
}

TEST(ZoneProposals, AppliedThroughTheLogsOwnerTheRunnersPulseFollowsOnce)
{
    // Declared first and so destroyed last, after the log that has its file in this folder.
    TempFolder folder;
    RunnerData data;
    RunnerLog log(data);
    RunnerPlan owner(data, log);
    ASSERT_TRUE(log.Open(folder.File("log.sqlite3")).empty());
    RaceSettings settings = owner.StoredRaceSettings();
    settings.pulse = 160;
    owner.ApplyRaceSettings(settings);
    LogEntry hard;
    // Counted from the real date, because Proposals takes no day, unlike the call in the test
    // above.
    hard.day = wxDateTime::Today() - wxDateSpan::Days(3);
    hard.status = LogStatus::Extra;
    hard.durationSeconds = 35 * 60;
    hard.distanceMetres = 8000;
    hard.effort = 8;
    hard.averagePulse = 171;
    hard.maximumPulse = 178;
    ASSERT_TRUE(log.Save(hard));
    std::vector<PlanProposal> proposals = owner.Proposals();
    const auto threshold = std::find_if(proposals.begin(), proposals.end(), [](const PlanProposal& p)
                                        { return p.rule == "threshold-pulse"; });
    // The iterator is used below, so a missing proposal has to end the test here.
    ASSERT_NE(threshold, proposals.end());
    EXPECT_EQ(data.GetUser().pulse, 160) << "never silently";
    // Applied before the list is fetched again, since the new list would leave the iterator
    // pointing at nothing.
    ASSERT_EQ(owner.ApplyProposal(*threshold), ProposalAnswer::Kept);
    EXPECT_EQ(data.GetUser().pulse, 171);
    proposals = owner.Proposals();
    EXPECT_TRUE(std::none_of(proposals.begin(), proposals.end(), [](const PlanProposal& p)
                             { return p.rule == "threshold-pulse"; }));
    // Zones belong to the runner, so the answer must not be logged as a change to the plan.
    EXPECT_TRUE(log.PlanChanges().empty()) << "no week of the plan changed";
}
