#pragma once

#include <wx/grid.h>

#include <functional>

/// Sizes every column and row to its contents like wxGrid::AutoSize, but measures each
/// distinct text only once: a program table repeats the same few texts thousands of times.
/// A cell for which `overflows` is true may run into the empty cells to its right, so its
/// text does not widen its column.
void SizeGridToContents(wxGrid& grid,
                        const std::function<bool(int row, int column)>& overflows = nullptr);
