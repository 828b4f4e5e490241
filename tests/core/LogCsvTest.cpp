// The log's CSV: every field back as written, and a clear reason for what cannot be read.
#include "TempFolder.h"

#include "traininglog/LogCsv.h"
#include "traininglog/LogTimes.h"
#include "traininglog/TrainingLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds the smallest entry the tests need: a user, a day and a status. The other fields keep
// their defaults, so each test sets just what it is about. The user is decoded from UTF-8
// explicitly, because Sample passes a name with an umlaut.
LogEntry Entry(const char* user, const char* day, LogStatus status)
{
    LogEntry entry;
    entry.user = wxString::FromUTF8(user);
    entry.day.ParseISODate(day);
    entry.status = status;
    return entry;
}

std::vector<LogEntry> Sample()
{
    // The full entry carries a value in each column, so a column that is dropped or swapped shows
    // up in ExpectSame.
    LogEntry full = Entry("Anna", "2027-01-12", LogStatus::Partly);
    full.plannedUid = "w3-d2-1-1-0-20270307@strivora";
    full.durationSeconds = 2700;
    full.distanceMetres = 8120.37;
    full.averagePulse = 151;
    full.maximumPulse = 177;
    full.effort = 7;
    // One field holds what a CSV writer can trip over: blanks at both ends, a comma, doubled-up
    // quotes, a semicolon, a line break inside the field and letters beyond ASCII.
    full.notes = wxString::FromUTF8(" Windy, \"hard\" hill;\r\nsecond line – ü ");
    full.source = "2027-01-12 run.fit";
    full.sourceHash = "c0ffee";
    full.started.ParseISOCombined("2027-01-12T06:15:00");
    // ParseISOCombined takes the text as local time. FromUTC then shifts it, so the moment is
    // 06:15 UTC whatever zone the test runs in.
    full.started = full.started.FromUTC();
    full.movingSeconds = 2650;
    // Six zones, zeros at the ends included. Both zone lists add up to movingSeconds: 300 + 1500 +
    // 700 + 150 = 2650 here, and 45 + 2000 + 600 + 5 = 2650 for the pace.
    full.pulseZoneSeconds = {0, 300, 1500, 700, 150, 0};
    full.paceZoneSeconds = {45, 0, 2000, 600, 0, 5};
    full.ascentMetres = 132.5;
    full.leftOutOfRecords = true;
    full.uid = "3f2a9c4d0b1e4f5a8c7d6e5f4a3b2c1d";
    // Milliseconds of 042 and 999 catch a lost leading zero and a rounding up into the next
    // second.
    full.created = LogMomentFromText("2027-01-12T18:02:11.042Z");
    full.changed = LogMomentFromText("2027-01-13T07:00:00.999Z");
    // The opposite case: nearly everything is left at its default, while the user name itself
    // needs quoting for its comma and quotes.
    LogEntry bare = Entry("Jörg, the \"fast\" one", "2027-01-13", LogStatus::Extra);
    return {full, bare, Entry("Anna", "2027-01-14", LogStatus::Skipped)};
}

// Compares what the CSV carries. The entry's id and samples are not compared, so entries from two
// different logs can be held against each other.
void ExpectSame(const LogEntry& read, const LogEntry& written)
{
    EXPECT_EQ(read.user, written.user);
    EXPECT_TRUE(read.day.IsSameDate(written.day));
    EXPECT_EQ(read.plannedUid, written.plannedUid);
    EXPECT_EQ(read.status, written.status);
    EXPECT_EQ(read.durationSeconds, written.durationSeconds);
    // Compared exactly, not within a tolerance: 8120.37 has to come back as the very same double.
    EXPECT_EQ(read.distanceMetres, written.distanceMetres);
    EXPECT_EQ(read.averagePulse, written.averagePulse);
    EXPECT_EQ(read.maximumPulse, written.maximumPulse);
    EXPECT_EQ(read.effort, written.effort);
    EXPECT_EQ(read.notes, written.notes);
    EXPECT_EQ(read.source, written.source);
    EXPECT_EQ(read.sourceHash, written.sourceHash);
    // Validity is compared first, since wxDateTime asserts when an invalid moment is compared.
    EXPECT_EQ(read.started.IsValid(), written.started.IsValid());
    if (written.started.IsValid())
        EXPECT_EQ(read.started, written.started);
    EXPECT_EQ(read.movingSeconds, written.movingSeconds);
    EXPECT_EQ(read.pulseZoneSeconds, written.pulseZoneSeconds);
    EXPECT_EQ(read.paceZoneSeconds, written.paceZoneSeconds);
    EXPECT_EQ(read.ascentMetres, written.ascentMetres);
    EXPECT_EQ(read.leftOutOfRecords, written.leftOutOfRecords);
    EXPECT_EQ(read.uid, written.uid);
    EXPECT_EQ(read.created.IsValid(), written.created.IsValid());
    if (written.created.IsValid())
    {
        // Compared as text, which is to the millisecond, the precision the CSV keeps.
        EXPECT_EQ(LogMomentText(read.created), LogMomentText(written.created));
        EXPECT_EQ(LogMomentText(read.changed), LogMomentText(written.changed));
    }
}

