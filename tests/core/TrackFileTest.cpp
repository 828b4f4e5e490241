// GPX and TCX files as watches and their apps export them, and as they arrive broken.
#include "CNumber.h"

#include "runs/ActivityTotals.h"
#include "runs/IsoMoment.h"
#include "runs/XmlTracks.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <string>
#include <utility>

namespace
{
// 2026-12-14 07:00:00 UTC.
constexpr std::int64_t Start = 1797231600;

// A watch writes its numbers with the decimal point, whatever the locale the tests run in.
std::string Decimal(double value)
{
    // to_chars ignores the locale and writes no terminating zero, so the string is made from the
    // range up to end.ptr. Six decimals are always written: 48.1 becomes 48.100000.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

std::string GpxPoint(int second, double latitude, int heartRate, bool withTime = true)
{
    char time[40];
    // The hour is fixed, so the seconds have to stay below 3600; 100 gives 07:01:40.
    std::snprintf(time, sizeof time, "2026-12-14T07:%02d:%02dZ", second / 60, second % 60);
    std::string point = "<trkpt lat=\"" + Decimal(latitude) + "\" lon=\"11.6\">";
    // The height rises by a metre every ten seconds, in whole metres: the point at 30 seconds is
    // at 503.
    point += "<ele>" + std::to_string(500 + second / 10) + ".0</ele>";
    if (withTime)
        point += std::string("<time>") + time + "</time>";
    point += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>" + std::to_string(heartRate) +
             "</gpxtpx:hr><gpxtpx:cad>85</gpxtpx:cad></gpxtpx:TrackPointExtension></extensions>"
             "</trkpt>";
    return point;
}

std::string Gpx(const std::string& tracks)
{
    // The points use the gpxtpx prefix, so the root element has to declare it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\" "
           "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">" +
           tracks + "</gpx>";
}

std::string Track(const char* type, int points, bool withTimes = true)
{
    std::string track = std::string("<trk><name>Morning</name><type>") + type + "</type><trkseg>";
    // One point every ten seconds, each a thousandth of a degree further north and one beat
    // higher. Eleven points therefore last 100 seconds and run from pulse 130 to 140.
    for (int i = 0; i < points; ++i)
        track += GpxPoint(i * 10, 48.1 + i * 0.001, 130 + i, withTimes);
    return track + "</trkseg></trk>";
}

std::string Tcx(const std::string& activities)
{
    return "<?xml version=\"1.0\"?><TrainingCenterDatabase "
           "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\"><Activities>" +
           activities + "</Activities></TrainingCenterDatabase>";
}

std::string Lap(const char* start, int seconds, int metres, int average, int maximum,
                const std::string& points)
{
    // The seconds, metres and pulses are the lap's own totals and need not agree with its points.
    // Without points the Track element is left out altogether, not written empty.
    return std::string("<Lap StartTime=\"") + start + "\"><TotalTimeSeconds>" +
           std::to_string(seconds) + "</TotalTimeSeconds><DistanceMeters>" +
           std::to_string(metres) + "</DistanceMeters><AverageHeartRateBpm><Value>" +
           std::to_string(average) + "</Value></AverageHeartRateBpm><MaximumHeartRateBpm><Value>" +
           std::to_string(maximum) + "</Value></MaximumHeartRateBpm>" +
           (points.empty() ? "" : "<Track>" + points + "</Track>") + "</Lap>";
}

std::string TcxPoint(const char* time, double metres, int heartRate)
{
    // The position is the same for every point, so any distance read can only come from
    // DistanceMeters, which counts from the start of the activity and not of the lap.
    return std::string("<Trackpoint><Time>") + time +
           "</Time><Position><LatitudeDegrees>48.1</LatitudeDegrees><LongitudeDegrees>11.6"
           "</LongitudeDegrees></Position><AltitudeMeters>512.4</AltitudeMeters><DistanceMeters>" +
           Decimal(metres) + "</DistanceMeters><HeartRateBpm><Value>" +
           std::to_string(heartRate) +
           "</Value></HeartRateBpm><Extensions><TPX><RunCadence>88</RunCadence></TPX>"
           "</Extensions></Trackpoint>";
}
} // namespace

TEST(IsoMoment, TimesAsTrackFilesWriteThem)
{
    // Fractions of a second are cut off, not rounded: .750 still gives Start. An offset is taken
    // away to reach UTC, so 08:00 at +01:00 and 01:30 at -05:30 are both 07:00. A time without a
    // zone counts as UTC, and spaces around it do no harm. 29 February exists in 2024 but not in
    // 2026, and anything left over after the zone makes the whole text invalid.
    const struct
    {
        const char* text;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"2026-12-14T07:00:00Z", Start},
        {"2026-12-14T07:00:00.750Z", Start},
        {"2026-12-14T08:00:00+01:00", Start},
        {"2026-12-14T01:30:00-05:30", Start},
        {" 2026-12-14T07:00:00 ", Start},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"2026-12-14 07:00:00Z", std::nullopt},
        {"2026-12-14T07:00:00Zulu", std::nullopt},
        {"2026-12-14T07:00:00+1", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIsoMoment(c.text), c.expected) << c.text;
}

