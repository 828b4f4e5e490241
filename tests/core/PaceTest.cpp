/*
 * Checks the conversions between pace texts and time spans: reading, writing and splitting into
 * minutes and seconds.
 */
#include "model/Pace.h"

#include "WxPrint.h"

#include <gtest/gtest.h>

TEST(Pace, ParsePace)
{
    struct Row
    {
        const char* text;
        long seconds;
    };
    // In these rows a text without two unsigned whole numbers around a colon gives a zero span,
    // and a unit after a space is ignored. Seconds may pass 59: "4:75" is 4 * 60 + 75 = 315.
    const Row rows[] = {
        {"5:30", 330},
        {"5:30 min/km", 330},
        {"4:75", 315},
        {" 5:05", 305},
        {"5", 0},
        {"5:", 0},
        {"abc", 0},
        {"0:00", 0},
        {"", 0},
        {":", 0},
        {"5:3x", 0},
        {"x:30", 0},
        {"-5:30", 0},
        {"5:-30", 0},
        {"-0:-1", 0},
        {"99999999999999999999:1", 0},
        {"12:45 min/miles", 765},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParsePace(row.text), wxTimeSpan::Seconds(row.seconds));
    }
}

TEST(Pace, FormatPace)
{
    struct Row
    {
        long seconds;
        Unit unit;
        const char* text;
    };
    const Row rows[] = {
        {305, Km, "5:05 min/km"},   {307, Km, "5:07 min/km"}, {310, Km, "5:10 min/km"},
        {3600, Km, "60:00 min/km"}, {315, Km, "5:15 min/km"}, {765, Miles, "12:45 min/mile"},
        {0, Km, "0:00 min/km"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(FormatPace(wxTimeSpan::Seconds(row.seconds), row.unit), row.text);
    }
}

TEST(Pace, SplitPaceDropsMilliseconds)
{
    // Both start at -1 so that the zeros expected from the empty span must have been written.
    // 305999 ms is cut to 305 s, not rounded to 306.
    int minutes = -1;
    int seconds = -1;
    SplitPace(wxTimeSpan::Milliseconds(305999), minutes, seconds);
    EXPECT_EQ(minutes, 5);
    EXPECT_EQ(seconds, 5);
    SplitPace(wxTimeSpan(), minutes, seconds);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(seconds, 0);
}
