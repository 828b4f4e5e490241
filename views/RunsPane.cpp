/*
 * Keeps a year-filtered, sorted list of the log's runs in step with a grid. `rows` holds what was
 * read and `shown` the part in view; the table reads `shown` by reference, so a change to that
 * vector has to be followed by a message through the table. Reload reads the whole log, Patch only
 * the entries written since `readRevision`, and Show rebuilds `shown` for another year or order.
 * Reading waits behind `stale`: a change that comes while the pane is hidden only sets the flag,
 * and EnsureFresh does the work once the list is asked for or seen.
 */
#include "views/RunsPane.h"

#include "views/Accessibility.h"
#include "views/ReadableSelection.h"
#include "views/RunsTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>
#include <set>

namespace
{
// Grid columns, the entries of the sort choice and RunColumn share one numbering, so a cast is
// enough. There is no range check: the index has to be a real column.
RunColumn ColumnAt(int index)
{
    return static_cast<RunColumn>(index);
}

// Relies on the number columns standing side by side in RunColumn. A column added between Distance
// and Effort is aligned right as well.
bool IsNumberColumn(int column)
{
    return column >= static_cast<int>(RunColumn::Distance) &&
           column <= static_cast<int>(RunColumn::Effort);
}

// A run at the edge of what a runner does, for the widest text of each number column.
RunRow WidestRun()
{
    RunRow row;
    row.day = wxDateTime(28, wxDateTime::Dec, 2028);
    row.metres = 888888;
    // 88 h 58 min 58 s, or 320338 seconds, so that hours, minutes and seconds each take two
    // digits.
    row.seconds = 88 * 3600 + 58 * 60 + 58;
    row.movingSeconds = row.seconds;
    row.secondsPerKm = 58 * 60 + 58;
    row.averagePulse = 288;
    row.ascent = 8888;
    row.effort = 10;
    return row;
}
} // namespace

bool SortsDescending(RunColumn column)
{
    return column != RunColumn::Pace && column != RunColumn::Training &&
           column != RunColumn::Source;
}

