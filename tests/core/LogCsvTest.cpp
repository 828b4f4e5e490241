// The log's CSV: every field back as written, and a clear reason for what cannot be read.
#include "TempFolder.h"

#include "traininglog/LogCsv.h"
#include "traininglog/LogTimes.h"
#include "traininglog/TrainingLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Sets only what tells entries apart; the other fields keep the defaults of LogEntry. The day has
// to be in ISO form, as the result of parsing is not looked at.
LogEntry Entry(const char* user, const char* day, LogStatus status)
{
    LogEntry entry;
    entry.user = wxString::FromUTF8(user);
    entry.day.ParseISODate(day);
    entry.status = status;
    return entry;
}

// Three entries for the round trips: one with every column filled, one whose user name needs
// quoting, and one with little but a status.
std::vector<LogEntry> Sample()
{
    LogEntry full = Entry("Anna", "2027-01-12", LogStatus::Partly);
    full.plannedUid = "w3-d2-1-1-0-20270307@strivora";
    full.durationSeconds = 2700;
    // A fraction that has no exact binary form, so the writer must give enough digits for the very
    // same number to come back.
    full.distanceMetres = 8120.37;
    full.averagePulse = 151;
    full.maximumPulse = 177;
    full.effort = 7;
    // Blanks at both ends, a comma, quotes, a line break and letters outside ASCII: trimming, poor
    // quoting or splitting at line ends would each change this text.
    full.notes = wxString::FromUTF8(" Windy, \"hard\" hill;\r\nsecond line – ü ");
    full.source = "2027-01-12 run.fit";
    full.sourceHash = "c0ffee";
    // Parsing takes the text as local time, and the next line then reads the same clock time as
    // UTC. Both steps are needed for 06:15 to mean 06:15 UTC on every machine.
    full.started.ParseISOCombined("2027-01-12T06:15:00");
    full.started = full.started.FromUTC();
    full.movingSeconds = 2650;
    // Zeros at the ends and in between must keep their places. Both lists add up to the 2650
    // seconds of moving time: 300 + 1500 + 700 + 150 here, 45 + 2000 + 600 + 5 for the paces.
    full.pulseZoneSeconds = {0, 300, 1500, 700, 150, 0};
    full.paceZoneSeconds = {45, 0, 2000, 600, 0, 5};
    full.created.ParseISOCombined("2027-01-12T18:02:11");
    full.changed.ParseISOCombined("2027-01-13T07:00:00");
    full.created = full.created.FromUTC();
    full.changed = full.changed.FromUTC();
    LogEntry bare = Entry("Jörg, the \"fast\" one", "2027-01-13", LogStatus::Extra);
    return {full, bare, Entry("Anna", "2027-01-14", LogStatus::Skipped)};
}

// Uses EXPECT throughout, so one run names every field that differs and not just the first.
void ExpectSame(const LogEntry& read, const LogEntry& written)
{
    EXPECT_EQ(read.user, written.user);
    EXPECT_TRUE(read.day.IsSameDate(written.day));
    EXPECT_EQ(read.plannedUid, written.plannedUid);
    EXPECT_EQ(read.status, written.status);
    EXPECT_EQ(read.durationSeconds, written.durationSeconds);
    // Compared exactly, with no tolerance: a distance rounded on its way through the file counts
    // as a fault.
    EXPECT_EQ(read.distanceMetres, written.distanceMetres);
    EXPECT_EQ(read.averagePulse, written.averagePulse);
    EXPECT_EQ(read.maximumPulse, written.maximumPulse);
    EXPECT_EQ(read.effort, written.effort);
    EXPECT_EQ(read.notes, written.notes);
    EXPECT_EQ(read.source, written.source);
    EXPECT_EQ(read.sourceHash, written.sourceHash);
    EXPECT_EQ(read.started.IsValid(), written.started.IsValid());
    // Moments that were not set are invalid and wxWidgets does not allow comparing them, so only
    // their validity is checked.
    if (written.started.IsValid())
        EXPECT_EQ(read.started, written.started);
    EXPECT_EQ(read.movingSeconds, written.movingSeconds);
    EXPECT_EQ(read.pulseZoneSeconds, written.pulseZoneSeconds);
    EXPECT_EQ(read.paceZoneSeconds, written.paceZoneSeconds);
    EXPECT_EQ(read.created.IsValid(), written.created.IsValid());
    if (written.created.IsValid())
    {
        EXPECT_EQ(read.created, written.created);
        EXPECT_EQ(read.changed, written.changed);
    }
}

// The exact first line of an export. Names and order are fixed here, so renaming or moving a
// column shows up as a failure.
const char* const Header =
    "user,day,planned_uid,status,duration_s,distance_m,average_pulse,"
    "maximum_pulse,effort,notes,source,source_hash,started,moving_s,pulse_zones_s,"
    "pace_zones_s,created,changed\r\n";
} // namespace

