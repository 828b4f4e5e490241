#pragma once

#include <wx/string.h>

/// Whether a stored window layout is one the docking manager reads without complaint:
/// "layout2|", then pane entries ("name=...;caption=...;dir=4;...") and dock sizes
/// ("dock_size(5,0,0)=22"), each "|"-terminated, with known fields and whole numbers.
bool IsReadableLayout(const wxString& text);
