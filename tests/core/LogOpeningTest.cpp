// A log that cannot be read for a moment is not a damaged one: a start on a file system
// without locks, with one I/O error, or beside another program holding the file keeps every
// committed run, and only what SQLite itself calls damaged is set aside, journal and all.
#include "DamagedPage.h"
#include "LogRecorder.h"
#include "TempFolder.h"

#include "traininglog/RunSamples.h"
#include "traininglog/TrainingLog.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Replaces one system call of SQLite's unix VFS (the table every unix VFS shares) while in
// scope: the file system's answers, as a network home or a failing disk gives them.
class SystemCallShim
{
public:
    SystemCallShim(const char* name, sqlite3_syscall_ptr replacement) : call(name)
    {
        vfs = sqlite3_vfs_find("unix");
        installed = vfs && vfs->xSetSystemCall(vfs, call, replacement) == SQLITE_OK;
    }
    ~SystemCallShim()
    {
        if (installed)
            vfs->xSetSystemCall(vfs, call, nullptr);
    }
    SystemCallShim(const SystemCallShim&) = delete;
    SystemCallShim& operator=(const SystemCallShim&) = delete;
    bool Installed() const { return installed; }

private:
    sqlite3_vfs* vfs = nullptr;
    const char* call;
    bool installed = false;
};

// A file system without a lock service: every record lock is refused with ENOLCK.
int NoLocks(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (command == F_SETLK || command == F_SETLKW || command == F_GETLK ||
        command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK)
    {
        errno = ENOLCK;
        return -1;
    }
    return fcntl(descriptor, command, argument);
}

// A disk that cannot read the log's own file (its journal reads well).
ssize_t FailingRead(int descriptor, void* buffer, size_t size, off_t offset)
{
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), target, sizeof(target) - 1);
    if (length > 0 && std::string(target, static_cast<size_t>(length)).size() >= 11 &&
        std::string(target, static_cast<size_t>(length)).compare(length - 11, 11,
                                                                 "log.sqlite3") == 0)
    {
        errno = EIO;
        return -1;
    }
    return pread64(descriptor, buffer, size, offset);
}

LogEntry RunOn(int day)
{
    LogEntry entry;
    entry.user = "Anna";
    entry.day.ParseISODate(wxString::Format("2027-01-%02d", day));
    entry.status = LogStatus::Done;
    entry.durationSeconds = 3000 + day;
    return entry;
}