// Only builds and connects the controls; `stale` starts true, so no run is read here. The order of
// creation is also the order in which Tab visits the controls.
RunsPane::RunsPane(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const RunnerLog& runnerLog)
    : wxPanel(parent, wxID_ANY), data(runnerData), runnerPlan(plannedBy), log(runnerLog)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A narrow pane puts what does not fit on a line of its own, never under the edge.
    auto* choices = new wxWrapSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, _("&Year:")), 0, wxALIGN_CENTER_VERTICAL);
    yearChoice = new wxChoice(this, wxID_ANY);
    choices->Add(yearChoice, 0, wxLEFT | wxRIGHT, FromDIP(4));
    choices->Add(new wxStaticText(this, wxID_ANY, _("Sor&t by:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(8));
    sortChoice = new wxChoice(this, wxID_ANY);
    choices->Add(sortChoice, 0, wxLEFT | wxRIGHT, FromDIP(4));
    reverseBox = new wxCheckBox(this, wxID_ANY, _("Rever&se order"));
    choices->Add(reverseBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
    sizer->Add(choices, 0, wxALL, FromDIP(4));

    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    // The table borrows `shown` and asks for the unit whenever it makes a text, so a new unit
    // needs a repaint, not new rows. The `true` below gives the table to the grid, which deletes
    // it; the member `table` is a borrowed pointer.
    table = new RunsTable(shown, [this] { return data.GetUser().unit; });
    grid->SetTable(table, true);
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    for (int column = 0; column < RunColumnCount; ++column)
        if (IsNumberColumn(column))
        {
            // The grid takes ownership of the attribute, so each column gets one of its own
            // instead of sharing one.
            auto* right = new wxGridCellAttr;
            right->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
            grid->SetColAttr(column, right);
        }
    UseReadableSelection(*grid);
    accessible = std::make_unique<AccessibleTable>(*grid, _("Runs"), std::vector<int>{0, 1});
    // A few rows and the main columns; the rest scrolls. Without a least size of its own
    // the grid would ask for the height of every run, and a long log would push the panes
    // beside it out of their layouts.
    grid->SetMinSize(FromDIP(wxSize(560, 150)));
    sizer->Add(grid, 1, wxEXPAND);
    auto* below = new wxBoxSizer(wxHORIZONTAL);
    totals = new wxStaticText(this, wxID_ANY, wxString());
    below->Add(totals, 1, wxALIGN_CENTER_VERTICAL);
    // A deleted run comes back with one press: no question before deleting.
    undo = new wxButton(this, wxID_ANY, _("Undo delete"));
    // The command is looked up at the press, since the application sets `commands` after the pane
    // is made.
    undo->Bind(wxEVT_BUTTON,
               [this](wxCommandEvent&)
               {
                   if (commands.undoRemove)
                       commands.undoRemove();
               });
    // Offered only once a run was deleted.
    undo->Hide();
    below->Add(undo, 0, wxLEFT, FromDIP(4));
    sizer->Add(below, 0, wxEXPAND | wxALL, FromDIP(4));
    SetSizer(sizer);

    yearChoice->Bind(wxEVT_CHOICE,
                     [this](wxCommandEvent&)
                     {
                         // Entry 0 is "All years", so entry n stands for years[n - 1]: with years
                         // 2026 and 2025 listed, entry 2 gives years[1], 2025. No selection (-1)
                         // also counts as all years.
                         const int chosen = yearChoice->GetSelection();
                         year = chosen <= 0 ? 0 : years[chosen - 1];
                         Show();
                     });
    sortChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&)
                     { SortBy(ColumnAt(sortChoice->GetSelection()), reverseBox->GetValue()); });
    reverseBox->Bind(wxEVT_CHECKBOX,
                     [this](wxCommandEvent&) { SortBy(sortColumn, reverseBox->GetValue()); });
    grid->Bind(wxEVT_GRID_COL_SORT, &RunsPane::OnColumnClicked, this);
    grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
               [this](wxGridEvent& event) { OpenRowAt(event.GetRow()); });
    grid->Bind(wxEVT_KEY_DOWN, &RunsPane::OnKey, this);
    // Shown by other means than the pane table (a pane restored from maximised), the list
    // is read once its cells are drawn: the grid may not change inside its paint.
    grid->GetGridWindow()->Bind(wxEVT_PAINT,
                                [this](wxPaintEvent& event)
                                {
                                    // Several paints can queue this call before the first one
                                    // runs. EnsureFresh looks at `stale` again, so the later ones
                                    // do nothing.
                                    if (stale)
                                        CallAfter([this] { EnsureFresh(); });
                                    event.Skip();
                                });
    grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &RunsPane::OnContextMenu, this);
    grid->GetGridWindow()->Bind(wxEVT_CONTEXT_MENU,
                                [this](wxContextMenuEvent&)
                                {
                                    // This event names no row, so the menu is for the run under
                                    // the cursor. On an empty list the id is 0 and no menu opens.
                                    const long long id = RunAtCursor();
                                    if (id != 0)
                                        ShowRunMenu(*grid, WithOpen(), id, OffersUndo());
                                });
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::SettingsChanged,
                                  [this](unsigned changes) { OnChanged(changes); });
    // The list is read when it is first shown or asked for; until then the columns have the
    // widths of their headings and widest values, so the pane's size is known.
    FillLabels();
    SizeColumns();
}

wxGrid& RunsPane::GetGrid()
{
    EnsureFresh();
    return *grid;
}

const std::vector<RunRow>& RunsPane::GetShownRows()
{
    EnsureFresh();
    return shown;
}

void RunsPane::CatchUp()
{
    EnsureFresh();
}

void RunsPane::EnsureFresh()
{
    if (stale)
        Reload();
}

