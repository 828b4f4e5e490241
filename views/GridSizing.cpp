#include "views/GridSizing.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
// Room around a cell's text, as the grid leaves it when it sizes itself.
constexpr int HorizontalMargin = 10;
constexpr int VerticalMargin = 6;

struct WxStringHash
{
    size_t operator()(const wxString& text) const
    {
        return std::hash<std::wstring>()(text.ToStdWstring());
    }
};
} // namespace

void SizeGridToContents(wxGrid& grid, const std::function<bool(int row, int column)>& overflows)
{
    const int rows = grid.GetNumberRows();
    const int columns = grid.GetNumberCols();
    wxClientDC dc(grid.GetGridWindow());
    std::unordered_map<wxString, wxSize, WxStringHash> measured;
    auto extent = [&](const wxString& text)
    {
        auto found = measured.find(text);
        if (found == measured.end())
            found = measured.emplace(text, dc.GetMultiLineTextExtent(text)).first;
        return found->second;
    };

    std::vector<int> widths(columns, 0);
    std::vector<int> heights(rows, grid.GetDefaultRowSize());
    dc.SetFont(grid.GetLabelFont());
    for (int column = 0; column < columns; ++column)
        widths[column] = extent(grid.GetColLabelValue(column)).x;
    measured.clear();
    dc.SetFont(grid.GetDefaultCellFont());
    for (int row = 0; row < rows; ++row)
    {
        if (grid.GetRowSize(row) == 0)
            continue;
        for (int column = 0; column < columns; ++column)
        {
            const wxString text = grid.GetCellValue(row, column);
            if (text.empty())
                continue;
            const wxSize size = extent(text);
            if (!overflows || !overflows(row, column))
                widths[column] = std::max(widths[column], size.x);
            heights[row] = std::max(heights[row], size.y + VerticalMargin);
        }
    }
    for (int column = 0; column < columns; ++column)
        grid.SetColSize(column, widths[column] + HorizontalMargin);
    for (int row = 0; row < rows; ++row)
        if (grid.GetRowSize(row) != 0)
            grid.SetRowSize(row, heights[row]);
}