// The columns an export of an earlier version had: such a file is read as well.
const char* const Header =
    "user,day,planned_uid,status,duration_s,distance_m,average_pulse,"
    "maximum_pulse,effort,notes,source,source_hash,started,moving_s,pulse_zones_s,"
    "pace_zones_s,created,changed\r\n";
} // namespace

TEST(LogCsv, ReadsBackEveryFieldAsWritten)
{
    const std::vector<LogEntry> entries = Sample();
    const std::string text = WriteLogCsv(entries);
    // The first line up to and including its line feed. The expected one is Header without its
    // closing CR LF, followed by the three newer columns, so the older columns keep their places.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              std::string(Header).substr(0, std::strlen(Header) - 2) +
                  ",ascent_m,no_records,uid\r\n");
    // Days and moments as ISO texts, the moment in UTC.
    EXPECT_NE(text.find(",2027-01-12,"), std::string::npos) << text;
    EXPECT_NE(text.find(",2027-01-12T18:02:11.042Z,"), std::string::npos) << text;

    const LogCsvReading reading = ReadLogCsv(text);
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    // Stops the test here on a wrong count, as the loop below indexes both lists.
    ASSERT_EQ(reading.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        ExpectSame(reading.entries[i], entries[i]);
}

TEST(LogCsv, MomentsReadBackAsWrittenInAnySeason)
{
    // Summer after 2037 once came back an hour later at each reading.
    for (const char* text :
         {"2026-12-14T18:02:11.000Z", "2026-12-14T18:02:11.437Z", "2052-06-14T18:02:11.000Z", "2038-07-01T00:30:00.000Z",
          "1999-03-28T01:30:00.000Z", "2026-10-25T00:59:59.000Z"})
    {
        const wxDateTime moment = LogMomentFromText(text);
        ASSERT_TRUE(moment.IsValid()) << text;
        EXPECT_EQ(LogMomentText(moment), text);
        // A second trip through text and back, where a shift that adds up with each reading would
        // show.
        EXPECT_EQ(LogMomentText(LogMomentFromText(LogMomentText(moment))), text);
    }
}

TEST(LogCsv, TakesColumnsInAnyOrderAndAByteOrderMark)
{
    // Also covers bare line feeds, an unknown column and a blank last line. The columns this
    // header lacks are left to their defaults.
    const LogCsvReading reading = ReadLogCsv("\xEF\xBB\xBF"
                                             "status,day,user,remarks\n"
                                             "done,2027-01-12,Anna,ignored\n\n");
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].user, "Anna");
    EXPECT_EQ(reading.entries[0].status, LogStatus::Done);
    // Without a source column the entry counts as typed in by hand.
    EXPECT_EQ(reading.entries[0].source, "typed");
}

TEST(LogCsv, NamesTheRowAndReasonOfAFaultAndKeepsNothing)
{
    // A sound row that ends before Header's last columns. It has to be accepted, or the case
    // placing the fault in row 3 would report row 2 instead; the header counts as row 1.
    const std::string good = "\"Anna\",2027-01-12,,done,,,,,,,,,,,\r\n";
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
        // The reason needs to be just part of the message. An empty error fails too, since none of
        // the reasons can be found in it.
        EXPECT_NE(reading.error.Find(c.reason), wxNOT_FOUND) << c.text << "\n" << reading.error;
        // Holds even where a good row comes before the bad one: a file is read whole or not at
        // all.
        EXPECT_TRUE(reading.entries.empty()) << c.text;
    }
}

