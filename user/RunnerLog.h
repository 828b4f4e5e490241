#pragma once

#include "runs/RunImport.h"
#include "traininglog/PlanAdaptation.h"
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
/// watch files with their samples and records, what the log proposes of a plan and the
/// answers, and the plan changes applied. It tells the same observers as the runner's data
/// (LogChanged, PlanChangesChanged); the log is read through it and written only through it.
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
    /// current user, matched to `plan` (none: no run is matched). The observers are told by
    /// FinishRunImport.
    ImportResult ImportReadRuns(const ReadActivities& file, const Plan* plan);
    /// Ends an import: the observers are told once when it wrote runs.
    void FinishRunImport(bool wroteRuns);
    /// Links the current user's runs from `first` to `last` that belong to trainings of the
    /// plan `fromPart` names to the same trainings of the plan `toPart` names (the race day
    /// moved), in one step. The observers are not told: the plan's owner tells them with the
    /// plan. How many were linked anew; nothing when the log cannot be written.
    std::optional<int> RelinkRuns(const wxString& fromPart, const wxString& toPart, const wxDateTime& first,
                    const wxDateTime& last);
    /// What the log proposes of the current user's `plan` today; answered ones are left out.
    std::vector<PlanProposal> Proposals(const Plan* plan) const;
    /// "Not now": the proposal's event is not proposed again.
    bool DeclineProposal(const PlanProposal& proposal);
    /// Keeps a proposal of new zones as applied: it is not proposed again.
    bool KeepApplied(const PlanProposal& proposal);
    /// Keeps changes of the current user's plan as applied and tells the observers
    /// (PlanChangesChanged), also when another program using the log kept them first.
    ProposalAnswer AddPlanChanges(const std::vector<PlanAdjustment>& changes);
    /// The changes applied to the current user's plans, the earliest first.
    std::vector<PlanAdjustment> PlanChanges() const;
    /// Takes an applied change back and tells the observers.
    bool UndoPlanChange(long long id);

private:
    void StopCheck();

    void LogWritten();

    RunnerData& data;
    TrainingLog log;
    std::thread check;
    std::atomic<bool> stopCheck{false};
    std::mutex checkMutex;
    std::condition_variable checkWait;
    std::optional<LogEntry> removed;
};
