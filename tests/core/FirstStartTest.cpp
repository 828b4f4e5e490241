/*
 * Applies a runner's first choices to fresh data and checks what they leave behind. Each row goes
 * through ApplyFirstStartChoices, after which the plan is read from its owner, and the pulse, race
 * date, result and zone paces from the runner data. A refused result makes the call return false,
 * yet the plan, pulse and race date are stored all the same.
 */
#include "user/FirstStart.h"

#include <gtest/gtest.h>

TEST(FirstStart, ChoicesBuildThePlanAndAResultSetsThePaces)
{
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    struct Row
    {
        const char* label;
        Unit unit;
        int pulse;
        std::optional<FirstStartChoices::Result> result;
        bool applied;
        bool paces;
    };
    const Row rows[] = {
        {"no result", Km, 172, std::nullopt, true, false},
        {"pulse unknown", Km, 0, std::nullopt, true, false},
        {"10 km in 45 minutes", Km, 172, FirstStartChoices::Result{2, 45 * 60}, true, true},
        {"in miles", Miles, 172, FirstStartChoices::Result{2, 45 * 60}, true, true},
        {"10 km in 5 minutes is no result", Km, 172, FirstStartChoices::Result{2, 5 * 60}, false,
         false},
        {"a race the predictor does not have", Km, 172, FirstStartChoices::Result{9, 45 * 60},
         false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The log refers to the data and the plan's owner to both, so they are declared in this
        // order and destroyed in reverse.
        RunnerData data;
        RunnerLog log(data);
        RunnerPlan owner(data, log);
        FirstStartChoices choices;
        choices.race = {HalfMarathon, Medium, row.unit, row.pulse, race};
        choices.result = row.result;
        EXPECT_EQ(ApplyFirstStartChoices(owner, data, choices), row.applied);
        ASSERT_NE(owner.GetPlan(), nullptr);
        EXPECT_EQ(owner.GetPlan()->distance, HalfMarathon);
        EXPECT_EQ(owner.GetPlan()->level, Medium);
        EXPECT_EQ(owner.GetPlan()->unit, row.unit);
        EXPECT_EQ(data.GetUser().pulse, row.pulse);
        EXPECT_EQ(data.GetUser().raceDate, race);
        EXPECT_EQ(HasAnyTrainingPace(data.GetZonePaces()), row.paces);
        if (row.paces)
        {
            // Zone 3 of a 45-minute 10 km runner: about 4:30 per km, 7:15 per mile.
            const double zone3 = data.GetZonePaces().minPaces[3].GetSeconds().ToDouble();
            // 4:30 is 270 seconds; times 1.609 that is about 435 for a mile. The 25 seconds of
            // tolerance still tell the two units apart.
            EXPECT_NEAR(zone3, row.unit == Km ? 270 : 435, 25);
            EXPECT_EQ(data.GetUser().resultRace, 2);
            EXPECT_EQ(data.GetUser().resultSeconds, 45 * 60);
        }
    }
}