void RunsPane::OnChanged(unsigned changes)
{
    // With a full read already waiting, the details of a further change do not matter.
    if (stale || IsHiddenPane())
    {
        stale = true;
        return;
    }
    const Plan* plan = runnerPlan.GetPlan();
    // Another user or plan makes the rows and `names` out of date as a whole, so these are tested
    // before Patch, which would mix old and new. Generation 0 stands for no plan. Patch runs only
    // for a change of the log, and its false leads to the full read.
    if (data.GetUserName() != readUser || (plan ? plan->generation : 0) != readPlan ||
        ((changes & RunnerData::LogChanged) && !Patch()))
    {
        Reload();
        return;
    }
    if (changes & RunnerData::SettingsChanged)
    {
        // The unit: the same runs in other words.
        FillLabels();
        // FillLabels has just rebuilt `widthFrom` in the new unit; sizing before it would use the
        // old texts.
        SizeColumns();
        grid->ForceRefresh();
        ShowTotals();
        accessible->Refresh();
    }
}

// The order matters: the names are needed to make the rows, the rows to list the years, and
// FillYears may reset `year`, which Show then filters by. FillLabels fills `widthFrom` before Show
// sizes the columns from it. The user, the plan's generation and the log's revision are noted so
// that OnChanged and Patch can compare against them.
void RunsPane::Reload()
{
    ++fills;
    // Cleared before the list is filled: Show reaches GetTotalsText, which calls EnsureFresh, and
    // a flag still set there would start Reload again without end.
    stale = false;
    const Plan* plan = runnerPlan.GetPlan();
    names = plan ? TrainingNamesByUid(*plan) : std::map<wxString, wxString>();
    readUser = data.GetUserName();
    readPlan = plan ? plan->generation : 0;
    readRevision = log.Get().Revision();
    rows = MakeRunRows(log.ListedEntries(), names);
    FillYears();
    FillLabels();
    Show();
}

// Treats every written id alike: its old row is taken out, if there is one, and a new row is made
// if the entry still exists for this user. That covers added, edited and deleted runs without
// telling them apart. A run edited from 5 to 12 km, in a list sorted by distance, leaves its old
// place and is inserted at the new one.
bool RunsPane::Patch()
{
    const std::optional<std::vector<long long>> written = log.Get().WrittenSince(readRevision);
    if (!written)
        return false;
    readRevision = log.Get().Revision();
    // True means smallest first. Distance unreversed compares true with false and gives
    // descending; Pace unreversed compares false with false and gives ascending. Show uses the
    // same expression, and the two have to agree.
    const bool ascending = SortsDescending(sortColumn) == reversed;
    grid->BeginBatch();
    for (long long id : *written)
    {
        const auto same = [id](const RunRow& row) { return row.id == id; };
        rows.erase(std::remove_if(rows.begin(), rows.end(), same), rows.end());
        if (const auto at = std::find_if(shown.begin(), shown.end(), same); at != shown.end())
        {
            // The index is taken before erase ends the iterator, and the table is told after it,
            // because Removed checks whether any row is left.
            const int row = static_cast<int>(at - shown.begin());
            shown.erase(at);
            table->Removed(row);
        }
        const std::optional<LogEntry> entry = log.Get().EntryWithId(id);
        if (!entry || entry->user != readUser)
            continue;
        const RunRow made = MakeRunRows({*entry}, names).front();
        // `rows` needs no order of its own, since sorting happens in `shown`; the end will do.
        rows.push_back(made);
        // A run of another year, or without a valid date while one year is chosen, stays in `rows`
        // but out of the grid.
        if (year != 0 && (!made.day.IsValid() || made.day.GetYear() != year))
            continue;
        // The binary search needs `shown` to be sorted by this same column and direction. A run
        // equal to others goes after them.
        const auto at = std::upper_bound(shown.begin(), shown.end(), made,
                                         [this, ascending](const RunRow& a, const RunRow& b)
                                         { return RunSortsBefore(a, b, sortColumn, ascending); });
        const int row = static_cast<int>(at - shown.begin());
        shown.insert(at, made);
        table->Inserted(row);
        // The width is measured from the grid's own cell text, so the row has to be in the table
        // by now.
        WidenFor(row);
    }
    MarkEmptyList();
    grid->EndBatch();
    if (YearsOf(rows) != years)
        FillYears();
    ShowTotals();
    accessible->Refresh();
    return true;
}

