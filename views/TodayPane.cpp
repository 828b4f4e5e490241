/*
 * Shows one day's training over a line that says how it went, the buttons that log it and the bar
 * for plan proposals. A day chosen elsewhere reaches ShowDay, which fills the table and then
 * renews the outcome line; changes of log, plan or settings renew that line alone. The log buttons
 * each prepare a LogEntry, which goes to the runner through AskRun, except for a skipped training,
 * and then to Save. The training itself is not kept here: ShownTraining looks it up from the
 * table's date and index whenever it is needed. Save leaves the outcome line as it is, since
 * LogChanged brings the renewal.
 */
#include "views/TodayPane.h"

#include "model/TrainingType.h"
#include "traininglog/OutcomeText.h"
#include "traininglog/PlannedRun.h"
#include "views/LogRunDialog.h"
#include "views/TodayCaption.h"
#include "views/Accessibility.h"
#include "views/NoLayoutBelowMinimum.h"

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

// The table comes first because the button descriptions and the outcome line read its date.
// `chosen` is captured by reference for later day changes, so it must live as long as the
// followDay subscription.
TodayPane::TodayPane(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, RunnerLog& log,
                     const ChosenDay& chosen)
    : wxPanel(parent, wxID_ANY), data(runnerData), runnerPlan(plannedBy), runnerLog(log)
{
    // Made with the day chosen meanwhile, or today.
    training = new TodayControl(this, data, runnerPlan,
                                chosen.Day().IsValid() ? chosen.Day() : wxDateTime::Today());
    outcome = new wxStaticText(this, wxID_ANY, wxEmptyString);
    done = new wxButton(this, wxID_ANY, _("&Done..."));
    skipped = new wxButton(this, wxID_ANY, _("S&kipped"));
    extra = new wxButton(this, wxID_ANY, _("Log a &run..."));
    done->SetToolTip(_("Log this training as run, with its time, distance, pulse and effort"));
    skipped->SetToolTip(_("Log this training as skipped"));
    extra->SetToolTip(_("Log a run the plan did not have on this day"));
    done->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LogDone(); });
    skipped->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LogSkipped(); });
    extra->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LogExtraRun(); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {done, skipped, extra})
        buttons->Add(button, 0, wxRIGHT, FromDIP(4));
    proposals = new ProposalBar(this, data, runnerPlan, log);
    // After an answer the focus goes to the day's training the bar stood under.
    proposals->onAnswered = [this] { training->SetFocus(); };
    // `report` is looked up when a message arrives, not now, so it may be set after the pane is
    // made.
    proposals->report = [this](const wxString& text)
    {
        if (report)
            report(text);
    };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Only the table has a proportion, so it alone takes spare height and gives way when height is
    // short.
    sizer->Add(training, 1, wxEXPAND);
    sizer->Add(outcome, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(4));
    sizer->Add(buttons, 0, wxALL, FromDIP(4));
    sizer->Add(proposals, 0, wxEXPAND);
    SetSizer(sizer);
    NoLayoutBelowMinimum(*this);
    DescribeButtons();
    UpdateOutcome();
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::SettingsChanged,
                                  [this](unsigned) { UpdateOutcome(); });
    // The table was made with index 0, so a later training of the day needs a second call. It
    // waits until here because ShowDay uses the buttons, the outcome line and the sizer.
    if (chosen.Day().IsValid() && chosen.Index() != 0)
        ShowDay(chosen.Day(), chosen.Index());
    followDay = data.Subscribe(RunnerData::DayChosen, [this, &chosen](unsigned)
                               { ShowDay(chosen.Day(), chosen.Index()); });
}

void TodayPane::SayProposal()
{
    if (report && proposals->GetProposal())
        report(wxString::Format(_("Your plan can adapt: %s"), proposals->GetProposal()->summary));
}

