// The training log on a real SQLite file in a temporary folder.
#include "LogRecorder.h"
#include "TempFolder.h"

#include "traininglog/LogTimes.h"
#include "traininglog/ThresholdFromRuns.h"
#include "traininglog/TrainingLog.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace
{
// Makes an entry with just enough set to be stored. The status and user go in as given, and 0
// seconds stands for a duration that is not known.
LogEntry Entry(const char* user, const char* day, LogStatus status, int seconds = 0)
{
    LogEntry entry;
    entry.user = user;
    // The result of the parse is not looked at: a text such as "not a day" leaves the day invalid,
    // as a new wxDateTime is, and the test of refused entries relies on that.
    entry.day.ParseISODate(day);
    entry.status = status;
    entry.durationSeconds = seconds;
    return entry;
}

wxDateTime Day(const char* text)
{
    wxDateTime day;
    day.ParseISODate(text);
    return day;
}

// What the file says of itself, read past the program's own code.
wxString Pragma(const wxString& path, const char* pragma)
{
    // A connection of its own, so the answer comes from the file and not from anything a
    // TrainingLog holds in memory. A failure at any step leaves the returned text empty.
    sqlite3* db = nullptr;
    wxString value;
    // Read only and without the create flag: asking about a file that is not there fails instead
    // of making one.
    if (sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = wxString::FromUTF8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // Finalized before the close, because sqlite3_close refuses a connection that still has
        // statements. A null statement, left by a prepare that failed, is allowed here.
        sqlite3_finalize(statement);
    }
    // SQLite hands out a connection even when opening fails, so the close stands outside the
    // check.
    sqlite3_close(db);
    return value;
}

// A log at `path` holding one run, closed again.
bool WriteOneRun(const wxString& path)
{
    // Local on purpose: the result is worked out first, then the log is destroyed, so the caller
    // finds a file that nothing here holds open. Add is tried only when Open gave a writable log.
    TrainingLog log;
    return log.Open(path) == TrainingLog::State::Writable &&
           log.Add(Entry("Anna", "2027-01-12", LogStatus::Done, 60)).has_value();
}

// Puts exactly these bytes at the path, replacing what was there. Binary mode keeps line ends as
// they are, and the string's own length lets zero bytes through. The folder must exist already.
void Write(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}
} // namespace

// Follows one entry with many fields through its whole life: added, found by user and day,
// changed, and kept while others are removed or refused. The counts build on each other, from four
// entries added to three after the removal, so a new entry in the middle shifts the later
// expectations.
TEST(TrainingLog, KeepsEveryFieldAndFindsEntriesByUserAndDay)
{
    TempFolder folder;
    TrainingLog log;
    // The folders data and strivora are not made by the test, so opening has to cope with a path
    // whose folders are missing.
    ASSERT_EQ(log.Open(folder.File("data/strivora/log.sqlite3")), TrainingLog::State::Writable);
    EXPECT_TRUE(log.Problem().empty());

    // Every value differs from its default, so a field that is dropped or swapped with another
    // shows. The notes hold quotes, a semicolon, a line break and letters outside ASCII, which
    // text pasted into SQL or read in the wrong encoding would not survive.
    LogEntry full = Entry("Anna", "2027-01-12", LogStatus::Partly, 2700);
    full.plannedUid = "w3-d2-1-10km-low-2027-03-07@strivora";
    full.distanceMetres = 8120.5;
    full.averagePulse = 151;
    full.maximumPulse = 177;
    full.effort = 7;
    full.notes = "Windy, \"hard\" hill; stopped at 8 km\nsecond line – ü";
    full.source = "2027-01-12-run.fit";
    full.sourceHash = "c0ffee";
    const std::optional<long long> id = log.Add(full);
    ASSERT_TRUE(id);
    // Added after the entry of the 12th but dated before it, so the order of adding and the order
    // by day differ.
    ASSERT_TRUE(log.Add(Entry("Anna", "2027-01-10", LogStatus::Skipped)));
    ASSERT_TRUE(log.Add(Entry("Ben", "2027-01-11", LogStatus::Extra, 1800)));
    ASSERT_TRUE(log.Add(Entry("Anna", "2027-01-20", LogStatus::Done, 3600)));

    // The entry of 10 January lies on the first day of the range and must be in it. Ben's of the
    // 11th is inside the range but another user's, and Anna's of the 20th is outside, which leaves
    // two.
    const std::vector<LogEntry> week = log.Entries("Anna", wxDateTime(10, wxDateTime::Jan, 2027),
                                                   wxDateTime(16, wxDateTime::Jan, 2027));
    ASSERT_EQ(week.size(), 2u);
    EXPECT_EQ(week[0].status, LogStatus::Skipped); // by day
    EXPECT_EQ(week[0].durationSeconds, 0);         // not known stays not known
    const LogEntry& read = week[1];
    EXPECT_EQ(read.id, *id);
    EXPECT_EQ(read.day.FormatISODate(), "2027-01-12");
    EXPECT_EQ(read.plannedUid, full.plannedUid);
    EXPECT_EQ(read.status, LogStatus::Partly);
    EXPECT_EQ(read.durationSeconds, 2700);
    EXPECT_DOUBLE_EQ(read.distanceMetres, 8120.5);
    EXPECT_EQ(read.averagePulse, 151);
    EXPECT_EQ(read.maximumPulse, 177);
    EXPECT_EQ(read.effort, 7);
    EXPECT_EQ(read.notes, full.notes);
    EXPECT_EQ(read.source, full.source);
    EXPECT_EQ(read.sourceHash, "c0ffee");
    // Written a moment ago, read back as the same moment.
    ASSERT_TRUE(read.created.IsValid());
    // A minute allows for a slow machine, yet a time written in one zone and read in another would
    // be off by far more.
    EXPECT_LT(std::abs((wxDateTime::Now() - read.created).GetSeconds().ToLong()), 60);

    // The copy keeps the id it was read with, which tells Change the entry that is meant.
    LogEntry changed = read;
    changed.status = LogStatus::Done;
    changed.effort = 5;
    EXPECT_TRUE(log.Change(changed));
    EXPECT_TRUE(log.Remove(week[0].id));
    // The entry is gone by now, so removing it again reports that nothing was removed.
    EXPECT_FALSE(log.Remove(week[0].id));
    // The order is by user first and by day within a user: Anna's 12th and 20th come before Ben's
    // 11th, although his day is the earliest of the three.
    const std::vector<LogEntry> all = log.AllEntries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].status, LogStatus::Done);
    EXPECT_EQ(all[0].effort, 5);
    EXPECT_EQ(all[2].user, "Ben");

    // Values the schema refuses are refused before they reach it, and change nothing.
    const LogEntry refused[] = {Entry("Anna", "not a day", LogStatus::Done),
                                Entry("", "2027-01-12", LogStatus::Done),
                                Entry("Anna", "2027-01-12", LogStatus::Done, -5)};
    // Each of these breaks one rule only: a day that is not valid, an empty user, a negative
    // duration.
    for (const LogEntry& entry : refused)
        EXPECT_FALSE(log.Add(entry));
    LogEntry tooHard = Entry("Anna", "2027-01-12", LogStatus::Done);
    // One more than 10. The count below is still 3, so neither this entry nor the refused ones
    // above left a row behind.
    tooHard.effort = 11;
    EXPECT_FALSE(log.Add(tooHard));
    EXPECT_EQ(log.AllEntries().size(), 3u);
}