TEST(Gpx, TracksAreActivitiesWithTheirWayAndPulse)
{
    // Two tracks in one file give two activities in the file's order; the type decides which of
    // them is a run.
    const TrackReading reading = ReadGpx(Gpx(Track("running", 11) + Track("cycling", 3)));
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.activities.size(), 2u);
    const Activity& run = reading.activities[0];
    EXPECT_TRUE(run.isRun);
    EXPECT_FALSE(reading.activities[1].isRun);
    EXPECT_EQ(run.start, Start);
    // Eleven points are ten steps of ten seconds.
    EXPECT_DOUBLE_EQ(run.elapsedSeconds, 100);
    ASSERT_EQ(run.points.size(), 11u);
    // No device distance: the way along the points, ten steps of a thousandth of a degree.
    EXPECT_NEAR(run.distanceMetres, 10 * DistanceBetween(48.1, 11.6, 48.101, 11.6), 0.5);
    // The check above uses the program's own DistanceBetween and would miss a mistake in it; this
    // one compares with a plain figure, a hundredth of a degree of latitude.
    EXPECT_NEAR(run.distanceMetres, 1112, 2);
    // The middle of 130 to 140.
    EXPECT_EQ(run.averagePulse, 135);
    EXPECT_EQ(run.maximumPulse, 140);
    EXPECT_EQ(run.points[3].heartRate, 133);
    // Height and cadence (counted per foot in the file) are kept for the run's page.
    EXPECT_EQ(run.points[3].altitude, std::optional<double>(503));
    // 85 steps of one foot are 170 of both.
    EXPECT_EQ(run.points[3].cadence, 170);
}

