/*
 * Puts the current user's name to what it reads from and writes to the training log, and tells the
 * observers of the runner's data after a write that succeeded. A failed write comes back as false,
 * nothing or Failed, and nobody is told. RelinkRuns, KeepApplied and ImportReadRuns do not tell
 * either, because a later step of their caller does. A worker thread can check the log file
 * meanwhile; it works on a copy of the path, and StopCheck ends it before the log is opened or the
 * owner goes.
 */
#include "user/RunnerLog.h"

#include "model/TrainingUid.h"
#include "traininglog/ZoneProposals.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <chrono>

RunnerLog::RunnerLog(RunnerData& runnerData) : data(runnerData) {}

RunnerLog::~RunnerLog()
{
    // A std::thread destroyed while joinable ends the program, and the worker uses this object's
    // mutex and flag.
    StopCheck();
}

void RunnerLog::StopCheck()
{
    {
        // Under the mutex the flag cannot change between the worker's test of it and its falling
        // asleep, so the wake-up is not missed.
        const std::lock_guard<std::mutex> lock(checkMutex);
        stopCheck = true;
    }
    checkWait.notify_all();
    // The worker may be past its wait and reading the file: it was given the flag as well, and the
    // join lasts until it returns. Only then may the flag be lowered for the next check.
    if (check.joinable())
        check.join();
    stopCheck = false;
}

void RunnerLog::CheckInFull(int delaySeconds)
{
    StopCheck();
    // A log kept by a lock folder is this program's alone: no second connection reads it.
    if (log.GetState() == TrainingLog::State::Unavailable ||
        log.GetState() == TrainingLog::State::Closed || log.WithoutFileLocks())
        return;
    const wxString path = log.Path();
    check = std::thread(
        [this, path, delaySeconds]
        {
            {
                std::unique_lock<std::mutex> lock(checkMutex);
                // True as soon as a stop is asked for, false when the delay ran out without one:
                // only then is the file read.
                if (checkWait.wait_for(lock, std::chrono::seconds(delaySeconds),
                                       [this] { return stopCheck.load(); }))
                    return;
            }
            const std::optional<int> damaged = TrainingLog::DamagedPlaces(path, stopCheck);
            wxAppConsole* const app = wxAppConsole::GetInstance();
            if (!damaged || *damaged == 0 || !app)
                return;
            const int places = *damaged;
            // Told on the window's thread; the message holds all it needs, not this owner.
            app->CallAfter(
                [path, places]
                {
                    wxLogWarning(wxPLURAL("The check of the training log %s found %d damaged "
                                          "place. Every entry that can be read is shown; back "
                                          "up the log (File > Back up log) before more damage "
                                          "comes.",
                                          "The check of the training log %s found %d damaged "
                                          "places. Every entry that can be read is shown; back "
                                          "up the log (File > Back up log) before more damage "
                                          "comes.",
                                          places),
                                 path, places);
                });
        });
}

std::vector<PlanProposal> RunnerLog::Proposals(const Plan* plan) const
{
    if (!plan || plan->weeks.empty() || plan->weeks.front().trainings.empty())
        return {};
    const wxDateTime today = wxDateTime::Today();
    const std::set<wxString> answered = log.AnsweredEvents(data.GetUserName());
    std::vector<PlanProposal> proposals = ProposePlanChanges(
        *plan, Entries(plan->weeks.front().trainings.front().date.GetDateOnly(), today),
        data.GetZonePaces(), today, data.GetUser().planMadeOn, answered);
    const Week& raceWeek = plan->weeks.back();
    // The race is the last training of the last week; a last week without trainings gives an empty
    // id.
    const wxString raceUid = raceWeek.trainings.empty()
                                 ? wxString()
                                 : TrainingUid(*plan, raceWeek, raceWeek.trainings.back());
    // The zones look back half a year whatever the plan's start: on 15 August from 15 February.
    // The loop takes references so that the proposals can be moved.
    for (PlanProposal& zones :
         ProposeZoneChanges(Entries(today - wxDateSpan::Months(6), today), raceUid,
                            data.GetUser().pulse, data.GetZonePaces(), data.GetUser().unit, today,
                            answered))
        proposals.push_back(std::move(zones));
    return proposals;
}

std::optional<int> RunnerLog::RelinkRuns(const wxString& fromPart, const wxString& toPart,
                                         const wxDateTime& first, const wxDateTime& last)
{
    std::vector<LogEntry> relinked;
    for (LogEntry& entry : Entries(first, last))
    {
        const wxString uid = UidInOtherPlan(entry.plannedUid, fromPart, toPart);
        // An id that does not translate to the other plan comes back empty, and its entry stays as
        // it is.
        if (uid.empty())
            continue;
        entry.plannedUid = uid;
        relinked.push_back(std::move(entry));
    }
    // Zero is success with nothing to write, unlike the empty result of a refused write.
    if (relinked.empty())
        return 0;
    if (!log.Write(relinked))
        return std::nullopt;
    return static_cast<int>(relinked.size());
}