TEST(TrainingLog, FileIsVersionedAndJournalled)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    ASSERT_TRUE(WriteOneRun(path));
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"),
              wxString::Format("%d", TrainingLog::SchemaVersion));
    // SQLite records write-ahead logging in the file itself, so a separate connection sees it
    // after the log that chose it has been closed.
    EXPECT_EQ(Pragma(path, "PRAGMA journal_mode"), "wal");
    // Opened again, brought forward by nothing and nothing lost.
    TrainingLog again;
    ASSERT_EQ(again.Open(path), TrainingLog::State::Writable);
    EXPECT_EQ(again.AllEntries().size(), 1u);
}

// Opening must end in a writable log whatever lies at the path. A file that is no database is
// moved to the same name with ".damaged" added and a new log takes its place; the user is told
// where the old one went.
TEST(TrainingLog, OddFilesAtThePath)
{
    struct Case
    {
        const char* label;
        std::string content;
        bool keptAside;
    };
    // The cut-short header is given with its length of 16, since a string made from the bare
    // literal would stop at the zero byte that ends the header's first words. With the 40 bytes
    // after it the file has 56, fewer than the 100 of a full SQLite header.
    const Case cases[] = {
        {"text file", "Date,Training\n2027-01-12,Foundation Run\n", true},
        {"binary noise", std::string(4096, '\x5a'), true},
        {"database header cut short",
         std::string("SQLite format 3\0", 16) + std::string(40, '\x01'), true},
        // An empty file is an empty database to SQLite: used as it is.
        {"empty file", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const wxString path = folder.File("log.sqlite3");
        Write(path, c.content);
        // The recorder is shared by the whole program, so it is emptied for each case; otherwise
        // errors of an earlier case or test would count against this opening.
        LogRecorder::Get().Clear();
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        // The problem is said once, by its owner; no line about journal files never there.
        EXPECT_TRUE(LogRecorder::Get().Errors().empty()) << LogRecorder::Get().Errors()[0];
        // The file and the message go together: the problem names the kept file exactly when there
        // is one.
        EXPECT_EQ(wxFileExists(path + ".damaged"), c.keptAside);
        EXPECT_EQ(log.Problem().Contains(path + ".damaged"), c.keptAside) << log.Problem();
        EXPECT_TRUE(log.Add(Entry("Anna", "2027-01-12", LogStatus::Done, 60)));
        if (c.keptAside)
        {
            // ISO 8859-1 turns every byte into one character, so the length in characters can be
            // compared with the size in bytes. A UTF-8 reading would not give that for arbitrary
            // bytes.
            wxFFile kept(path + ".damaged", "rb");
            wxString content;
            kept.ReadAll(&content, wxConvISO8859_1);
            EXPECT_EQ(content.length(), c.content.size()) << "the damaged file is kept whole";
        }
    }
}

TEST(TrainingLog, ADamagedIndexIsRebuiltAndADamagedTableKeptAside)
{
    // Bytes changed inside one b-tree of the file: an index's key (its structure whole, its
    // content no longer that of its table), or the table's page header.
    const auto damage = [](const wxString& path, const char* tree, bool structure)
    {
        // Asked of the file because the place of a page depends on it; the text is turned into a
        // number, and anything that is no positive number ends the damage as failed.
        long long page = 0;
        if (!Pragma(path, "PRAGMA page_size").ToLongLong(&page) || page <= 0)
            return false;
        // The schema table knows the page on which each table or index begins. The connection is
        // closed again before the file is changed by hand, so SQLite does not have it open
        // meanwhile.
        sqlite3* db = nullptr;
        long long root = 0;
        if (sqlite3_open(path.utf8_str(), &db) == SQLITE_OK)
        {
            sqlite3_stmt* statement = nullptr;
            const std::string query =
                std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + tree + "'";
            if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                root = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        // Opened for update without cutting it short: the whole file is read, changed in memory
        // and written back at the same length.
        wxFFile file(path, "r+b");
        std::string bytes(static_cast<size_t>(file.Length()), '\0');
        file.Read(bytes.data(), bytes.size());
        // SQLite counts pages from 1, so page 3 of 4096 bytes begins at byte 8192.
        const size_t start = static_cast<size_t>((root - 1) * page);
        // A root of 0 means the name was not found, and page 1 holds the file's header and schema,
        // so neither is a tree to damage. The check comes before start is used, which matters
        // because a root of 0 gives a meaningless start.
        if (root <= 1 || start + page > bytes.size())
            return false;
        // The first byte of a b-tree page is its type and 0xff is no type SQLite knows, so the
        // page can no longer be read as one.
        if (structure)
            std::fill_n(bytes.begin() + static_cast<long>(start), 8, '\xff');
        else
        {
            // The same text is also in the table, so a match counts only if it lies within the
            // index's page. The search works while the twenty short keys fit on the root page;
            // were the index to grow deeper, this would return false and the test would say so.
            const size_t key = bytes.find("uid-07", start);
            if (key == std::string::npos || key >= start + page)
                return false;
            // The sixth character of "uid-07" is its 7. The index then has uid-08 twice and uid-07
            // not at all, while the table still has each once.
            bytes[key + 5] = '8';
        }
        // Reading moved the position to the end, so it goes back before the bytes are written over
        // the old ones.
        file.Seek(0);
        return file.Write(bytes.data(), bytes.size()) == bytes.size();
    };
    const struct
    {
        const char* what;
        const char* tree;
        bool structure;
        bool keptAside;
    } cases[] = {
        {"an index's content", "entries_by_plan", false, false},
        // A page that is no b-tree page any more cannot even be cleared to build anew.
        {"an index's page", "entries_by_plan", true, true},
        {"the table's page", "entries", true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const wxString path = folder.File("log.sqlite3");
        {
            // The inner block closes this log before the damage is done; an open one could still
            // write to the file or answer from pages it has in memory.
            TrainingLog log;
            ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
            for (int day = 1; day <= 20; ++day)
            {
                // The formatted text is a temporary that lives until the end of this statement,
                // long enough for Entry to parse it.
                LogEntry entry = Entry("Anna", wxString::Format("2027-01-%02d", day).c_str(),
                                       LogStatus::Done, 60);
                entry.plannedUid = wxString::Format("uid-%02d", day);
                ASSERT_TRUE(log.Add(entry));
            }
        }
        ASSERT_TRUE(damage(path, c.tree, c.structure));
        // Makes sure the damage took, so that a pass further down is not owed to a file that was
        // still whole.
        ASSERT_NE(Pragma(path, "PRAGMA integrity_check"), "ok") << "the file is damaged";
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        EXPECT_EQ(wxFileExists(path + ".damaged"), c.keptAside) << log.Problem();
        // With the table or a whole index page unreadable, the log begins anew and empty beside
        // the kept file. With only the index's content wrong, the table still has everything: all
        // 20 entries stay and no file is set aside.
        if (c.keptAside)
            EXPECT_TRUE(log.AllEntries().empty());
        else
        {
            EXPECT_TRUE(log.Problem().Contains("damaged index")) << log.Problem();
            EXPECT_EQ(log.AllEntries().size(), 20u);
            EXPECT_EQ(Pragma(path, "PRAGMA integrity_check"), "ok");
            // The first log is still open here. The second opening finds a whole file and so has
            // nothing to report.
            TrainingLog again;
            ASSERT_EQ(again.Open(path), TrainingLog::State::Writable);
            EXPECT_TRUE(again.Problem().empty()) << "said once: " << again.Problem();
        }
    }
}

TEST(TrainingLog, NewerProgramsLogIsReadNotWritten)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    ASSERT_TRUE(WriteOneRun(path));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.utf8_str(), &db), SQLITE_OK);
    // 99 lies above the version this program writes, which makes the file look like the work of a
    // later one.
    sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    TrainingLog log;
    EXPECT_EQ(log.Open(path), TrainingLog::State::ReadOnly);
    EXPECT_TRUE(log.Problem().Contains("newer")) << log.Problem();
    EXPECT_EQ(log.AllEntries().size(), 1u);
    EXPECT_FALSE(log.Add(Entry("Anna", "2027-01-13", LogStatus::Done, 60)));
    // Opening must not set the version back, or the later program would take its own file for an
    // old one.
    EXPECT_EQ(Pragma(path, "PRAGMA user_version"), "99");
}

