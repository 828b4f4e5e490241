#pragma once

class wxAuiManager;

/// Moves the focus to the next (`step` 1) or previous (-1) shown pane, in reading order
/// (top to bottom, then left to right), into its first control that takes the focus; from
/// outside every pane, to the first or last. False when no pane can take the focus.
bool FocusNeighbourPane(wxAuiManager& docking, int step);
