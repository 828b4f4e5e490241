#pragma once

#include "user/RunnerData.h"
#include "views/AccessibleTable.h"

#include <wx/grid.h>

#include <memory>
#include <optional>

/// The zones with their pulse bounds and the two paces the runner may type in. It shows
/// the runner's data and hands a typed pace to it; only the pace cells of zones 1 to 5
/// can be edited.
class ZoneGrid : public wxGrid
{
public:
    enum Column
    {
        DescriptionColumn,
        MinPulseColumn,
        MaxPulseColumn,
        MinPaceColumn,
        MaxPaceColumn,
        ColumnCount
    };

    ZoneGrid(wxWindow* parent, RunnerData& data);

    /// Shows the pulse bounds and paces of the runner's data again; true when a text changed.
    bool ShowData();
    /// Shows the zones the runner had before, period `index` of the user's zone history, or
    /// today's (which alone take typing) for none; an index the history lacks is today.
    void ShowPeriod(std::optional<size_t> index);
    std::optional<size_t> ShownPeriod() const { return period; }
    /// Sizes the columns to their texts (the descriptions wrap) and the grid to its cells.
    void FitContents();

    /// The least width that shows every pulse and pace column beside the narrowest
    /// description.
    int LeastWidth() const;
    /// The description column in what the pane's width leaves beside the numbers.
    void FitDescriptionToWidth();

    /// Widths of the wrapped description column, comfortable and least, in pixels at 96 dpi.
    static constexpr int DescriptionWidth = 300;
    static constexpr int LeastDescriptionWidth = 150;

protected:
    wxSize DoGetBestSize() const override;

private:
    void ShowPace(int row, int column, const wxTimeSpan& pace, Unit unit);
    void AllowTyping(bool allowed);
    /// Fits the cells to new texts within the width the grid has.
    void FitShownTexts();
    void ShowText(int row, int column, const wxString& text);
    void OnCellChanged(wxGridEvent& event);

    RunnerData& data;
    RunnerData::Subscription subscription;
    std::unique_ptr<AccessibleTable> accessible;
    bool changed = false;
    std::optional<size_t> period;
    bool fitPending = false;
    /// The grid's size as fitted to its contents at the comfortable description width.
    wxSize fittedSize = wxDefaultSize;

    wxDECLARE_EVENT_TABLE();
};