void TodayPane::DescribeButtons()
{
    // The buttons act on the day shown: a screen reader says which after their names.
    const wxString day = TodayCaption(training->ShownDate());
    for (wxButton* button : {done, skipped, extra})
        Accessibility::SetDescription(*button, day);
}

void TodayPane::ShowDay(const wxDateTime& date, int index)
{
    // The table goes first: it settles the date and the clamped index that the next two calls
    // read.
    training->ShowDay(date, index);
    DescribeButtons();
    UpdateOutcome();
    // The table's size follows the training; the pane's follows the table. The pane may be
    // given less than the whole training: the table then scrolls, the buttons stay.
    InvalidateBestSize();
    Layout();
}

wxSize TodayPane::GetMinSize() const
{
    // What the pane asks of a layout: four sections of the training in view, the buttons,
    // and the proposal, room for it kept while there is none. Given less, the training
    // scrolls down to its day and name, and the buttons stay in view.
    wxSize least = GetSizer()->GetMinSize();
    // The sizer counts the table at its own minimum, so only the difference is added. If four
    // sections need 220 pixels and the table's minimum is 50, the pane asks for 170 more; a
    // negative difference adds nothing.
    least.y += std::max(0, training->HeightWithFourSections() - training->GetMinSize().y);
    if (!proposals->IsShown())
        least.y += proposals->ReservedHeight();
    return least;
}

wxSize TodayPane::DoGetBestSize() const
{
    // The least layout, with the table at its best: the whole training in view.
    const wxSize least = GetSizer()->GetMinSize();
    // `least` already holds the table's minimum, so only what the best size has beyond it is
    // added: a best height of 300 over a minimum of 50 adds 250. Widths are not added up; the
    // wider one counts.
    const wxSize beyond = training->GetBestSize() - training->GetMinSize();
    return wxSize(std::max(least.x, training->GetBestSize().x),
                  least.y + std::max(beyond.y, 0) +
                      (proposals->IsShown() ? 0 : proposals->ReservedHeight()));
}

// Gives the training and its week together or neither, so callers that have tested `training` may
// use `week` untested.
TodayPane::Shown TodayPane::ShownTraining() const
{
    Shown shown;
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan)
        return shown;
    const std::vector<const Training*> trainings = plan->GetTrainingsOn(training->ShownDate());
    if (trainings.empty())
        return shown;
    // The table is not refilled when the plan changes, so its index may exceed what the new plan
    // has on that day. Index 1 on a day with one training becomes 0.
    const size_t index = std::min<size_t>(static_cast<size_t>(std::max(0, training->shownIndex)),
                                          trainings.size() - 1);
    shown.training = trainings[index];
    shown.week = plan->WeekOf(*shown.training);
    // Type 0 counts as no training; the reset clears the training already set above.
    if (!shown.week || shown.training->type == 0)
        shown = Shown();
    return shown;
}

// Today counts as come. Both sides are compared without a time of day: today at 18:00 would
// otherwise be later than Today(), which is midnight.
bool TodayPane::DayHasCome() const
{
    const wxDateTime day = training->ShownDate();
    return day.IsValid() && !day.GetDateOnly().IsLaterThan(wxDateTime::Today());
}

