#include "traininglog/TrainingLog.h"

#include "platform/ContentHash.h"
#include "model/AtomicFile.h"
#include "traininglog/EntryColumns.h"
#include "traininglog/FileLocks.h"
#include "traininglog/LogTimes.h"
#include "platform/UserFolders.h"
#include "traininglog/SampleCodec.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sqlite3.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <functional>

namespace
{
// Each step brings the schema from the version before it to its own; a step is never
// changed once released, a new one is added.
const char* const Migrations[] = {
    // 1: users and their entries.
    "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
    "CREATE TABLE entries("
    " id INTEGER PRIMARY KEY,"
    " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " day TEXT NOT NULL,"
    " planned_uid TEXT,"
    " status TEXT NOT NULL CHECK(status IN ('done', 'partly', 'skipped', 'extra')),"
    " duration_s INTEGER CHECK(duration_s > 0),"
    " distance_m REAL CHECK(distance_m > 0),"
    " average_pulse INTEGER CHECK(average_pulse > 0),"
    " maximum_pulse INTEGER CHECK(maximum_pulse > 0),"
    " effort INTEGER CHECK(effort BETWEEN 1 AND 10),"
    " notes TEXT NOT NULL DEFAULT '',"
    " source TEXT NOT NULL DEFAULT 'typed',"
    " source_hash TEXT,"
    " created TEXT NOT NULL,"
    " changed TEXT NOT NULL);"
    "CREATE INDEX entries_by_day ON entries(user_id, day);"
    "CREATE INDEX entries_by_plan ON entries(planned_uid);",
    // 2: when an imported run started (UTC), to know it again; the files' hashes looked up.
    "ALTER TABLE entries ADD COLUMN started TEXT;"
    "CREATE INDEX entries_by_hash ON entries(source_hash);",
    // 3: from an imported run's records, its time in motion and in each zone.
    "ALTER TABLE entries ADD COLUMN moving_s INTEGER CHECK(moving_s > 0);"
    "ALTER TABLE entries ADD COLUMN pulse_zones_s TEXT;"
    "ALTER TABLE entries ADD COLUMN pace_zones_s TEXT;",
    // 4: an imported run's height climbed, its samples, and its fastest stretches over the
    // record distances.
    "ALTER TABLE entries ADD COLUMN ascent_m REAL CHECK(ascent_m > 0);"
    "CREATE TABLE samples("
    " entry_id INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,"
    " data BLOB NOT NULL);"
    "CREATE TABLE best_efforts("
    " entry_id INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,"
    " metres INTEGER NOT NULL,"
    " seconds REAL NOT NULL CHECK(seconds > 0),"
    " start_s REAL NOT NULL,"
    " PRIMARY KEY(entry_id, metres));"
    "CREATE INDEX best_efforts_by_distance ON best_efforts(metres, seconds);",
    // 5: the plan's changes the runner applied, and the proposals answered (applied,
    // declined, or applied and undone: none is proposed again).
    "CREATE TABLE plan_changes("
    " id INTEGER PRIMARY KEY,"
    " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " made TEXT NOT NULL,"
    " state TEXT NOT NULL CHECK(state IN ('applied', 'declined', 'undone')),"
    " rule TEXT NOT NULL,"
    " event TEXT NOT NULL,"
    " reason TEXT NOT NULL DEFAULT '',"
    " distance INTEGER,"
    " level INTEGER,"
    " week INTEGER,"
    " as_week INTEGER);"
    "CREATE INDEX plan_changes_by_user ON plan_changes(user_id);",
    // 6: a run the runner left out of the records (a watch's glitch they know of).
    "ALTER TABLE entries ADD COLUMN no_records INTEGER NOT NULL DEFAULT 0"
    " CHECK(no_records IN (0, 1));",
    // 7: each entry's identity, kept by an export and an import, one entry per identity;
    // a proposal's change kept once, whichever program applied it first.
    "ALTER TABLE entries ADD COLUMN uid TEXT;"
    "UPDATE entries SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL;"
    "CREATE UNIQUE INDEX entries_by_uid ON entries(uid);"
    "DELETE FROM plan_changes WHERE id NOT IN (SELECT MIN(id) FROM plan_changes"
    " GROUP BY user_id, event, IFNULL(week, 0));"
    "CREATE UNIQUE INDEX plan_changes_once ON plan_changes(user_id, event, IFNULL(week, 0));",
};
// Migrations[n] takes a file from version n to n + 1, so the count has to equal the newest
// version.
static_assert(sizeof(Migrations) / sizeof(Migrations[0]) == TrainingLog::SchemaVersion,
              "one migration per schema version");

// In UTC, so the stored times sort in true order whatever zone the computer is in.
wxString NowText()
{
    return LogMomentText(wxDateTime::UNow());
}

// The statements of the entries' table, made from the one list of an entry's columns.
std::string SelectSql(bool withSamples)
{
    std::string sql = "SELECT e.id, u.name";
    for (const EntryColumn& column : EntryColumns())
        sql += std::string(", e.") + column.name;
    return sql + (withSamples ? ", EXISTS(SELECT 1 FROM samples s WHERE s.entry_id = e.id)" : ", 0") +
           " FROM entries e JOIN users u ON u.id = e.user_id ";
}

// ?1 the user, ?2 the row id (null for a new one), then the columns in their order. An entry
// whose identity the log holds already is not written again.
std::string InsertSql()
{
    std::string names = "user_id, id";
    std::string values = "?1, ?2";
    int parameter = 3;
    for (const EntryColumn& column : EntryColumns())
    {
        names += std::string(", ") + column.name;
        values += ", ?" + std::to_string(parameter++);
    }
    return "INSERT INTO entries(" + names + ") VALUES(" + values + ") ON CONFLICT(uid) DO NOTHING";
}

// ?1 the user, ?2 the row id, then the columns a change writes, in their order.
std::string UpdateSql()
{
    std::string sql = "UPDATE entries SET user_id = ?1";
    int parameter = 3;
    for (const EntryColumn& column : EntryColumns())
        if (!column.fixed)
            sql += std::string(", ") + column.name + " = ?" + std::to_string(parameter++);
    return sql + " WHERE id = ?2";
}

// The entry's columns from parameter 3 on, all of them or those a change writes.
void BindColumns(SqliteStatement& statement, const LogEntry& entry, bool changing)
{
    int parameter = 3;
    const auto optional = [&statement](int index, const wxString& text)
    {
        if (text.empty())
            statement.BindNull(index);
        else
            statement.Bind(index, text);
    };
    for (const EntryColumn& column : EntryColumns())
    {
        if (changing && column.fixed)
            continue;
        const int index = parameter++;
        switch (column.kind)
        {
        case ColumnKind::Text:
            statement.Bind(index, entry.*column.text);
            break;
        case ColumnKind::OptionalText:
            optional(index, entry.*column.text);
            break;
        case ColumnKind::Day:
            statement.Bind(index, LogDayText(entry.*column.moment));
            break;
        case ColumnKind::Moment:
            optional(index, LogMomentText(entry.*column.moment));
            break;
        case ColumnKind::Status:
            statement.Bind(index, wxString(StatusWord(entry.status)));
            break;
        case ColumnKind::Count:
            statement.BindKnown(index, static_cast<long long>(entry.*column.count));
            break;
        case ColumnKind::Measure:
            statement.BindKnown(index, entry.*column.measure);
            break;
        case ColumnKind::Zones:
            optional(index, ZoneSecondsText(entry.*column.zones));
            break;
        case ColumnKind::Flag:
            statement.Bind(index, static_cast<long long>(entry.*column.flag ? 1 : 0));
            break;
        }
    }
}

// The columns of a row read by SelectSql(), from column 2 on. A value another program wrote
// badly is dropped, not the entry.
void ReadColumns(const SqliteStatement& select, LogEntry& entry)
{
    int index = 2;
    for (const EntryColumn& column : EntryColumns())
    {
        const int at = index++;
        switch (column.kind)
        {
        case ColumnKind::Text:
        case ColumnKind::OptionalText:
            entry.*column.text = select.Text(at);
            break;
        case ColumnKind::Day:
            entry.*column.moment = LogDayFromText(select.Text(at));
            break;
        case ColumnKind::Moment:
            entry.*column.moment = LogMomentFromText(select.Text(at));
            break;
        case ColumnKind::Status:
            entry.status = StatusFromWord(select.Text(at)).value_or(LogStatus::Extra);
            break;
        case ColumnKind::Count:
        {
            const long long value = select.Integer(at);
            entry.*column.count =
                value > 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
            break;
        }
        case ColumnKind::Measure:
        {
            const double value = select.Real(at);
            entry.*column.measure = std::isfinite(value) && value > 0 ? value : 0;
            break;
        }
        case ColumnKind::Zones:
            entry.*column.zones = ZoneSecondsFromText(select.Text(at)).value_or(ZoneSeconds{});
            break;
        case ColumnKind::Flag:
            entry.*column.flag = select.Integer(at) != 0;
            break;
        }
    }
    entry.hasSamples = select.Integer(index) != 0;
}

// Whether the entry's values fit the schema's checks: a refused entry says so before the
// database does.
bool Plausible(const LogEntry& entry)
{
    return entry.day.IsValid() && !entry.user.empty() && entry.durationSeconds >= 0 &&
           entry.ascentMetres >= 0 &&
           entry.movingSeconds >= 0 && entry.distanceMetres >= 0 && entry.averagePulse >= 0 &&
           entry.maximumPulse >= 0 && entry.effort >= 0 && entry.effort <= 10;
}

// The damaged file's new name: `.damaged`, numbered when an earlier one is kept already.
wxString DamagedName(const wxString& path)
{
    const auto taken = [](const wxString& name)
    {
        struct stat status;
        return lstat(name.fn_str(), &status) == 0 || lstat((name + "-wal").fn_str(), &status) == 0 ||
               lstat((name + "-shm").fn_str(), &status) == 0;
    };
    wxString name = path + ".damaged";
    for (int number = 2; taken(name); ++number)
        name = wxString::Format("%s.damaged-%d", path, number);
    return name;
}
} // namespace

