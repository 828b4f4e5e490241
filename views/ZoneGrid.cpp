#include "views/ZoneGrid.h"

#include "views/ReadableSelection.h"
#include "views/GridSizing.h"

#include "model/Pace.h"
#include "model/Zones.h"
#include "views/Colours.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/log.h>

wxBEGIN_EVENT_TABLE(ZoneGrid, wxGrid)
    EVT_GRID_CELL_CHANGED(ZoneGrid::OnCellChanged)
wxEND_EVENT_TABLE()

namespace
{
wxColour ZoneColour(int row)
{
    return ToColour(IntensityColours[ZoneColourIndex[row]]);
}

bool IsPaceColumn(int column)
{
    return column == ZoneGrid::MinPaceColumn || column == ZoneGrid::MaxPaceColumn;
}
} // namespace

ZoneGrid::ZoneGrid(wxWindow* parent, RunnerData& runnerData)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "ZoneGrid"),
      data(runnerData)
{
    UseReadableSelection(*this);
    CreateGrid(ZoneCount, ColumnCount, wxGridSelectCells);
    SetColLabelValue(DescriptionColumn, _("Description"));
    SetColLabelValue(MinPulseColumn, _("Min pulse"));
    SetColLabelValue(MaxPulseColumn, _("Max pulse"));
    SetColLabelValue(MinPaceColumn, _("Min pace"));
    SetColLabelValue(MaxPaceColumn, _("Max pace"));

    const auto& table = ZoneTable();
    for (int row = 0; row < ZoneCount; ++row)
    {
        SetRowLabelValue(row, table[row].name);
        SetCellValue(row, DescriptionColumn, table[row].description);
        for (int column = 0; column < ColumnCount; ++column)
        {
            // Zone 0 is rest: it never needs a pace.
            SetReadOnly(row, column, row == 0 || !IsPaceColumn(column));
            SetCellBackgroundColour(row, column, ZoneColour(row));
        }
    }
    SetRowSize(0, 0);

    // Descriptions wrap, so the pace columns fit beside the settings panel.
    wxGridCellAttr* description = new wxGridCellAttr;
    description->SetRenderer(new wxGridCellAutoWrapStringRenderer);
    SetColAttr(DescriptionColumn, description);
    accessible = std::make_unique<AccessibleTable>(*this, _("Zones"));
    ShowData();
    FitContents();
    // Measuring the wrapped descriptions is slow: the grid is fitted again only when a text
    // changed (a new pulse or unit), not at every Update.
    subscription =
        data.Subscribe(RunnerData::SettingsChanged | RunnerData::PacesChanged,
                       [this](unsigned)
                       {
                           if (ShowData())
                               FitShownTexts();
                       });
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             event.Skip();
             // Once the pane has its size, after the layout of this size event.
             if (!fitPending)
             {
                 fitPending = true;
                 CallAfter(
                     [this]
                     {
                         fitPending = false;
                         FitDescriptionToWidth();
                     });
             }
         });
}