void TodayPane::UpdateOutcome()
{
    const Shown shown = ShownTraining();
    const bool writable = runnerLog.Get().GetState() == TrainingLog::State::Writable;
    const bool hasCome = DayHasCome();
    // Progress is fetched only with a training at hand, so a non-null `progress` also means that
    // the week and training below can be used.
    const PlanProgress* progress = shown.training ? runnerPlan.GetProgress() : nullptr;
    wxString text;
    if (progress)
    {
        const Outcome result = progress->OutcomeOf(*shown.week, *shown.training);
        text = OutcomeDetails(result, progress->EntryOf(*shown.week, *shown.training),
                              data.GetUser().unit);
        if (text.empty())
            text = _("Not logged yet.");
    }
    else if (training->ShownDate().IsValid() &&
             runnerLog.Get().GetState() != TrainingLog::State::Unavailable)
    {
        // A day without a training: the runs logged on it.
        wxArrayString runs;
        const wxDateTime day = training->ShownDate().GetDateOnly();
        for (const LogEntry& entry : runnerLog.Entries(day, day))
            if (entry.status != LogStatus::Skipped)
                runs.Add(ActualsText(entry, data.GetUser().unit));
        // The '\0' turns off wxJoin's escaping, which would put a backslash before a semicolon
        // inside a run's text.
        if (!runs.empty())
            text = wxString::Format(_("Extra run: %s"), wxJoin(runs, ';', '\0'));
    }
    // Replaces whatever was found above, even a logged outcome, because this message explains why
    // the buttons are disabled.
    if (!writable)
        text = runnerLog.Get().GetState() == TrainingLog::State::ReadOnly
                   ? _("The training log is read-only.")
                   : _("There is no training log.");
    // One line: the notes are in the table's tooltip and the form.
    outcome->SetLabel(text.BeforeFirst('\n'));
    outcome->SetToolTip(text);
    // These two need a planned training; an extra run needs only a writable log and a day that has
    // come.
    done->Enable(writable && hasCome && shown.training);
    skipped->Enable(writable && hasCome && shown.training);
    extra->Enable(writable && hasCome);
}

wxString TodayPane::GetOutcomeText() const
{
    return outcome->GetLabel();
}

// False means that nothing is to be saved, and the dialog's cancel leaves `entry` as it was. A
// deletion returns true with `remove` set and the entry unedited. When `askRun` is set, it answers
// in place of the dialog.
bool TodayPane::AskRun(LogEntry& entry, const wxString& trainingName, bool& remove)
{
    if (askRun)
        return askRun(entry, trainingName, remove);
    LogRunDialog dialog(this, entry, data.GetUser().unit, trainingName);
    const int answer = dialog.ShowModal();
    remove = answer == wxID_DELETE;
    if (answer == wxID_OK)
        entry = dialog.GetEntry();
    return answer == wxID_OK || remove;
}

void TodayPane::Save(const LogEntry& entry, bool remove, const wxString& name)
{
    const bool written =
        remove ? runnerLog.Remove(entry.id) : runnerLog.Save(entry).has_value();
    // A failed write ends here, so `report` announces only what reached the log.
    if (!written)
    {
        wxMessageBox(wxString::Format(_("The run could not be written to the training log %s."),
                                      runnerLog.Get().Path()),
                     _("Training log"), wxOK | wxICON_ERROR, this);
        return;
    }
    if (!report)
        return;
    const wxString actuals = ActualsText(entry, data.GetUser().unit);
    // Removal is tested first: a removed entry still carries its status and would otherwise be
    // announced as logged.
    if (remove)
        report(wxString::Format(_("Removed from the log: %s"), name));
    else if (entry.status == LogStatus::Skipped)
        report(wxString::Format(_("Logged as skipped: %s"), name));
    else
        report(actuals.empty() ? wxString::Format(_("Logged: %s"), name)
                               : wxString::Format(_("Logged: %s, %s"), name, actuals));
}

// Returns the logged entry if there is one, else the planned run. `planned` is filled in both
// cases, so LogDone can fall back on the plan's figures; with no result it stays untouched.
std::optional<LogEntry> TodayPane::ShownEntry(LogEntry& planned) const
{
    const Shown shown = ShownTraining();
    const PlanProgress* progress = runnerPlan.GetProgress();
    if (!shown.training || !progress || !DayHasCome())
        return std::nullopt;
    planned = PlannedRun(*runnerPlan.GetPlan(), *shown.week, *shown.training, data.GetZonePaces(),
                         data.GetUser().unit);
    const LogEntry* logged = progress->EntryOf(*shown.week, *shown.training);
    return logged ? *logged : planned;
}