TEST(Tcx, ActivitiesTakeTheirLapsTotalsAndPoints)
{
    // Two laps of different length and pulse, so that a plain average of the laps, 145, differs
    // from the weighted one. The second lap has a single point, whose 1700 metres include the
    // first lap's 1000.
    const std::string run = "<Activity Sport=\"Running\"><Id>2026-12-14T07:00:00Z</Id>" +
                            Lap("2026-12-14T07:00:00Z", 300, 1000, 140, 160,
                                TcxPoint("2026-12-14T07:00:00Z", 0, 120) +
                                    TcxPoint("2026-12-14T07:05:00Z", 1000, 150)) +
                            Lap("2026-12-14T07:05:00Z", 200, 700, 150, 170,
                                TcxPoint("2026-12-14T07:08:20Z", 1700, 165)) +
                            "</Activity>";
    const std::string ride = "<Activity Sport=\"Biking\"><Id>2026-12-15T07:00:00Z</Id>" +
                             Lap("2026-12-15T07:00:00Z", 600, 5000, 120, 130, "") + "</Activity>";
    const TrackReading reading = ReadTcx(Tcx(run + ride));
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.activities.size(), 2u);
    const Activity& first = reading.activities[0];
    EXPECT_TRUE(first.isRun);
    EXPECT_EQ(first.start, Start);
    EXPECT_DOUBLE_EQ(first.elapsedSeconds, 500);
    // The laps' 1000 and 700 metres added up.
    EXPECT_DOUBLE_EQ(first.distanceMetres, 1700);
    // The laps' average, weighted by their time: (140 x 300 + 150 x 200) / 500.
    EXPECT_EQ(first.averagePulse, 144);
    // The higher of the laps' own maxima; the highest pulse among the points is only 165.
    EXPECT_EQ(first.maximumPulse, 170);
    // The points of both laps follow each other in one list.
    ASSERT_EQ(first.points.size(), 3u);
    EXPECT_EQ(first.points[2].distance, std::optional<double>(1700));
    EXPECT_EQ(first.points[2].heartRate, 165);
    EXPECT_EQ(first.points[2].altitude, std::optional<double>(512.4));
    EXPECT_EQ(first.points[2].cadence, 176);
    // The watch's laps, for the run's page.
    ASSERT_EQ(first.laps.size(), 2u);
    // 07:05, as the lap's StartTime says.
    EXPECT_EQ(first.laps[1].start, Start + 300);
    EXPECT_DOUBLE_EQ(first.laps[1].elapsedSeconds, 200);
    EXPECT_DOUBLE_EQ(first.laps[1].distanceMetres, 700);
    EXPECT_EQ(first.laps[1].averagePulse, 150);
    // A lap and no track points: its totals are the activity.
    const Activity& second = reading.activities[1];
    EXPECT_FALSE(second.isRun);
    // The ride is a day later, 86400 seconds.
    EXPECT_EQ(second.start, Start + 86400);
    EXPECT_DOUBLE_EQ(second.distanceMetres, 5000);
    EXPECT_TRUE(second.points.empty());
}

TEST(TrackFiles, BrokenOrForeignFilesSayWhyAndGiveNothing)
{
    // The length is given because the bytes contain zeros, at the first of which a string made
    // from the bare literal would end.
    const std::string binary("\x0E\x10\xD9\x07\x00\x00\x00\x00.FIT\x91\x33\x00\x01\xFF", 17);
    // The gpx flag picks the reader and not the kind of text, which lets a case hand a file to the
    // wrong reader. The reason is only a piece of the message expected.
    const struct
    {
        const char* label;
        bool gpx;
        std::string text;
        const char* reason;
    } cases[] = {
        {"GPX without times", true, Gpx(Track("running", 5, false)), "no times"},
        {"GPX without tracks", true, Gpx(""), "no track"},
        {"a FIT file renamed .gpx", true, binary, "XML"},
        {"an empty .gpx", true, "", "XML"},
        {"GPX cut short", true, Gpx(Track("running", 5)).substr(0, 300), "broken"},
        {"a TCX file read as GPX", true, Tcx(""), "not a GPX file"},
        {"a GPX file read as TCX", false, Gpx(Track("running", 5)), "not a TCX file"},
        {"TCX without activities", false, Tcx(""), "no activity"},
        {"TCX with a lap without time", false,
         Tcx("<Activity "
             "Sport=\"Running\"><Lap><DistanceMeters>5</DistanceMeters></Lap></Activity>"),
         "no activity"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const TrackReading reading = c.gpx ? ReadGpx(c.text) : ReadTcx(c.text);
        // An empty error fails here too, as none of the reasons can be found in it.
        EXPECT_NE(reading.error.Find(c.reason), wxNOT_FOUND) << reading.error;
        EXPECT_TRUE(reading.activities.empty());
    }
}

TEST(TrackFiles, EntitiesAreNeverExpandedFromOutside)
{
    // An entity naming a local file: it is not read into the track.
    const std::string text =
        "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY secret SYSTEM "
        "\"file:///etc/hostname\">]><gpx version=\"1.1\" xmlns:gpxtpx=\"urn:x\"><trk><type>&secret;"
        "</type><trkseg>" +
        GpxPoint(0, 48.1, 130) + GpxPoint(10, 48.101, 131) + "</trkseg></trk></gpx>";
    // The type consists of the entity alone. It is left out without making the reading fail, and a
    // track with an empty type counts as a run, whereas a type such as cycling does not.
    const TrackReading reading = ReadGpx(text);
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.activities.size(), 1u);
    EXPECT_TRUE(reading.activities[0].isRun) << "the type stayed empty";
}

