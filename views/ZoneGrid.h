#pragma once

#include "model/Vocabulary.h"

#include <wx/grid.h>

/// The zones with their pulse bounds and the two paces the runner may type in. A typed
/// pace goes straight into the shared zone array. The today view reads the texts of
/// columns 1 to 4, so they are part of this grid's interface.
class ZoneGrid : public wxGrid
{
public:
    enum Column
    {
        DescriptionColumn,
        MinPulseColumn,
        MaxPulseColumn,
        MinPaceColumn,
        MaxPaceColumn,
        ColumnCount
    };

    explicit ZoneGrid(wxWindow* parent);

    /// Fills the pulse columns for a lactate-threshold pulse.
    bool SetPulse(int pulse);

    /// Shows a pace (or the prompt for a zero pace) and stores it in the zone array.
    bool SetPace(const wxTimeSpan& pace, bool isMin, int row, Unit unit);

private:
    void OnGridCellChanging(wxGridEvent& event);

    wxDECLARE_EVENT_TABLE();
};