// A log that could not be opened can still be used as an object: it names the path it failed on,
// refuses what is added and lists no entries, so callers need no special case.
TEST(TrainingLog, NoLogWhereNoFolderCanBe)
{
    TempFolder folder;
    // A file where the log's folder would be: the folder cannot be made (also as root).
    Write(folder.File("strivora"), "a file");
    TrainingLog log;
    EXPECT_EQ(log.Open(folder.File("strivora/log.sqlite3")), TrainingLog::State::Unavailable);
    EXPECT_TRUE(log.Problem().Contains(folder.File("strivora/log.sqlite3"))) << log.Problem();
    EXPECT_FALSE(log.Add(Entry("Anna", "2027-01-12", LogStatus::Done, 60)));
    EXPECT_TRUE(log.AllEntries().empty());
}

TEST(TrainingLog, TwoProgramsWriteTheSameLog)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    // Two connections in one process take the part of two programs; each has to see what the other
    // commits.
    TrainingLog first;
    TrainingLog second;
    ASSERT_EQ(first.Open(path), TrainingLog::State::Writable);
    ASSERT_EQ(second.Open(path), TrainingLog::State::Writable);
    for (int day = 1; day <= 20; ++day)
    {
        // Odd days go through the first log and even days through the second, ten each, so every
        // write after the first follows one made by the other connection.
        const wxString date = wxString::Format("2027-01-%02d", day);
        ASSERT_TRUE(
            (day % 2 ? first : second).Add(Entry("Anna", date.c_str(), LogStatus::Done, 60)));
    }
    EXPECT_EQ(first.AllEntries().size(), 20u);
    EXPECT_EQ(second.AllEntries().size(), 20u);
}

