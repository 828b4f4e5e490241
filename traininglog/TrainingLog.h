#pragma once

#include "model/PlanAdjustment.h"
#include "traininglog/LogEntry.h"
#include "traininglog/Sqlite.h"

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <vector>

/// What became of a proposal's answer to be kept.
enum class ProposalAnswer
{
    Kept,
    /// Another program using the same log answered it first: kept once, by that one.
    KeptBefore,
    /// The log cannot be written.
    Failed
};

/// The fastest a runner ran a record distance, and in which run.
struct PersonalRecord
{
    BestEffort effort;
    long long entryId = 0;
    wxDateTime day;
    /// The run's training, by its identity; empty for an extra run.
    wxString plannedUid;
    LogStatus status = LogStatus::Extra;
    /// The whole run's distance; 0 when not known.
    double runMetres = 0;
    /// When the run started, UTC; invalid when not known.
    wxDateTime started;
};

/// The runner's training log: an SQLite file, written so that a logged run is never lost
/// (write-ahead journal, full sync at every commit) and that two running copies of the
/// program can share it. The schema carries its version; older files are brought forward
/// at open, a file of a newer program is opened read-only.
class TrainingLog
{
public:
    enum class State
    {
        /// Not opened yet, or closed.
        Closed,
        Writable,
        /// Written by a newer program: read, never changed.
        ReadOnly,
        /// No log: the folder cannot be written, the disk is full, ...; the program goes on
        /// without one.
        Unavailable
    };

    /// The schema this program writes.
    static constexpr int SchemaVersion = 7;

    /// The full check of the file at `path`, every table with the runs' samples, on a
    /// read-only connection of its own: for a worker beside the window, as it reads the whole
    /// file (the start checks what it can in constant time). How many places are damaged (0
    /// when whole; a value only the schema's checks refuse is no damage); nothing when the
    /// check was stopped or could not be run (the file busy or gone).
    static std::optional<int> DamagedPlaces(const wxString& path, const std::atomic<bool>& stop);

    /// `$XDG_DATA_HOME/strivora/log.sqlite3`, `~/.local/share/strivora/log.sqlite3` without it.
    static wxString DefaultPath();

    /// Opens the log at `path`, making it and its folder when missing. Only a file SQLite
    /// reports as no database or as damaged is kept aside, as `<path>.damaged` with its
    /// journal files, and a fresh log started. A file busy for longer than the wait (twice),
    /// or one that cannot be read for an I/O error, is left as it is: read-only when it can
    /// be read, else no log until the next start. In a folder that keeps no file locks the log
    /// is locked by a lock folder beside it, one program at a time. After this, Problem()
    /// holds the one message for the runner, if there is one.
    State Open(const wxString& path);
    /// How long an opening or a write waits for another program's turn to end.
    void SetWait(int milliseconds) { waitMilliseconds = milliseconds; }
    /// Whether the log's folder keeps no file locks, so the log is locked by a lock folder.
    bool WithoutFileLocks() const { return noLocks; }
    void Close();
    State GetState() const { return state; }
    const wxString& Problem() const { return problem; }
    /// Whether the last write failed because the disk holding the log is full.
    bool DiskWasFull() const { return diskFull; }
    const wxString& Path() const { return path; }

    /// Writes a new entry in one transaction; its id, or nothing when the log cannot be
    /// written.
    std::optional<long long> Add(const LogEntry& entry);
    /// Replaces the entry with the same id; false when there is none or on failure.
    bool Change(const LogEntry& entry);
    bool Remove(long long id);
    /// The entry with its samples and best efforts: all that Restore needs to bring it back.
    std::optional<LogEntry> WholeEntry(long long id) const;
    /// Writes a removed entry back under its id, with its creation and change times, its
    /// samples and best efforts; false when the id is taken or the log cannot be written.
    bool Restore(const LogEntry& entry);
    /// Leaves a run out of the records (or takes it in again); false when there is no such
    /// entry or the log cannot be written.
    bool LeaveOutOfRecords(long long id, bool leftOut);
    /// Writes new entries (id 0, given their ids) and changes others (their id), all in one
    /// transaction: all are written or none. A new run whose identity the log holds already
    /// (the same run imported by another program a moment before) is left out: its id stays 0.
    bool Write(std::vector<LogEntry>& entries);
    /// Whether an entry came from a file with this content hash.
    bool HasSourceHash(const wxString& hash);
    /// Whether a run imported from the file with this hash has no samples kept (imported by
    /// a version that did not keep them).
    bool HasRunsWithoutSamples(const wxString& hash);
    /// Writes entries read from an export, keeping their identities, creation and change
    /// times, in one transaction. An entry the log holds already (the same identity, or the
    /// same user, day, training, status and creation moment) is left out. How many were added; nothing when the log cannot be
    /// written or an entry is refused, and then none was added.
    std::optional<int> Import(const std::vector<LogEntry>& entries);
    /// The entries of `user` from `first` to `last` (calendar days, both included), by day.
    std::vector<LogEntry> Entries(const wxString& user, const wxDateTime& first,
                                  const wxDateTime& last) const;
    /// Every entry of `user` with what a list of runs shows of it, by day: no notes, zone
    /// times, moments or hashes, which are most of the cost of reading years of entries.
    std::vector<LogEntry> ListedEntries(const wxString& user) const;
    /// The entry with this id; nothing when there is none.
    std::optional<LogEntry> EntryWithId(long long id) const;
    /// Every entry of every user, by user and day: what an export writes.
    std::vector<LogEntry> AllEntries() const;
    /// What was recorded of an entry's run; nothing for a typed entry, an older import or
    /// samples the log cannot read.
    std::optional<RunSamples> Samples(long long id) const;
    /// The fastest stretch over each record distance in the runs of `user`, of all time or
    /// of one year; shortest distance first, none for a distance never run. Runs left out of
    /// the records are passed over.
    std::vector<PersonalRecord> Records(const wxString& user, int year = 0) const;

