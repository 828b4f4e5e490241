/*
 * Answers the grid's questions from a list of periods held elsewhere by reference, asking for the
 * period and the unit anew at each call. The grid keeps its own count of rows, so whoever changes
 * the list has to call Replaced afterwards with the count the grid had.
 */
#include "views/TotalsTable.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <limits>

TotalsTable::TotalsTable(const std::vector<PeriodTotal>& shownTotals,
                         std::function<TotalsPeriod()> countedOver, std::function<Unit()> runnersUnit)
    : totals(shownTotals), period(std::move(countedOver)), unit(std::move(runnersUnit))
{
}

wxString NoTotalsYetText()
{
    return _("No runs and no plan yet.");
}

PeriodTotal WidestPeriodTotal(const std::vector<PeriodTotal>& totals)
{
    // The largest number of each column: with digits of one width its text is the widest,
    // found without making or measuring a text per period.
    PeriodTotal widest;
    widest.first = wxDateTime(27, wxDateTime::Dec, 2028);
    bool plannedDistance = false;
    // Each column's maximum is taken on its own, so the result need not match a real period: the
    // runs may come from one and the metres from another.
    for (const PeriodTotal& total : totals)
    {
        widest.done.runs = std::max(widest.done.runs, total.done.runs);
        widest.done.metres = std::max(widest.done.metres, total.done.metres);
        widest.done.seconds = std::max(widest.done.seconds, total.done.seconds);
        widest.done.ascent = std::max(widest.done.ascent, total.done.ascent);
        widest.plannedRuns = std::max(widest.plannedRuns, total.plannedRuns);
        widest.plannedSeconds = std::max(widest.plannedSeconds, total.plannedSeconds);
        if (total.HasPlan() && std::isfinite(total.plannedMetres))
        {
            widest.plannedMetres = std::max(widest.plannedMetres, total.plannedMetres);
            plannedDistance = true;
        }
    }
    // When no planned distance is known, the width has to come from the text of an unknown
    // distance, not from that of a number.
    if (widest.HasPlan() && !plannedDistance)
        widest.plannedMetres = std::numeric_limits<double>::quiet_NaN();
    return widest;
}

int TotalsTable::GetNumberRows()
{
    return totals.empty() ? 1 : static_cast<int>(totals.size());
}

wxString TotalsTable::GetValue(int row, int column)
{
    if (totals.empty())
        return row == 0 && column == 0 ? NoTotalsYetText() : wxString();
    // Of three periods, row 0 is index 2 and row 2 is index 0. A row the grid still counts after
    // the list shrank gives a negative index and reads as empty.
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
    // Going from 5 rows to 3 deletes 2 at position 3; from 1 to 4 appends 3. An empty list counts
    // as one row, so a first single period sends no message and only the refresh below shows it.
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
