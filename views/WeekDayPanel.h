#pragma once

#include "user/RunnerPlan.h"
#include "views/AccessibleTable.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/panel.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

/// The week-day table: the runner drags a column to another day, or moves the column of the
/// cursor with Alt+Left and Alt+Right. The day names stay Monday to Sunday from left to
/// right; they are renewed at the next paint after a move.
class DragGrid : public wxGrid
{
public:
    DragGrid(wxWindow* parent, wxWindowID id);

    /// Labels must be renewed at the next paint.
    bool columnsMoved;
    /// Told after the runner moved a column, with the order now shown.
    std::function<void()> onMoved;

    /// Renews the labels now if a move is pending; the paint handler calls it.
    void RenewLabels();
    /// Moves the column at the cursor one day left (-1) or right (+1), as Alt+arrow does.
    void MoveCursorColumn(int step);

private:
    void OnColMove(wxGridEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};

/// Per calendar day, what the program puts there and how hard that day is overall. A move
/// rebuilds the program at once; the runner hears of hard days that came to stand together.
class WeekDay : public wxPanel
{
public:
    WeekDay(wxWindow* parent, RunnerData& data, RunnerPlan& plan);

    bool ShowPlan(const Plan* plan);
    /// Entry p is the plan day column shown at position p: the next plan's week-day order.
    WeekDayOrder GetOrder() const;

    DragGrid* grid;
    std::vector<std::vector<int>> counts;
    /// Says what a move did (the status bar of the window).
    std::function<void(const wxString& text)> onAdvice;

private:
    void ApplyOrder(const WeekDayOrder& order);
    /// The order shown becomes the plan's.
    void TakeShownOrder();

    RunnerData& data;
    RunnerPlan& runnerPlan;
    RunnerData::Subscription subscription;
    std::unique_ptr<AccessibleTable> accessible;
};
