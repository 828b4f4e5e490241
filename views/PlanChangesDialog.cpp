/*
 * Shows the adjustments made to the runner's plan and takes back the selected one. The constructor
 * copies them from the log into changes and adds one line for each to the list box, so a list
 * index is also an index into changes, and code that alters one must rebuild the other. Reload
 * fits the button and the reason text to the selection. UndoSelected goes to the log first and
 * then reads everything anew.
 */
#include "views/PlanChangesDialog.h"

#include "model/IsoDate.h"
#include "views/Accessibility.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxString PlanChangeText(const PlanAdjustment& change)
{
    // The time made is converted from UTC to local time before its date is taken, so the line
    // shows the runner's own day; an invalid time gives a dash.
    return wxString::Format(_("%s: week %d runs as week %d"),
                            change.made.IsValid() ? IsoDate(change.made.FromUTC()) : wxString("-"),
                            change.week, change.asWeek);
}

PlanChangesDialog::PlanChangesDialog(wxWindow* parent, RunnerLog& log)
    : wxDialog(parent, wxID_ANY, _("Plan changes"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      runnerLog(log)
{
    const int gap = FromDIP(8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("C&hanges applied to your plan:")), 0,
               wxLEFT | wxRIGHT | wxTOP, gap);
    list = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 160)));
    Accessibility::SetName(*list, _("Changes applied to your plan"));
    sizer->Add(list, 1, wxEXPAND | wxALL, gap);
    reason = new wxStaticText(this, wxID_ANY, wxString());
    sizer->Add(reason, 0, wxEXPAND | wxLEFT | wxRIGHT, gap);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    undo = new wxButton(this, wxID_ANY, _("&Undo change"));
    buttons->Add(undo, 0, wxRIGHT, gap);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Close")));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, gap);
    SetSizer(sizer);
    list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { Reload(); });
    undo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UndoSelected(); });
    changes = runnerLog.PlanChanges();
    for (const PlanAdjustment& change : changes)
        list->Append(PlanChangeText(change));
    if (!changes.empty())
        list->SetSelection(static_cast<int>(changes.size()) - 1);
    Reload();
    // Fitted with its least size as well: without size hints the window manager (Openbox,
    // seen) puts the dialog in the screen's corner, wherever it was placed.
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

// Runs after a click in the list and after each refill, because selecting a line from code sends
// no list event. With nothing selected the button is off.
void PlanChangesDialog::Reload()
{
    const int selected = list->GetSelection();
    const bool any = selected >= 0 && selected < static_cast<int>(changes.size());
    undo->Enable(any);
    reason->SetLabel(any ? changes[static_cast<size_t>(selected)].reason
                         : changes.empty() ? wxString(_("No change has been applied to your plan."))
                                           : wxString());
    reason->Wrap(FromDIP(420));
    Layout();
}

void PlanChangesDialog::UndoSelected()
{
    const int selected = list->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(changes.size()) ||
        !runnerLog.UndoPlanChange(changes[static_cast<size_t>(selected)].id))
        return;
    // Copied before changes is replaced below, as the message still needs its week number.
    const PlanAdjustment undone = changes[static_cast<size_t>(selected)];
    // The other weeks of its proposal went back with it.
    changes = runnerLog.PlanChanges();
    list->Clear();
    for (const PlanAdjustment& change : changes)
        list->Append(PlanChangeText(change));
    // Keeps the place in the list where it can: with three changes and the last (index 2) undone,
    // two are left and min(2, 1) selects index 1.
    if (!changes.empty())
        list->SetSelection(std::min(selected, static_cast<int>(changes.size()) - 1));
    Reload();
    const wxString said = wxString::Format(_("Change taken back: week %d runs as planned again."),
                                           undone.week);
    // The label under the list says it too; the button may be off now, and the focus goes
    // where the runner can go on.
    const int now = list->GetSelection();
    // Must follow Reload, which has just put the bare reason of the new selection in this label.
    reason->SetLabel(said + "\n" +
                     (changes.empty() ? wxString(_("No change has been applied to your plan."))
                      : now >= 0      ? changes[static_cast<size_t>(now)].reason
                                      : wxString()));
    reason->Wrap(FromDIP(420));
    Layout();
    if (changes.empty())
        FindWindow(wxID_CANCEL)->SetFocus();
    else
        list->SetFocus();
    if (report)
        report(said);
}
