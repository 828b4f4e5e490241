#include "views/WeekDayPanel.h"

#include "model/TrainingType.h"
#include "views/Colours.h"
#include "views/CommandIds.h"
#include "views/GridSizing.h"

#include <wx/intl.h>
#include <wx/log.h>
#include "model/Trace.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(DragGrid, wxGrid)
    EVT_GRID_COL_MOVE(DragGrid::OnColMove)
    EVT_PAINT(DragGrid::OnPaint)
wxEND_EVENT_TABLE()

namespace
{
std::array<wxString, 7> DayNames()
{
    return {_("Monday"), _("Tuesday"),  _("Wednesday"), _("Thursday"),
            _("Friday"), _("Saturday"), _("Sunday")};
}
} // namespace

int DominantClass(const std::vector<int>& typeCounts)
{
    int sums[3] = {0, 0, 0};
    for (size_t type = 0; type < typeCounts.size() && type < TrainingTypeColourIndex.size(); ++type)
        sums[TrainingTypeColourIndex[type]] += typeCounts[type];
    if (sums[0] > sums[1])
        return sums[0] > sums[2] ? 0 : 2;
    return sums[1] > sums[2] ? 1 : 2;
}

DragGrid::DragGrid(wxWindow* parent, wxWindowID id, wxButton* update)
    : wxGrid(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), columnsMoved(false),
      updateButton(update)
{
}

void DragGrid::OnColMove(wxGridEvent& event)
{
    // Comes before the grid applies the move; the labels follow at the next paint.
    columnsMoved = true;
    Refresh(true);
    event.Skip();
}

void DragGrid::OnPaint(wxPaintEvent& event)
{
    RenewLabels();
    event.Skip();
}

void DragGrid::RenewLabels()
{
    if (!columnsMoved)
        return;
    columnsMoved = false;
    const auto names = DayNames();
    for (int position = 0; position < 7 && position < GetNumberCols(); ++position)
        SetColLabelValue(GetColAt(position), names[position]);
    if (updateButton)
        updateButton->Enable();
}

WeekDay::WeekDay(wxWindow* parent, RunnerData& runnerData)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      data(runnerData)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    updateButton =
        new wxButton(this, ID_CREATE_PROGRAM, _("&Update"), wxDefaultPosition, wxDefaultSize, 0);
    grid = new DragGrid(this, ID_WEEKDAY_GRID, updateButton);
    sizer->Add(grid, 0, 0, 0);
    grid->CreateGrid(2, 7, wxGrid::wxGridSelectCells);
    updateButton->Disable();
    updateButton->SetToolTip(_("Create/update training plan\nbased on changed weekday order."));
    sizer->Add(updateButton, 0, wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Select a weekday (e.g. Monday) and drag it to the weekday where "
                                  "you want the training.\nRelease the mouse button when the "
                                  "marker between desired weekdays is highlighted.")),
               0, 0, 0);
    SetSizerAndFit(sizer);
    ShowPlan(data.GetPlan());
    subscription = data.Subscribe(RunnerData::PlanChanged,
                                  [this](unsigned) { ShowPlan(this->data.GetPlan()); });
}

bool WeekDay::ShowPlan(const Plan* plan)
{
    counts.assign(7, std::vector<int>(TrainingTypeCount, 0));
    if (plan)
    {
        const Plan::WeekDayCounts planCounts = plan->CountByWeekDay();
        for (int column = 0; column < 7; ++column)
            counts[column].assign(planCounts[column].begin(), planCounts[column].end());
    }
    const auto names = DayNames();
    const auto& catalogue = TrainingTypes();
    std::array<std::vector<wxString>, 7> entries;
    std::array<int, 7> classes{};
    size_t longest = 0;
    for (int column = 0; column < 7; ++column)
    {
        for (int type = 0; type < TrainingTypeCount; ++type)
            if (counts[column][type] != 0)
                entries[column].push_back(
                    wxString::Format("%s : %d ", catalogue[type].name, counts[column][type]));
        classes[column] = DominantClass(counts[column]);
        longest = std::max(longest, entries[column].size());
    }

    grid->ClearGrid();
    const int rows = static_cast<int>(longest) + 1;
    if (grid->GetNumberRows() > rows)
        grid->DeleteRows(rows, grid->GetNumberRows() - rows);
    else if (grid->GetNumberRows() < rows)
        grid->AppendRows(rows - grid->GetNumberRows());

    for (int column = 0; column < 7; ++column)
    {
        grid->SetColLabelValue(column, names[column]);
        const wxColour colour = ToColour(IntensityColours[classes[column]]);
        grid->SetCellValue(0, column, LevelNames()[classes[column]]);
        for (int row = 0; row < rows; ++row)
        {
            if (row > 0 && row <= static_cast<int>(entries[column].size()))
                grid->SetCellValue(row, column, entries[column][row - 1]);
            grid->SetCellBackgroundColour(row, column, colour);
        }
    }
    grid->EnableDragColMove(true);
    ApplyOrder(plan ? plan->weekDayOrder : IdentityWeekDayOrder());
    grid->SetRowLabelSize(0);
    grid->SetUseNativeColLabels(true);
    // Each text measured once; the toolkit's best size would measure every cell again.
    SizeGridToContents(*grid);
    FitGridToContents(*grid);
    grid->SetInitialSize(grid->GetSize());
    Fit();
    return true;
}

void WeekDay::ApplyOrder(const WeekDayOrder& order)
{
    for (int position = 0; position < 7; ++position)
        wxLogTrace(TraceMask, "ctrl %d: -> %d", position, order[position]);
    wxArrayInt columns;
    for (int column : order)
        columns.push_back(column);
    grid->SetColumnsOrder(columns);
    grid->columnsMoved = true;
    grid->Refresh(true);
}

WeekDayOrder WeekDay::GetOrder() const
{
    WeekDayOrder order = IdentityWeekDayOrder();
    for (int position = 0; position < 7 && position < grid->GetNumberCols(); ++position)
        order[position] = grid->GetColAt(position);
    return ValidWeekDayOrder(order);
}
