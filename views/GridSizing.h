#pragma once

#include <wx/grid.h>

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Room around a cell's text, as the grid leaves it when it sizes itself.
constexpr int GridHorizontalMargin = 10;
constexpr int GridVerticalMargin = 6;

/// Text extents measured once each; kept as long as the font stays the same.
class TextExtents
{
public:
    wxSize Of(wxDC& dc, const wxString& text);
    void Clear() { sizes.clear(); }

private:
    struct Hash
    {
        size_t operator()(const wxString& text) const
        {
            // The string's own characters: no copy per lookup.
            return std::hash<std::wstring_view>()(std::wstring_view(text.wc_str(), text.length()));
        }
    };
    std::unordered_map<wxString, wxSize, Hash> sizes;
};

/// Sizes every column and row to its contents like wxGrid::AutoSize, but measures each
/// distinct text only once: a program table repeats the same few texts thousands of times.
/// A cell for which `overflows` is true may run into the empty cells to its right, so its
/// text does not widen its column. A cell spanning columns widens the last of them only
/// when the columns together are too narrow for it.
void SizeGridToContents(wxGrid& grid,
                        const std::function<bool(int row, int column)>& overflows = nullptr);

/// The size of the labels and cells as they are sized now: the client size that shows them
/// all without scrolling.
wxSize GridContentSize(const wxGrid& grid);

/// Sizes the grid window to GridContentSize, without room for scroll bars.
void FitGridToContents(wxGrid& grid);

/// What a column's width is measured from besides its heading: the widest values it can
/// plausibly hold, and whether the texts of the rows in view count as well (names, which
/// no sample bounds).
struct ColumnWidthFrom
{
    std::vector<wxString> widest;
    bool rowsInView = false;
    /// Room beside the heading for the arrow of a table sorted by this column.
    bool sortable = true;
};

/// Sizes each column to its heading, its widest plausible values and, where asked, the
/// cells of the rows in view (as many as the grid's height, or the screen's while the grid
/// has none, shows). Never every row: a table of ten years sizes as fast as one of a week.
void SizeColumnsToView(wxGrid& grid, const std::vector<ColumnWidthFrom>& columns);
