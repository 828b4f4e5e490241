#pragma once

class wxWindow;

/// Lays out `window`'s sizer at its minimum size whenever the window itself is given less
/// (a pane as the window manager first maps a tiny frame, or a squeezed dock): its controls
/// keep their least sizes and are clipped instead of being handed negative sizes, which GTK
/// reports on the terminal and draws garbled.
void NoLayoutBelowMinimum(wxWindow& window);
