#pragma once

#include "workouts/WorkoutSteps.h"

#include <wx/datetime.h>
#include <wx/dialog.h>

class wxDatePickerCtrl;
class wxDirPickerCtrl;
class wxRadioBox;

/// What to send to the watch: which days, which targets, into which folder.
struct WorkoutChoice
{
    wxDateTime first;
    wxDateTime last;
    TargetKind kind = TargetKind::Pulse;
    wxString folder;
};

/// Asks which trainings go to the watch (the next 7 days, the days between two dates, or
/// the whole plan), whether the watch holds the runner to pulse or to pace, and the folder.
class SendWorkoutsDialog : public wxDialog
{
public:
    /// `planFirst` and `planLast` are the plan's first and last days; `pacesKnown` says
    /// whether pace targets can be offered; `folder` is proposed.
    SendWorkoutsDialog(wxWindow* parent, const wxDateTime& planFirst, const wxDateTime& planLast,
                       bool pacesKnown, TargetKind kind, const wxString& folder);

    WorkoutChoice GetChoice() const;

    /// Refuses an empty folder and a range that ends before it starts.
    bool Validate() override;

private:
    void EnableDates();

    wxDateTime planFirst;
    wxDateTime planLast;
    wxRadioBox* range = nullptr;
    wxDatePickerCtrl* from = nullptr;
    wxDatePickerCtrl* to = nullptr;
    wxRadioBox* targets = nullptr;
    wxDirPickerCtrl* folder = nullptr;
};
