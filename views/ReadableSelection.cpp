/*
 * Sets a grid's selection colours from the two shared colour constants.
 */
#include "views/ReadableSelection.h"

#include "views/Colours.h"

#include <wx/grid.h>

void UseReadableSelection(wxGrid& grid)
{
    grid.SetSelectionBackground(ToColour(SelectionBackground));
    grid.SetSelectionForeground(ToColour(SelectionText));
}
