/*
 * Builds the form of one run from a log entry and reads the fields back into a corrected copy. The
 * constructor creates the training choice, the "how it went" box and the records checkbox only
 * where they apply; otherwise their pointers stay null, and the reading methods take null as "not
 * asked". GetEntry works from the current fields without changing them, so Validate can call it to
 * judge the input before the dialog closes. Nothing is written to the log here: the result is the
 * dialog's return code, GetEntry and CountsForRecords.
 */
#include "views/LogRunDialog.h"

#include "model/Converter.h"
#include "views/Accessibility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

namespace
{
// The parent window owns the field. The range starts at 0, so durations and pulses cannot be
// negative.
wxSpinCtrl* Spin(wxWindow* parent, int most, int value, const wxString& name)
{
    auto* spin = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, most, value);
    // Labels beside a field are not tied to it for a screen reader.
    Accessibility::SetName(*spin, name);
    return spin;
}
} // namespace

LogRunDialog::LogRunDialog(wxWindow* parent, const LogEntry& start, Unit distanceUnit,
                           const wxString& trainingName, std::vector<TrainingChoice> offered,
                           bool editing)
    : wxDialog(parent, wxID_ANY,
               wxString::Format(_("%s on %s"), trainingName,
                                wxDateTime::GetWeekDayName(start.day.GetWeekDay()) + " " +
                                    start.day.FormatISODate())),
      entry(start), unit(distanceUnit), trainings(std::move(offered))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(6);
    if (editing)
    {
        // Which training it was: one of its week's, or none (an extra run). A training of
        // an earlier plan stays as it is unless another is chosen.
        auto* which = new wxBoxSizer(wxHORIZONTAL);
        which->Add(new wxStaticText(this, wxID_ANY, _("T&raining:")), 0, wxALIGN_CENTER_VERTICAL);
        training = new wxChoice(this, wxID_ANY);
        training->Append(_("Extra run, not in the plan"));
        // Item 0 is the extra run, so the training at index i is item i + 1; -1 means the entry's
        // training has not been found in the list.
        int selected = start.plannedUid.empty() ? 0 : -1;
        for (size_t index = 0; index < trainings.size(); ++index)
        {
            training->Append(trainings[index].label);
            if (trainings[index].uid == start.plannedUid)
                selected = static_cast<int>(index) + 1;
        }
        // This item comes after the offered trainings: with two of them it is item 3, which
        // GetEntry maps to no training and so leaves the entry's uid as it was.
        if (selected < 0)
        {
            training->Append(_("A training of an earlier plan"));
            selected = static_cast<int>(training->GetCount()) - 1;
        }
        training->SetSelection(selected);
        Accessibility::SetName(*training, _("Training"));
        which->Add(training, 1, wxLEFT, gap);
        sizer->Add(which, 0, wxEXPAND | wxALL, gap);
    }
    // An extra run gets the box too when the training can be chosen, because choosing one makes it
    // a planned run that needs a status.
    if (start.status != LogStatus::Extra || training)
    {
        const wxString choices[] = {_("Done as planned"), _("Partly done")};
        how = new wxRadioBox(this, wxID_ANY, _("How it went"), wxDefaultPosition, wxDefaultSize, 2,
                             choices, 1, wxRA_SPECIFY_ROWS);
        how->SetSelection(start.status == LogStatus::Partly ? 1 : 0);
        sizer->Add(how, 0, wxEXPAND | wxALL, gap);
    }

    // How it went is a planned training's: an extra run has no plan to be measured against.
    if (training && how)
    {
        const auto follow = [this] { how->Enable(training->GetSelection() != 0); };
        training->Bind(wxEVT_CHOICE, [follow](wxCommandEvent&) { follow(); });
        // Called once by hand, as setting the selection in code sends no choice event.
        follow();
    }

    auto* fields = new wxFlexGridSizer(2, gap, 2 * gap);
    const auto label = [&](const wxString& text)
    { fields->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL); };

    label(_("Time (h:min:s):"));
    auto* time = new wxBoxSizer(wxHORIZONTAL);
    // A negative duration counts as 0. 3725 seconds become 1 hour, 3725 / 60 % 60 = 2 minutes and
    // 5 seconds.
    const int total = std::max(0, start.durationSeconds);
    hours = Spin(this, 99, total / 3600, _("Hours"));
    minutes = Spin(this, 59, total / 60 % 60, _("Minutes"));
    seconds = Spin(this, 59, total % 60, _("Seconds"));
    for (wxSpinCtrl* part : {hours, minutes, seconds})
        time->Add(part, 0, wxRIGHT, gap);
    fields->Add(time);

    const wxString unitName = unit == Km ? _("km") : _("miles");
    label(wxString::Format(_("Distance (%s):"), unitName));
    // The entry keeps metres; the field shows the runner's unit, and GetEntry multiplies by the
    // same factor on the way back.
    distance = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 500,
                                    start.distanceMetres / MetresPerUnit(unit), 0.1);
    distance->SetDigits(2);
    Accessibility::SetName(*distance, wxString::Format(_("Distance in %s"), unitName));
    fields->Add(distance);

    label(_("Average pulse:"));
    averagePulse = Spin(this, 250, start.averagePulse, _("Average pulse"));
    fields->Add(averagePulse);
    label(_("Maximum pulse:"));
    maximumPulse = Spin(this, 250, start.maximumPulse, _("Maximum pulse"));
    fields->Add(maximumPulse);

    label(_("Effort:"));
    wxArrayString efforts;
    // "Not given" takes index 0, so the index of each item is the effort it stands for.
    efforts.Add(_("Not given"));
    for (int level = 1; level <= 10; ++level)
        efforts.Add(level == 1    ? _("1 (very easy)")
                    : level == 10 ? _("10 (all out)")
                                  : wxString::Format("%d", level));
    effort = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, efforts);
    effort->SetSelection(std::clamp(start.effort, 0, 10));
    Accessibility::SetName(*effort, _("Effort"));
    fields->Add(effort);
    sizer->Add(fields, 0, wxALL, gap);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("A pulse of 0 is one not measured.")), 0,
               wxLEFT | wxRIGHT, gap);

    sizer->Add(new wxStaticText(this, wxID_ANY, _("Notes:")), 0, wxLEFT | wxRIGHT | wxTOP, gap);
    notes = new wxTextCtrl(this, wxID_ANY, start.notes, wxDefaultPosition,
                           wxSize(FromDIP(360), FromDIP(70)), wxTE_MULTILINE);
    Accessibility::SetName(*notes, _("Notes"));
    sizer->Add(notes, 1, wxEXPAND | wxALL, gap);

    if (editing)
    {
        // The box asks the opposite of the stored flag, hence the negation.
        forRecords = new wxCheckBox(this, wxID_ANY, _("C&ounts for the records"));
        forRecords->SetValue(!start.leftOutOfRecords);
        sizer->Add(forRecords, 0, wxLEFT | wxRIGHT, gap);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // An entry with id 0 has nothing to remove, so it gets no button.
    if (start.id != 0)
    {
        auto* remove = new wxButton(this, wxID_DELETE, _("&Remove entry"));
        remove->Bind(wxEVT_BUTTON, &LogRunDialog::OnRemove, this);
        buttons->Add(remove);
    }
    buttons->AddStretchSpacer();
    buttons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, gap);
    SetSizerAndFit(sizer);
    hours->SetFocus();
}

