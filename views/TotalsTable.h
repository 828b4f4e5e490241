#pragma once

#include "traininglog/PeriodTotals.h"

#include <wx/grid.h>

#include <functional>
#include <vector>

/// The totals table's cells, answered as they are drawn from the periods the pane holds, the
/// latest first: the grid keeps no text of its own, so fifty years of weeks cost what is on
/// screen. Without periods it reads as one row saying so.
class TotalsTable : public wxGridTableBase
{
public:
    /// `totals` the earliest first, owned by the pane; `period` and `unit` say what they are
    /// counted over and in now.
    TotalsTable(const std::vector<PeriodTotal>& totals, std::function<TotalsPeriod()> period,
                std::function<Unit()> unit);
    /// Tells the grid that the periods were replaced: `before` is the row count it had.
    void Replaced(int before);
    bool IsEmpty() const { return totals.empty(); }
    /// The row that shows the period at `index` of the totals, and back: the same mirror.
    int RowOf(int index) const { return static_cast<int>(totals.size()) - 1 - index; }

    int GetNumberRows() override;
    int GetNumberCols() override { return TotalsColumnCount; }
    wxString GetValue(int row, int column) override;
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int row, int column) override;
    wxString GetColLabelValue(int column) override;

private:
    const std::vector<PeriodTotal>& totals;
    std::function<TotalsPeriod()> period;
    std::function<Unit()> unit;
};

/// The sentence an empty totals table reads.
wxString NoTotalsYetText();

/// A period holding the largest number of each column of `totals`, for its widest text.
PeriodTotal WidestPeriodTotal(const std::vector<PeriodTotal>& totals);
