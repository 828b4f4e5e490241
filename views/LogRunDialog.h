#pragma once

#include "model/Pace.h"
#include "traininglog/LogEntry.h"

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxTextCtrl;

/// A training a run can be logged for: its identity and how the form names it.
struct TrainingChoice
{
    wxString uid;
    wxString label;
};

/// The small form of a run: how it went (done or partly, for a planned training), time,
/// distance in the runner's unit, pulse, effort and notes. It starts from `start` (the
/// plan's estimates, or the entry logged before) and gives back the corrected entry.
/// Ends with wxID_OK, wxID_CANCEL, or wxID_DELETE when the runner removes a logged entry.
/// `editing` a logged run from the runs list, the form also asks which training the run was (or an extra run), and
/// whether it counts for the records; `trainings` are the ones it may have been.
class LogRunDialog : public wxDialog
{
public:
    LogRunDialog(wxWindow* parent, const LogEntry& start, Unit unit, const wxString& trainingName,
                 std::vector<TrainingChoice> trainings = {}, bool editing = false);

    /// The entry as the fields say.
    LogEntry GetEntry() const;
    /// Whether the run counts for the records (always, without `trainings`).
    bool CountsForRecords() const;
    wxChoice* GetTrainingChoice() { return training; }

    /// Refuses a maximum pulse below the average.
    bool Validate() override;

private:
    void OnRemove(wxCommandEvent& event);

    LogEntry entry;
    Unit unit;
    wxRadioBox* how = nullptr;
    wxSpinCtrl* hours = nullptr;
    wxSpinCtrl* minutes = nullptr;
    wxSpinCtrl* seconds = nullptr;
    wxSpinCtrlDouble* distance = nullptr;
    wxSpinCtrl* averagePulse = nullptr;
    wxSpinCtrl* maximumPulse = nullptr;
    wxChoice* effort = nullptr;
    wxTextCtrl* notes = nullptr;
    std::vector<TrainingChoice> trainings;
    wxChoice* training = nullptr;
    wxCheckBox* forRecords = nullptr;
};
