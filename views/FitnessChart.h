#pragma once

#include "traininglog/TrainingLoad.h"
#include "user/RunnerPlan.h"
#include "views/SeenPane.h"
#include "user/RunnerLog.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <vector>

/// Fitness, fatigue and form over the last year, and on to race day from the plan's
/// trainings (dotted): the taper shows as form rising. The values of the day under the
/// pointer (or, by keyboard, of the day the arrow keys mark) are written at the top and read
/// as the chart's description. It follows the log, the plan and the paces.
class FitnessChart : public wxWindow, public SeenPane
{
public:
    FitnessChart(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log);

    const std::vector<FitnessDay>& GetDays() const { return days; }
    /// The index of today among the days.
    int TodayIndex() const { return todayIndex; }
    /// "2026-12-18: fitness 52, fatigue 61, form -9".
    wxString DescribeDay(int index) const;
    /// The day whose values are shown as today's; for tests and benchmarks.
    void SetToday(const wxDateTime& day);

    /// Draws the chart at its window's size on `dc`: what a paint draws, for a benchmark or
    /// a picture of it.
    void Draw(wxDC& dc);

    wxSize DoGetBestSize() const override;
    bool AcceptsFocus() const override { return !days.empty(); }

protected:
    /// Reads what changed while the pane was hidden.
    void CatchUp() override;

private:
    void Reload();
    /// A change came while the pane was hidden.
    bool stale = false;
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    wxRect Plot() const;
    void Mark(int index);

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& log;
    RunnerData::Subscription subscription;
    wxDateTime today;
    std::vector<FitnessDay> days;
    int todayIndex = 0;
    int marked = -1;
};