void RunsPane::FillYears()
{
    years = YearsOf(rows);
    // A chosen year that no longer has runs falls back to all years.
    if (year != 0 && std::find(years.begin(), years.end(), year) == years.end())
        year = 0;
    yearChoice->Clear();
    yearChoice->Append(_("All years"));
    for (int each : years)
        yearChoice->Append(wxString::Format("%d", each));
    const auto at = std::find(years.begin(), years.end(), year);
    // One is added for "All years" at the top: a year at index 1 of `years` is entry 2. Setting
    // the selection in code sends no choice event, so this does not call Show.
    yearChoice->SetSelection(year == 0 ? 0 : static_cast<int>(at - years.begin()) + 1);
}

// Rebuilds what depends on the unit: the titles in the sort choice and the sample texts the
// columns are sized from. Clearing the choice loses its selection, so it is set again from
// `sortColumn`.
void RunsPane::FillLabels()
{
    const Unit unit = data.GetUser().unit;
    sortChoice->Clear();
    for (int column = 0; column < RunColumnCount; ++column)
        sortChoice->Append(RunColumnTitle(ColumnAt(column), unit));
    sortChoice->SetSelection(static_cast<int>(sortColumn));
    // The widest texts: a run at the edge of what is run, in the unit, and every name a run
    // of the plan can have; names of files only from the rows in view.
    const RunRow widest = WidestRun();
    // Starts from empty entries each time, or the texts of the former unit would go on counting
    // towards the widths.
    widthFrom.assign(RunColumnCount, ColumnWidthFrom());
    for (int column = 0; column < RunColumnCount; ++column)
        if (column != static_cast<int>(RunColumn::Training) &&
            column != static_cast<int>(RunColumn::Source))
            widthFrom[column].widest.push_back(RunCellText(widest, ColumnAt(column), unit));
    // A set, so that a name shared by many trainings is measured once.
    std::set<wxString> trainings;
    for (const auto& [uid, name] : names)
        trainings.insert(name);
    RunRow named;
    named.extra = true;
    ColumnWidthFrom& training = widthFrom[static_cast<int>(RunColumn::Training)];
    // Each pass measures an extra run, a run without a training name and every name. With 10
    // different names that makes 2 * (2 + 10) = 24 texts.
    for (bool skipped : {false, true})
    {
        named.skipped = skipped;
        named.extra = true;
        training.widest.push_back(RunCellText(named, RunColumn::Training, unit));
        named.extra = false;
        named.training.clear();
        training.widest.push_back(RunCellText(named, RunColumn::Training, unit));
        for (const wxString& name : trainings)
        {
            named.training = name;
            training.widest.push_back(RunCellText(named, RunColumn::Training, unit));
        }
    }
    // Names outside the plan are not among these samples, so the rows count too; WidenFor goes by
    // the same flag.
    training.rowsInView = true;
    named.source = "typed";
    widthFrom[static_cast<int>(RunColumn::Source)].widest.push_back(
        RunCellText(named, RunColumn::Source, unit));
    widthFrom[static_cast<int>(RunColumn::Source)].rowsInView = true;
}

