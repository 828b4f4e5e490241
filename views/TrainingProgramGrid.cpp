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
constexpr int WeekRowColour = 3;
} // namespace

TrainingProgramGrid::TrainingProgramGrid(wxWindow* parent, RunnerData& data)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), todayRow(-1),
      filled(false), data(data)
{
    for (size_t i = 0; i < paletteAttrs.size(); ++i)
    {
        paletteAttrs[i] = new wxGridCellAttr;
        paletteAttrs[i]->SetBackgroundColour(ToColour(IntensityColours[i]));
    }
    CreateGrid(1, 3, wxGridSelectCells);
    SetRowLabelSize(0);
    SetColLabelValue(DateColumn, _("Date"));
    SetColLabelValue(TrainingColumn, _("Training"));
    SetColLabelValue(LevelColumn, _("Level"));
    // The table shows the plan; typing into it would change nothing else.
    EnableEditing(false);
    ShowPlan();
    observer = data.AddObserver([this](unsigned) { ShowPlan(); });
}

TrainingProgramGrid::~TrainingProgramGrid()
{
    data.RemoveObserver(observer);
    for (wxGridCellAttr* attr : paletteAttrs)
        attr->DecRef();
}

void TrainingProgramGrid::ShowPlan()
{
    const Plan* plan = data.GetPlan();
    Freeze();
    const Unit unit = data.GetUser().unit;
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
    rowEntries.clear();
    const wxDateTime today = wxDateTime::Today();
    int row = 0;
    if (plan)
    {
        for (size_t w = 0; w < plan->weeks.size(); ++w)
        {
            const Week& week = plan->weeks[w];
            rowEntries.push_back({static_cast<int>(w), -1, 0});
            FillWeekRow(row++, week, unit);
            wxDateTime previousDate;
            int indexInDay = 0;
            for (size_t t = 0; t < week.trainings.size(); ++t)
            {
                const Training& training = week.trainings[t];
                // A rest day still counts as the day's first training.
                indexInDay = previousDate.IsValid() && training.date.IsSameDate(previousDate)
                                 ? indexInDay + 1
                                 : 0;
                previousDate = training.date;
                if (training.type == 0)
                    continue;
                if (todayRow == 0 && training.date == today)
                    todayRow = row;
                rowEntries.push_back({static_cast<int>(w), static_cast<int>(t), indexInDay});
                FillTrainingRow(row++, training, unit);
            }
        }
    }
    // Week rows are coloured across the whole table, so a week reads as one band.
    for (size_t r = 0; r < rowEntries.size(); ++r)
        if (rowEntries[r].training < 0)
            for (int column = FirstSectionColumn; column < GetNumberCols(); ++column)
                Paint(static_cast<int>(r), column, WeekRowColour);
    // A week's estimates run on into its empty section cells instead of widening the
    // level column for every row.
    SizeGridToContents(*this, [this](int row, int column)
                       { return column == LevelColumn && rowEntries[row].training < 0; });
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
    SetCellValue(row, DateColumn, week.GetTitle());
    SetCellValue(row, TrainingColumn, week.GetPhaseText());
    SetCellValue(row, LevelColumn, week.GetTotalsText(unit));
    for (int column = DateColumn; column < FirstSectionColumn; ++column)
        Paint(row, column, WeekRowColour);
}

void TrainingProgramGrid::FillTrainingRow(int row, const Training& training, Unit unit)
{
    SetCellValue(row, DateColumn, training.date.FormatISODate());
    if (!IsTrainingType(training.type))
        return;
    const TrainingType& type = TrainingTypes()[training.type];
    SetCellValue(row, TrainingColumn, type.name);
    SetCellValue(row, LevelColumn, wxString::Format("%d", training.level));
    for (int column = DateColumn; column < FirstSectionColumn; ++column)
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
    const Plan* plan = data.GetPlan();
    if (!date.IsValid() || !plan)
        return -1;
    for (size_t row = 0; row < rowEntries.size(); ++row)
    {
        const RowEntry& entry = rowEntries[row];
        if (entry.training >= 0 &&
            plan->weeks[entry.week].trainings[entry.training].date.IsSameDate(date))
            return static_cast<int>(row);
    }
    return -1;
}

void TrainingProgramGrid::OnSelectCell(wxGridEvent& event)
{
    if (!filled)
        return;
    const int row = event.GetRow();
    if (row != GetGridCursorRow())
        SelectRow(row, false);

    const Plan* plan = data.GetPlan();
    if (!plan || row < 0 || row >= static_cast<int>(rowEntries.size()))
        return;
    const RowEntry& entry = rowEntries[row];
    if (entry.training < 0)
        return;
    const Training& training = plan->weeks[entry.week].trainings[entry.training];
    if (selectDate)
        selectDate(training.date, this, entry.indexInDay);
}
