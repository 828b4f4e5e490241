#pragma once

#include "model/Pace.h"
#include "traininglog/LogEntry.h"

#include <wx/dialog.h>

class wxChoice;
class wxRadioBox;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxTextCtrl;

/// The small form of a run: how it went (done or partly, for a planned training), time,
/// distance in the runner's unit, pulse, effort and notes. It starts from `start` (the
/// plan's estimates, or the entry logged before) and gives back the corrected entry.
/// Ends with wxID_OK, wxID_CANCEL, or wxID_DELETE when the runner removes a logged entry.
class LogRunDialog : public wxDialog
{
public:
    LogRunDialog(wxWindow* parent, const LogEntry& start, Unit unit, const wxString& trainingName);

    /// The entry as the fields say.
    LogEntry GetEntry() const;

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
};
