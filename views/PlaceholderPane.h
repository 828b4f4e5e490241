#pragma once

#include <wx/panel.h>
#include <wx/string.h>

/// A quiet pane that says what will appear in it, for panes not built yet.
wxPanel* CreatePlaceholderPane(wxWindow* parent, const wxString& text);
