#pragma once

#include <wx/grid.h>

/// Sizes every column and row to its contents like wxGrid::AutoSize, but measures each
/// distinct text only once: a program table repeats the same few texts thousands of times.
void SizeGridToContents(wxGrid& grid);
