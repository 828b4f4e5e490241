#pragma once

class wxGrid;

/// Selected cells in dark text on a light colour, whether the table has the keyboard or not:
/// the theme's colours put white text on light grey once the focus is elsewhere.
void UseReadableSelection(wxGrid& grid);
