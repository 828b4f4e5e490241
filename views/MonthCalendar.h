#pragma once

#include "traininglog/PlanProgress.h"
#include "user/RunnerPlan.h"
#include "user/ChosenDay.h"
#include "user/RunnerLog.h"
#include "traininglog/MonthDays.h"
#include "views/TrainingMove.h"

#include <wx/panel.h>
#include <wx/dc.h>
#include <wx/window.h>

#include <array>
#include <functional>

class wxStaticText;

/// A month as a Monday-first grid of days, each with its planned training (name, colour,
/// time) and what was logged (a mark and the distance run). The arrow keys move the chosen
/// day, Page Up/Down turn the month, Home goes to today; a click or Enter shows the day in
/// the other panes. A screen reader reads it as a calendar named by the chosen day.
class MonthGrid : public wxWindow
{
public:
    /// How many weeks fit in the pane's height.
    int RowsShown() const;
    MonthGrid(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log);

    /// Shows the month of `day` with `day` chosen; tells nobody.
    void Select(const wxDateTime& day);
    const wxDateTime& GetSelected() const { return selected; }
    /// The first day of the month shown.
    const wxDateTime& GetMonth() const { return month; }
    /// "Friday 2026-12-18: Foundation Run, 1:00:00; done: 58:10, 10.2 km" as read aloud.
    wxString DescribeDay(const wxDateTime& day) const;
    /// The cell of a day in window coordinates; empty for a day not shown (a low pane shows
    /// fewer weeks).
    wxRect DayRect(const wxDateTime& day) const;

    /// Called with the day the runner chose by click or Enter.
    std::function<void(const wxDateTime& day)> onDayChosen;
    /// Called when the month shown changes.
    std::function<void()> onMonthShown;
    /// Says what dragging a training onto another day did, for the status bar.
    std::function<void(const wxString& text)> onMoveSaid;
    /// Asked when a training is dropped on a day that holds one.
    OccupiedDayQuestion askAboutOccupiedDay = AskAboutOccupiedDay;

    wxSize DoGetBestSize() const override;
    /// Paints the month at the window's size into any drawing context: the window's, or a
    /// bitmap's.
    void Draw(wxDC& dc) const;

    using Day = CalendarDay;
    const std::array<Day, 42>& GetDays() const
    {
        EnsureFresh();
        return days;
    }

private:
    void Reload();
    void Fill();
    /// Filled again at once when on screen, else when next painted or asked.
    void ReloadWhenSeen();
    void EnsureFresh() const;
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    /// A training dragged from the day pressed is dropped on the day released.
    void OnLeftUp(wxMouseEvent& event);
    void OnDrag(wxMouseEvent& event);
    /// The day under a point of the window; invalid outside the days.
    wxDateTime DayAt(const wxPoint& point) const;
    void MoveTo(const wxDateTime& day);
    void UpdateAccessibleName();
    int HeaderHeight() const;
    /// The least height of a week's row.
    int RowFloor() const;
    /// The first week in view.
    int FirstRowShown() const;
    /// A day's place among the days in view, or -1.
    int IndexOf(const wxDateTime& date) const;
    struct Geometry
    {
        int header = 0;
        int rowsShown = 1;
        int firstRow = 0;
        double width = 0;
        double height = 0;
    };
    Geometry Measure() const;
    wxRect CellRect(int index, const Geometry& geometry) const;

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& runnerLog;
    /// The day whose training is being dragged; invalid when none is.
    wxDateTime dragged;
    RunnerData::Subscription subscription;
    wxDateTime month;
    wxDateTime selected;
    std::array<Day, 42> days;
    bool stale = true;
};

/// The calendar pane: the month grid under a line with the previous and next month, the
/// month's name and "Today".
class MonthCalendar : public wxPanel
{
public:
    MonthCalendar(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log,
                  const ChosenDay& chosen);

    MonthGrid& GetGrid() { return *grid; }
    /// Follows a day chosen in another pane.
    void ShowDay(const wxDateTime& day);

protected:
    /// The month bar over a grid of the size it would like: its least is four weeks.
    wxSize DoGetBestSize() const override;

private:
    /// The calendar shows the day chosen elsewhere.
    RunnerData::Subscription followDay;
    void ShowMonthTitle();

    MonthGrid* grid = nullptr;
    int barHeight = 0;
    wxStaticText* title = nullptr;
};
