#pragma once

#include "runs/RunImport.h"
#include "traininglog/PlanAdaptation.h"
#include "traininglog/PlanProgress.h"
#include "traininglog/TrainingLog.h"
#include "user/RunnerData.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <vector>

/// The one owner of the training log: what the current user ran, the runs imported from
/// watch files, and the plan held against them. It tells the same observers as the runner's
/// data (LogChanged); the log is read through it and written only through it.
class RunnerLog
{
public:
    explicit RunnerLog(RunnerData& data);
    /// Stops a check under way and waits for it.
    ~RunnerLog();
    RunnerLog(const RunnerLog&) = delete;
    RunnerLog& operator=(const RunnerLog&) = delete;

    /// Opens the training log at `path`; the one message for the runner, if any (a damaged
    /// log kept aside, a log that cannot be written).
    wxString Open(const wxString& path);
    /// Checks the whole file beside the window, on a worker, after `delaySeconds` (the start's
    /// own work done first); damage found is said once, on the window's thread, with the
    /// number of damaged places.
    void CheckInFull(int delaySeconds = 20);
    /// The log, to read: its state, its file, a backup or an export.
    const TrainingLog& Get() const { return log; }
    /// Writes an entry of the current user (a new one when its id is 0, else the one with its
    /// id) and tells the observers; its id, or nothing when the log cannot be written.
    std::optional<long long> Save(LogEntry entry);
    /// Removes an entry and tells the observers; the entry, its samples and best efforts are
    /// kept until the next removal, the next user or the end, so that UndoRemove can bring
    /// it back.
    bool Remove(long long id);
    /// The entry removed last and not brought back; null when there is none.
    const LogEntry* LastRemoved() const;
    /// Writes the entry removed last back as it was (same id, its samples and records).
    bool UndoRemove();
    /// Leaves a run out of the records (true) or counts it again (false).
    bool LeaveOutOfRecords(long long id, bool leftOut);
    /// Writes entries read from an export in one step; how many were new, or nothing when
    /// the log refused them (then none was written).
    std::optional<int> ImportEntries(const std::vector<LogEntry>& entries);
    /// Every entry of the current user with what a list of runs shows of it
    /// (TrainingLog::ListedEntries).
    std::vector<LogEntry> ListedEntries() const;
    /// The current user's entries from `first` to `last`, both days included.
    std::vector<LogEntry> Entries(const wxDateTime& first, const wxDateTime& last) const;
    /// Imports the runs of a watch file read beforehand (off the window's thread) for the
    /// current user, matched to the plan. The observers are told by FinishRunImport.
    ImportResult ImportReadRuns(const ReadActivities& file);
    /// Ends an import: the observers are told once when it wrote runs.
    void FinishRunImport(bool wroteRuns);
    /// The plan against the current user's log as of today; null without a plan. Made again
    /// after a change of the plan, the user or the log, and on a new day.
    const PlanProgress* GetProgress() const;

    /// What the log proposes of the current user's plan today; answered ones are left out.
    std::vector<PlanProposal> Proposals() const;
    /// Applies a proposal's changes to the plan and keeps them in the log; the plan is built
    /// again with them (also when another program using the log applied them first). Failed
    /// when there is nothing to apply or the log cannot be written.
    ProposalAnswer ApplyProposal(const PlanProposal& proposal);
    /// "Not now": the proposal's event is not proposed again.
    bool DeclineProposal(const PlanProposal& proposal);
    /// The changes applied to the current user's plans, the earliest first.
    std::vector<PlanAdjustment> PlanChanges() const;
    /// Takes an applied change back; the plan follows.
    bool UndoPlanChange(long long id);

private:
    void StopCheck();

    void LogWritten();
    /// The current user's applied changes to the runner's data, which lays them onto the plan.
    void HandChangesOver();

    RunnerData& data;
    TrainingLog log;
    std::thread check;
    std::atomic<bool> stopCheck{false};
    std::mutex checkMutex;
    std::condition_variable checkWait;
    /// Another user's changes are handed over when the data's user changes.
    RunnerData::Subscription userChanges;
    wxString changesUser;
    /// Refers to the plan it was made for: made again for another plan, user or day.
    mutable std::unique_ptr<PlanProgress> progress;
    mutable unsigned long progressPlan = 0;
    mutable wxString progressUser;
    mutable wxDateTime progressDay;
    std::optional<LogEntry> removed;
};
