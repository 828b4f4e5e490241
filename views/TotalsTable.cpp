#include "views/TotalsTable.h"

#include <wx/intl.h>

TotalsTable::TotalsTable(const std::vector<PeriodTotal>& shownTotals,
                         std::function<TotalsPeriod()> countedOver, std::function<Unit()> runnersUnit)
    : totals(shownTotals), period(std::move(countedOver)), unit(std::move(runnersUnit))
{
}

wxString NoTotalsYetText()
{
    return _("No runs and no plan yet.");
}

PeriodTotal WidestPeriodTotal(TotalsPeriod period)
{
    // Each longer period allows a digit more of runs, distance and hours.
    const double scale = period == TotalsPeriod::Week ? 1 : period == TotalsPeriod::Month ? 10 : 100;
    PeriodTotal total;
    total.first = wxDateTime(27, wxDateTime::Dec, 2028);
    total.done.runs = static_cast<int>(88 * scale);
    total.done.metres = 888888 * scale;
    total.done.seconds = 88 * 3600 * scale + 58 * 60 + 58;
    total.done.ascent = 888888;
    total.plannedRuns = total.done.runs;
    total.plannedMetres = total.done.metres;
    total.plannedSeconds = total.done.seconds;
    return total;
}

int TotalsTable::GetNumberRows()
{
    return totals.empty() ? 1 : static_cast<int>(totals.size());
}

wxString TotalsTable::GetValue(int row, int column)
{
    if (totals.empty())
        return row == 0 && column == 0 ? NoTotalsYetText() : wxString();
    const int index = RowOf(row);
    if (index < 0 || index >= static_cast<int>(totals.size()) || column < 0 ||
        column >= TotalsColumnCount)
        return wxString();
    return TotalsCellText(totals[static_cast<size_t>(index)], static_cast<TotalsColumn>(column),
                          period(), unit());
}

bool TotalsTable::IsEmptyCell(int row, int column)
{
    return GetValue(row, column).empty();
}

wxString TotalsTable::GetColLabelValue(int column)
{
    return TotalsColumnTitle(static_cast<TotalsColumn>(column), unit());
}

void TotalsTable::Replaced(int before)
{
    wxGrid* grid = GetView();
    if (!grid)
        return;
    const int now = GetNumberRows();
    if (now > before)
    {
        wxGridTableMessage appended(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, now - before);
        grid->ProcessTableMessage(appended);
    }
    else if (now < before)
    {
        wxGridTableMessage deleted(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, now, before - now);
        grid->ProcessTableMessage(deleted);
    }
    grid->ForceRefresh();
}
