#pragma once

#include "model/WeeklyLoad.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"

#include <wx/window.h>

#include <functional>
#include <vector>

/// One bar per plan week, stacked by intensity (zones 0-2, zone 3, zones 4-5), over a band
/// of the phases; the weekly distance as a line on a second axis when paces are known. The
/// current week is marked and the race week labelled. It follows the runner's data.
/// By keyboard, the arrow keys move a focus mark from week to week and Enter opens the
/// marked week; a screen reader reads the marked week as the chart's name and the whole
/// plan's load as its description.
class WeeklyLoadChart : public wxWindow
{
public:
    WeeklyLoadChart(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log);

    /// Called with the Monday of a week whose bar was clicked.
    std::function<void(const wxDateTime& monday)> onWeekChosen;

    const std::vector<WeekLoad>& GetLoads() const { return loads; }
    /// The bar of a week in window coordinates at the current size; empty before a size.
    wxRect GetBarRect(size_t week) const;
    /// The week whose column holds `point`, or -1.
    int WeekAt(const wxPoint& point) const;
    /// "Week 5, Base phase: 8:42 h ..." as the tooltip shows it.
    wxString DescribeWeek(size_t week) const;
    /// The day whose week is marked as the current one (today unless a test says otherwise).
    void SetToday(const wxDateTime& day);
    /// The week the keyboard marks, or -1 without a plan.
    int GetMarkedWeek() const { return markedWeek; }
    /// "18 weeks; peak week 14: 9:10 hours, 101.5 km; race week 18" as the description reads.
    wxString DescribePlan() const;

    wxSize DoGetBestSize() const override;
    bool AcceptsFocus() const override { return !loads.empty(); }

private:
    struct Geometry
    {
        wxRect plot;
        double slot = 0;
        double maxMinutes = 1;
        double minuteStep = 1;
        double topMinutes = 1;
        double maxDistance = 0;
    };
    Geometry Measure() const;
    void Reload();
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void MarkWeek(int week);
    /// The accessible name and description follow the marked week and the plan.
    void UpdateAccessibleTexts();

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& runnerLog;
    RunnerData::Subscription subscription;
    std::vector<WeekLoad> loads;
    /// By week, the share of its trainings logged as run; negative for a week not begun.
    std::vector<double> doneShares;
    /// By week, "3 of 5 done, 32.0 of 41.0 km" for weeks begun.
    std::vector<wxString> progressTexts;
    void ReloadProgress();
    Unit unit = Km;
    wxDateTime today;
    int tooltipWeek = -1;
    int markedWeek = -1;
};