void TodayPane::LogDone()
{
    // A training logged before is corrected; else the form starts from the plan.
    LogEntry planned;
    std::optional<LogEntry> entry = ShownEntry(planned);
    if (!entry)
        return;
    // LogSkipped sets time and distance to zero, so the form would open empty. The planned figures
    // take their place, while the entry's id and notes stay.
    if (entry->status == LogStatus::Skipped)
    {
        entry->durationSeconds = planned.durationSeconds;
        entry->distanceMetres = planned.distanceMetres;
        entry->status = LogStatus::Done;
    }
    // ShownEntry gave a value, which it does only for a shown training, so the pointer can be used
    // without another test.
    const Shown shown = ShownTraining();
    bool remove = false;
    const wxString name = TrainingTypes()[shown.training->type].name;
    if (AskRun(*entry, name, remove))
        Save(*entry, remove, name);
}

void TodayPane::LogSkipped()
{
    LogEntry planned;
    const std::optional<LogEntry> shown = ShownEntry(planned);
    if (!shown)
        return;
    // Starting from the logged entry keeps its id. No form is shown: the entry is saved at once.
    LogEntry entry = *shown;
    // Skipped is nothing run: no time, no distance, but the notes stay.
    entry.status = LogStatus::Skipped;
    entry.durationSeconds = 0;
    entry.distanceMetres = 0;
    entry.averagePulse = 0;
    entry.maximumPulse = 0;
    entry.effort = 0;
    Save(entry, false, TrainingTypes()[ShownTraining().training->type].name);
}

std::vector<LogEntry> TodayPane::ExtraRunsOfShownDay()
{
    std::vector<LogEntry> runs;
    const wxDateTime day = training->ShownDate();
    if (!day.IsValid())
        return runs;
    const Shown shown = ShownTraining();
    const PlanProgress* progress = shown.training ? runnerPlan.GetProgress() : nullptr;
    // Null when the day has no training or it is not logged yet; then just the skipped entries are
    // left out below.
    const LogEntry* own = progress ? progress->EntryOf(*shown.week, *shown.training) : nullptr;
    for (const LogEntry& entry : runnerLog.Entries(day.GetDateOnly(), day.GetDateOnly()))
        if ((!own || entry.id != own->id) && entry.status != LogStatus::Skipped)
            runs.push_back(entry);
    return runs;
}

void TodayPane::LogExtraRun()
{
    if (!DayHasCome())
        return;
    LogEntry entry;
    entry.day = training->ShownDate().GetDateOnly();
    entry.status = LogStatus::Extra;
    // A day with runs logged already: one of them is corrected or removed, or a new one added.
    const std::vector<LogEntry> runs = ExtraRunsOfShownDay();
    if (!runs.empty())
    {
        wxArrayString choices;
        choices.Add(_("A new run"));
        for (const LogEntry& run : runs)
            choices.Add(
                wxString::Format(_("Extra run: %s"), ActualsText(run, data.GetUser().unit)));
        // Zero stands for a new run, so a day without earlier runs goes straight to the form.
        int chosen = 0;
        if (chooseRun)
            chosen = chooseRun(choices);
        else
        {
            // Over the window's middle, not the pane's.
            wxSingleChoiceDialog dialog(wxGetTopLevelParent(this),
                                        _("Which run do you want to log or correct?"),
                                        _("Log a run"), choices);
            // Cancelling must differ from the first choice, which is 0, hence -1.
            chosen = dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
        }
        if (chosen < 0)
            return;
        // "A new run" takes position 0 and shifts the runs by one: choice 2 is runs[1]. The picked
        // entry replaces the prepared one whole, with its own id and status.
        if (chosen > 0)
            entry = runs[static_cast<size_t>(chosen - 1)];
    }
    bool remove = false;
    // An entry with id 0 is not in the log yet, so removing it from the form ends without a write
    // or a message.
    if (AskRun(entry, _("Extra run"), remove) && (!remove || entry.id != 0))
        Save(entry, remove, _("Extra run"));
}