// A reader that showed the log learns which entries were written since, or that it must
// read the log again.
TEST(TrainingLog, SaysWhatWasWrittenSinceARevision)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    TrainingLog log;
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
    // The starting mark: a caller keeps a revision and later asks what was written after it.
    const unsigned long long opened = log.Revision();
    // An empty list and no value mean different things. The list says that nothing was written, no
    // value says that the log cannot tell and must be read again.
    EXPECT_EQ(log.WrittenSince(opened), std::vector<long long>());
    const long long first = *log.Add(Entry("Anna", "2027-01-01", LogStatus::Done, 60));
    const unsigned long long afterFirst = log.Revision();
    const long long second = *log.Add(Entry("Anna", "2027-01-02", LogStatus::Done, 60));
    LogEntry changed = *log.EntryWithId(first);
    changed.effort = 4;
    ASSERT_TRUE(log.Change(changed));
    ASSERT_TRUE(log.Remove(second));
    EXPECT_FALSE(log.Remove(second)) << "nothing removed";
    // Both entries were written twice, one added and changed, the other added and removed, yet
    // each id is given once. A removed entry is reported too, so that a reader can drop it.
    EXPECT_EQ(log.WrittenSince(opened), (std::vector<long long>{first, second}));
    EXPECT_EQ(log.WrittenSince(afterFirst), (std::vector<long long>{first, second}));
    EXPECT_EQ(log.WrittenSince(log.Revision()), std::vector<long long>());
    const std::optional<int> imported =
        log.Import({Entry("Anna", "2027-02-01", LogStatus::Done, 60),
                    Entry("Anna", "2027-02-02", LogStatus::Done, 60)});
    ASSERT_EQ(imported, 2);
    // The imported ones too (the log may give a removed entry's id to a new one).
    std::set<long long> expected{first, second};
    // The ids are looked up because the import returns only a count. If a new entry got the id of
    // the removed one, the set holds three ids and not four, and both cases are right.
    for (const LogEntry& entry : log.Entries("Anna", Day("2027-02-01"), Day("2027-02-02")))
        expected.insert(entry.id);
    // Compared as sets, since the order is not the point here; the size is checked apart because a
    // set would hide an id given twice.
    const std::vector<long long> since = *log.WrittenSince(afterFirst);
    EXPECT_EQ(std::set<long long>(since.begin(), since.end()), expected);
    EXPECT_EQ(since.size(), expected.size()) << "each once";

    // Not known: a revision before the log was opened again, or after too many writes.
    const unsigned long long beforeReopen = log.Revision();
    // Opening again starts the record of writes anew, even for the same file, so a revision taken
    // before it can no longer be answered.
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
    EXPECT_FALSE(log.WrittenSince(beforeReopen));
    const unsigned long long beforeMany = log.Revision();
    std::vector<LogEntry> many;
    for (int day = 0; day < 1000; ++day)
        many.push_back(Entry("Anna", "2026-01-01", LogStatus::Extra, 60 + day));
    // All the entries have one user and one day but durations from 60 to 1059 seconds, so no two
    // are alike. A thousand written at once is more than the log keeps track of.
    ASSERT_TRUE(log.Write(many));
    EXPECT_FALSE(log.WrittenSince(beforeMany));
    // A revision the log has not reached yet gives no value, not an empty list that would pass for
    // "nothing new".
    EXPECT_FALSE(log.WrittenSince(log.Revision() + 1));
}

// Two programs on one log (two computers sharing a home) answering the same proposal or
// importing the same watch file at once: the log holds each once, and the second is told.
TEST(TrainingLog, TwoProgramsKeepAProposalAndAnImportedRunOnce)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    TrainingLog first;
    TrainingLog second;
    ASSERT_EQ(first.Open(path), TrainingLog::State::Writable);
    ASSERT_EQ(second.Open(path), TrainingLog::State::Writable);

    // One proposal made of two changes: week 9 is trained as week 7 and week 10 as week 8. Both
    // carry the same rule and event, which is how the log knows the second answer for the same
    // one.
    std::vector<PlanAdjustment> changes(2);
    for (size_t i = 0; i < changes.size(); ++i)
    {
        changes[i].distance = Marathon;
        changes[i].level = Medium;
        changes[i].rule = "missed-week";
        changes[i].event = "missed-week:7";
        changes[i].week = 9 + static_cast<int>(i);
        changes[i].asWeek = 7 + static_cast<int>(i);
    }
    EXPECT_EQ(first.AddPlanChanges("Anna", changes), ProposalAnswer::Kept);
    EXPECT_EQ(second.AddPlanChanges("Anna", changes), ProposalAnswer::KeptBefore);
    // Two and not four: the second answer added nothing, and the second log sees what the first
    // one wrote.
    EXPECT_EQ(second.PlanChanges("Anna").size(), 2u);
    // The log's own constraint, not only the program's look first.
    EXPECT_FALSE(second.AddPlanChange("Anna", changes[0]));
    EXPECT_TRUE(second.DeclineProposal("Anna", "missed-week", "missed-week:7"))
        << "answered already: nothing more to keep";
    // Declining after the proposal was accepted does not take the accepted changes back.
    EXPECT_EQ(first.PlanChanges("Anna").size(), 2u);

    // The hash and the start time belong to the recorded file, so both programs end up with the
    // same values for the same run.
    LogEntry run = Entry("Anna", "2027-01-12", LogStatus::Extra, 3000);
    run.source = "run.fit";
    run.sourceHash = "c0ffee";
    // The time is given in UTC and turned into local time, so the moment is the same whatever zone
    // the test runs in.
    run.started = wxDateTime(12, wxDateTime::Jan, 2027, 6, 30).FromUTC();
    // Each program gets a list of its own, because Write puts the new ids into the list it is
    // given.
    std::vector<LogEntry> fromFirst = {run};
    std::vector<LogEntry> fromSecond = {run};
    ASSERT_TRUE(first.Write(fromFirst));
    // An id of 0 means not stored, so the caller can tell from its own list which runs went in,
    // even though Write succeeds both times.
    EXPECT_NE(fromFirst[0].id, 0);
    ASSERT_TRUE(second.Write(fromSecond)) << "a run there already is no failure";
    EXPECT_EQ(fromSecond[0].id, 0) << "but it is left out";
    EXPECT_EQ(first.AllEntries().size(), 1u);
}

