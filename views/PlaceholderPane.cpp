/*
 * Builds a white panel, owned by its parent window, whose sizer holds the text with a margin all
 * round.
 */
#include "views/PlaceholderPane.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

wxPanel* CreatePlaceholderPane(wxWindow* parent, const wxString& text)
{
    auto* panel = new wxPanel(parent, wxID_ANY);
    panel->SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, text), 0, wxALL, 12);
    panel->SetSizer(sizer);
    return panel;
}
