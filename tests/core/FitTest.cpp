// FIT files as watches write them, and as they arrive broken.
#include "FitSamples.h"

#include "runs/FitActivity.h"
#include "fit/FitDecoder.h"
#include "fit/FitProtocol.h"

#include <gtest/gtest.h>

namespace
{
// Decodes and converts in one step. A function that returns a value cannot use ASSERT, so a
// decoding error is only recorded and the activities are returned anyway; callers check the size
// before they index.
std::vector<Activity> Read(const std::string& bytes)
{
    const FitFile file = DecodeFit(bytes);
    EXPECT_TRUE(file.error.empty()) << file.error;
    return FitActivities(file);
}

// FIT counts seconds from an epoch of its own, while activities carry Unix time, hence the offset.
constexpr std::int64_t UnixStart = FitSamples::Start + Fit::EpochOffset;
} // namespace

TEST(Fit, ChecksumOfAHeader)
{
    // A 14-byte header as the protocol's documentation shows it, with its checksum 0x3391.
    const std::uint8_t header[] = {0x0E, 0x10, 0xD9, 0x07, 0x00, 0x00,
                                   0x00, 0x00, 0x2E, 0x46, 0x49, 0x54};
    EXPECT_EQ(Fit::Crc(0, header, sizeof header), 0x3391);
    // The checksum 0x3391 follows low byte first, as 91 33, and completes the 14-byte header. The
    // header announces no data, so the file's own checksum comes next; it is zero because a
    // checksum run over data and its appended checksum ends at zero. Both strings need explicit
    // lengths, as they contain zero bytes.
    const FitFile empty = DecodeFit(std::string(reinterpret_cast<const char*>(header), 12) +
                                    std::string("\x91\x33\x00\x00", 4));
    EXPECT_TRUE(empty.error.empty()) << empty.error;
    EXPECT_TRUE(empty.messages.empty());
}

TEST(Fit, EveryWayOfWritingARunReadsTheSame)
{
    // The plain encoding is checked value by value and then serves as the reference for the other
    // encodings.
    const std::vector<Activity> plain = Read(FitSamples::Activity(FitSamples::Options()));
    ASSERT_EQ(plain.size(), 1u);
    const Activity& run = plain[0];
    EXPECT_TRUE(run.isRun);
    EXPECT_EQ(run.start, UnixStart);
    EXPECT_EQ(run.utcOffset, std::optional<std::int64_t>(3600));
    EXPECT_DOUBLE_EQ(run.elapsedSeconds, 90);
    EXPECT_NEAR(run.distanceMetres, 90 * 3.2, 10);
    EXPECT_EQ(run.maximumPulse, 159);
    EXPECT_GT(run.averagePulse, 120);
    // Stops the test before points[5] is read from a list that is too short. With one record a
    // second, point 5 lies five seconds after the start.
    ASSERT_EQ(run.points.size(), 90u);
    EXPECT_EQ(run.points[5].time, UnixStart + 5);
    EXPECT_EQ(run.points[5].heartRate, 125);
    // Both coordinates are optional and are dereferenced below, so the test must end here if
    // either is missing.
    ASSERT_TRUE(run.points[5].latitude && run.points[5].longitude);
    EXPECT_NEAR(*run.points[5].latitude, 48.10005, 1e-6);
    EXPECT_NEAR(*run.points[5].longitude, -11.60005, 1e-6);
    EXPECT_EQ(run.points[5].altitude, std::optional<double>(501));
    EXPECT_EQ(run.points[5].cadence, 170);
    // A lap each minute and one for the rest.
    ASSERT_EQ(run.laps.size(), 2u);
    EXPECT_EQ(run.laps[1].start, UnixStart + 60);
    EXPECT_DOUBLE_EQ(run.laps[1].elapsedSeconds, 30);
    EXPECT_EQ(run.laps[1].averagePulse, 140);

    // Each row calls its lambda on the spot, which changes the named options and leaves the others
    // at their defaults.
    const struct
    {
        const char* label;
        FitSamples::Options options;
    } ways[] = {
        {"big-endian",
         []
         {
             FitSamples::Options o;
             o.bigEndian = true;
             return o;
         }()},
        {"compressed timestamps",
         []
         {
             FitSamples::Options o;
             o.compressedTimestamps = true;
             return o;
         }()},
        {"developer fields",
         []
         {
             FitSamples::Options o;
             o.developerFields = true;
             return o;
         }()},
        {"all three",
         []
         {
             FitSamples::Options o;
             o.bigEndian = o.compressedTimestamps = o.developerFields = true;
             return o;
         }()},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.label);
        const std::vector<Activity> read = Read(FitSamples::Activity(way.options));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].start, run.start);
        // Compared exactly, without a tolerance: the encodings differ in how the bytes are laid
        // out, not in the values they carry.
        EXPECT_EQ(read[0].distanceMetres, run.distanceMetres);
        ASSERT_EQ(read[0].points.size(), run.points.size());
        for (size_t i = 0; i < run.points.size(); ++i)
        {
            EXPECT_EQ(read[0].points[i].time, run.points[i].time) << i;
            EXPECT_EQ(read[0].points[i].distance, run.points[i].distance) << i;
            EXPECT_EQ(read[0].points[i].heartRate, run.points[i].heartRate) << i;
            EXPECT_EQ(read[0].points[i].latitude, run.points[i].latitude) << i;
            EXPECT_EQ(read[0].points[i].altitude, run.points[i].altitude) << i;
        }
        EXPECT_EQ(read[0].laps.size(), run.laps.size());
    }
}

