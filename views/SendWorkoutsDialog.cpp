/*
 * Lays out the choice of days, target and folder for sending workouts, and turns the controls into
 * one WorkoutChoice. The constructor builds the controls and ends with EnableDates, which keeps
 * the two date fields usable only while the range between dates is selected. GetChoice reads the
 * controls afresh at each call and stores nothing, so the result can still be asked for once the
 * dialog has closed with OK. Validate goes through the same GetChoice, so the check and the result
 * follow the same rules.
 */
#include "views/SendWorkoutsDialog.h"

#include "views/Accessibility.h"

#include <wx/datectrl.h>
#include <wx/filepicker.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// The values are the button positions in the range box, so their order must match the array of
// labels in the constructor.
enum Range
{
    NextWeek,
    Between,
    WholePlan
};
// Counts today as well: on 1 May the range runs to 7 May, hence the DaysAhead - 1 wherever a last
// day is worked out.
constexpr int DaysAhead = 7;
} // namespace

SendWorkoutsDialog::SendWorkoutsDialog(wxWindow* parent, const wxDateTime& first,
                                       const wxDateTime& last, bool pacesKnown, TargetKind kind,
                                       const wxString& proposedFolder)
    : wxDialog(parent, wxID_ANY, _("Send workouts to watch")), planFirst(first), planLast(last)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(6);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Each training becomes a workout file the watch guides you "
                                  "through,\nsection by section, within your own bounds.")),
               0, wxALL, gap);

    const wxString ranges[] = {wxString::Format(_("The next %d days"), DaysAhead),
                               _("The days from ... to ..."), _("The whole plan")};
    range = new wxRadioBox(this, wxID_ANY, _("Trainings"), wxDefaultPosition, wxDefaultSize, 3,
                           ranges, 1, wxRA_SPECIFY_COLS);
    range->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { EnableDates(); });
    sizer->Add(range, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);

    auto* dates = new wxBoxSizer(wxHORIZONTAL);
    const wxDateTime today = wxDateTime::Today();
    from = new wxDatePickerCtrl(this, wxID_ANY, today, wxDefaultPosition, wxDefaultSize,
                                wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    to = new wxDatePickerCtrl(this, wxID_ANY, today + wxDateSpan::Days(DaysAhead - 1),
                              wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    Accessibility::NameDateField(*from, _("First day"));
    Accessibility::NameDateField(*to, _("Last day"));
    dates->Add(new wxStaticText(this, wxID_ANY, _("From")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               gap);
    dates->Add(from, 0, wxRIGHT, 2 * gap);
    dates->Add(new wxStaticText(this, wxID_ANY, _("to")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               gap);
    dates->Add(to);
    sizer->Add(dates, 0, wxALL, gap);

    const wxString kinds[] = {_("Pulse"), _("Pace")};
    targets = new wxRadioBox(this, wxID_ANY, _("The watch holds you to your"), wxDefaultPosition,
                             wxDefaultSize, 2, kinds, 1, wxRA_SPECIFY_ROWS);
    targets->Enable(1, pacesKnown);
    // Pace is preselected only when the paces are known; otherwise the choice falls back to pulse,
    // even if the caller asked for pace, since button 1 is disabled.
    targets->SetSelection(pacesKnown && kind == TargetKind::Pace ? 1 : 0);
    sizer->Add(targets, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
    if (!pacesKnown)
        sizer->Add(
            new wxStaticText(this, wxID_ANY, _("Pace targets need your paces in the Zones pane.")),
            0, wxLEFT | wxRIGHT | wxTOP, gap);

    sizer->Add(new wxStaticText(this, wxID_ANY, _("Folder (a watch's folder for new files):")), 0,
               wxLEFT | wxRIGHT | wxTOP, gap);
    folder = new wxDirPickerCtrl(this, wxID_ANY, proposedFolder, _("Folder for the workout files"),
                                 wxDefaultPosition, wxSize(FromDIP(420), -1),
                                 wxDIRP_USE_TEXTCTRL | wxDIRP_SMALL);
    Accessibility::SetName(*folder, _("Folder"));
    sizer->Add(folder, 0, wxEXPAND | wxALL, gap);

    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(sizer);
    // Needs the range box and both date fields to exist. The first range starts out selected, so
    // both fields begin disabled.
    EnableDates();
}

void SendWorkoutsDialog::EnableDates()
{
    from->Enable(range->GetSelection() == Between);
    to->Enable(range->GetSelection() == Between);
}

WorkoutChoice SendWorkoutsDialog::GetChoice() const
{
    WorkoutChoice choice;
    const wxDateTime today = wxDateTime::Today();
    switch (range->GetSelection())
    {
    case NextWeek:
        choice.first = today;
        choice.last = today + wxDateSpan::Days(DaysAhead - 1);
        break;
    case Between:
        // GetDateOnly drops the time of day, so that Validate compares whole days.
        choice.first = from->GetValue().GetDateOnly();
        choice.last = to->GetValue().GetDateOnly();
        break;
    // Covers WholePlan, with the days given to the constructor.
    default:
        choice.first = planFirst;
        choice.last = planLast;
        break;
    }
    choice.kind = targets->GetSelection() == 1 ? TargetKind::Pace : TargetKind::Pulse;
    choice.folder = folder->GetPath();
    return choice;
}

// Runs when OK is pressed; returning false keeps the dialog open.
bool SendWorkoutsDialog::Validate()
{
    const WorkoutChoice choice = GetChoice();
    wxString problem;
    // The folder is checked first, and only one problem is reported at a time. A range of a single
    // day passes, since equal dates are not earlier.
    if (choice.folder.empty())
        problem = _("Choose the folder for the workout files.");
    else if (choice.last.IsEarlierThan(choice.first))
        problem = _("The last day is before the first.");
    if (problem.empty())
        return true;
    wxMessageBox(problem, GetTitle(), wxOK | wxICON_WARNING, this);
    return false;
}