std::optional<int> TrainingLog::DamagedPlaces(const wxString& path, const std::atomic<bool>& stop)
{
    SqliteDatabase database;
    if (stop || database.Open(path, true) != SQLITE_OK)
        return std::nullopt;
    sqlite3_busy_timeout(database.Handle(), 1000);
    // Asked every few thousand steps of the check: a program ending does not wait for it.
    sqlite3_progress_handler(
        database.Handle(), 10000,
        [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(&stop));
    std::vector<wxString> findings;
    const int checked = database.QueryTexts("PRAGMA integrity_check", findings);
    // A page so damaged that the check cannot go past it ends the check: one place more.
    const bool cut = (checked & 0xff) == SQLITE_CORRUPT || (checked & 0xff) == SQLITE_NOTADB;
    if (stop || (checked != SQLITE_DONE && !cut))
        return std::nullopt;
    const int found = static_cast<int>(
        std::count_if(findings.begin(), findings.end(),
                      [](const wxString& finding)
                      {
                          return finding != "ok" && !finding.StartsWith("*** in database ") &&
                                 !finding.StartsWith("CHECK constraint failed in ") &&
                                 !finding.StartsWith("NULL value in ");
                      }));
    return found + (cut ? 1 : 0);
}

wxString TrainingLog::DefaultPath()
{
    return DataFolder() + wxFILE_SEP_PATH + "log.sqlite3";
}

TrainingLog::State TrainingLog::Open(const wxString& logPath)
{
    Close();
    ForgetWritten();
    path = logPath;
    problem.clear();
    samplesUnreadable = entriesUnreadable = false;
    const wxFileName file(path);
    if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL))
    {
        Fail(wxString::Format(_("The training log %s cannot be made: its folder cannot be "
                                "created. Strivora works on without a log."),
                              path));
        return state;
    }
    noLocks = !FolderKeepsLocks(file.GetPath());
    const bool existed = wxFileExists(path);
    Opening opening = Prepare(!existed);
    // Another program's turn may end soon: one more wait before giving up for this start.
    if (opening == Opening::Busy)
        opening = Prepare(!existed);
    if (opening == Opening::Busy)
    {
        if (noLocks)
            Fail(wxString::Format(_("The training log %s is used by another Strivora. Its folder "
                                    "keeps no file locks, so one program at a time uses the "
                                    "log; if none is running, remove the folder %s. Strivora "
                                    "works on without a log until the next start."),
                                  path, path + ".lock"));
        else
            Fail(wxString::Format(_("The training log %s is held by another program. It is left "
                                    "as it is; Strivora works on without a log until the next "
                                    "start."),
                                  path));
        return state;
    }
    if (opening != Opening::Damaged)
        return state;
    const wxString kept = SetAside();
    if (kept.empty())
    {
        Fail(wxString::Format(_("The training log %s is damaged and cannot be moved "
                                "aside. Strivora works on without a log."),
                              path));
        return state;
    }
    const Opening fresh = Prepare(true);
    problem = wxString::Format(_("The training log %s was damaged. It is kept as %s and a "
                                 "new log is started."),
                               path, kept);
    if (fresh != Opening::Opened)
        Fail(problem);
    return state;
}