TEST(Fit, SessionsAreActivitiesAndOnlyRunningIsARun)
{
    FitSamples::Options options;
    options.sessions = {FitSamples::Running, FitSamples::Cycling, FitSamples::Walking};
    const std::vector<Activity> read = Read(FitSamples::Activity(options));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_TRUE(read[0].isRun);
    EXPECT_FALSE(read[1].isRun);
    EXPECT_FALSE(read[2].isRun);
    for (size_t i = 0; i < read.size(); ++i)
    {
        // The sessions follow each other without a gap, starting at 0, 90 and 180 seconds. A
        // record on the border, such as the one at 90, belongs to the later session alone, or a
        // count would differ from 90.
        EXPECT_EQ(read[i].start, UnixStart + 90 * static_cast<std::int64_t>(i));
        EXPECT_EQ(read[i].points.size(), 90u) << "each record goes to its own session";
    }
}

TEST(Fit, ChainedFilesAreReadInTurn)
{
    const std::string one = FitSamples::Activity(FitSamples::Options());
    // Two complete files back to back, each with its own header and checksum. They describe the
    // same run, and both copies are kept: duplicates are not merged at this level.
    const std::vector<Activity> read = Read(one + one);
    EXPECT_EQ(read.size(), 2u);
}

TEST(Fit, BrokenFilesSayWhyAndGiveNothing)
{
    const std::string good = FitSamples::Activity(FitSamples::Options());
    std::string wrongData = good;
    // Byte 40 lies behind the 14-byte header, so the header still verifies and only the file's
    // checksum can notice the change.
    wrongData[40] = static_cast<char>(wrongData[40] ^ 0x01);
    std::string wrongHeader = good;
    // Bytes 12 and 13 hold the header's checksum; changing the second one makes it disagree with
    // the twelve bytes before it.
    wrongHeader[13] = static_cast<char>(wrongHeader[13] ^ 0x01);
    FitBytes undefined;
    undefined.Data(3, {});
    // A compressed timestamp holds only a small offset from an earlier full one. Here no message
    // has given a full time, so the offset of 5 has nothing to count from.
    FitBytes compressedFirst;
    compressedFirst.Define(0, 20, {{3, 1, Fit::Uint8}});
    compressedFirst.CompressedData(0, 5, {120});
    // The records themselves are sound; the argument of File shifts the length the header
    // announces. Ten too many run past the end, three too few make the decoder take record bytes
    // for the checksum.
    FitBytes lying;
    lying.Define(0, 20, {{253, 4, Fit::Uint32}});
    lying.Data(0, {FitSamples::Start});
    const struct
    {
        const char* label;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"a few bytes", "\x0E\x10", "too short"},
        {"a GPX file renamed", "<?xml version=\"1.0\"?><gpx version=\"1.1\"></gpx>",
         "not a FIT file"},
        {"cut in half", good.substr(0, good.size() / 2), "cut short"},
        {"a flipped data bit", wrongData, "file's checksum"},
        {"a flipped header checksum", wrongHeader, "header's checksum"},
        {"a header announcing more data than follows", lying.File(10), "cut short"},
        {"a header announcing less data than follows", lying.File(-3), "checksum"},
        {"a message of no definition", undefined.File(), "undefined type 3"},
        {"a compressed timestamp first", compressedFirst.File(), "compressed timestamp"},
        {"trailing bytes", good + "xyz", "after the end"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const FitFile file = DecodeFit(c.bytes);
        EXPECT_FALSE(file.error.empty());
        EXPECT_NE(file.error.Find(c.reason), wxNOT_FOUND) << file.error;
        // Nothing is handed out even where messages could be decoded before the fault: with
        // trailing bytes a whole good file comes first, and its messages are withheld too.
        EXPECT_TRUE(file.messages.empty());
    }
}
