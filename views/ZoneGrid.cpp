#include "views/ZoneGrid.h"

#include "model/Pace.h"
#include "model/Zones.h"
#include "views/Colours.h"

#include <wx/intl.h>
#include <wx/log.h>

wxBEGIN_EVENT_TABLE(ZoneGrid, wxGrid)
    EVT_GRID_CELL_CHANGED(ZoneGrid::OnGridCellChanging)
wxEND_EVENT_TABLE()

namespace
{
wxColour ZoneColour(int row)
{
    return ToColour(IntensityColours[ZoneColourIndex[row]]);
}
} // namespace

ZoneGrid::ZoneGrid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "ZoneGrid")
{
    CreateGrid(ZoneCount, ColumnCount, wxGridSelectCells);
    SetColLabelValue(DescriptionColumn, _("Description"));
    SetColLabelValue(MinPulseColumn, _("Min pulse"));
    SetColLabelValue(MaxPulseColumn, _("Max pulse"));
    SetColLabelValue(MinPaceColumn, _("Min pace"));
    SetColLabelValue(MaxPaceColumn, _("Max pace"));

    const ZoneArray zones = GetZones();
    for (int row = 0; row < ZoneCount; ++row)
    {
        SetRowLabelValue(row, zones[row].name);
        SetCellValue(row, DescriptionColumn, zones[row].description);
        for (int column : {MinPaceColumn, MaxPaceColumn})
        {
            // Zone 0 is rest: it never needs a pace.
            SetCellValue(row, column,
                         row == 0 ? _("0:00 min/km") : _("Enter your pace: m:ss min/km"));
            SetCellBackgroundColour(row, column,
                                    row == 0 ? ZoneColour(row) : ToColour(NoPaceColour));
        }
        for (int column : {DescriptionColumn, MinPulseColumn, MaxPulseColumn})
            SetCellBackgroundColour(row, column, ZoneColour(row));
    }
    SetRowSize(0, 0);
    SetToolTip(_("Entering pace is optional. If you do enter pace you \nget both distance and "
                 "time for each training."));
    AutoSize();
    Fit();
}

bool ZoneGrid::SetPulse(int pulse)
{
    const auto& table = ZoneTable();
    for (int row = 0; row < ZoneCount; ++row)
    {
        SetCellValue(row, MinPulseColumn, PulseBoundText(pulse, table[row].minPercent));
        SetCellValue(row, MaxPulseColumn, PulseBoundText(pulse, table[row].maxPercent));
    }
    return true;
}

bool ZoneGrid::SetPace(const wxTimeSpan& pace, bool isMin, int row, Unit unit)
{
    const int column = isMin ? MinPaceColumn : MaxPaceColumn;
    if (!pace.IsNull())
    {
        SetCellBackgroundColour(row, column, ZoneColour(row));
        SetCellValue(row, column, FormatPace(pace, unit));
    }
    else
    {
        SetCellBackgroundColour(row, column, ToColour(NoPaceColour));
        SetCellValue(row, column,
                     wxString::Format(_("Enter your pace: m:ss min/%s"), UnitNames()[unit]));
    }
    Zone& zone = GetZones()[row];
    (isMin ? zone.minPace : zone.maxPace) = pace;
    return true;
}

void ZoneGrid::OnGridCellChanging(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    const wxString previous = event.GetString();
    const wxString typed = GetCellValue(row, column);
    const wxTimeSpan pace = ParsePace(typed);
    if (pace.IsNull())
    {
        wxLogWarning(_("Could not parse time %s.\nEnter M:SS where M=minutes, SS=0..59 seconds."),
                     typed);
        SetCellValue(row, column, previous);
        return;
    }
    if (column == MinPaceColumn || column == MaxPaceColumn)
    {
        Zone& zone = GetZones()[row];
        (column == MinPaceColumn ? zone.minPace : zone.maxPace) = pace;
        SetCellBackgroundColour(row, column, ZoneColour(row));
    }
}
