#pragma once

#include "traininglog/PeriodTotals.h"
#include "user/RunnerPlan.h"
#include "views/SeenPane.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class TotalsChart;
class TotalsTable;
class wxChoice;
class wxGrid;

/// What was run per week, month or year (distance, time, runs, climb) beside what the plan
/// asked of the same days: a table, the latest period first, and a bar chart of the measure
/// chosen. The table's cursor and the chart's mark follow each other. It follows the log,
/// the plan, the paces and the unit.
class TotalsPane : public wxPanel, public SeenPane
{
public:
    TotalsPane(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log);

    /// Shown per week, month or year, as the "Per" choice does.
    void ShowPer(TotalsPeriod period);
    /// The chart's measure, as the "Chart" choice sets it.
    void Chart(TotalsMeasure measure);

    wxGrid& GetGrid() { return *grid; }
    TotalsChart& GetChart() { return *chart; }
    /// The periods, the earliest first.
    const std::vector<PeriodTotal>& GetTotals() const { return totals; }

protected:
    /// Reads what changed while the pane was hidden.
    void CatchUp() override;

private:
    void Reload();
    /// A change came while the pane was hidden.
    bool stale = false;
    void Show();
    /// The grid lists the latest first: row and index of the totals are mirrored.
    int RowOf(int index) const;

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& log;
    RunnerData::Subscription subscription;
    wxChoice* periodChoice;
    wxChoice* measureChoice;
    wxGrid* grid;
    /// Owned by the grid.
    TotalsTable* table;
    TotalsChart* chart;
    std::unique_ptr<AccessibleTable> accessible;
    std::vector<PeriodTotal> totals;
    TotalsPeriod period = TotalsPeriod::Week;
    // Time by default: a plan's time is known without the runner's paces, its distance is not.
    TotalsMeasure measure = TotalsMeasure::Time;
};