// Fills the grid from `rows`; despite the name it does not make the pane visible, and inside this
// class it hides wxWindow::Show. `widthFrom` has to be filled before the call, as the columns are
// sized here.
void RunsPane::Show()
{
    // Taken before `shown` changes, because Replaced works out the rows to add or drop from the
    // old count. An empty list counts as 1.
    const int before = grid->GetNumberRows();
    shown = RowsOfYear(rows, year);
    SortRuns(shown, sortColumn, SortsDescending(sortColumn) == reversed);
    grid->BeginBatch();
    table->Replaced(before);
    MarkEmptyList();
    // Draws the sort arrow, which the grid does not do by itself because OnColumnClicked vetoes
    // the event.
    grid->SetSortingColumn(static_cast<int>(sortColumn), SortsDescending(sortColumn) == reversed);
    SizeColumns();
    grid->EndBatch();
    ShowTotals();
    accessible->Refresh();
}

void RunsPane::MarkEmptyList()
{
    int spanRows = 1;
    int spanColumns = 1;
    // Fills in the present span of the first cell. It is compared first, so that the cell is
    // touched only when the list turns from empty to filled or back.
    grid->GetCellSize(0, 0, &spanRows, &spanColumns);
    if (table->IsEmpty() && spanColumns != RunColumnCount)
    {
        // An empty list says how runs come into it, for the eye and for a screen reader.
        grid->SetCellSize(0, 0, 1, RunColumnCount);
        grid->SetCellOverflow(0, 0, true);
    }
    else if (!table->IsEmpty() && spanColumns != 1)
        grid->SetCellSize(0, 0, 1, 1);
}

void RunsPane::ShowTotals()
{
    totals->SetLabel(GetTotalsText());
    // The button leaves once pressed: the focus goes back to the list, on the run brought
    // back, instead of staying on a button no longer there and saying nothing.
    if (!OffersUndo() && undo->IsShown() && wxWindow::FindFocus() == undo)
        grid->SetFocus();
    undo->Show(OffersUndo());
    // A hidden button takes no room in the sizer, so the totals get their width anew when it comes
    // or goes.
    Layout();
}

void RunsPane::SizeColumns()
{
    SizeColumnsToView(*grid, widthFrom);
}

// Measures one row instead of the whole view, which keeps Patch cheap. It only widens; a column
// gets narrower again when SizeColumns runs.
void RunsPane::WidenFor(int row)
{
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    for (int column = 0; column < RunColumnCount; ++column)
        if (widthFrom[column].rowsInView)
        {
            const int width =
                dc.GetTextExtent(grid->GetCellValue(row, column)).x + GridHorizontalMargin;
            if (width > grid->GetColSize(column))
                grid->SetColSize(column, width);
        }
}

// Adds up `shown`, not `rows`, so the totals follow the chosen year.
wxString RunsPane::GetTotalsText()
{
    EnsureFresh();
    const wxString scope = year == 0 ? _("All years") : wxString::Format("%d", year);
    return wxString::Format(_("%s: %s"), scope, RunTotalsText(TotalOf(shown), data.GetUser().unit));
}

void RunsPane::ShowYear(int shownYear)
{
    // The years are known only after a read. On an unread list the search below would find nothing
    // and fall back to all years.
    EnsureFresh();
    year = shownYear;
    const auto at = std::find(years.begin(), years.end(), year);
    if (at == years.end())
        year = 0;
    yearChoice->SetSelection(year == 0 ? 0 : static_cast<int>(at - years.begin()) + 1);
    Show();
}

// The one way in for the heading, the choice and the check box. It sets both controls, so they
// agree whichever was used; setting them in code sends no events back here.
void RunsPane::SortBy(RunColumn column, bool reverse)
{
    EnsureFresh();
    sortColumn = column;
    reversed = reverse;
    sortChoice->SetSelection(static_cast<int>(column));
    reverseBox->SetValue(reverse);
    Show();
}

void RunsPane::OnColumnClicked(wxGridEvent& event)
{
    // The grid draws its own arrow after a handled click; the list is sorted here instead.
    event.Veto();
    const RunColumn column = ColumnAt(event.GetCol());
    // A click on the sorted column turns its order round; another column starts in its natural
    // order. Coming from Date, the first click on Pace puts the fastest run on top, the second the
    // slowest.
    SortBy(column, column == sortColumn ? !reversed : false);
}

