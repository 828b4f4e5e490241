#pragma once

#include "model/RaceTarget.h"
#include "user/RunnerPlan.h"
#include "views/AccessibleTable.h"

#include <wx/grid.h>

#include <memory>

/// One training in detail: the day, the type and its description, the level, the total
/// time and distance, and each section with its zone's pulse and pace bounds.
class TodayControl : public wxGrid
{
public:
    TodayControl(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const wxDateTime& date);

    /// Shows training `index` (0 or 1) of the day; a repeated request does nothing.
    void ShowDay(const wxDateTime& date, int index);

    /// Which training of the day was shown last, after clamping.
    int shownIndex = 0;
    /// The height that shows a training's day, name, level, totals and four sections.
    int HeightWithFourSections() const;
    /// The day shown last.
    const wxDateTime& ShownDate() const { return shownDate; }

private:
    void ShowTraining(const Training& training, Unit unit, int rowsNeeded);
    void ShowNoTraining(const wxDateTime& date);
    void SpanAcross(int row, int column, int columns);
    void ResetCells();
    /// The least the control shows of a training whose whole is `whole`.
    wxSize LeastSize(const wxSize& whole) const;
    void ShowBounds(int row, int zone, const ZoneGuide& guide, Unit unit);
    /// A race's pulse band and the band around its predicted pace.
    void ShowRaceBounds(int row, const RaceTarget& race, int pulse, Unit unit);

    RunnerData& data;
    RunnerPlan& runnerPlan;
    RunnerData::Subscription subscription;
    std::unique_ptr<AccessibleTable> accessible;

    // The plan is recognised by its generation, never by its address: a new plan may
    // reuse the memory of the one it replaced.
    unsigned long shownGeneration = 0;
    wxDateTime shownDate;
    /// Set when the runner's pulse or paces changed: the shown day is filled again.
    bool stale = false;
};