// Days read in a row find each midnight from the month's first day; in zones with summer
// time (and one where it began at midnight) every day is the one its text names.
TEST(TrainingLog, DaysReadInARowAreTheDaysTheirTextsName)
{
    const char* const before = std::getenv("TZ");
    // A copy, because the text getenv points to may change once setenv is called.
    const std::string kept = before ? before : "";
    const struct
    {
        const char* zone;
        int firstYear;
    } zones[] = {{"UTC", 2026}, {"Europe/Berlin", 2026}, {"America/Sao_Paulo", 2017}};
    for (const auto& zone : zones)
    {
        SCOPED_TRACE(zone.zone);
        // The C library takes up a changed TZ only when tzset is called, so the two belong
        // together, here and where the old zone is put back.
        setenv("TZ", zone.zone, 1);
        tzset();
        // A new reader for each zone: it carries what it learned from one day to the next, and
        // midnights of another zone would be wrong.
        LogDayReader reader;
        // Two whole years, 730 days for each of these zones, so every change to and from summer
        // time in them is crossed. The step is a calendar day and not 24 hours, which would drift
        // on days of 23 or 25 hours.
        for (wxDateTime day(1, wxDateTime::Jan, zone.firstYear); day.GetYear() < zone.firstYear + 2;
             day += wxDateSpan::Day())
        {
            const std::string text = day.FormatISODate().ToStdString();
            const wxDateTime read = reader.Read(text);
            ASSERT_TRUE(read.IsValid()) << text;
            EXPECT_EQ(read, LogDayFromText(text)) << text;
            EXPECT_EQ(read.FormatISODate(), text);
        }
        // These follow 730 good days, so the reader already holds a month when it meets them: 29
        // February of a common year, month 13, no text, a letter in the year, and a year before
        // 1900.
        for (const char* wrong : {"2027-02-29", "2027-13-01", "", "20x7-01-01", "1899-12-31"})
            EXPECT_FALSE(reader.Read(wrong).IsValid()) << wrong;
    }
    // A TZ that was not set is removed again, not set to an empty text, which the C library treats
    // differently. Later tests in the same process rely on the old zone.
    if (before)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// The list's reading of a user's entries holds what the full reading holds of them.
TEST(TrainingLog, ListedEntriesHoldWhatAListShows)
{
    TempFolder folder;
    TrainingLog log;
    ASSERT_EQ(log.Open(folder.File("log.sqlite3")), TrainingLog::State::Writable);
    // The notes are set but not compared further down: they are what a list does without.
    LogEntry run = Entry("Anna", "2027-01-12", LogStatus::Partly, 2700);
    run.plannedUid = "w3-d2-1-10km-low-2027-03-07@strivora";
    run.distanceMetres = 8120.5;
    run.averagePulse = 151;
    run.effort = 7;
    run.movingSeconds = 2650;
    run.ascentMetres = 42;
    run.source = "morning.fit";
    run.notes = "not listed";
    ASSERT_TRUE(log.Add(run));
    ASSERT_TRUE(log.Add(Entry("Anna", "2026-12-31", LogStatus::Skipped)));
    ASSERT_TRUE(log.Add(Entry("Ben", "2027-01-01", LogStatus::Done, 60)));
    // A range wide enough for every entry of the test, so the full reading and the listing cover
    // the same ones.
    const std::vector<LogEntry> full = log.Entries("Anna", Day("1900-01-01"), Day("2999-12-31"));
    const std::vector<LogEntry> listed = log.ListedEntries("Anna");
    ASSERT_EQ(listed.size(), 2u) << "Anna's only";
    ASSERT_EQ(full.size(), 2u);
    // Compared position by position, so the two readings must also agree on the order.
    for (size_t i = 0; i < listed.size(); ++i)
    {
        SCOPED_TRACE(i);
        const LogEntry& a = listed[i];
        const LogEntry& b = full[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.user, b.user);
        EXPECT_EQ(a.day, b.day);
        EXPECT_EQ(a.plannedUid, b.plannedUid);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.durationSeconds, b.durationSeconds);
        EXPECT_EQ(a.distanceMetres, b.distanceMetres);
        EXPECT_EQ(a.averagePulse, b.averagePulse);
        EXPECT_EQ(a.effort, b.effort);
        EXPECT_EQ(a.source, b.source);
        EXPECT_EQ(a.movingSeconds, b.movingSeconds);
        EXPECT_EQ(a.ascentMetres, b.ascentMetres);
        EXPECT_EQ(a.hasSamples, b.hasSamples);
    }
    // Added last but dated 31 December 2026, before the other, so it comes first.
    EXPECT_EQ(listed[0].status, LogStatus::Skipped) << "by day";
    EXPECT_EQ(listed[1].source, "morning.fit");
}

