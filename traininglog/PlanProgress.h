#pragma once

#include "model/Plan.h"
#include "traininglog/LogEntry.h"

#include <wx/datetime.h>

#include <map>
#include <vector>

/// What became of a planned training by a given day.
enum class Outcome
{
    /// Today or later, nothing logged yet.
    Upcoming,
    Done,
    Partly,
    Skipped,
    /// Past and not logged.
    Missed,
    /// Before the day the runner made this plan, not logged: nothing was asked of them yet.
    BeforeStart
};

/// One week of the plan against the log: how many trainings were run of those planned (a
/// training before the runner started counts only when it was logged all the same), and
/// the distance run (every entry of the week's days, extra runs included).
struct WeekProgress
{
    int planned = 0;
    /// Done or partly done.
    int run = 0;
    double metresRun = 0;
};

/// The plan held against the runner's log entries: each training's outcome (a logged
/// training is found by its identity, so moving days keeps the link), the entries no
/// training of this plan claims (extra runs, or runs of a plan since changed), and each
/// week's progress.
class PlanProgress
{
public:
    /// `startedOn` is the day the runner made this plan; invalid when not known, and then
    /// every past training counts.
    PlanProgress(const Plan& plan, const std::vector<LogEntry>& entries, const wxDateTime& today,
                 const wxDateTime& startedOn = wxDateTime());
    /// It points into itself.
    PlanProgress(const PlanProgress&) = delete;
    PlanProgress& operator=(const PlanProgress&) = delete;

    Outcome OutcomeOf(const Week& week, const Training& training) const;
    /// The entry logged for a training; null when there is none.
    const LogEntry* EntryOf(const Week& week, const Training& training) const;
    /// Entries that belong to no training of the plan, by day.
    const std::vector<LogEntry>& Extras() const { return extras; }
    /// The progress of week `index` of the plan.
    WeekProgress ProgressOf(size_t index) const;

private:
    const Plan& plan;
    wxDateTime today;
    wxDateTime startedOn;
    Outcome OutcomeOfEntry(const LogEntry* entry, const Training& training) const;
    std::map<wxString, LogEntry> byUid;
    /// Each training of the plan with its entry (null for none) and outcome, and each week's
    /// progress, found once: the panes ask for every training at every fill.
    struct Found
    {
        const LogEntry* entry = nullptr;
        Outcome outcome = Outcome::Upcoming;
    };
    std::map<const Training*, Found> byTraining;
    std::vector<WeekProgress> weeks;
    std::vector<LogEntry> extras;
};
