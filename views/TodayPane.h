#pragma once

#include "user/RunnerPlan.h"
#include "user/ChosenDay.h"
#include "user/RunnerLog.h"
#include "views/ProposalBar.h"
#include "views/TodayControl.h"

#include <wx/panel.h>

#include <optional>
#include <vector>

class wxButton;
class wxStaticText;

/// The day's training in detail with what became of it: "Done…" logs it with a small form
/// that starts from the plan, "Skipped" marks it skipped, "Log a run…" adds a run the plan
/// did not have (a rest day's run, a second one).
class TodayPane : public wxPanel
{
public:
    TodayPane(wxWindow* parent, RunnerData& data, RunnerPlan& plan, RunnerLog& log, const ChosenDay& chosen);

    void ShowDay(const wxDateTime& date, int index);
    TodayControl& GetTraining() { return *training; }
    /// What the log proposes of the plan, under the day's training.
    ProposalBar& GetProposals() { return *proposals; }
    /// Says a proposal waiting in the status bar (once the pane can report).
    void SayProposal();
    wxSize GetMinSize() const override;

    /// What the line under the table says: "Done: 52:10, 10.2 km ...".
    wxString GetOutcomeText() const;

    /// Asks for the run's details; the form by default, replaced by tests. False when the
    /// runner cancels; `remove` set when the runner removes the entry.
    std::function<bool(LogEntry& entry, const wxString& trainingName, bool& remove)> askRun;

    /// Asks which of the day's runs to correct: 0 for a new one, i for the i-th listed, -1 for
    /// none; a list by default, replaced by tests.
    std::function<int(const wxArrayString& choices)> chooseRun;

    /// Says what a command did, in the status bar and to a screen reader; set by the
    /// application.
    std::function<void(const wxString& message)> report;

    /// The commands of the buttons.
    void LogDone();
    void LogSkipped();
    void LogExtraRun();

protected:
    wxSize DoGetBestSize() const override;

private:
    /// The log buttons' descriptions name the day shown.
    void DescribeButtons();
    struct Shown
    {
        const Week* week = nullptr;
        const Training* training = nullptr;
    };
    Shown ShownTraining() const;
    /// The shown training's entry as logged, else as planned (`planned` gets the plan's in
    /// either case); nothing for a day to come or a day without a training.
    std::optional<LogEntry> ShownEntry(LogEntry& planned) const;
    /// The shown training's entry, or an extra run of the shown day when there is no training.
    void UpdateOutcome();
    bool AskRun(LogEntry& entry, const wxString& trainingName, bool& remove);
    /// Writes the entry (or removes it) and reports what became of `name`.
    void Save(const LogEntry& entry, bool remove, const wxString& name);
    bool DayHasCome() const;
    /// The runs logged on the shown day besides its training's own entry.
    std::vector<LogEntry> ExtraRunsOfShownDay();

    RunnerData& data;
    RunnerPlan& runnerPlan;
    RunnerLog& runnerLog;
    RunnerData::Subscription subscription;
    /// The pane shows the day chosen elsewhere.
    RunnerData::Subscription followDay;
    TodayControl* training = nullptr;
    wxStaticText* outcome = nullptr;
    wxButton* done = nullptr;
    wxButton* skipped = nullptr;
    wxButton* extra = nullptr;
    ProposalBar* proposals = nullptr;
};
