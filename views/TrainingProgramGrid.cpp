#include "views/TrainingProgramGrid.h"

#include "model/TrainingType.h"
#include "model/Zones.h"
#include "views/Colours.h"
#include "views/GridSizing.h"

#include <wx/intl.h>

#include <cmath>

wxBEGIN_EVENT_TABLE(TrainingProgramGrid, wxGrid)
    EVT_GRID_SELECT_CELL(TrainingProgramGrid::OnSelectCell)
wxEND_EVENT_TABLE()

namespace
{
constexpr int FirstSectionColumn = 3;

constexpr int WeekRowColour = 3;
} // namespace

wxString DistanceText(double distance, Unit unit)
{
    if (!std::isfinite(distance))
        return wxString::FromUTF8("\xE2\x80\x93");
    return wxString::Format("%.1lf %s", distance, UnitNames()[unit]);
}

TrainingProgramGrid::TrainingProgramGrid(wxWindow* parent, const Plan* plan, const User& user)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), todayRow(-1),
      filled(false)
{
    for (size_t i = 0; i < paletteAttrs.size(); ++i)
    {
        paletteAttrs[i] = new wxGridCellAttr;
        paletteAttrs[i]->SetBackgroundColour(ToColour(IntensityColours[i]));
    }
    CreateGrid(1, 3, wxGridSelectCells);
    SetRowLabelSize(0);
    SetColLabelValue(0, _("Date"));
    SetColLabelValue(1, _("Training"));
    SetColLabelValue(2, _("Level"));
    ShowPlan(plan, user);
}

TrainingProgramGrid::~TrainingProgramGrid()
{
    for (wxGridCellAttr* attr : paletteAttrs)
        attr->DecRef();
}

void TrainingProgramGrid::ShowPlan(const Plan* plan, const User& user)
{
    Freeze();
    const Unit unit = IsDisplayUnit(user.unit) ? static_cast<Unit>(user.unit) : Km;
    int needed = 0;
    if (plan)
    {
        for (const Week& week : plan->weeks)
        {
            ++needed;
            for (const Training& training : week.trainings)
                needed += training.type != 0;
        }
    }
    ClearGrid();
    ResizeRows(needed);
    // Clearing keeps the cell attributes; a fresh provider drops the previous fill's colours
    // at once and leaves every cell on the default white.
    GetTable()->SetAttrProvider(new wxGridCellAttrProvider);

    todayRow = 0;
    const wxDateTime today = wxDateTime::Today();
    int row = 0;
    if (plan)
    {
        for (const Week& week : plan->weeks)
        {
            FillWeekRow(row++, week, unit);
            for (const Training& training : week.trainings)
            {
                if (training.type == 0)
                    continue;
                if (todayRow == 0 && training.date == today)
                    todayRow = row;
                FillTrainingRow(row++, training, unit);
            }
        }
    }
    SizeGridToContents(*this);
    filled = true;
    Thaw();
}

void TrainingProgramGrid::ResizeRows(int needed)
{
    const int rows = GetNumberRows();
    if (rows > needed)
        DeleteRows(0, rows - needed);
    else if (rows < needed)
        AppendRows(needed - rows);
}

void TrainingProgramGrid::EnsureSectionColumns(int sectionCount)
{
    while (GetNumberCols() < FirstSectionColumn + 2 * sectionCount)
    {
        const int column = GetNumberCols();
        AppendCols(2);
        SetColLabelValue(column,
                         wxString::Format(_("Part %d"), (column - FirstSectionColumn) / 2 + 1));
        SetColLabelValue(column + 1, _("Time/distance"));
    }
}

void TrainingProgramGrid::FillWeekRow(int row, const Week& week, Unit unit)
{
    SetCellValue(row, 0, week.GetTitle());
    SetCellValue(row, 1, week.GetPhaseText());
    const double distance = week.GetDistance(unit).mean;
    const wxString time = week.GetTime(unit).mean.Format(wxDefaultTimeSpanFormat);
    if (std::isfinite(distance))
        SetCellValue(row, 2,
                     wxString::Format(_("%.1lf %s, %s"), distance, UnitNames()[unit], time));
    else
        SetCellValue(row, 2, DistanceText(distance, unit) + ", " + time);
    for (int column = 0; column < 3; ++column)
        Paint(row, column, WeekRowColour);
}

void TrainingProgramGrid::FillTrainingRow(int row, const Training& training, Unit unit)
{
    SetCellValue(row, 0, training.date.FormatISODate());
    if (!IsTrainingType(training.type))
        return;
    const TrainingType& type = TrainingTypes()[training.type];
    SetCellValue(row, 1, type.name);
    SetCellValue(row, 2, wxString::Format("%d", training.level));
    for (int column = 0; column < 3; ++column)
        Paint(row, column, TrainingTypeColourIndex[training.type]);

    const Intensity* workout = type.GetLevel(training.level);
    if (!workout)
        return;
    EnsureSectionColumns(static_cast<int>(workout->sections.size()));
    int column = FirstSectionColumn;
    for (const auto& section : workout->sections)
    {
        // A repeated group shows one child per line, so the row grows.
        SetCellValue(row, column, section->GetText(unit, true, false));
        SetCellValue(row, column + 1, section->GetText(unit, false, true));
        Paint(row, column, ZoneColourIndex[section->zone]);
        Paint(row, column + 1, ZoneColourIndex[section->zone]);
        column += 2;
    }
}

void TrainingProgramGrid::Paint(int row, int column, int paletteIndex)
{
    // One shared attribute per palette colour instead of a new one for every cell.
    wxGridCellAttr* attr = paletteAttrs[paletteIndex];
    attr->IncRef();
    SetAttr(row, column, attr);
}

int TrainingProgramGrid::FindDateRow(const wxDateTime& date) const
{
    if (!date.IsValid())
        return -1;
    const wxString text = date.FormatISODate();
    for (int row = 0; row < GetNumberRows(); ++row)
        if (GetCellValue(row, 0) == text)
            return row;
    return -1;
}

void TrainingProgramGrid::OnSelectCell(wxGridEvent& event)
{
    if (!filled)
        return;
    const int row = event.GetRow();
    if (row != GetGridCursorRow())
        SelectRow(row, false);

    const wxString weekWord = _("Week");
    const wxString text = GetCellValue(row, 0);
    if (text.empty() || text.StartsWith(weekWord))
        return;
    wxDateTime date;
    // A date cell the runner typed over may hold anything: then there is no day to show.
    if (!date.ParseDate(text) || !date.IsValid())
        return;
    bool second = false;
    if (row > 0)
    {
        const wxString above = GetCellValue(row - 1, 0);
        wxDateTime aboveDate;
        if (!above.StartsWith(weekWord) && aboveDate.ParseDate(above) && aboveDate.IsValid())
            second = aboveDate == date;
    }
    if (selectDate)
        selectDate(date, this, second ? 1 : 0);
}
