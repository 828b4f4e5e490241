#pragma once

#include "traininglog/PeriodTotals.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <functional>
#include <vector>

/// A bar per week, month or year of what was run, beside the plan's bar of the same period
/// drawn as an outline: done beside planned. The latest periods that fit are shown. The
/// arrow keys (or the pointer) mark a period, whose values are written at the top and read
/// as the chart's description.
class TotalsChart : public wxWindow
{
public:
    explicit TotalsChart(wxWindow* parent);

    /// The periods, the earliest first, as the chart is to show them.
    void SetTotals(std::vector<PeriodTotal> totals, TotalsPeriod period, TotalsMeasure measure,
                   Unit unit);
    /// Marks a period by its index among the totals; told to `onMarked` when the runner
    /// marks one here.
    void Mark(int index);
    int GetMarked() const { return marked; }
    std::function<void(int index)> onMarked;

    /// The index of the first period drawn at the current size.
    int FirstShown() const;
    /// The bar of a period in window coordinates; empty when it is not drawn.
    wxRect GetBarRect(int index) const;

    /// Draws the chart at the window's size on `dc`.
    void Draw(wxDC& dc);

    wxSize DoGetBestSize() const override;
    bool AcceptsFocus() const override { return !totals.empty(); }

private:
    wxRect Plot() const;
    /// How many periods fit the plot's width.
    int Fitting() const;
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void MarkByRunner(int index);

    std::vector<PeriodTotal> totals;
    TotalsPeriod period = TotalsPeriod::Week;
    TotalsMeasure measure = TotalsMeasure::Time;
    Unit unit = Km;
    int marked = -1;
};
