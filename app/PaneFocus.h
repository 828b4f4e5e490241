#pragma once

class wxAuiManager;
class wxString;

/// Moves the focus to the next (`step` 1) or previous (-1) shown pane, in reading order
/// (top to bottom, then left to right), into its first control that takes the focus; from
/// outside every pane, to the first or last. False when no pane can take the focus.
bool FocusNeighbourPane(wxAuiManager& docking, int step);
/// Puts the focus into the pane named `preferred` when it is shown, else into the first
/// shown pane: after a layout is loaded the focus would stay where it was, in a pane perhaps
/// gone. False when no pane can take the focus.
bool FocusPaneOrFirst(wxAuiManager& docking, const wxString& preferred);
