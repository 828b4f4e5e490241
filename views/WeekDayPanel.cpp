/*
 * Shows what the plan puts on each weekday as a table with a draggable column per day, and turns a
 * column move into a new week-day order for the plan. A column's index is the plan's day and its
 * position is the calendar day, so the two differ once anything has moved. Mouse and keyboard
 * moves both end in onMoved, where the panel reads the shown order and hands it to the plan. A
 * plan change comes back through the subscription, which refills the table and applies the plan's
 * own order. Day labels belong to positions, so columnsMoved asks the next paint to write them
 * again.
 */
#include "views/WeekDayPanel.h"

#include "views/ReadableSelection.h"
#include "model/TrainingType.h"
#include "model/WeekDayClasses.h"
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
    EVT_KEY_DOWN(DragGrid::OnKeyDown)
wxEND_EVENT_TABLE()

namespace
{
// Index 0 is Monday, as in the counts and the week-day order. The names are translated at each
// call, so they follow the locale then in use.
std::array<wxString, 7> DayNames()
{
    return {_("Monday"), _("Tuesday"),  _("Wednesday"), _("Thursday"),
            _("Friday"), _("Saturday"), _("Sunday")};
}
} // namespace

// wxWANTS_CHARS lets the arrow keys reach the grid instead of being taken for keyboard navigation.
DragGrid::DragGrid(wxWindow* parent, wxWindowID id)
    : wxGrid(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), columnsMoved(false)
{
    UseReadableSelection(*this);
}

void DragGrid::OnColMove(wxGridEvent& event)
{
    // Comes before the grid applies the move; the labels follow at the next paint, the plan
    // once the move is done.
    columnsMoved = true;
    // RenewLabels runs from the paint handler, so a repaint has to be asked for.
    Refresh(true);
    // Deferred, because GetColAt still answers with the old order while this event is being
    // handled.
    CallAfter(
        [this]
        {
            if (onMoved)
                onMoved();
        });
    event.Skip();
}

void DragGrid::OnKeyDown(wxKeyEvent& event)
{
    // Compared for equality, so Alt together with Shift or Ctrl is passed on and moves nothing.
    const bool alone = event.GetModifiers() == wxMOD_ALT;
    if (alone && (event.GetKeyCode() == WXK_LEFT || event.GetKeyCode() == WXK_NUMPAD_LEFT))
        MoveCursorColumn(-1);
    else if (alone && (event.GetKeyCode() == WXK_RIGHT || event.GetKeyCode() == WXK_NUMPAD_RIGHT))
        MoveCursorColumn(+1);
    else
        event.Skip();
}

// Swaps the cursor's column with its neighbour. With the order 1, 0, 2, ... and the cursor on
// column 0, the position is 1 and a step of +1 gives 1, 2, 0, ...
void DragGrid::MoveCursorColumn(int step)
{
    const int column = GetGridCursorCol();
    if (column < 0)
        return;
    const int position = GetColPos(column);
    const int target = position + step;
    // The week does not wrap: Monday's column cannot go further left, nor Sunday's further right.
    if (target < 0 || target >= GetNumberCols())
        return;
    wxArrayInt order;
    for (int p = 0; p < GetNumberCols(); ++p)
        order.push_back(GetColAt(p));
    std::swap(order[static_cast<size_t>(position)], order[static_cast<size_t>(target)]);
    // The order is in place when this returns, so onMoved can be called directly below, without
    // the delay a drag needs.
    SetColumnsOrder(order);
    columnsMoved = true;
    Refresh(true);
    if (onMoved)
        onMoved();
}

void DragGrid::OnPaint(wxPaintEvent& event)
{
    RenewLabels();
    // Passes the paint on to the grid's own handler.
    event.Skip();
}

void DragGrid::RenewLabels()
{
    if (!columnsMoved)
        return;
    // Cleared before the labels change, so a paint that follows from them finds nothing left to
    // do.
    columnsMoved = false;
    const auto names = DayNames();
    // A label is stored with its column, so each name goes to the column now at that position:
    // with column 1 in front, column 1 is labelled Monday.
    for (int position = 0; position < 7 && position < GetNumberCols(); ++position)
        SetColLabelValue(GetColAt(position), names[position]);
}

