#pragma once

#include "user/RunnerData.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/panel.h>

#include <array>
#include <vector>

/// The week-day table: the runner drags a column to another day. The day names stay
/// Monday to Sunday from left to right; they are renewed at the next paint after a move.
class DragGrid : public wxGrid
{
public:
    DragGrid(wxWindow* parent, wxWindowID id, wxButton* updateButton);

    /// Labels must be renewed (and Update enabled) at the next paint.
    bool columnsMoved;
    wxButton* updateButton;

    /// Renews the labels now if a move is pending; the paint handler calls it.
    void RenewLabels();

private:
    void OnColMove(wxGridEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};

/// Per calendar day, what the program puts there and how hard that day is overall; its
/// Update button rebuilds the program with the dragged order.
class WeekDay : public wxPanel
{
public:
    WeekDay(wxWindow* parent, RunnerData& data);

    bool ShowPlan(const Plan* plan);
    /// Entry p is the plan day column shown at position p: the next plan's week-day order.
    WeekDayOrder GetOrder() const;

    DragGrid* grid;
    wxButton* updateButton;
    std::vector<std::vector<int>> counts;

private:
    void ApplyOrder(const WeekDayOrder& order);

    RunnerData& data;
    RunnerData::Subscription subscription;
};

/// 0, 1 or 2: the class with the most trainings in a day column; ties go to the harder.
int DominantClass(const std::vector<int>& typeCounts);
