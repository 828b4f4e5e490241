#pragma once

#include "traininglog/RunList.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"

#include <wx/grid.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxStaticText;

/// Every run of the training log as a table: date, training, distance, times, pace, pulse,
/// climb, effort, source. Sorted by any column (a click on its heading, or the "Sort by"
/// choice), shown for one year or all, with the totals of what is shown below it. Enter or
/// a double click opens a run; Ctrl+Page Down and Ctrl+Page Up go to the year before and
/// after. It follows the log, the plan and the unit.
class RunsPane : public wxPanel
{
public:
    RunsPane(wxWindow* parent, RunnerData& data, const RunnerLog& log);

    /// Called with the log entry's id of a run the runner opens.
    std::function<void(long long id)> onOpenRun;

    wxGrid& GetGrid() { return *grid; }
    const std::vector<RunRow>& GetShownRows() const { return shown; }
    /// Shows one year (0 for all) as the year choice does.
    void ShowYear(int year);
    /// Sorts as the "Sort by" choice and "Reverse order" do.
    void SortBy(RunColumn column, bool reverse = false);
    wxString GetTotalsText() const;

private:
    void Reload();
    void Show();
    void OpenRowAt(int row);
    void OnKey(wxKeyEvent& event);
    void OnColumnClicked(wxGridEvent& event);
    /// The first row of the year after (+1) or before (-1) the cursor's, in the order shown.
    void JumpYear(int direction);

    RunnerData& data;
    const RunnerLog& log;
    RunnerData::Subscription subscription;
    wxChoice* yearChoice;
    wxChoice* sortChoice;
    wxCheckBox* reverseBox;
    wxGrid* grid;
    wxStaticText* totals;
    std::unique_ptr<AccessibleTable> accessible;
    std::vector<RunRow> rows;
    std::vector<RunRow> shown;
    std::vector<int> years;
    int year = 0;
    RunColumn sortColumn = RunColumn::Date;
    bool reversed = false;
};

/// Whether a column sorts largest first unless reversed: the latest date, the longest run,
/// the highest pulse; the fastest pace and names in alphabetical order come first.
bool SortsDescending(RunColumn column);