long long FileSize(const wxString& name)
{
    struct stat status;
    return stat(name.fn_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// A log with `onDisk` runs folded into the file, then `inJournal` more committed only to its
// write-ahead journal: the program writing them was killed before it folded them in.
void LogWithRunsInJournal(const wxString& path, int onDisk, int inJournal)
{
    {
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        for (int day = 1; day <= onDisk; ++day)
            ASSERT_TRUE(log.Add(RunOn(day)));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        TrainingLog log;
        if (log.Open(path) != TrainingLog::State::Writable)
            _exit(2);
        for (int day = onDisk + 1; day <= onDisk + inJournal; ++day)
            if (!log.Add(RunOn(day)))
                _exit(3);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(FileSize(path + "-wal"), 0) << "the runs are in the journal only";
}

// The entries a plain SQLite connection finds in the file, its journal included.
long long EntriesIn(const wxString& path)
{
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM entries", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

bool AnyKeptAside(const TempFolder& folder)
{
    for (const wxString& file : folder.Files())
        if (file.Contains(".damaged"))
            return true;
    return false;
}
} // namespace

TEST(LogOpening, ALogThatCannotBeReadForAMomentIsLeftAsItIs)
{
    struct Case
    {
        const char* what;
        // Holds the file the way the case has it while the log opens; released after.
        std::function<std::function<void()>(const wxString& path)> hold;
        TrainingLog::State state;
        const char* said;
    };
    const Case cases[] = {
        {"one I/O error",
         [](const wxString&)
         {
             auto shim = std::make_shared<SystemCallShim>(
                 "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&FailingRead));
             EXPECT_TRUE(shim->Installed());
             return [shim]() mutable { shim.reset(); };
         },
         TrainingLog::State::Unavailable, "cannot be read just now"},
        {"another program holding the file for longer than the wait",
         [](const wxString& path)
         {
             sqlite3* other = nullptr;
             EXPECT_EQ(sqlite3_open(path.utf8_str(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return [other] { sqlite3_close(other); };
         },
         TrainingLog::State::Unavailable, "held by another program"},
        {"another program writing for longer than the wait",
         [](const wxString& path)
         {
             sqlite3* other = nullptr;
             EXPECT_EQ(sqlite3_open(path.utf8_str(), &other), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return [other]
             {
                 sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             };
         },
         // What is committed is shown, nothing new is taken.
         TrainingLog::State::ReadOnly, "cannot be saved until the next start"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const wxString path = folder.File("log.sqlite3");
        LogWithRunsInJournal(path, 3, 2);
        const long long journal = FileSize(path + "-wal");
        LogRecorder::Get().Clear();
        {
            const std::function<void()> release = c.hold(path);
            TrainingLog log;
            log.SetWait(50);
            EXPECT_EQ(log.Open(path), c.state) << log.Problem();
            EXPECT_TRUE(log.Problem().Contains(c.said)) << log.Problem();
            EXPECT_TRUE(log.Problem().Contains(path)) << log.Problem();
            if (c.state == TrainingLog::State::ReadOnly)
            {
                EXPECT_EQ(log.AllEntries().size(), 5u);
                EXPECT_FALSE(log.Add(RunOn(20)));
            }
            log.Close();
            EXPECT_EQ(FileSize(path + "-wal"), journal) << "the journal is left as it was";
            release();
        }
        EXPECT_TRUE(LogRecorder::Get().Entries().empty()) << "said once, by its owner";
        EXPECT_FALSE(AnyKeptAside(folder));
        // The next start finds every committed run.
        TrainingLog next;
        ASSERT_EQ(next.Open(path), TrainingLog::State::Writable) << next.Problem();
        EXPECT_TRUE(next.Problem().empty()) << next.Problem();
        EXPECT_EQ(next.AllEntries().size(), 5u);
    }
}

TEST(LogOpening, AFolderWithoutFileLocksKeepsEveryRunOneProgramAtATime)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    LogWithRunsInJournal(path, 3, 4);
    {
        SystemCallShim noLocks("fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&NoLocks));
        ASSERT_TRUE(noLocks.Installed());
        TrainingLog log;
        log.SetWait(50);
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        EXPECT_TRUE(log.Problem().empty()) << log.Problem();
        EXPECT_TRUE(log.WithoutFileLocks());
        EXPECT_EQ(log.AllEntries().size(), 7u) << "the runs of the journal are read";
        ASSERT_TRUE(log.Add(RunOn(20)));

        // A second program waits its turn, is told why, and leaves the log as it is.
        TrainingLog second;
        second.SetWait(50);
        EXPECT_EQ(second.Open(path), TrainingLog::State::Unavailable);
        EXPECT_TRUE(second.Problem().Contains(path + ".lock")) << second.Problem();
        EXPECT_FALSE(second.Add(RunOn(21)));
        EXPECT_TRUE(log.Add(RunOn(22))) << "the first one writes on";
    }
    EXPECT_FALSE(AnyKeptAside(folder));
    EXPECT_FALSE(wxDirExists(path + ".lock")) << "the lock goes with the program";
    TrainingLog later;
    ASSERT_EQ(later.Open(path), TrainingLog::State::Writable) << later.Problem();
    EXPECT_FALSE(later.WithoutFileLocks());
    EXPECT_EQ(later.AllEntries().size(), 9u);
}

TEST(LogOpening, ADamagedLogIsSetAsideWithItsJournal)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    LogWithRunsInJournal(path, 3, 2);
    // The users' table page, which the journal's runs did not touch, is no b-tree page any
    // more: the file is damaged, its journal whole.
    ASSERT_NO_FATAL_FAILURE(DamageRootPageOf(path, "users"));
    const long long journal = FileSize(path + "-wal");

    TrainingLog log;
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
    EXPECT_TRUE(log.Problem().Contains(path + ".damaged")) << log.Problem();
    EXPECT_TRUE(log.AllEntries().empty()) << "a fresh log";
    EXPECT_EQ(FileSize(path + ".damaged-wal"), journal) << "the journal went with its file";
    EXPECT_EQ(EntriesIn(path + ".damaged"), 5) << "the kept copy opens with every run";
}

// A value or a table no version of the program writes, put there by another program, is no
// damage: the entries stay, and what the program cannot use is passed over.
TEST(LogOpening, AForeignValueOrTableNumberKeepsTheEntries)
{
    const struct
    {
        const char* what;
        const char* sql;
    } cases[] = {
        {"a record of 0 and of negative seconds",
         "INSERT INTO best_efforts(entry_id, metres, seconds, start_s) VALUES(1, 5000, 0, 0),"
         " (2, 5000, -30, 0), (3, 5000, 1500, 10);"},
        {"a plan change in an unknown state",
         "INSERT INTO plan_changes(user_id, made, state, rule, event, week, as_week, distance,"
         " level) VALUES(1, '2027-01-02T00:00:00.000Z', 'maybe', 'missed-week', 'missed:1', 3, 2,"
         " 0, 0);"},
        {"an entry of negative seconds", "UPDATE entries SET duration_s = -60 WHERE id = 2;"},
        {"a schema version of -1", "PRAGMA user_version = -1;"},
        {"the samples table missing", "DROP TABLE samples;"},
        {"a lower version number than the tables it holds", "PRAGMA user_version = 4;"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const wxString path = folder.File("log.sqlite3");
        {
            TrainingLog log;
            ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
            for (int day = 1; day <= 3; ++day)
                ASSERT_TRUE(log.Add(RunOn(day)));
        }
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.utf8_str(), &db), SQLITE_OK);
            const std::string sql =
                std::string("PRAGMA ignore_check_constraints = 1;") + c.sql;
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        LogRecorder::Get().Clear();
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
        EXPECT_TRUE(log.Problem().empty()) << log.Problem();
        EXPECT_FALSE(AnyKeptAside(folder));
        const std::vector<LogEntry> entries = log.AllEntries();
        ASSERT_EQ(entries.size(), 3u);
        for (const LogEntry& entry : entries)
            EXPECT_GE(entry.durationSeconds, 0);
        for (const PersonalRecord& record : log.Records("Anna"))
            EXPECT_GT(record.effort.seconds, 0);
        EXPECT_TRUE(log.PlanChanges("Anna").empty());
        EXPECT_TRUE(log.Add(RunOn(4))) << "and it is written on";
        EXPECT_TRUE(LogRecorder::Get().Entries().empty());
        const std::atomic<bool> going{false};
        EXPECT_EQ(TrainingLog::DamagedPlaces(path, going), std::optional<int>(0))
            << "the full check beside the window finds no damage either";
    }
}

// The start does not check the samples' pages (most of a long log): damage there, found when
// the runs are read, hides none of them.
TEST(LogOpening, ADamagedSamplesTableHidesNoRun)
{
    TempFolder folder;
    const wxString path = folder.File("log.sqlite3");
    constexpr int Runs = 40;
    {
        TrainingLog log;
        ASSERT_EQ(log.Open(path), TrainingLog::State::Writable);
        for (int run = 0; run < Runs; ++run)
        {
            LogEntry entry = RunOn(1 + run % 28);
            auto samples = std::make_shared<RunSamples>();
            for (int second = 0; second < 600; ++second)
            {
                RunSample sample;
                sample.seconds = second;
                sample.metres = second * 3.1 + run;
                sample.heartRate = 120 + (second * 7 + run) % 50;
                samples->samples.push_back(sample);
            }
            entry.samples = samples;
            ASSERT_TRUE(log.Add(entry));
        }
    }
    // The samples table's root page, an interior page above its leaves, is no b-tree page.
    ASSERT_NO_FATAL_FAILURE(DamageRootPageOf(path, "samples"));
    LogRecorder::Get().Clear();
    TrainingLog log;
    ASSERT_EQ(log.Open(path), TrainingLog::State::Writable) << log.Problem();
    EXPECT_EQ(log.AllEntries().size(), static_cast<size_t>(Runs));
    EXPECT_EQ(log.Entries("Anna", RunOn(1).day, RunOn(28).day).size(), static_cast<size_t>(Runs));
    EXPECT_FALSE(log.Samples(log.AllEntries().front().id)) << "the samples cannot be read";
    ASSERT_EQ(LogRecorder::Get().Warnings().size(), 1u) << "said once";
    EXPECT_TRUE(LogRecorder::Get().Warnings()[0].Contains(path));
    EXPECT_TRUE(log.Add(RunOn(20))) << "a typed run is still written";
    // The full check beside the window finds it, unless it is stopped.
    const std::atomic<bool> going{false};
    const std::optional<int> places = TrainingLog::DamagedPlaces(path, going);
    ASSERT_TRUE(places);
    EXPECT_GT(*places, 0);
    const std::atomic<bool> stopped{true};
    EXPECT_FALSE(TrainingLog::DamagedPlaces(path, stopped));
}