int ZoneGrid::LeastWidth() const
{
    int width = GetRowLabelSize() + FromDIP(LeastDescriptionWidth);
    for (int column = 0; column < GetNumberCols(); ++column)
        if (column != DescriptionColumn)
            width += GetColSize(column);
    return width + (GetSize() - GetClientSize()).x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

void ZoneGrid::FitDescriptionToWidth()
{
    // The descriptions wrap in what the numbers leave of the pane's width, so the pulse and
    // pace columns stay in view; between a least and a comfortable width.
    int numbers = GetRowLabelSize();
    for (int column = 0; column < GetNumberCols(); ++column)
        if (column != DescriptionColumn)
            numbers += GetColSize(column);
    const int room = GetClientSize().x - numbers -
                     (HasScrollbar(wxVERTICAL) ? 0 : wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    const int width =
        std::clamp(room, FromDIP(LeastDescriptionWidth), FromDIP(DescriptionWidth));
    if (width == GetColSize(DescriptionColumn))
        return;
    SetColSize(DescriptionColumn, width);
    AutoSizeRows(false);
    SetRowSize(0, 0);
}

void ZoneGrid::FitContents()
{
    // The wrapped description has a width of its own; measuring its best width would break
    // every text into lines only to throw the result away.
    for (int column = 0; column < GetNumberCols(); ++column)
        if (column != DescriptionColumn)
            AutoSizeColumn(column, false);
    SetColSize(DescriptionColumn, FromDIP(DescriptionWidth));
    AutoSizeRows(false);
    // Zone 0 is rest: it stays hidden.
    SetRowSize(0, 0);
    SetRowLabelSize(wxGRID_AUTOSIZE);
    // The room around the labels the toolkit's AutoSize would leave.
    SetRowLabelSize(GetRowLabelSize() + FromDIP(GridHorizontalMargin));
    fittedSize = wxDefaultSize;
    SetInitialSize(wxDefaultSize);
    // The grid's own Fit is AutoSize: it would measure every cell again, the wrapped
    // descriptions at length, and undo the description's width.
    FitGridToContents(*this);
    fittedSize = GridContentSize(*this) + (GetSize() - GetClientSize());
}

wxSize ZoneGrid::DoGetBestSize() const
{
    // The cells are sized already; the toolkit's best size would measure every cell again,
    // the wrapped descriptions at length.
    // Room for the frame the scrolled window draws around its cells. The size at the
    // comfortable description width stays what the grid asks for when a narrower pane
    // wraps the descriptions into more lines: it scrolls rather than pushing the table down.
    if (fittedSize.IsFullySpecified())
        return fittedSize;
    return GridContentSize(*this) + (GetSize() - GetClientSize());
}

bool ZoneGrid::ShowData()
{
    const auto& table = ZoneTable();
    const User& user = data.GetUser();
    if (period && *period >= user.zoneHistory.size())
        period.reset();
    // Today's zones, or those of the days before the period's end.
    const ZoneGuide guide =
        period ? data.GetZoneGuide(user.zoneHistory[*period].replacedOn - wxDateSpan::Day())
               : data.GetZoneGuide();
    changed = false;
    for (int row = 0; row < ZoneCount; ++row)
    {
        ShowText(row, MinPulseColumn, PulseBoundText(guide.pulse, table[row].minPercent));
        ShowText(row, MaxPulseColumn, PulseBoundText(guide.pulse, table[row].maxPercent));
        if (row == 0)
        {
            for (int column : {MinPaceColumn, MaxPaceColumn})
                ShowText(row, column, wxString::Format(_("0:00 min/%s"), UnitNames()[user.unit]));
            continue;
        }
        ShowPace(row, MinPaceColumn, guide.minPaces[row], user.unit);
        ShowPace(row, MaxPaceColumn, guide.maxPaces[row], user.unit);
    }
    AllowTyping(!period);
    // Without a threshold pulse the pane says where one comes from.
    wxString tip = _("Entering pace is optional. If you do enter pace you \nget both distance and "
                     "time for each training.");
    if (period)
        tip = _("The zones you had before: runs of those days keep them. Today's zones take "
                "typing.");
    else if (user.pulse <= 0)
        tip += "\n\n" + wxString(_("No threshold pulse yet: the pulse columns show each bound as "
                                    "a share of it.\nEnter yours in the settings, or take it from "
                                    "a hard steady run of 20 to 60 minutes:\nEdit > Threshold "
                                    "pulse from my runs."));
    if (GetToolTipText() != tip)
        SetToolTip(tip);
    accessible->Refresh();
    return changed;
}

void ZoneGrid::ShowPeriod(std::optional<size_t> index)
{
    if (index == period)
        return;
    period = index;
    if (ShowData())
        FitShownTexts();
}

void ZoneGrid::FitShownTexts()
{
    // Fitting measures at the comfortable width and sizes the grid to it; a grid already on
    // screen keeps the size its pane gives it, the descriptions wrapping in what it leaves
    // beside the numbers.
    const wxSize shown = GetSize();
    FitContents();
    if (shown.x > 0 && shown.y > 0)
    {
        SetSize(shown);
        FitDescriptionToWidth();
    }
}

void ZoneGrid::AllowTyping(bool allowed)
{
    if (IsCellEditControlEnabled() && !allowed)
        DisableCellEditControl();
    for (int row = 1; row < ZoneCount; ++row)
        for (int column : {MinPaceColumn, MaxPaceColumn})
            SetReadOnly(row, column, !allowed);
}

void ZoneGrid::ShowText(int row, int column, const wxString& text)
{
    if (GetCellValue(row, column) == text)
        return;
    // The hidden rest row keeps its texts without a redraw: the grid would ask to repaint a
    // cell of height -1, which GTK's drawing library reports on the terminal.
    if (GetRowSize(row) == 0)
        GetTable()->SetValue(row, column, text);
    else
        SetCellValue(row, column, text);
    changed = true;
}

void ZoneGrid::ShowPace(int row, int column, const wxTimeSpan& pace, Unit unit)
{
    if (!pace.IsNull())
    {
        SetCellBackgroundColour(row, column, ZoneColour(row));
        ShowText(row, column, FormatPace(pace, unit));
    }
    else
    {
        // Short, so the pace columns fit beside the settings on a laptop; the pane's tooltip
        // says more. Zones of before take no typing: no pace was known then.
        SetCellBackgroundColour(row, column, ToColour(NoPaceColour));
        ShowText(row, column, period ? wxString::FromUTF8("\xE2\x80\x93") : _("enter m:ss"));
    }
}

void ZoneGrid::OnCellChanged(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    if (!IsPaceColumn(column) || row <= 0 || row >= ZoneCount || period)
        return;
    const wxString typed = GetCellValue(row, column);
    const wxTimeSpan pace = ParsePace(typed);
    if (pace.IsNull() || pace.IsNegative())
    {
        wxLogWarning(_("Could not parse time %s.\nEnter M:SS where M=minutes, SS=0..59 seconds."),
                     typed);
        SetCellValue(row, column, event.GetString());
        return;
    }
    data.SetPace(row, column == MinPaceColumn, pace);
    // The same pace typed again changes no data; the cell still shows it normalised.
    ShowPace(row, column, pace, data.GetUser().unit);
}