wxString TrainingLog::SetAside()
{
    // Left as found: no checkpoint into the damaged file, no journal removed at the close.
    if (database.IsOpen())
        sqlite3_db_config(database.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.Close();
    const wxString kept = DamagedName(path);
    // The journal holds committed runs the file may not have yet: it goes with the file
    // under the kept name, where SQLite finds it. Linked first and unlinked after, so that a
    // kill halfway leaves every piece under the kept name, never a journal beside no file
    // (a fresh log would take it for its own).
    const char* const journals[] = {"-wal", "-shm"};
    const auto exists = [](const wxString& name) { return access(name.fn_str(), F_OK) == 0; };
    const bool linked = link(path.fn_str(), kept.fn_str()) == 0;
    if (!linked && rename(path.fn_str(), kept.fn_str()) != 0)
        return wxString();
    for (const char* journal : journals)
        if (exists(path + journal) &&
            link((path + journal).fn_str(), (kept + journal).fn_str()) != 0)
            rename((path + journal).fn_str(), (kept + journal).fn_str());
    for (const char* journal : journals)
        if (exists(kept + journal))
            unlink((path + journal).fn_str());
    if (linked)
        unlink(path.fn_str());
    return kept;
}

int TrainingLog::Connect(bool readOnly)
{
    // Without file locks SQLite's lock folder takes their place, held for the whole session
    // (exclusive locking: the journal's index is then kept in memory, not in the -shm file,
    // whose locks would be file locks too).
    const int opened = database.Open(path, readOnly, noLocks ? "unix-dotfile" : nullptr);
    if (opened != SQLITE_OK)
        return opened;
    sqlite3_busy_timeout(database.Handle(), waitMilliseconds);
    if (noLocks && database.Execute("PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK)
        return database.LastCode();
    return SQLITE_OK;
}

TrainingLog::Opening TrainingLog::Refused(int code)
{
    switch (code & 0xff)
    {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Opening::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Opening::Busy;
    case SQLITE_IOERR:
        Fail(wxString::Format(_("The training log %s cannot be read just now (%s). It is left as "
                                "it is; Strivora works on without a log and tries it again at the "
                                "next start."),
                              path, wxString::FromUTF8(sqlite3_errstr(code))));
        return Opening::Failed;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        Fail(wxString::Format(_("The training log %s cannot be written. Strivora works "
                                "on without a log."),
                              path));
        return Opening::Failed;
    default:
        Fail(wxString::Format(_("The training log %s cannot be written (%s). Strivora works on "
                                "without a log."),
                              path, wxString::FromUTF8(sqlite3_errstr(code))));
        return Opening::Failed;
    }
}

TrainingLog::Opening TrainingLog::Prepare(bool fresh)
{
    state = State::Closed;
    const int opened = Connect(false);
    if (opened != SQLITE_OK)
        return Refused(opened);
    // Reading the header is what shows a file that is not a database.
    long long version = 0;
    {
        SqliteStatement query(database, "PRAGMA user_version");
        if (!query.IsValid() || query.Step() != SQLITE_ROW)
            return Refused(database.LastCode());
        version = query.Integer(0);
    }
    if (!fresh)
    {
        const Opening checked = CheckedOrMended();
        if (checked != Opening::Opened)
            return checked;
    }
    if (version > SchemaVersion)
    {
        database.Close();
        const int reopened = Connect(true);
        if (reopened != SQLITE_OK)
            return Refused(reopened);
        state = State::ReadOnly;
        problem = wxString::Format(_("The training log %s was written by a newer Strivora. It "
                                     "is shown, but new entries cannot be saved."),
                                   path);
        return Opening::Opened;
    }
    // The journal mode stays with the file; the other settings are the connection's.
    if (database.QueryText("PRAGMA journal_mode=WAL").Lower() != "wal")
    {
        const int code = database.LastCode();
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            return Refused(code);
        Fail(wxString::Format(_("The training log %s cannot be written (%s). Strivora works on "
                                "without a log."),
                              path, _("no write-ahead journal")));
        return Opening::Failed;
    }
    if (database.Execute("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON") != SQLITE_OK)
        return Refused(database.LastCode());
    return Migrate(version);
}

TrainingLog::Opening TrainingLog::Migrate(long long fileVersion)
{
    // One transaction, taken for writing at once: a second copy starting at the same moment
    // waits and then finds the schema made.
    if (database.Execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        const int code = database.LastCode();
        // Another program writing for longer than the wait: a log of this schema is read
        // meanwhile, and the runner told that nothing new can be saved.
        if ((code & 0xff) == SQLITE_BUSY && fileVersion == SchemaVersion)
        {
            state = State::ReadOnly;
            problem = wxString::Format(_("The training log %s is held by another program. It is "
                                         "shown, but new entries cannot be saved until the next "
                                         "start."),
                                       path);
            return Opening::Opened;
        }
        return Refused(code);
    }
    const long long version = database.QueryInteger("PRAGMA user_version", -1);
    // A version another program wrote (-1), or tables its number does not match (a table
    // dropped, or made by a later step while the number stayed): every step is taken again,
    // each statement only where what it makes is missing.
    const long long from = version >= 0 && version <= SchemaVersion && SchemaHolds(version) ? version : 0;
    bool ok = true;
    for (long long step = from; ok && step < SchemaVersion; ++step)
        ok = MigrationStep(Migrations[step]);
    if (ok && version != SchemaVersion)
        ok = database.Execute(
                 wxString::Format("PRAGMA user_version=%d", SchemaVersion).utf8_str()) == SQLITE_OK;
    if (ok && database.Execute("COMMIT") == SQLITE_OK)
    {
        state = State::Writable;
        return Opening::Opened;
    }
    const int code = database.LastCode();
    database.Execute("ROLLBACK");
    return Refused(code);
}

bool TrainingLog::SchemaHolds(long long version)
{
    // The tables each version has, with the step that made them.
    const struct
    {
        int step;
        const char* table;
    } tables[] = {{1, "users"}, {1, "entries"}, {4, "samples"}, {4, "best_efforts"},
                  {5, "plan_changes"}};
    for (const auto& table : tables)
    {
        SqliteStatement find(database, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND"
                                       " name = ?1");
        find.Bind(1, wxString(table.table));
        const bool found = find.Step() == SQLITE_ROW;
        if (found != (version >= table.step))
            return false;
    }
    return true;
}

bool TrainingLog::MigrationStep(const char* step)
{
    const auto has = [this](const char* sql, const wxString& first, const wxString& second)
    {
        SqliteStatement find(database, sql);
        find.Bind(1, first);
        if (!second.empty())
            find.Bind(2, second);
        return find.Step() == SQLITE_ROW;
    };
    wxString statements = wxString::FromUTF8(step);
    while (!statements.Trim(false).empty())
    {
        const wxString statement = statements.BeforeFirst(';');
        statements = statements.AfterFirst(';');
        std::vector<wxString> words;
        for (const wxString& word : wxSplit(statement, ' '))
            if (!word.empty())
                words.push_back(word);
        // CREATE [UNIQUE] TABLE|INDEX name..., ALTER TABLE table ADD COLUMN name ...
        const size_t named = words.size() > 2 && words[1] == "UNIQUE" ? 3 : 2;
        if (words.size() > named && words[0] == "CREATE")
        {
            const wxString name = words[named].BeforeFirst('(');
            if (has("SELECT 1 FROM sqlite_schema WHERE name = ?1", name, wxString()))
                continue;
        }
        else if (words.size() > 5 && words[0] == "ALTER" && words[3] == "ADD")
        {
            if (has("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2", words[2], words[5]))
                continue;
        }
        if (database.Execute(statement.utf8_str()) != SQLITE_OK)
            return false;
    }
    return true;
}

TrainingLog::Opening TrainingLog::TablesAreWhole()
{
    // Every table with its indexes, but the runs' samples: they are most of a long log, each
    // carries its own checksum and is read only when a run's page opens, and checking them
    // would make every start read the whole file. (The quick check does not compare an index
    // with its table: damage inside an index would go unnoticed.)
    std::vector<wxString> tables;
    const int listed = database.QueryTexts("SELECT name FROM sqlite_schema WHERE type = 'table'"
                                           " AND name <> 'samples'",
                                           tables);
    if (listed != SQLITE_DONE)
        return Refused(listed);
    if (tables.empty())
        tables.push_back(wxString());
    for (const wxString& table : tables)
    {
        const wxString check = table.empty()
                                   ? wxString("PRAGMA integrity_check")
                                   : wxString::Format("PRAGMA integrity_check(\"%s\")", table);
        std::vector<wxString> findings;
        const int checked = database.QueryTexts(check.utf8_str(), findings);
        if (checked != SQLITE_DONE)
            return Refused(checked);
        // A value another program wrote that a check of the schema refuses (a record of 0
        // seconds, a plan change in a state no version knows) is no damage: the readers
        // pass such rows over and the entries stay.
        for (const wxString& finding : findings)
            if (finding != "ok" && !finding.StartsWith("CHECK constraint failed in ") &&
                !finding.StartsWith("NULL value in "))
                return Opening::Damaged;
    }
    return Opening::Opened;
}

TrainingLog::Opening TrainingLog::CheckedOrMended()
{
    const Opening first = TablesAreWhole();
    if (first != Opening::Damaged)
        return first;
    // An index holds nothing of its own: built anew from its table, it is whole again. A
    // table's damage is not mended so; the file is then kept aside.
    if (database.Execute("REINDEX") != SQLITE_OK)
    {
        const int code = database.LastCode();
        return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_IOERR ? Refused(code)
                                                                              : Opening::Damaged;
    }
    const Opening again = TablesAreWhole();
    if (again != Opening::Opened)
        return again;
    problem = wxString::Format(_("The training log %s had a damaged index. It was rebuilt; no "
                                 "entry was lost."),
                               path);
    return Opening::Opened;
}

void TrainingLog::Close()
{
    // The journal folded into the file at the end: a copy of the file alone is then whole.
    if (state == State::Writable)
        database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // Closed even when the state is not Writable, as a failed Prepare can leave the connection
    // open.
    database.Close();
    state = State::Closed;
}

// Gives up on the log: closes the connection without folding in the journal and keeps the message.
// The reading and writing methods then return empty or failed results.
void TrainingLog::Fail(const wxString& message)
{
    database.Close();
    state = State::Unavailable;
    problem = message;
}

// Finds the user's row or, with `create`, adds it. InsertRow, UpdateRow and Import call this
// inside their transaction, so a new user disappears again if the entry cannot be written.
std::optional<long long> TrainingLog::UserId(const wxString& user, bool create)
{
    {
        // The inner block finalizes the query before the insert below starts.
        SqliteStatement find(database, "SELECT id FROM users WHERE name = ?1");
        find.Bind(1, user);
        if (find.Step() == SQLITE_ROW)
            return find.Integer(0);
    }
    if (!create)
        return std::nullopt;
    SqliteStatement add(database, "INSERT INTO users(name) VALUES(?1)");
    add.Bind(1, user);
    if (add.Step() != SQLITE_DONE)
        return std::nullopt;
    return database.LastInsertId();
}

// Runs `work` between BEGIN and COMMIT; if `work` returns false or the commit fails, everything it
// did is rolled back. `work` must not begin a transaction itself, as SQLite does not nest them.
// diskFull tells about the latest call only.
bool TrainingLog::InTransaction(const std::function<bool()>& work)
{
    // Taken for writing at once: a second copy of the program waits for its turn here, not
    // halfway through.
    diskFull = false;
    if (database.Execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        diskFull = (sqlite3_errcode(database.Handle()) & 0xff) == SQLITE_FULL;
        return false;
    }
    if (work() && database.Execute("COMMIT") == SQLITE_OK)
        return true;
    // Asked before the rollback, which answers for itself.
    diskFull = (sqlite3_errcode(database.Handle()) & 0xff) == SQLITE_FULL;
    database.Execute("ROLLBACK");
    return false;
}

wxString TrainingLog::NewUid(const LogEntry& entry)
{
    // A run from a watch is known by its runner and its start: two programs importing the
    // same file at the same moment give it the same identity, and the second is refused.
    if (entry.started.IsValid() && !entry.sourceHash.empty())
    {
        const wxScopedCharBuffer who = entry.user.utf8_str();
        return "run-" + entry.started.Format("%Y%m%dT%H%M%SZ", wxDateTime::UTC) + "-" +
               ContentHash(std::string(who.data(), who.length())).Left(12);
    }
    return database.QueryText("SELECT lower(hex(randomblob(16)))");
}

std::optional<long long> TrainingLog::InsertRow(const LogEntry& entry, long long id)
{
    const std::optional<long long> user = UserId(entry.user, true);
    if (!user)
        return std::nullopt;
    LogEntry row = entry;
    if (row.source.empty())
        row.source = "typed";
    if (!row.created.IsValid())
        row.created = wxDateTime::UNow();
    if (!row.changed.IsValid())
        row.changed = row.created;
    if (row.uid.empty())
        row.uid = NewUid(row);
    if (row.uid.empty())
        return std::nullopt;
    static const std::string sql = InsertSql();
    SqliteStatement insert(database, sql.c_str());
    insert.Bind(1, *user);
    if (id > 0)
        insert.Bind(2, id);
    else
        insert.BindNull(2);
    BindColumns(insert, row, false);
    if (insert.Step() != SQLITE_DONE)
        return std::nullopt;
    if (database.Changes() != 1)
        return 0;
    const long long written = database.LastInsertId();
    Wrote(written);
    return written;
}

bool TrainingLog::UpdateRow(const LogEntry& entry)
{
    const std::optional<long long> user = UserId(entry.user, true);
    if (!user)
        return false;
    LogEntry row = entry;
    if (row.source.empty())
        row.source = "typed";
    row.changed = wxDateTime::UNow();
    static const std::string sql = UpdateSql();
    SqliteStatement update(database, sql.c_str());
    update.Bind(1, *user);
    update.Bind(2, entry.id);
    BindColumns(update, row, true);
    if (update.Step() != SQLITE_DONE || database.Changes() != 1)
        return false;
    Wrote(entry.id);
    return true;
}

bool TrainingLog::WriteSamples(long long id, const LogEntry& entry)
{
    if (!entry.samples)
        return true;
    SqliteStatement samples(database,
                            "INSERT OR REPLACE INTO samples(entry_id, data) VALUES(?1, ?2)");
    samples.Bind(1, id);
    samples.BindBlob(2, EncodeSamples(*entry.samples));
    if (samples.Step() != SQLITE_DONE)
        return false;
    SqliteStatement clear(database, "DELETE FROM best_efforts WHERE entry_id = ?1");
    clear.Bind(1, id);
    if (clear.Step() != SQLITE_DONE)
        return false;
    for (const BestEffort& effort : entry.bestEfforts)
    {
        SqliteStatement add(database, "INSERT INTO best_efforts(entry_id, metres, seconds, start_s)"
                                      " VALUES(?1, ?2, ?3, ?4)");
        add.Bind(1, id);
        add.Bind(2, static_cast<long long>(effort.key));
        add.Bind(3, effort.seconds);
        add.Bind(4, effort.startSeconds);
        if (add.Step() != SQLITE_DONE)
            return false;
    }
    return true;
}

std::optional<long long> TrainingLog::Add(const LogEntry& entry)
{
    if (state != State::Writable || !Plausible(entry))
        return std::nullopt;
    // A new entry: the log gives it its identity and its times.
    LogEntry fresh = entry;
    fresh.uid.clear();
    fresh.created = fresh.changed = wxDateTime();
    std::optional<long long> id;
    const bool written = InTransaction(
        [&]
        {
            id = InsertRow(fresh);
            return id.has_value() && *id != 0 && WriteSamples(*id, fresh);
        });
    return written ? id : std::nullopt;
}

bool TrainingLog::Change(const LogEntry& entry)
{
    if (state != State::Writable || !Plausible(entry))
        return false;
    return InTransaction([&] { return UpdateRow(entry) && WriteSamples(entry.id, entry); });
}

bool TrainingLog::Write(std::vector<LogEntry>& entries)
{
    if (state != State::Writable || !std::all_of(entries.begin(), entries.end(),
                                                 [](const LogEntry& e) { return Plausible(e); }))
        return false;
    std::vector<long long> ids;
    const bool written = InTransaction(
        [&]
        {
            for (const LogEntry& entry : entries)
            {
                if (entry.id != 0)
                {
                    if (!UpdateRow(entry))
                        return false;
                    ids.push_back(entry.id);
                }
                else if (const auto id = InsertRow(entry))
                    ids.push_back(*id);
                else
                    return false;
                if (ids.back() != 0 && !WriteSamples(ids.back(), entry))
                    return false;
            }
            return true;
        });
    if (written)
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i].id = ids[i];
    return written;
}

bool TrainingLog::HasSourceHash(const wxString& hash)
{
    // An entry without a hash is stored with NULL, so an empty hash has nothing to match.
    if ((state != State::Writable && state != State::ReadOnly) || hash.empty())
        return false;
    SqliteStatement find(database, "SELECT 1 FROM entries WHERE source_hash = ?1 LIMIT 1");
    find.Bind(1, hash);
    return find.Step() == SQLITE_ROW;
}

bool TrainingLog::HasRunsWithoutSamples(const wxString& hash)
{
    if ((state != State::Writable && state != State::ReadOnly) || hash.empty())
        return false;
    SqliteStatement find(database, "SELECT 1 FROM entries e WHERE e.source_hash = ?1 AND NOT"
                                   " EXISTS(SELECT 1 FROM samples s WHERE s.entry_id = e.id)"
                                   " LIMIT 1");
    find.Bind(1, hash);
    return find.Step() == SQLITE_ROW;
}

std::optional<int> TrainingLog::Import(const std::vector<LogEntry>& entries)
{
    if (state != State::Writable)
        return std::nullopt;
    int added = 0;
    const bool written = InTransaction(
        [&]
        {
            const wxDateTime now = wxDateTime::UNow();
            for (const LogEntry& read : entries)
            {
                if (!Plausible(read))
                    return false;
                LogEntry entry = read;
                entry.id = 0;
                if (!entry.created.IsValid())
                    entry.created = now;
                const std::optional<long long> user = UserId(entry.user, true);
                if (!user)
                    return false;
                // Known by its identity; an export of a version that wrote none, or an entry
                // that came into this log by another way, by its user, day, training, status,
                // creation moment and start (two runs of one import share their moment).
                SqliteStatement known(
                    database, "SELECT COUNT(*) FROM entries WHERE (user_id = ?1 AND day = ?2 AND"
                              " IFNULL(planned_uid, '') = ?3 AND status = ?4 AND created = ?5 AND"
                              " IFNULL(started, '') = ?7) OR uid = ?6");
                known.Bind(1, *user);
                known.Bind(2, LogDayText(entry.day));
                known.Bind(3, entry.plannedUid);
                known.Bind(4, wxString(StatusWord(entry.status)));
                known.Bind(5, LogMomentText(entry.created));
                known.Bind(6, entry.uid);
                known.Bind(7, LogMomentText(entry.started));
                if (known.Step() != SQLITE_ROW)
                    return false;
                if (known.Integer(0) > 0)
                    continue;
                const std::optional<long long> id = InsertRow(entry);
                if (!id)
                    return false;
                if (*id != 0)
                    ++added;
            }
            return true;
        });
    return written ? std::optional<int>(added) : std::nullopt;
}

bool TrainingLog::Remove(long long id)
{
    if (state != State::Writable)
        return false;
    SqliteStatement remove(database, "DELETE FROM entries WHERE id = ?1");
    remove.Bind(1, id);
    if (remove.Step() != SQLITE_DONE || database.Changes() != 1)
        return false;
    Wrote(id);
    return true;
}

void TrainingLog::Wrote(long long id)
{
    // An import of years is read again at once rather than patched row by row.
    constexpr size_t Kept = 512;
    if (writtenIds.size() >= Kept)
        ForgetWritten();
    writtenIds.push_back(id);
    ++revision;
}

void TrainingLog::ForgetWritten()
{
    ++revision;
    knownFrom = revision;
    writtenIds.clear();
}

std::optional<std::vector<long long>> TrainingLog::WrittenSince(unsigned long long since) const
{
    if (since < knownFrom || since > revision)
        return std::nullopt;
    std::vector<long long> ids(writtenIds.begin() + static_cast<long>(since - knownFrom),
                               writtenIds.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::optional<LogEntry> TrainingLog::WholeEntry(long long id) const
{
    std::optional<LogEntry> entry = EntryWithId(id);
    if (!entry)
        return std::nullopt;
    if (entry->hasSamples)
    {
        // Samples the log cannot read are no reason to keep the entry from being taken back.
        if (std::optional<RunSamples> samples = Samples(id))
            entry->samples = std::make_shared<const RunSamples>(std::move(*samples));
        SqliteStatement efforts(database, "SELECT metres, seconds, start_s FROM best_efforts"
                                          " WHERE entry_id = ?1 AND seconds > 0 ORDER BY metres");
        efforts.Bind(1, id);
        while (efforts.Step() == SQLITE_ROW)
            entry->bestEfforts.push_back({static_cast<int>(efforts.Integer(0)), efforts.Real(1),
                                          efforts.Real(2)});
    }
    return entry;
}

bool TrainingLog::Restore(const LogEntry& entry)
{
    if (state != State::Writable || !Plausible(entry) || entry.id <= 0)
        return false;
    return InTransaction(
        [&]
        {
            const std::optional<long long> id = InsertRow(entry, entry.id);
            return id && *id == entry.id && WriteSamples(entry.id, entry);
        });
}

bool TrainingLog::LeaveOutOfRecords(long long id, bool leftOut)
{
    if (state != State::Writable)
        return false;
    return InTransaction(
        [&]
        {
            SqliteStatement update(database,
                                   "UPDATE entries SET no_records = ?2, changed = ?3 WHERE id = ?1");
            update.Bind(1, id);
            update.Bind(2, static_cast<long long>(leftOut ? 1 : 0));
            update.Bind(3, NowText());
            if (update.Step() != SQLITE_DONE || database.Changes() != 1)
                return false;
            Wrote(id);
            return true;
        });
}

std::vector<LogEntry> TrainingLog::Read(const char* sql, const wxString& user,
                                        const wxString& first, const wxString& last,
                                        long long id) const
{
    std::vector<LogEntry> entries;
    if (state != State::Writable && state != State::ReadOnly)
        return entries;
    static const std::string withSamples = SelectSql(true);
    static const std::string withoutSamples = SelectSql(false);
    for (;;)
    {
        entries.clear();
        SqliteStatement select(database,
                               ((samplesUnreadable ? withoutSamples : withSamples) + sql).c_str());
        if (!user.empty())
        {
            select.Bind(1, user);
            select.Bind(2, first);
            select.Bind(3, last);
        }
        if (id != 0)
            select.Bind(4, id);
        int step = SQLITE_ROW;
        while ((step = select.Step()) == SQLITE_ROW)
        {
            LogEntry entry;
            entry.id = select.Integer(0);
            entry.user = select.Text(1);
            ReadColumns(select, entry);
            entries.push_back(entry);
        }
        if (step == SQLITE_DONE || (step & 0xff) != SQLITE_CORRUPT)
            break;
        // A run is a run without its samples: a damaged samples table (its pages are not
        // checked at the start, a long log's most) hides no entry. Said once.
        if (!samplesUnreadable)
        {
            samplesUnreadable = true;
            wxLogWarning(_("Some recorded samples in the training log %s cannot be read: the file "
                           "is damaged there. Every run is shown, those without their samples; Back "
                           "up log keeps a copy of what can be read."),
                         path);
            continue;
        }
        if (!entriesUnreadable)
        {
            entriesUnreadable = true;
            wxLogWarning(wxPLURAL("The training log %s is damaged: %d entry could be read, the "
                                  "others cannot. Back up log keeps a copy of what can be read.",
                                  "The training log %s is damaged: %d entries could be read, the "
                                  "others cannot. Back up log keeps a copy of what can be read.",
                                  static_cast<int>(entries.size())),
                         path, static_cast<int>(entries.size()));
        }
        break;
    }
    return entries;
}

std::vector<LogEntry> TrainingLog::Entries(const wxString& user, const wxDateTime& first,
                                           const wxDateTime& last) const
{
    // Read takes an empty user to mean no parameters, which would leave the three in this clause
    // unbound.
    if (user.empty())
        return {};
    // Days are stored as year-month-day with fixed widths, so comparing them as text puts them in
    // calendar order. Both ends are included.
    return Read("WHERE u.name = ?1 AND e.day BETWEEN ?2 AND ?3 ORDER BY e.day, e.id", user,
                LogDayText(first), LogDayText(last));
}

std::vector<LogEntry> TrainingLog::AllEntries() const
{
    return Read("ORDER BY u.name, e.day, e.id", wxString(), wxString(), wxString());
}

bool TrainingLog::BackUp(const wxString& target, wxString& error) const
{
    if (state != State::Writable && state != State::ReadOnly)
    {
        error = _("there is no training log to back up");
        return false;
    }
    if (wxFileName::Exists(target, wxFILE_EXISTS_SYMLINK) && !wxFileExists(target))
    {
        error = _("the target is not a file");
        return false;
    }
    // What an earlier backup cut short by a kill left here goes now: its partial copy, and the
    // rollback journal an older version wrote beside it. (Younger than a minute, it may be
    // another program's backup under way.)
    RemoveLeftoverTemporaries(target);
    {
        const wxFileName named(target);
        const wxString prefix = "." + named.GetFullName() + ".incomplete-";
        wxString folder = named.GetPath();
        if (folder.empty())
            folder = ".";
        if (DIR* directory = opendir(folder.fn_str()))
        {
            while (const dirent* found = readdir(directory))
            {
                const wxString name(found->d_name, wxConvFile);
                const wxString full = folder + "/" + name;
                struct stat info;
                if (name.StartsWith(prefix) && name.EndsWith("-journal") &&
                    name.length() == prefix.length() + 6 + 8 &&
                    lstat(full.fn_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                    info.st_uid == geteuid() && time(nullptr) - info.st_mtime >= 60)
                    unlink(full.fn_str());
            }
            closedir(directory);
        }
    }
    // Written beside the target under a name of its own, then put in its place: a copy cut
    // short never replaces an earlier one. It is written without a journal of its own: a copy
    // cut short is thrown away, never rolled back, so a kill leaves one file, not two.
    const wxString partial =
        wxFileName::CreateTempFileName(wxFileName(target).GetPathWithSep() + "." +
                                       wxFileName(target).GetFullName() + ".incomplete-");
    if (partial.empty())
    {
        error = _("the folder cannot be written");
        return false;
    }
    SqliteDatabase copy;
    bool copied = copy.Open(partial, false) == SQLITE_OK &&
                  copy.Execute("PRAGMA journal_mode=OFF") == SQLITE_OK;
    if (copied)
    {
        sqlite3_backup* backup =
            sqlite3_backup_init(copy.Handle(), "main", database.Handle(), "main");
        copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        if (!copied)
            error = copy.LastError();
    }
    else
        error = copy.LastError();
    copy.Close();
    if (copied && !wxRenameFile(partial, target, true))
    {
        copied = false;
        error = _("the copy cannot be put in place");
    }
    if (!copied)
        wxRemoveFile(partial);
    return copied;
}

std::vector<LogEntry> TrainingLog::ListedEntries(const wxString& user) const
{
    std::vector<LogEntry> entries;
    if (state != State::Writable && state != State::ReadOnly)
        return entries;
    SqliteStatement select(
        database, "SELECT e.id, e.day, e.planned_uid, e.status, e.duration_s, e.distance_m,"
                  " e.average_pulse, e.effort, e.source, e.moving_s, e.ascent_m,"
                  " EXISTS(SELECT 1 FROM samples s WHERE s.entry_id = e.id), e.no_records"
                  " FROM entries e JOIN users u ON u.id = e.user_id WHERE u.name = ?1"
                  " ORDER BY e.day, e.id");
    select.Bind(1, user);
    // A blank entry copied spares each row the making of its default texts.
    LogDayReader days;
    const LogEntry blank;
    while (select.Step() == SQLITE_ROW)
    {
        LogEntry entry = blank;
        entry.id = select.Integer(0);
        entry.user = user;
        entry.day = days.Read(select.TextBytes(1));
        entry.plannedUid = select.Text(2);
        entry.status = StatusFromWord(select.TextBytes(3)).value_or(LogStatus::Extra);
        entry.durationSeconds = static_cast<int>(select.Integer(4));
        entry.distanceMetres = select.Real(5);
        entry.averagePulse = static_cast<int>(select.Integer(6));
        entry.effort = static_cast<int>(select.Integer(7));
        entry.source = select.Text(8);
        entry.movingSeconds = static_cast<int>(select.Integer(9));
        entry.ascentMetres = select.Real(10);
        entry.hasSamples = select.Integer(11) != 0;
        entry.leftOutOfRecords = select.Integer(12) != 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<LogEntry> TrainingLog::EntryWithId(long long id) const
{
    const std::vector<LogEntry> found =
        Read("WHERE e.id = ?4", wxString(), wxString(), wxString(), id);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::optional<RunSamples> TrainingLog::Samples(long long id) const
{
    if (state != State::Writable && state != State::ReadOnly)
        return std::nullopt;
    SqliteStatement select(database, "SELECT data FROM samples WHERE entry_id = ?1");
    select.Bind(1, id);
    if (select.Step() != SQLITE_ROW)
        return std::nullopt;
    return DecodeSamples(select.Blob(0));
}

std::vector<PersonalRecord> TrainingLog::Records(const wxString& user, int year) const
{
    std::vector<PersonalRecord> records;
    if ((state != State::Writable && state != State::ReadOnly) || user.empty())
        return records;
    // One look-up per distance along the index by distance and time: the fastest of the
    // runner's (of the year's) comes first, the earlier run first between equal times.
    SqliteStatement select(
        database, "SELECT b.seconds, b.start_s, e.id, e.day, e.planned_uid, e.status,"
                  " e.distance_m, e.started FROM best_efforts b"
                  " JOIN entries e ON e.id = b.entry_id JOIN users u ON u.id = e.user_id"
                  // Kept by an older version: a stretch faster than the world's best is none.
                  " WHERE b.metres = ?3 AND b.seconds >= ?4 AND u.name = ?1 AND"
                  " e.no_records = 0 AND"
                  " (?2 = 0 OR substr(e.day, 1, 4) = printf('%04d', ?2))"
                  " ORDER BY b.seconds, e.day, e.id LIMIT 1");
    for (const RecordDistance& distance : RecordDistances())
    {
        select.Reset();
        select.Bind(1, user);
        select.Bind(2, static_cast<long long>(year));
        select.Bind(3, static_cast<long long>(distance.key));
        select.Bind(4, distance.fastestEver);
        if (select.Step() != SQLITE_ROW)
            continue;
        PersonalRecord record;
        record.effort.key = distance.key;
        record.effort.seconds = select.Real(0);
        record.effort.startSeconds = select.Real(1);
        record.entryId = select.Integer(2);
        record.day = LogDayFromText(select.Text(3));
        record.plannedUid = select.Text(4);
        record.status = StatusFromWord(select.Text(5)).value_or(LogStatus::Extra);
        record.runMetres = select.Real(6);
        record.started = LogMomentFromText(select.Text(7));
        records.push_back(record);
    }
    return records;
}