WeekDay::WeekDay(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      data(runnerData), runnerPlan(plannedBy)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    grid = new DragGrid(this, ID_WEEKDAY_GRID);
    sizer->Add(grid, 0, 0, 0);
    grid->CreateGrid(2, 7, wxGrid::wxGridSelectCells);
    // A summary to read and rearrange, not to type into.
    grid->EnableEditing(false);
    grid->onMoved = [this] { TakeShownOrder(); };
    accessible = std::make_unique<AccessibleTable>(*grid, _("Week day summary"));
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                _("Drag a weekday (e.g. Monday) to the day where you want its "
                                  "trainings, or move the selected one\nwith Alt+Left and "
                                  "Alt+Right. The program follows at once; Ctrl+Z undoes a move.")),
               0, wxTOP, 5);
    SetSizerAndFit(sizer);
    // Must come after the accessible table is made, since ShowPlan refreshes it at its end.
    ShowPlan(runnerPlan.GetPlan());
    // The plan is asked for again at each change instead of keeping the pointer used above.
    subscription = data.Subscribe(RunnerData::PlanChanged,
                                  [this](unsigned) { ShowPlan(this->runnerPlan.GetPlan()); });
}

// Row 0 holds the day's intensity class, the rows below one training type each. Without a plan the
// counts stay zero and the columns stand in their natural order.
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

    // Rows are reused, so old texts must go first: a day with fewer types than before would
    // otherwise keep its former entries.
    grid->ClearGrid();
    // One row more than the fullest day needs, for the class. Three types make four rows; a day
    // with one type leaves two of them blank but coloured.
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
    // Cells and labels were filled by plan day; this puts the columns at their calendar positions.
    ApplyOrder(plan ? plan->weekDayOrder : IdentityWeekDayOrder());
    grid->SetRowLabelSize(0);
    grid->SetUseNativeColLabels(true);
    // Each text measured once; the toolkit's best size would measure every cell again.
    SizeGridToContents(*grid);
    FitGridToContents(*grid);
    // Makes the fitted size the grid's minimum, from which the panel's Fit below works.
    grid->SetInitialSize(grid->GetSize());
    Fit();
    accessible->Refresh();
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
    // The labels just written follow the column indices, so they need renewing by position.
    grid->columnsMoved = true;
    grid->Refresh(true);
}

void WeekDay::TakeShownOrder()
{
    runnerPlan.Move({GetOrder(), {}});
    if (!onAdvice || !runnerPlan.GetPlan())
        return;
    // Looked up after the move, so the advice concerns the plan as it now stands. Each entry is
    // the first day of a pair and the next day is the second; the remainder by 7 pairs Sunday (6)
    // with Monday (0). The message names the first pair found.
    const std::vector<int> pairs = HardNeighbours(*runnerPlan.GetPlan());
    const auto names = DayNames();
    if (pairs.empty())
        onAdvice(_("Trainings moved. Ctrl+Z undoes the move."));
    else
        onAdvice(wxString::Format(_("%s and %s are hard days next to each other now: an easy day "
                                    "between them helps you recover. Ctrl+Z undoes the move."),
                                  names[static_cast<size_t>(pairs.front())],
                                  names[static_cast<size_t>((pairs.front() + 1) % 7)]));
}

WeekDayOrder WeekDay::GetOrder() const
{
    // Starts from the identity so that each entry has a value even if the grid has fewer columns.
    // Dragging Monday to Wednesday's place gives 1, 2, 0, 3, 4, 5, 6.
    WeekDayOrder order = IdentityWeekDayOrder();
    for (int position = 0; position < 7 && position < grid->GetNumberCols(); ++position)
        order[position] = grid->GetColAt(position);
    return ValidWeekDayOrder(order);
}