// A program killed at any moment of its writing loses nothing it committed, and leaves a file
// that is whole.
TEST(TrainingLog, KilledWhileWritingLosesNoCommittedEntry)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    // The rounds share one file: from the second on, the child opens a log whose last writer was
    // killed.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        // The pipe carries the ids of committed entries from the child to the test, so the test
        // knows what must be there without asking the log.
        int ids[2];
        ASSERT_EQ(pipe(ids), 0);
        // No log is open in this process at the fork, as the one below is destroyed at the end of
        // its round. An SQLite connection must not be carried into a child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(ids[0]);
            TrainingLog log;
            // The child leaves by _exit, so it does not run the exit handlers or flush the buffers
            // it inherited from the test program.
            if (log.Open(path) != TrainingLog::State::Writable)
                _exit(2);
            for (int n = 0;; ++n)
            {
                LogEntry entry = Entry("Anna", "2027-01-12", LogStatus::Done, 60 + n);
                // From 500 to 3499 characters, so the transactions differ in size and the kill
                // meets them at different places.
                entry.notes = wxString('x', 500 + n % 3000);
                if (const std::optional<long long> id = log.Add(entry))
                {
                    // Told only after the commit returned.
                    if (write(ids[1], &*id, sizeof(*id)) != sizeof(*id))
                        _exit(3);
                }
            }
        }
        // As long as this process held the writing end, reading would wait for ever after the
        // child's death instead of reporting the end.
        close(ids[1]);
        std::set<long long> committed;
        long long id = 0;
        // Killed at a different point each round, in the middle of its next transaction.
        const size_t enough = 20 + 37 * static_cast<size_t>(round);
        // Also ends when the child gives up by itself and the pipe closes; the count checked below
        // then falls short.
        while (committed.size() < enough && read(ids[0], &id, sizeof(id)) == sizeof(id))
            committed.insert(id);
        kill(child, SIGKILL);
        int status = 0;
        // After this the child is really gone, with its locks and its end of the pipe, so the
        // reading that follows comes to an end and the log can be opened.
        waitpid(child, &status, 0);
        // Ids sent before the kill but not yet read. Those entries were committed as well and must
        // be found.
        while (read(ids[0], &id, sizeof(id)) == sizeof(id))
            committed.insert(id);
        close(ids[0]);
        ASSERT_GE(committed.size(), enough);

        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        EXPECT_TRUE(log.Problem().empty()) << log.Problem();
        // Checked in one direction only. The log may have more than the pipe told: entries of
        // earlier rounds, or one committed just before the child could send its id.
        std::set<long long> found;
        for (const LogEntry& entry : log.AllEntries())
            found.insert(entry.id);
        for (long long written : committed)
            EXPECT_EQ(found.count(written), 1u) << "entry " << written << " was lost";
        log.Close();
        EXPECT_EQ(Pragma(path, "PRAGMA integrity_check"), "ok");
    }
}