TEST(LogCsv, ReadsBackEveryFieldAsWritten)
{
    const std::vector<LogEntry> entries = Sample();
    const std::string text = WriteLogCsv(entries);
    EXPECT_EQ(text.substr(0, std::string(Header).size()), Header);
    // Days and moments as ISO texts, the moment in UTC.
    EXPECT_NE(text.find(",2027-01-12,"), std::string::npos) << text;
    EXPECT_NE(text.find("2027-01-12T18:02:11.000Z"), std::string::npos) << text;

    const LogCsvReading reading = ReadLogCsv(text);
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(reading.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        ExpectSame(reading.entries[i], entries[i]);
}

// Clock changes matter only through the machine's own zone, so the moments sit close to them:
// 2026-10-25T00:59:59Z is one second before European clocks go back, 1999-03-28T01:30Z half an
// hour after they went forward.
TEST(LogCsv, MomentsReadBackAsWrittenInAnySeason)
{
    // Summer after 2037 once came back an hour later at each reading.
    for (const char* text :
         {"2026-12-14T18:02:11.000Z", "2052-06-14T18:02:11.000Z", "2038-07-01T00:30:00.000Z",
          "1999-03-28T01:30:00.000Z", "2026-10-25T00:59:59.000Z"})
    {
        const wxDateTime moment = LogMomentFromText(text);
        ASSERT_TRUE(moment.IsValid()) << text;
        EXPECT_EQ(LogMomentText(moment), text);
        // A second trip through text and back shows a shift that adds up with each reading.
        EXPECT_EQ(LogMomentText(LogMomentFromText(LogMomentText(moment))), text);
    }
}

TEST(LogCsv, TakesColumnsInAnyOrderAndAByteOrderMark)
{
    // Columns are found by their names in the header, and the unknown "remarks" is passed over.
    // Lines may end in a bare line feed, and the blank line at the end must not count as an entry.
    const LogCsvReading reading = ReadLogCsv("\xEF\xBB\xBF"
                                             "status,day,user,remarks\n"
                                             "done,2027-01-12,Anna,ignored\n\n");
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].user, "Anna");
    EXPECT_EQ(reading.entries[0].status, LogStatus::Done);
    // The file has no source column, so the entry gets "typed" as its source.
    EXPECT_EQ(reading.entries[0].source, "typed");
}

TEST(LogCsv, NamesTheRowAndReasonOfAFaultAndKeepsNothing)
{
    // A row that can be read, put before a faulty one to show that it is not kept either. The
    // header counts as row 1, so this is row 2 and the fault behind it is reported for row 3.
    const std::string good = "\"Anna\",2027-01-12,,done,,,,,,,,,,,\r\n";
    // Each reason is a piece that the error must contain, not its full wording. The commas put the
    // bad value in its column: effort is the ninth and status the fourth, so "11" stands five
    // commas after "done". In the last case a quote is opened and never closed.
    const struct
    {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"user,status\r\nAnna,done\r\n", "\"day\" is missing"},
        {std::string(Header) + good + "\"Anna\",2027-02-30,,done,,,,,,,,,,,\r\n",
         "row 3: the day \"2027-02-30\" is no date"},
        {std::string(Header) + "\"Anna\",2027-01-12,,finished,,,,,,,,,,,\r\n",
         "status \"finished\""},
        {std::string(Header) + "\"\",2027-01-12,,done,,,,,,,,,,,\r\n", "user is missing"},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,-5,,,,,,,,,,\r\n", "duration_s \"-5\""},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,,,,,11,,,,,,\r\n", "effort \"11\""},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,,10 km,,,,,,,,,\r\n", "distance_m"},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,,,,,,,,,,,,,yesterday,\r\n",
         "created \"yesterday\""},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,,,,,,,,,,,\"1,2,3\"\r\n",
         "pulse_zones_s \"1,2,3\""},
        {std::string(Header) + "\"Anna\",2027-01-12,,done,,,,,,,,,,,,\"0,0,-1,0,0,0\"\r\n",
         "pace_zones_s"},
        {std::string(Header) + "\"An\xff\",2027-01-12,,done,,,,,,,,,,,\r\n", "UTF-8"},
        {std::string(Header) + good + "\"Anna,2027-01-12,,done\r\n", "no CSV"},
    };
    for (const auto& c : cases)
    {
        const LogCsvReading reading = ReadLogCsv(c.text);
        EXPECT_NE(reading.error.Find(c.reason), wxNOT_FOUND) << c.text << "\n" << reading.error;
        EXPECT_TRUE(reading.entries.empty()) << c.text;
    }
}

TEST(LogCsv, AnExportImportedIntoAnEmptyLogGivesTheSameEntriesAndOnceOnly)
{
    TempFolder folder;
    TrainingLog source;
    ASSERT_EQ(source.Open(folder.File("a.sqlite3")), TrainingLog::State::Writable);
    for (const LogEntry& entry : Sample())
        ASSERT_TRUE(source.Add(entry));
    // The entries are taken back from the log and not from Sample, so both sides of the comparison
    // below have been stored and come in the log's own order.
    const std::vector<LogEntry> written = source.AllEntries();
    const LogCsvReading reading = ReadLogCsv(WriteLogCsv(written));
    ASSERT_TRUE(reading.error.empty()) << reading.error;

    TrainingLog target;
    ASSERT_EQ(target.Open(folder.File("b.sqlite3")), TrainingLog::State::Writable);
    // Import returns how many entries it added, here all three.
    EXPECT_EQ(target.Import(reading.entries), std::optional<int>(3));
    const std::vector<LogEntry> imported = target.AllEntries();
    ASSERT_EQ(imported.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i)
        ExpectSame(imported[i], written[i]);
    // The same file again adds nothing.
    EXPECT_EQ(target.Import(reading.entries), std::optional<int>(0));
    EXPECT_EQ(target.AllEntries().size(), written.size());

    // An entry the log refuses leaves the whole import out.
    std::vector<LogEntry> refused = {Entry("Anna", "2027-02-01", LogStatus::Done),
                                     Entry("", "2027-02-02", LogStatus::Done)};
    // A refused import returns an empty optional, unlike the 0 for a file already imported. The
    // first entry is valid and only the second lacks a user, so the unchanged size shows that the
    // valid one was not kept.
    EXPECT_FALSE(target.Import(refused));
    EXPECT_EQ(target.AllEntries().size(), written.size());
}
