/*
 * Turns measured text into column widths and row heights, either over a whole table or over a
 * bounded sample of rows. Extents are kept in a map from text to size that knows nothing of fonts,
 * so it is emptied, or passed by, when the font changes. The whole-table path collects widths from
 * headings, then plain cells, then spanning cells, and writes them to the grid last.
 * GridContentSize and FitGridToContents read the sizes the grid already has, so they belong after
 * a sizing call.
 */
#include "views/GridSizing.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int HorizontalMargin = GridHorizontalMargin;
constexpr int VerticalMargin = GridVerticalMargin;
} // namespace

wxSize TextExtents::Of(wxDC& dc, const wxString& text)
{
    auto found = sizes.find(text);
    if (found == sizes.end())
        found = sizes.emplace(text, dc.GetMultiLineTextExtent(text)).first;
    return found->second;
}

void SizeGridToContents(wxGrid& grid, const std::function<bool(int row, int column)>& overflows)
{
    const int rows = grid.GetNumberRows();
    const int columns = grid.GetNumberCols();
    wxClientDC dc(grid.GetGridWindow());
    TextExtents measured;
    auto extent = [&](const wxString& text) { return measured.Of(dc, text); };

    std::vector<int> widths(columns, 0);
    // Heights start at the default, so a row grows for tall text but does not shrink below it.
    std::vector<int> heights(rows, grid.GetDefaultRowSize());
    // A cell spanning columns widens the last of them afterwards, and only if it must.
    struct Spanning
    {
        int column;
        int count;
        int width;
    };
    std::vector<Spanning> spanning;
    dc.SetFont(grid.GetLabelFont());
    for (int column = 0; column < columns; ++column)
        widths[column] = extent(grid.GetColLabelValue(column)).x;
    // The headings were measured in the label font; kept extents would be wrong for the same text
    // in a cell.
    measured.Clear();
    dc.SetFont(grid.GetDefaultCellFont());
    for (int row = 0; row < rows; ++row)
    {
        // A hidden row has size 0: its texts widen nothing, and the last loop leaves it hidden.
        if (grid.GetRowSize(row) == 0)
            continue;
        for (int column = 0; column < columns; ++column)
        {
            int spanRows = 1;
            int spanColumns = 1;
            const wxGrid::CellSpan span = grid.GetCellSize(row, column, &spanRows, &spanColumns);
            if (span == wxGrid::CellSpan_Inside)
                continue;
            const wxString text = grid.GetCellValue(row, column);
            if (text.empty())
                continue;
            const wxSize size = extent(text);
            const bool overflowing = overflows && overflows(row, column);
            if (!overflowing && span == wxGrid::CellSpan_Main && spanColumns > 1)
                spanning.push_back({column, spanColumns, size.x});
            else if (!overflowing)
                widths[column] = std::max(widths[column], size.x);
            // An overflowing or spanning cell still sets its row's height; only its width is
            // treated apart.
            heights[row] = std::max(heights[row], size.y + VerticalMargin);
        }
    }
    // With columns of 30 and 40 and a spanning text of 100, 10 + 70 = 80 is available, so the last
    // column grows by 20 to 60. This waits until all plain cells have set their widths.
    for (const Spanning& cell : spanning)
    {
        const int last = std::min(columns, cell.column + cell.count) - 1;
        int available = (last - cell.column) * HorizontalMargin;
        for (int column = cell.column; column <= last; ++column)
            available += widths[column];
        if (cell.width > available)
            widths[last] += cell.width - available;
    }
    // The widths are bare text up to here; the heights had their margin added when measured.
    for (int column = 0; column < columns; ++column)
        grid.SetColSize(column, widths[column] + HorizontalMargin);
    for (int row = 0; row < rows; ++row)
        if (grid.GetRowSize(row) != 0)
            grid.SetRowSize(row, heights[row]);
}

wxSize GridContentSize(const wxGrid& grid)
{
    wxSize size(grid.GetRowLabelSize(), grid.GetColLabelSize());
    for (int column = 0; column < grid.GetNumberCols(); ++column)
        size.x += grid.GetColSize(column);
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        size.y += grid.GetRowSize(row);
    return size;
}

void FitGridToContents(wxGrid& grid)
{
    // No room is kept for scroll bars the contents do not need, as the toolkit's AutoSize.
    int perUnitX = 0;
    int perUnitY = 0;
    grid.GetScrollPixelsPerUnit(&perUnitX, &perUnitY);
    // The scroll units are passed back unchanged with an empty scroll range; the final true holds
    // back the repaint.
    grid.SetScrollbars(perUnitX, perUnitY, 0, 0, 0, 0, true);
    grid.SetClientSize(GridContentSize(grid));
}

void SizeColumnsToView(wxGrid& grid, const std::vector<ColumnWidthFrom>& columns)
{
    // Columns without an entry in `columns` keep their width.
    const int count = std::min(grid.GetNumberCols(), static_cast<int>(columns.size()));
    wxClientDC dc(grid.GetGridWindow());
    TextExtents measured;
    const int rowHeight = std::max(1, grid.GetDefaultRowSize());
    const int height = grid.GetGridWindow()->GetClientSize().y;
    // A height of 200 with rows of 20 gives 11: the extra row is the one partly in view.
    const int inView = (height > rowHeight ? height : wxGetDisplaySize().y) / rowHeight + 1;
    const int firstRow = std::max(0, grid.GetFirstFullyVisibleRow());
    const int lastRow = std::min(grid.GetNumberRows(), firstRow + inView);
    // Room for the heading's sorting arrow, which the grid draws beside the text.
    const int arrow = grid.FromDIP(16);
    grid.BeginBatch();
    for (int column = 0; column < count; ++column)
    {
        dc.SetFont(grid.GetLabelFont());
        // The heading bypasses `measured`, which therefore holds the cell font's extents alone and
        // serves all columns.
        int width = dc.GetMultiLineTextExtent(grid.GetColLabelValue(column)).x +
                    (columns[column].sortable ? arrow : 0);
        dc.SetFont(grid.GetDefaultCellFont());
        for (const wxString& text : columns[column].widest)
            width = std::max(width, measured.Of(dc, text).x);
        if (columns[column].rowsInView)
            for (int row = firstRow; row < lastRow; ++row)
            {
                int spanRows = 1;
                int spanColumns = 1;
                if (grid.GetCellSize(row, column, &spanRows, &spanColumns) != wxGrid::CellSpan_None)
                    continue;
                width = std::max(width, measured.Of(dc, grid.GetCellValue(row, column)).x);
            }
        grid.SetColSize(column, width + HorizontalMargin);
    }
    grid.EndBatch();
}
