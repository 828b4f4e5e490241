/*
 * Answers the grid from the pane's vector and turns changes of that vector into table messages.
 * The vector has to be changed first and the table told afterwards, because the new row count is
 * read from it. An empty vector counts as one row, so going between no run and one run leaves the
 * grid's count as it is.
 */
#include "views/RunsTable.h"

#include <wx/intl.h>

RunsTable::RunsTable(const std::vector<RunRow>& shownRows, std::function<Unit()> runnersUnit)
    : rows(shownRows), unit(std::move(runnersUnit))
{
}

wxString NoRunsYetText()
{
    return _("No runs yet: import your watch's files (File, Import runs, Ctrl+I) or log a "
             "training in the Today pane.");
}

int RunsTable::GetNumberRows()
{
    return rows.empty() ? 1 : static_cast<int>(rows.size());
}

wxString RunsTable::GetValue(int row, int column)
{
    if (rows.empty())
        return row == 0 && column == 0 ? NoRunsYetText() : wxString();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return wxString();
    return RunCellText(rows[row], static_cast<RunColumn>(column), unit());
}

bool RunsTable::IsEmptyCell(int row, int column)
{
    return GetValue(row, column).empty();
}

wxString RunsTable::GetColLabelValue(int column)
{
    return RunColumnTitle(static_cast<RunColumn>(column), unit());
}

void RunsTable::Tell(int message, int first, int second)
{
    if (!GetView())
        return;
    wxGridTableMessage told(this, message, first, second);
    GetView()->ProcessTableMessage(told);
}

void RunsTable::Replaced(int before)
{
    // From 12 rows to 9, three are deleted from position 9; from 9 to 12, three are appended. An
    // equal count needs only the repaint below.
    const int now = GetNumberRows();
    if (now > before)
        Tell(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, now - before, 0);
    else if (now < before)
        Tell(wxGRIDTABLE_NOTIFY_ROWS_DELETED, now, before - now);
    if (GetView())
        GetView()->ForceRefresh();
}

void RunsTable::Inserted(int row)
{
    // The first run takes the place of the empty list's sentence.
    if (rows.size() == 1)
        Replaced(1);
    else
        Tell(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, row, 1);
}

void RunsTable::Removed(int row)
{
    // The last run gives way to the sentence: still one row, with another text.
    if (rows.empty())
        Replaced(1);
    else
        Tell(wxGRIDTABLE_NOTIFY_ROWS_DELETED, row, 1);
}