bool RunnerLog::KeepApplied(const PlanProposal& proposal)
{
    // The same record as a declined proposal, marked as applied by the last argument.
    // RunnerPlan::ApplyProposal sets the pulse or paces next, which tells the observers.
    return log.DeclineProposal(data.GetUserName(), proposal.rule, proposal.event, true);
}

ProposalAnswer RunnerLog::AddPlanChanges(const std::vector<PlanAdjustment>& changes)
{
    const ProposalAnswer answer = log.AddPlanChanges(data.GetUserName(), changes);
    if (answer != ProposalAnswer::Failed)
    {
        data.Notify(ChangeNotifier::PlanChangesChanged);
    }
    return answer;
}

bool RunnerLog::DeclineProposal(const PlanProposal& proposal)
{
    if (!log.DeclineProposal(data.GetUserName(), proposal.rule, proposal.event))
        return false;
    // The panes that showed the proposal show it no more.
    data.Notify(ChangeNotifier::LogChanged);
    return true;
}

std::vector<PlanAdjustment> RunnerLog::PlanChanges() const
{
    return log.PlanChanges(data.GetUserName());
}

bool RunnerLog::UndoPlanChange(long long id)
{
    if (!log.UndoPlanChange(id))
        return false;
    data.Notify(ChangeNotifier::PlanChangesChanged);
    return true;
}

void RunnerLog::LogWritten()
{
    data.Notify(ChangeNotifier::LogChanged);
}

wxString RunnerLog::Open(const wxString& path)
{
    // A check still running would go on with the path of the log opened before.
    StopCheck();
    log.Open(path);
    // What the panes showed of an unopened log is out of date, and the plan takes the
    // changes the log keeps.
    data.Notify(ChangeNotifier::PlanChangesChanged | ChangeNotifier::LogChanged);
    return log.Problem();
}

std::optional<long long> RunnerLog::Save(LogEntry entry)
{
    // Whatever user the entry came with, it is saved as the current one's.
    entry.user = data.GetUserName();
    const std::optional<long long> id =
        entry.id == 0 ? log.Add(entry)
                      : (log.Change(entry) ? std::optional<long long>(entry.id) : std::nullopt);
    if (id)
        LogWritten();
    return id;
}

bool RunnerLog::Remove(long long id)
{
    // Read before the removal, while the log still has it; a failed removal leaves the earlier
    // entry in place to be undone.
    std::optional<LogEntry> whole = log.WholeEntry(id);
    if (!whole || !log.Remove(id))
        return false;
    removed = std::move(whole);
    LogWritten();
    return true;
}

// The pointer leads into this object's own copy and ends with the next successful Remove or
// UndoRemove.
const LogEntry* RunnerLog::LastRemoved() const
{
    // Another user's removal is not this user's to take back.
    return removed && removed->user == data.GetUserName() ? &*removed : nullptr;
}

bool RunnerLog::UndoRemove()
{
    // LastRemoved also guards the dereference after it. A failed restore keeps the entry, so the
    // undo can be tried again.
    if (!LastRemoved() || !log.Restore(*removed))
        return false;
    removed.reset();
    LogWritten();
    return true;
}

bool RunnerLog::LeaveOutOfRecords(long long id, bool leftOut)
{
    if (!log.LeaveOutOfRecords(id, leftOut))
        return false;
    LogWritten();
    return true;
}

std::optional<int> RunnerLog::ImportEntries(const std::vector<LogEntry>& entries)
{
    const std::optional<int> added = log.Import(entries);
    if (added && *added > 0)
        LogWritten();
    return added;
}

ImportResult RunnerLog::ImportReadRuns(const ReadActivities& file, const Plan* plan)
{
    RunImporter importer(log, data.GetUserName(), plan, data.GetZoneGuide(),
                         static_cast<Unit>(data.GetUser().unit), data.GetUser().zoneHistory);
    return importer.Import(file);
}

void RunnerLog::FinishRunImport(bool wroteRuns)
{
    if (!wroteRuns)
        return;
    LogWritten();
}

std::vector<LogEntry> RunnerLog::ListedEntries() const
{
    return log.ListedEntries(data.GetUserName());
}

std::vector<LogEntry> RunnerLog::Entries(const wxDateTime& first, const wxDateTime& last) const
{
    return log.Entries(data.GetUserName(), first, last);
}