TEST(TrainingLog, BackUpIsAWholeLogAndReplacesAnOlderOne)
{
    TempFolder folder;
    TrainingLog log;
    ASSERT_EQ(log.Open(folder.File("log.sqlite3")), TrainingLog::State::Writable);
    ASSERT_TRUE(log.Add(Entry("Anna", "2027-01-12", LogStatus::Done, 60)));
    const wxString target = folder.File("backup.sqlite3");
    // Not a database at all, so the backup has to replace the file and cannot merely write into
    // it.
    Write(target, "an older backup");
    // What a backup killed a while ago left, and what one under way in another program has.
    const wxString killed = folder.File(".backup.sqlite3.incomplete-Ab3xYz");
    const wxString running = folder.File(".backup.sqlite3.incomplete-Qw7eRt");
    for (const wxString& partial : {killed, killed + "-journal", running})
        Write(partial, "a partial copy");
    // Only the first two are made five minutes old; the third keeps the present time. Age is what
    // tells a copy left behind from one still being made.
    for (const wxString& old : {killed, killed + "-journal"})
    {
        const struct utimbuf minutesAgo = {time(nullptr) - 300, time(nullptr) - 300};
        ASSERT_EQ(utime(old.fn_str(), &minutesAgo), 0);
    }
    wxString error;
    ASSERT_TRUE(log.BackUp(target, error)) << error;
    // Added after the backup, so the copy must still have one entry, that of the 12th.
    ASSERT_TRUE(log.Add(Entry("Anna", "2027-01-13", LogStatus::Done, 60)));

    TrainingLog copy;
    ASSERT_EQ(copy.Open(target), TrainingLog::State::Writable) << copy.Problem();
    EXPECT_TRUE(copy.Problem().empty()) << copy.Problem();
    ASSERT_EQ(copy.AllEntries().size(), 1u) << "the copy is the log as of the backup";
    EXPECT_EQ(copy.AllEntries()[0].day.FormatISODate(), "2027-01-12");
    copy.Close();
    // Nothing but the log, the copy, the copy's own journal files and the backup under way
    // are left behind.
    for (const wxString& file : folder.Files())
        EXPECT_TRUE(!file.Contains(".incomplete-") || file == running) << file;
    // The loop above would pass as well if this file were gone, so its presence is checked on its
    // own.
    EXPECT_TRUE(wxFileExists(running));

    // A folder where the copy should go is refused and left alone.
    wxMkdir(folder.File("a folder"));
    // The refusal must come with a reason in error, which the successful backup before had no need
    // to set.
    EXPECT_FALSE(log.BackUp(folder.File("a folder"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(wxDirExists(folder.File("a folder")));
}

TEST(TrainingLog, AFileOfEveryEarlierSchemaIsBroughtForwardWithItsEntries)
{
    // Each schema as its release wrote it, with one entry.
    const std::string first =
        "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
        "CREATE TABLE entries(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES "
        "users(id) ON DELETE CASCADE, day TEXT NOT NULL, planned_uid TEXT, status TEXT NOT "
        "NULL, duration_s INTEGER, distance_m REAL, average_pulse INTEGER, maximum_pulse "
        "INTEGER, effort INTEGER, notes TEXT NOT NULL DEFAULT '', source TEXT NOT NULL "
        "DEFAULT 'typed', source_hash TEXT, created TEXT NOT NULL, changed TEXT NOT NULL);";
    // Each schema is the one before it plus what was added, so the fifth has all the steps in it.
    // These texts describe files that exist already and must stay as they are when the current
    // schema changes.
    const std::string second = first + "ALTER TABLE entries ADD COLUMN started TEXT;"
                                       "CREATE INDEX entries_by_hash ON entries(source_hash);";
    const std::string third = second + "ALTER TABLE entries ADD COLUMN moving_s INTEGER;"
                                       "ALTER TABLE entries ADD COLUMN pulse_zones_s TEXT;"
                                       "ALTER TABLE entries ADD COLUMN pace_zones_s TEXT;";
    const std::string fourth =
        third + "ALTER TABLE entries ADD COLUMN ascent_m REAL;"
                "CREATE TABLE samples(entry_id INTEGER PRIMARY KEY REFERENCES entries(id) ON "
                "DELETE CASCADE, data BLOB NOT NULL);"
                "CREATE TABLE best_efforts(entry_id INTEGER NOT NULL REFERENCES entries(id) ON "
                "DELETE CASCADE, metres INTEGER NOT NULL, seconds REAL NOT NULL, start_s REAL "
                "NOT NULL, PRIMARY KEY(entry_id, metres));"
                "CREATE INDEX best_efforts_by_distance ON best_efforts(metres, seconds);";
    const std::string fifth =
        fourth + "CREATE TABLE plan_changes(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL "
                 "REFERENCES users(id) ON DELETE CASCADE, made TEXT NOT NULL, state TEXT NOT "
                 "NULL, rule TEXT NOT NULL, event TEXT NOT NULL, reason TEXT NOT NULL DEFAULT "
                 "'', distance INTEGER, level INTEGER, week INTEGER, as_week INTEGER);";
    const struct
    {
        int version;
        std::string schema;
    } files[] = {{1, first}, {2, second}, {3, third}, {4, fourth}, {5, fifth}};
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.version);
        TempFolder folder;
        const wxString path = folder.File("log.sqlite3");
        {
            // Written with plain SQLite, so that nothing of the present program shapes the old
            // file.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.utf8_str(), &db), SQLITE_OK);
            // Anna is the first row of an empty table and gets the id 1 that the entry refers to.
            // The version is set with the rest, as it tells the program how far the file has to be
            // brought forward.
            const std::string text =
                file.schema + "INSERT INTO users(name) VALUES('Anna');"
                              "INSERT INTO entries(user_id, day, status, duration_s, created, "
                              "changed) VALUES(1, '2027-01-12', 'done', 3000, "
                              "'2027-01-12T18:00:00.000Z', '2027-01-12T18:00:00.000Z');"
                              "PRAGMA user_version=" +
                std::to_string(file.version) + ";";
            ASSERT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        EXPECT_EQ(Pragma(path, "PRAGMA user_version"),
                  wxString::Format("%d", TrainingLog::SchemaVersion));
        const std::vector<LogEntry> entries = log.AllEntries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].durationSeconds, 3000);
        // What the old schema had no column for, or no value in, reads as not known: an invalid
        // time, 0 seconds, no samples.
        EXPECT_FALSE(entries[0].started.IsValid());
        EXPECT_EQ(entries[0].movingSeconds, 0);
        EXPECT_FALSE(entries[0].hasSamples);
        EXPECT_FALSE(entries[0].leftOutOfRecords);
        EXPECT_TRUE(log.Records("Anna").empty());
        EXPECT_TRUE(log.PlanChanges("Anna").empty());
        // The later fields are written and read.
        LogEntry imported = Entry("Anna", "2027-01-13", LogStatus::Extra, 1800);
        imported.started = wxDateTime(13, wxDateTime::Jan, 2027, 6, 30).FromUTC();
        imported.movingSeconds = 1750;
        // Both lists add up to the 1750 seconds of moving time: 600 + 1100 + 50 and 20 + 1700 +
        // 30.
        imported.pulseZoneSeconds = {0, 600, 1100, 50, 0, 0};
        imported.paceZoneSeconds = {20, 0, 1700, 0, 0, 30};
        auto samples = std::make_shared<RunSamples>();
        // The first number of the last sample is 1800, the duration of the entry.
        samples->samples = {{0, 0}, {100, 400}, {1800, 6000}};
        imported.bestEfforts = BestEffortsOf(*samples);
        imported.samples = samples;
        const auto id = log.Add(imported);
        ASSERT_TRUE(id);
        // The last one, since its day follows that of the old entry of the same user.
        const LogEntry read = log.AllEntries().back();
        EXPECT_EQ(read.started, imported.started);
        EXPECT_EQ(read.movingSeconds, imported.movingSeconds);
        EXPECT_EQ(read.pulseZoneSeconds, imported.pulseZoneSeconds);
        EXPECT_EQ(read.paceZoneSeconds, imported.paceZoneSeconds);
        EXPECT_TRUE(read.hasSamples);
        // The samples are fetched by id on their own; the listed entry only says that there are
        // some.
        ASSERT_TRUE(log.Samples(*id).has_value());
        EXPECT_EQ(log.Samples(*id)->samples.size(), 3u);
        // All four come from the imported run, as the log had no records before it.
        EXPECT_EQ(log.Records("Anna").size(), 4u);
    }
}