TEST(TrackFiles, NumbersReadAlikeUnderEveryLocale)
{
    // Fractions in every number a reader takes: positions, height, distance, times.
    const std::string gpx = Gpx(Track("running", 11));
    // The distances 0.5 and 1000.25 would lose their fractions if reading stopped at the decimal
    // point.
    const std::string tcx = Tcx("<Activity Sport=\"Running\"><Id>2026-12-14T07:00:00Z</Id>" +
                                Lap("2026-12-14T07:00:00Z", 300, 1000, 140, 160,
                                    TcxPoint("2026-12-14T07:00:00Z", 0.5, 120) +
                                        TcxPoint("2026-12-14T07:05:00Z", 1000.25, 150)) +
                                "</Activity>");
    const auto read = [&](const std::string& text, bool isGpx)
    {
        const TrackReading reading = isGpx ? ReadGpx(text) : ReadTcx(text);
        // EXPECT and not ASSERT, since the lambda returns a value and a fatal check can only stand
        // in a function returning void. The callers check the number of activities before they use
        // the first one.
        EXPECT_TRUE(reading.error.empty()) << reading.error;
        return reading.activities;
    };
    // With a null pointer setlocale only asks for the current locale. The text it returns may be
    // overwritten by the next call, so it is copied.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    // Both files are read once under the C locale, where the decimal sign is a point, as the
    // measure for all the others.
    const std::vector<Activity> gpxInC = read(gpx, true);
    const std::vector<Activity> tcxInC = read(tcx, false);
    ASSERT_EQ(gpxInC.size(), 1u);
    ASSERT_EQ(tcxInC.size(), 1u);
    // Makes sure that real values are compared below; zeros on both sides would agree as well.
    EXPECT_GT(gpxInC[0].distanceMetres, 1000);
    // All three write a decimal comma, under which the C library's number functions stop at the
    // point and read 48.1 as 48.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << "scripts/install-deps installs it";
        // The files are read again here, after the locale has been set, and paired with their
        // results from the C locale.
        for (const auto& [inC, here] : {std::pair(gpxInC, read(gpx, true)),
                                        std::pair(tcxInC, read(tcx, false))})
        {
            ASSERT_EQ(here.size(), 1u);
            EXPECT_DOUBLE_EQ(here[0].distanceMetres, inC[0].distanceMetres);
            // The loop below goes by the count of one list and indexes both, so the counts have to
            // agree first.
            ASSERT_EQ(here[0].points.size(), inC[0].points.size());
            for (size_t i = 0; i < here[0].points.size(); ++i)
            {
                // Compared exactly: the same text has to give the same number, not one close to
                // it.
                EXPECT_EQ(here[0].points[i].latitude, inC[0].points[i].latitude) << i;
                EXPECT_EQ(here[0].points[i].longitude, inC[0].points[i].longitude) << i;
                EXPECT_EQ(here[0].points[i].altitude, inC[0].points[i].altitude) << i;
                EXPECT_EQ(here[0].points[i].distance, inC[0].points[i].distance) << i;
            }
        }
    }
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, before.c_str());
}
