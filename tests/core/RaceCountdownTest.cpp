/*
 * Checks the countdown text against fixed pairs of today and race date, and the race day read from
 * a plan, which is invalid for a plan made from empty text.
 */
#include "model/RaceCountdown.h"

#include "PlanFixtures.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

TEST(RaceCountdown, TextsBeforeOnAndAfterTheRace)
{
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    struct Row
    {
        wxDateTime today;
        const char* text;
    };
    // The count is of calendar days, not of elapsed time: from 27 March 23:30 to midnight on 18
    // April is under 21 times 24 hours in Europe, yet the text says 22.
    const Row rows[] = {
        {wxDateTime(17, wxDateTime::Dec, 2026), "Race in 122 days (Sunday 2027-04-18)"},
        // Across the change to summer time in Europe (28 March 2027).
        {wxDateTime(27, wxDateTime::Mar, 2027, 23, 30), "Race in 22 days (Sunday 2027-04-18)"},
        {wxDateTime(17, wxDateTime::Apr, 2027, 23, 59), "Race in 1 day (Sunday 2027-04-18)"},
        {wxDateTime(18, wxDateTime::Apr, 2027, 6, 0), "Race day!"},
        {wxDateTime(19, wxDateTime::Apr, 2027), ""},
        {wxDateTime(), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RaceCountdownText(row.today, race), row.text)
            << (row.today.IsValid() ? row.today.FormatISOCombined() : "invalid");
}

TEST(RaceCountdown, RaceDayIsThePlansLastTraining)
{
    // A race on a Thursday stands on its Thursday.
    const auto plan = MakePlan(Km10, Medium, wxDateTime(13, wxDateTime::Mar, 2025));
    EXPECT_EQ(RaceDay(*plan), wxDateTime(13, wxDateTime::Mar, 2025));
    EXPECT_FALSE(RaceDay(*MakePlanFrom("")).IsValid());
}
