#pragma once

#include "model/Plan.h"
#include "user/User.h"

#include <wx/grid.h>

#include <array>
#include <functional>

/// Asked to show a day: the date, the window that asks, which training of the day (0 or 1).
using DateSelector = std::function<void(const wxDateTime& date, wxWindow* sender, int index)>;

/// The whole program as one table: a row per week with its estimates, then a row per
/// training with its sections' zones and amounts, coloured by intensity.
class TrainingProgramGrid : public wxGrid
{
public:
    TrainingProgramGrid(wxWindow* parent, const Plan* plan, const User& user);
    ~TrainingProgramGrid() override;

    /// Refills the table; rows and section columns are reused, never rebuilt.
    void ShowPlan(const Plan* plan, const User& user);

    /// The first row whose date text is exactly this date, or -1.
    int FindDateRow(const wxDateTime& date) const;

    /// Who is told when the runner selects a training row.
    void SetDateSelector(const DateSelector& selector) { selectDate = selector; }

    /// Row of today's first training after a fill; 0 (a week row) when none is today.
    int todayRow;
    bool filled;

private:
    void OnSelectCell(wxGridEvent& event);
    void ResizeRows(int needed);
    void EnsureSectionColumns(int sectionCount);
    void FillWeekRow(int row, const Week& week, Unit unit);
    void FillTrainingRow(int row, const Training& training, Unit unit);

    void Paint(int row, int column, int paletteIndex);

    DateSelector selectDate;
    std::array<wxGridCellAttr*, 4> paletteAttrs;

    wxDECLARE_EVENT_TABLE();
};

/// "31.5 km": a distance with one decimal, or "–" when it cannot be known (no paces).
wxString DistanceText(double distance, Unit unit);