TEST(LogEntry, AnExtraRunWithoutTimeOrDistanceIsEmpty)
{
    struct Case
    {
        const char* label;
        LogStatus status;
        long seconds;
        double metres;
        bool empty;
    };
    // Only an extra run with neither time nor distance counts as empty. A planned training keeps
    // its meaning without numbers, because its status alone says something.
    const Case cases[] = {
        {"0:00 and 0 km", LogStatus::Extra, 0, 0, true},
        {"a time only", LogStatus::Extra, 1800, 0, false},
        {"a distance only", LogStatus::Extra, 0, 5000, false},
        {"a planned training done without numbers", LogStatus::Done, 0, 0, false},
        {"a skipped training", LogStatus::Skipped, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        LogEntry entry;
        entry.status = c.status;
        entry.durationSeconds = c.seconds;
        entry.distanceMetres = c.metres;
        EXPECT_EQ(IsEmptyExtraRun(entry), c.empty);
    }
}

TEST(ThresholdFromRuns, AHardSteadyRunOfTwentyToSixtyMinutes)
{
    // A fixed day, so that the age of a run does not depend on when the test is run.
    const wxDateTime today(18, wxDateTime::Dec, 2026);
    struct Case
    {
        const char* label;
        int daysAgo;
        int minutes;
        int average;
        int maximum;
        int effort;
        LogStatus status;
        bool counts;
    };
    // Each refused run fails on one point and would otherwise pass. The intervals have 25 beats
    // between average and maximum, where the accepted runs have 9 and 10; without a maximum,
    // steadiness cannot be judged. The run of 200 days ago dates from 1 June 2026.
    const Case cases[] = {
        {"a 30-minute hard steady run", 10, 30, 171, 180, 8, LogStatus::Done, true},
        {"an extra race of 45 minutes", 20, 45, 168, 178, 9, LogStatus::Extra, true},
        {"too short", 10, 15, 185, 190, 9, LogStatus::Done, false},
        {"too long", 10, 75, 160, 170, 8, LogStatus::Done, false},
        {"easy", 10, 30, 150, 160, 4, LogStatus::Done, false},
        {"no effort logged", 10, 30, 170, 175, 0, LogStatus::Done, false},
        {"not steady: intervals", 10, 40, 160, 185, 8, LogStatus::Done, false},
        {"without a maximum", 10, 30, 170, 0, 8, LogStatus::Done, false},
        {"a strap's fault", 10, 30, 240, 250, 8, LogStatus::Done, false},
        {"older than half a year", 200, 30, 172, 180, 8, LogStatus::Done, false},
        {"skipped", 10, 30, 172, 180, 8, LogStatus::Skipped, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        LogEntry run;
        run.day = today - wxDateSpan::Days(c.daysAgo);
        run.durationSeconds = c.minutes * 60;
        run.averagePulse = c.average;
        run.maximumPulse = c.maximum;
        run.effort = c.effort;
        run.status = c.status;
        const auto found = ThresholdFromRuns({run}, today);
        ASSERT_EQ(found.has_value(), c.counts);
        // The threshold is the average pulse of the run itself, with nothing added or taken off.
        if (found)
            EXPECT_EQ(found->pulse, c.average);
    }
    // Of several, the hardest: the others were run below the threshold.
    LogEntry first;
    first.day = today - wxDateSpan::Days(3);
    first.durationSeconds = 1800;
    first.averagePulse = 166;
    first.maximumPulse = 172;
    first.effort = 7;
    // Same day, length and effort, so only the pulse can decide between the two.
    LogEntry second = first;
    second.averagePulse = 171;
    second.maximumPulse = 179;
    second.notes = "the hard one";
    const auto found = ThresholdFromRuns({first, second}, today);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pulse, 171);
    // The result carries the run it came from, so a caller can show which one it was.
    EXPECT_EQ(found->run.notes, "the hard one");
    EXPECT_FALSE(ThresholdFromRuns({}, today));
}

TEST(TrainingLog, PlanChangesAreKeptUndoneAndTheirEventsStayAnswered)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    PlanAdjustment change;
    change.distance = Marathon;
    change.level = Medium;
    change.week = 9;
    change.asWeek = 7;
    change.rule = "missed-week";
    change.event = "missed-week:7";
    change.reason = "You ran 40 of the 300 minutes week 7 planned.";
    // Declared outside the block, because it is needed after the first log has been closed.
    long long id = 0;
    {
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
        const auto added = log.AddPlanChange("Anna", change);
        ASSERT_TRUE(added);
        id = *added;
        // A declined proposal leaves an answered event but no change of the plan.
        EXPECT_TRUE(log.DeclineProposal("Anna", "above-plan", "above-plan:5-6"));
        PlanAdjustment nothing = change;
        nothing.week = 0;
        EXPECT_FALSE(log.AddPlanChange("Anna", nothing)) << "a change of no week";
    }
    // Kept across a restart, for its runner only.
    TrainingLog log;
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
    const std::vector<PlanAdjustment> kept = log.PlanChanges("Anna");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, id);
    EXPECT_EQ(kept[0].distance, Marathon);
    EXPECT_EQ(kept[0].level, Medium);
    EXPECT_EQ(kept[0].week, 9);
    EXPECT_EQ(kept[0].asWeek, 7);
    EXPECT_EQ(kept[0].reason, change.reason);
    EXPECT_TRUE(kept[0].made.IsValid());
    // Accepted and declined events alike count as answered, while the list of changes has the
    // accepted one only.
    EXPECT_EQ(log.AnsweredEvents("Anna"), (std::set<wxString>{"missed-week:7", "above-plan:5-6"}));
    EXPECT_TRUE(log.PlanChanges("Bob").empty());
    EXPECT_TRUE(log.AnsweredEvents("Bob").empty());

    EXPECT_TRUE(log.UndoPlanChange(id));
    // The second call finds no change left to undo and says so.
    EXPECT_FALSE(log.UndoPlanChange(id)) << "once";
    EXPECT_TRUE(log.PlanChanges("Anna").empty());
    EXPECT_EQ(log.AnsweredEvents("Anna").size(), 2u) << "an undone change is not proposed again";
}

// What another program wrote beyond anything a runner does is read within bounds: a reason of
// 10 MB, thousands of plan changes.
TEST(TrainingLog, PlanChangesAreReadWithinBounds)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    // Gives the file its tables and its first user, Anna, whose id 1 the rows below refer to.
    ASSERT_TRUE(WriteOneRun(path));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.utf8_str(), &db), SQLITE_OK);
        // 3000 rows for one user, the first with a reason of ten million characters. Inserted
        // directly, they pass by whatever limits the program keeps when it writes.
        const char* const sql =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO plan_changes(user_id, made, state, rule, event, reason, distance, level,"
            " week, as_week) SELECT 1, '2027-01-02T00:00:00.000Z', 'applied', 'missed-week',"
            " 'missed:' || i, CASE i WHEN 1 THEN printf('%.*c', 10000000, 'x') ELSE 'short' END,"
            " 3, 1, 3, 2 FROM n;";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    TrainingLog log;
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
    const std::vector<PlanAdjustment> changes = log.PlanChanges("Anna");
    ASSERT_FALSE(changes.empty());
    EXPECT_LE(changes.size(), 1000u);
    EXPECT_LE(changes.front().reason.length(), 2000u);
    // All the rows have the same time, so time alone cannot put this one first. It matters which
    // rows are kept, as at most 1000 of the 3000 are read.
    EXPECT_EQ(changes.front().event, "missed:1") << "the earliest first";
}
