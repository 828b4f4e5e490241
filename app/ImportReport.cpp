#include "app/ImportReport.h"

#include "views/Accessibility.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

void ShowImportReport(wxWindow* parent, const wxString& summary, const wxString& lines)
{
    wxDialog dialog(parent, wxID_ANY, _("Import runs"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* said = new wxStaticText(&dialog, wxID_ANY, summary);
    sizer->Add(said, 0, wxALL, dialog.FromDIP(10));
    // Read-only text: a screen reader goes through it line by line, and it can be copied.
    auto* list = new wxTextCtrl(&dialog, wxID_ANY, lines, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    Accessibility::SetName(*list, _("Files"));
    // Room for a few lines at least: less than its scroll bar needs, the toolkit complains
    // at every frame.
    const int lineCount = std::max(4, static_cast<int>(lines.Freq('\n')));
    const int shownOn = wxDisplay::GetFromWindow(parent ? parent : &dialog);
    const wxRect screen = wxDisplay(shownOn >= 0 ? static_cast<unsigned>(shownOn) : 0u).GetClientArea();
    const int lineHeight = list->GetCharHeight() + dialog.FromDIP(2);
    const int height = std::min(lineCount * lineHeight + dialog.FromDIP(16), screen.height / 2);
    list->SetMinSize(wxSize(std::min(dialog.FromDIP(640), screen.width * 3 / 4), height));
    sizer->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, dialog.FromDIP(10));
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, dialog.FromDIP(10));
    dialog.SetSizerAndFit(sizer);
    dialog.CentreOnParent();
    list->SetInsertionPoint(0);
    dialog.FindWindow(wxID_OK)->SetFocus();
    dialog.ShowModal();
}