// Starts from the entry given to the constructor, so whatever the form has no field for, such as
// the id and the day, is carried over. The records flag is not set here; callers ask
// CountsForRecords for it.
LogEntry LogRunDialog::GetEntry() const
{
    LogEntry result = entry;
    // -1 stands for a form that did not ask for the training; the uid then stays as given.
    const int chosen = training ? training->GetSelection() : -1;
    if (chosen == 0)
    {
        result.plannedUid.clear();
        result.status = LogStatus::Extra;
    }
    else if (chosen > 0 && chosen <= static_cast<int>(trainings.size()))
        result.plannedUid = trainings[chosen - 1].uid;

    result.durationSeconds =
        hours->GetValue() * 3600 + minutes->GetValue() * 60 + seconds->GetValue();
    result.distanceMetres = std::round(distance->GetValue() * MetresPerUnit(unit));
    result.averagePulse = averagePulse->GetValue();
    result.maximumPulse = maximumPulse->GetValue();
    // A choice without a selection returns a negative index, which is read as not given.
    result.effort = effort->GetSelection() < 0 ? 0 : effort->GetSelection();
    result.notes = notes->GetValue();
    // A skipped training stays skipped until a time or a distance says it was run.
    const bool stillSkipped = result.status == LogStatus::Skipped && result.durationSeconds == 0 &&
                              result.distanceMetres == 0;
    // An extra run keeps the status set above. Without the training choice the box decides even
    // when time and distance are 0.
    if (how && chosen != 0 && !(training && stillSkipped))
        result.status = how->GetSelection() == 1 ? LogStatus::Partly : LogStatus::Done;
    return result;
}

bool LogRunDialog::CountsForRecords() const
{
    return !forRecords || forRecords->GetValue();
}

// The toolkit calls this on OK; returning false keeps the dialog open, with the focus on the field
// to correct.
bool LogRunDialog::Validate()
{
    // An extra run is all its numbers: with neither time nor distance nothing was run.
    if (IsEmptyExtraRun(GetEntry()))
    {
        wxMessageBox(_("Enter the run's time or distance: a run of 0:00 and no distance is "
                       "not logged."),
                     _("Log a run"), wxOK | wxICON_WARNING, this);
        hours->SetFocus();
        return false;
    }
    // A pulse of 0 is not measured, so the two are compared only when both are given.
    if (averagePulse->GetValue() > 0 && maximumPulse->GetValue() > 0 &&
        maximumPulse->GetValue() < averagePulse->GetValue())
    {
        wxMessageBox(_("The maximum pulse is below the average pulse."), _("Log a run"),
                     wxOK | wxICON_WARNING, this);
        maximumPulse->SetFocus();
        return false;
    }
    return wxDialog::Validate();
}

void LogRunDialog::OnRemove(wxCommandEvent&)
{
    // Closes without going through Validate, so an entry can be removed whatever the fields hold.
    // The caller does the removing.
    EndModal(wxID_DELETE);
}
