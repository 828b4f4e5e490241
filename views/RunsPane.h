#pragma once

#include "traininglog/RunList.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"
#include "views/GridSizing.h"
#include "views/SeenPane.h"
#include "views/RunCommands.h"

#include <wx/grid.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class RunsTable;

/// Every run of the training log as a table: date, training, distance, times, pace, pulse,
/// climb, effort, source. Sorted by any column (a click on its heading, or the "Sort by"
/// choice), shown for one year or all, with the totals of what is shown below it. Enter or
/// a double click opens a run; Ctrl+Page Down and Ctrl+Page Up go to the year before and
/// after. F2 edits the run under the cursor, Delete deletes it at once ("Undo delete" brings
/// it back), Ctrl+G shows its day; the context menu holds them all. It follows the log, the
/// plan and the unit; hidden, it reads nothing, and a change of the log while shown touches
/// the rows written.
class RunsPane : public wxPanel, public SeenPane
{
public:
    RunsPane(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log);

    /// Called with the log entry's id of a run the runner opens.
    std::function<void(long long id)> onOpenRun;
    /// Edit, delete, show the day of, and bring back a run; set by the application.
    RunCommands commands;
    /// The run under the cursor; 0 for none.
    long long RunAtCursor() const;
    /// Whether "Undo delete" is offered.
    bool OffersUndo() const;

    /// The grid and the rows, read from the log first if they wait for it.
    wxGrid& GetGrid();
    const std::vector<RunRow>& GetShownRows();
    /// Shows one year (0 for all) as the year choice does.
    void ShowYear(int year);
    /// Sorts as the "Sort by" choice and "Reverse order" do.
    void SortBy(RunColumn column, bool reverse = false);
    wxString GetTotalsText();
    /// How often the list was read from the log as a whole.
    int FillCount() const { return fills; }

protected:
    void CatchUp() override;

private:
    void OnChanged(unsigned changes);
    void EnsureFresh();
    /// Reads every run of the log again.
    void Reload();
    /// Touches only the rows the log wrote since it was read; false when it cannot say.
    bool Patch();
    void FillYears();
    void FillLabels();
    /// The rows of the year, sorted, into the grid.
    void Show();
    /// The empty list's sentence spans the row; a list of runs has no spanning cell.
    void MarkEmptyList();
    void ShowTotals();
    void SizeColumns();
    /// Widens the columns whose texts grow with the runs for one row just shown.
    void WidenFor(int row);
    void OpenRowAt(int row);
    void OnKey(wxKeyEvent& event);
    void OnColumnClicked(wxGridEvent& event);
    void OnContextMenu(wxGridEvent& event);
    /// The commands with Open, for the context menu.
    RunCommands WithOpen() const;
    /// The first row of the year after (+1) or before (-1) the cursor's, in the order shown.
    void JumpYear(int direction);

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& log;
    RunnerData::Subscription subscription;
    wxChoice* yearChoice;
    wxChoice* sortChoice;
    wxCheckBox* reverseBox;
    wxGrid* grid;
    RunsTable* table;
    wxStaticText* totals;
    wxButton* undo;
    std::unique_ptr<AccessibleTable> accessible;
    std::vector<RunRow> rows;
    std::vector<RunRow> shown;
    std::vector<int> years;
    int year = 0;
    RunColumn sortColumn = RunColumn::Date;
    bool reversed = false;
    /// Waits to be read from the log: made hidden, or changed while hidden.
    bool stale = true;
    int fills = 0;
    /// What the rows were read with: a log changed since by other writes, another user or
    /// another plan is read again as a whole.
    unsigned long long readRevision = 0;
    wxString readUser;
    unsigned long readPlan = 0;
    std::map<wxString, wxString> names;
    std::vector<ColumnWidthFrom> widthFrom;
};

/// Whether a column sorts largest first unless reversed: the latest date, the longest run,
/// the highest pulse; the fastest pace and names in alphabetical order come first.
bool SortsDescending(RunColumn column);
