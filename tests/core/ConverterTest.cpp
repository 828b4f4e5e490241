/*
 * Checks the conversions of distances, paces and race times with fixed numbers. Convert returns
 * its result, while ConvertPace writes two output values, and the tests set these beforehand to
 * see whether they were written. Log entries count as part of the behaviour: a valid conversion
 * leaves none, an impossible one leaves an error.
 */
#include "model/Converter.h"

#include "LogRecorder.h"
#include "WxPrint.h"

#include <gtest/gtest.h>

TEST(Converter, ConvertDistances)
{
    EXPECT_DOUBLE_EQ(Converter::Convert(10, Miles, Km), 16.09344);
    EXPECT_NEAR(Converter::Convert(16.09344, Km, Miles), 10, 1e-12);
    EXPECT_EQ(Converter::Convert(5, Km, Km), 5);
    EXPECT_EQ(Converter::Convert(5, Minutes, Minutes), 5);
    EXPECT_TRUE(LogRecorder::Get().Entries().empty());
}

TEST(Converter, ConvertToMinutesLogsAndKeepsValue)
{
    // No factor leads from a distance to minutes, so the number comes back unchanged and the log
    // is the only sign of the failure.
    EXPECT_EQ(Converter::Convert(5, Km, Minutes), 5);
    ASSERT_EQ(LogRecorder::Get().Errors().size(), 1u);
    EXPECT_EQ(LogRecorder::Get().Errors()[0], "Could not convert from km to minutes");
}

TEST(Converter, ConvertPace)
{
    struct Row
    {
        int from;
        int to;
        int minutes;
        int seconds;
        int whole;
        int part;
    };
    using C = Converter;
    // For a pace the two results are minutes and seconds, for a speed they are whole km/h and
    // hundredths. 5:00 per km is 300 s x 1.609344 = 482.8 s, rounded to 483 s or 8:03. 8:00 per
    // mile gives 12.07 km/h, hence 12 and 7. 4:37 per km gives 12.996 km/h, which must become 13
    // and 0, not 12 and 100.
    const Row rows[] = {
        {C::PerKm, C::PerMile, 5, 0, 8, 3},
        {C::PerKm, C::KmPerHour, 5, 0, 12, 0},
        {C::PerKm, C::KmPerHour, 4, 0, 15, 0},
        {C::PerKm, C::KmPerHour, 6, 0, 10, 0},
        {C::PerMile, C::PerKm, 8, 3, 5, 0},
        {C::PerMile, C::KmPerHour, 8, 0, 12, 7},
        {C::PerMile, C::PerKm, 8, 0, 4, 58},
        // Rounding carries into the whole part.
        {C::PerKm, C::PerMile, 4, 58, 8, 0},
        {C::PerKm, C::KmPerHour, 4, 37, 13, 0},
        // No pace, no speed.
        {C::PerKm, C::KmPerHour, 0, 0, 0, 0},
        {C::PerMile, C::KmPerHour, 0, 0, 0, 0},
        {C::PerKm, C::PerMile, 0, 0, 0, 0},
        {C::PerKm, C::PerMile, 20, 59, 33, 46},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << row.from << "->" << row.to << " " << row.minutes << ":" << row.seconds);
        // Starting from -1 shows that the rows without a pace really get zeros written.
        int whole = -1;
        int part = -1;
        Converter::ConvertPace(row.from, row.to, row.minutes, row.seconds, whole, part);
        EXPECT_EQ(whole, row.whole);
        EXPECT_EQ(part, row.part);
    }
}

TEST(Converter, ConvertPaceLeavesOtherPairsUntouched)
{
    // Equal pairs, conversions from 2 and the target 3 are not handled, so the caller's values
    // must survive.
    const int pairs[][2] = {{0, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 3}};
    for (const auto& pair : pairs)
    {
        int whole = 42;
        int part = 43;
        Converter::ConvertPace(pair[0], pair[1], 5, 0, whole, part);
        EXPECT_EQ(whole, 42);
        EXPECT_EQ(part, 43);
    }
}

TEST(Converter, TimeForDistance)
{
    const wxTimeSpan fiveMinutes = wxTimeSpan::Minutes(5);
    EXPECT_EQ(Converter::TimeForDistance(fiveMinutes, 0.1), wxTimeSpan::Seconds(30));
    // 300 s x 21.0975 is 6329.25 s and 300 s x 42.195 is 12658.5 s; the fraction is dropped, not
    // rounded up.
    EXPECT_EQ(Converter::TimeForDistance(fiveMinutes, 21.0975), wxTimeSpan::Seconds(6329));
    EXPECT_EQ(Converter::TimeForDistance(fiveMinutes, 21.0975).Format(), "01:45:29");
    EXPECT_EQ(Converter::TimeForDistance(fiveMinutes, 42.195), wxTimeSpan::Seconds(12658));
    // Only whole seconds of the pace count.
    EXPECT_EQ(Converter::TimeForDistance(wxTimeSpan::Milliseconds(300900), 10),
              wxTimeSpan::Seconds(3000));
}