    /// Keeps a change of the plan the runner applied; its id.
    std::optional<long long> AddPlanChange(const wxString& user, const PlanAdjustment& change);
    /// Keeps the changes of one proposal, all or none, in one transaction. A proposal is
    /// kept once (the log's constraint): when another program answered its event first,
    /// nothing is written and that is said.
    ProposalAnswer AddPlanChanges(const wxString& user, const std::vector<PlanAdjustment>& changes);
    /// Keeps a proposal the runner declined ("not now"), or applied when it changed no
    /// week (a zone change), by its event; true without a second row when it is answered
    /// already.
    bool DeclineProposal(const wxString& user, const wxString& rule, const wxString& event,
                         bool applied = false);
    /// Takes an applied change back, with the other weeks of its proposal; its event stays
    /// answered.
    bool UndoPlanChange(long long id);
    /// The changes applied and not undone, the earliest first.
    std::vector<PlanAdjustment> PlanChanges(const wxString& user) const;
    /// Every event answered: applied, declined or undone.
    std::set<wxString> AnsweredEvents(const wxString& user) const;

    /// Counts the rows written through this log: a reader that showed the log at one count
    /// asks what was written since, instead of reading it all again.
    unsigned long long Revision() const { return revision; }
    /// The ids of the entries added, changed or removed after `since` (a Revision()), each
    /// once; nothing when that is no longer known (the log was opened again, or too much was
    /// written since), and the reader reads the log again.
    std::optional<std::vector<long long>> WrittenSince(unsigned long long since) const;

    /// Copies the whole log, consistent as of one moment, to `target` (replaced in one step
    /// when it exists); false with the reason in `error`.
    bool BackUp(const wxString& target, wxString& error) const;

private:
    /// How an opening ended.
    enum class Opening
    {
        Opened,
        /// SQLite reports the file as no database or as damaged.
        Damaged,
        /// Another program holds the file's lock.
        Busy,
        /// Anything else, said by Fail().
        Failed
    };
    int Connect(bool readOnly);
    Opening Prepare(bool fresh);
    /// What an SQLite result code says of the file: damaged, busy, or a failure said.
    Opening Refused(int code);
    /// Whether the file is whole, after rebuilding its indexes where only they were damaged.
    Opening CheckedOrMended();
    Opening TablesAreWhole();
    Opening Migrate(long long version);
    /// Whether the file holds the tables of `version`, and none of a later one.
    bool SchemaHolds(long long version);
    /// Runs one migration step's statements, leaving out those that make what is there.
    bool MigrationStep(const char* step);
    /// Puts the damaged file and its journal aside under one new name; the name, or empty.
    wxString SetAside();
    /// Runs `work` in a transaction taken for writing; committed when it returns true.
    bool InTransaction(const std::function<bool()>& work);
    /// One row written or changed, inside a transaction already taken: its id (`id` when
    /// given), 0 when an entry of its identity is in the log already.
    std::optional<long long> InsertRow(const LogEntry& entry, long long id = 0);
    /// A new entry's identity.
    wxString NewUid(const LogEntry& entry);
    bool UpdateRow(const LogEntry& entry);
    /// The entry's samples and best efforts, when it brings them.
    bool WriteSamples(long long id, const LogEntry& entry);
    /// Inside a transaction: whether the user's event is answered already.
    bool Answered(long long userId, const wxString& event);
    /// Inside a transaction: one applied change written; its id.
    std::optional<long long> InsertPlanChange(long long userId, const PlanAdjustment& change);
    std::optional<long long> UserId(const wxString& user, bool create);
    std::vector<LogEntry> Read(const char* sql, const wxString& user, const wxString& first,
                               const wxString& last, long long id = 0) const;
    void Fail(const wxString& message);
    /// Notes a row written (or removed), for WrittenSince.
    void Wrote(long long id);
    /// Nothing written before it is known any more.
    void ForgetWritten();

    // Reading runs statements on the connection without changing what the log holds.
    mutable SqliteDatabase database;
    State state = State::Closed;
    wxString path;
    wxString problem;
    bool diskFull = false;
    bool noLocks = false;
    /// Found while reading, said once: the samples' table (the entries are read without it),
    /// or the entries themselves.
    mutable bool samplesUnreadable = false;
    mutable bool entriesUnreadable = false;
    int waitMilliseconds = 5000;
    unsigned long long revision = 0;
    /// The ids written after `knownFrom`, the revision of each one more than the one before.
    unsigned long long knownFrom = 0;
    std::vector<long long> writtenIds;
};