TEST(LogCsv, AnExportImportedIntoItsOwnLogOrAnEmptyOneGivesTheSameEntriesOnce)
{
    // Declared before the logs, so it is destroyed after them, once their databases are closed.
    TempFolder folder;
    TrainingLog source;
    ASSERT_EQ(source.Open(folder.File("a.sqlite3")), TrainingLog::State::Writable);
    std::vector<LogEntry> entries = Sample();
    // Two runs of one day, imported from two files in the same second.
    for (const int minutes : {0, 90})
    {
        LogEntry run = Entry("Anna", "2027-01-15", LogStatus::Extra);
        run.durationSeconds = 1800 + minutes;
        run.source = wxString::Format("run-%d.fit", minutes);
        run.sourceHash = wxString::Format("hash-%d", minutes);
        // For 90 minutes this gives 07:30, and the hour added next makes it 08:30; for 0 it stays
        // 07:00.
        run.started = LogMomentFromText(wxString::Format("2027-01-15T07:%02d:00.000Z", minutes % 60));
        run.started += wxTimeSpan::Hours(minutes / 60);
        entries.push_back(run);
    }
    ASSERT_TRUE(source.Write(entries));
    // From here on the entries as the log returns them are the reference, because writing fills in
    // what was left open, such as the uid.
    const std::vector<LogEntry> written = source.AllEntries();
    // Three from Sample and the two runs: sharing a user, day and status does not merge them.
    ASSERT_EQ(written.size(), 5u);
    for (const LogEntry& entry : written)
        EXPECT_FALSE(entry.uid.empty()) << "every entry has its identity";
    const LogCsvReading reading = ReadLogCsv(WriteLogCsv(written));
    ASSERT_TRUE(reading.error.empty()) << reading.error;

    // Into the log it came from: everything is known.
    EXPECT_EQ(source.Import(reading.entries), std::optional<int>(0));
    // Import returns the number of entries added. A count of 0 is a success with nothing new,
    // unlike the empty optional of a refused import.
    EXPECT_EQ(source.AllEntries().size(), written.size());

    TrainingLog target;
    ASSERT_EQ(target.Open(folder.File("b.sqlite3")), TrainingLog::State::Writable);
    EXPECT_EQ(target.Import(reading.entries), std::optional<int>(5));
    const std::vector<LogEntry> imported = target.AllEntries();
    ASSERT_EQ(imported.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Compared by position, so both logs must also list their entries in the same order.
        ExpectSame(imported[i], written[i]);
    }
    // The same file again adds nothing, nor does the new log's own export.
    EXPECT_EQ(target.Import(reading.entries), std::optional<int>(0));
    // The identities travelled with the export, so the first log recognises its entries when they
    // come back from the second.
    EXPECT_EQ(source.Import(ReadLogCsv(WriteLogCsv(imported)).entries), std::optional<int>(0));
    EXPECT_EQ(target.AllEntries().size(), written.size());

    // An export of an earlier version, without identities, is known by its creation moment to
    // the millisecond: read back into its log it adds nothing, into a fresh one every run.
    std::vector<LogEntry> older = reading.entries;
    // Only the uid is cleared. The creation moment stays and is what the entries are matched by.
    for (LogEntry& entry : older)
        entry.uid.clear();
    EXPECT_EQ(source.Import(older), std::optional<int>(0));
    // A new log is needed here, as both others already hold these entries.
    TrainingLog fresh;
    ASSERT_EQ(fresh.Open(folder.File("c.sqlite3")), TrainingLog::State::Writable);
    EXPECT_EQ(fresh.Import(older), std::optional<int>(5));

    // An entry the log refuses leaves the whole import out.
    std::vector<LogEntry> refused = {Entry("Anna", "2027-02-01", LogStatus::Done),
                                     Entry("", "2027-02-02", LogStatus::Done)};
    // Refused means an empty optional; a returned 0 would fail this check. The first entry is
    // valid, and the second has no user.
    EXPECT_FALSE(target.Import(refused));
    // The unchanged count shows that the valid first entry was not kept either.
    EXPECT_EQ(target.AllEntries().size(), written.size());
}