long long RunsPane::RunAtCursor() const
{
    const int row = grid->GetGridCursorRow();
    // The empty list still has a grid row 0 with its sentence, so the row is checked against
    // `shown`, not against the grid's count.
    return row >= 0 && row < static_cast<int>(shown.size()) ? shown[row].id : 0;
}

bool RunsPane::OffersUndo() const
{
    return commands.undoRemove && log.LastRemoved() != nullptr;
}

// Works on a copy, so `commands` stays as the application set it, and takes `onOpenRun` as it is
// when the menu opens.
RunCommands RunsPane::WithOpen() const
{
    RunCommands all = commands;
    all.open = onOpenRun;
    return all;
}

void RunsPane::OnContextMenu(wxGridEvent& event)
{
    if (event.GetRow() < 0 || event.GetRow() >= static_cast<int>(shown.size()))
        return;
    // The cursor moves to the clicked run, so that keys pressed afterwards act on the run the menu
    // was for.
    grid->SetGridCursor(event.GetRow(), std::max(0, event.GetCol()));
    ShowRunMenu(*grid, WithOpen(), shown[event.GetRow()].id, OffersUndo());
}

void RunsPane::OpenRowAt(int row)
{
    if (row >= 0 && row < static_cast<int>(shown.size()) && onOpenRun)
        onOpenRun(shown[row].id);
}

void RunsPane::JumpYear(int direction)
{
    const int from = std::max(0, grid->GetGridCursorRow());
    if (from >= static_cast<int>(shown.size()) || !shown[from].day.IsValid())
        return;
    const int yearNow = shown[from].day.GetYear();
    // The year before or after in time, wherever the sorting puts it.
    int wanted = 0;
    // Finds the nearest year that has a run, passing over gaps. With runs in 2021, 2023 and 2026
    // and the cursor in 2023, -1 gives 2021 and +1 gives 2026. `wanted` stays 0 when there is
    // none, as when a single year is shown, and the cursor does not move.
    for (const RunRow& row : shown)
        if (row.day.IsValid())
        {
            const int other = row.day.GetYear();
            if (direction < 0 ? other < yearNow && other > wanted
                              : other > yearNow && (wanted == 0 || other < wanted))
                wanted = other;
        }
    if (wanted == 0)
        return;
    for (size_t row = 0; row < shown.size(); ++row)
        if (shown[row].day.IsValid() && shown[row].day.GetYear() == wanted)
        {
            grid->SetGridCursor(static_cast<int>(row), 0);
            grid->MakeCellVisible(static_cast<int>(row), 0);
            return;
        }
}

void RunsPane::OnKey(wxKeyEvent& event)
{
    // A key with no run or no command behind it reaches Skip and stays with the grid. Enter is
    // kept even when nothing opens, as the grid would move the cursor down. Page Down means the
    // earlier year, matching the list's default order with the latest run on top.
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers())
        OpenRowAt(grid->GetGridCursorRow());
    else if (event.GetModifiers() == wxMOD_CONTROL && (key == WXK_PAGEDOWN || key == WXK_PAGEUP))
        JumpYear(key == WXK_PAGEDOWN ? -1 : +1);
    else if (key == WXK_DELETE && !event.HasAnyModifiers() && RunAtCursor() != 0 &&
             commands.remove)
        commands.remove(RunAtCursor());
    else if (key == WXK_F2 && !event.HasAnyModifiers() && RunAtCursor() != 0 && commands.edit)
        commands.edit(RunAtCursor());
    else if (key == 'G' && event.GetModifiers() == wxMOD_CONTROL && RunAtCursor() != 0 &&
             commands.showDay)
        commands.showDay(RunAtCursor());
    else
        event.Skip();
}
