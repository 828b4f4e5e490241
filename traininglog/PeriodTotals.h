#pragma once

#include "model/Plan.h"
#include "traininglog/LogEntry.h"
#include "traininglog/RunList.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

/// The spans the totals are counted over.
enum class TotalsPeriod
{
    Week,
    Month,
    Year,
};

/// What was run in one week, month or year, and what the plan asked of its days.
struct PeriodTotal
{
    /// The period's first day: a Monday, the first of a month or of a year.
    wxDateTime first;
    /// Runs logged (skipped trainings are none), their distance, time and climb.
    RunTotals done;
    /// Trainings the plan lays on the period's days, their time and distance as estimated
    /// from the runner's paces (distance not finite while a zone has no pace). No trainings:
    /// no plan covers the period.
    int plannedRuns = 0;
    double plannedSeconds = 0;
    double plannedMetres = 0;

    bool HasPlan() const { return plannedRuns > 0; }
};

/// The first day of the period that holds `day`.
wxDateTime PeriodStart(const wxDateTime& day, TotalsPeriod period);
/// "2026-W07", "2026-02", "2026".
wxString PeriodLabel(const wxDateTime& first, TotalsPeriod period);

/// Every period from the first logged or planned day to the last, the earliest first; a
/// period without runs or trainings is kept, so the bars of a chart keep their places. None
/// for an empty log without a plan.
std::vector<PeriodTotal> PeriodTotals(const std::vector<LogEntry>& entries, const Plan* plan,
                                      const ZonePaces& paces, TotalsPeriod period);

/// The totals table's columns, in their order.
enum class TotalsColumn
{
    Period,
    Runs,
    Distance,
    Time,
    Climb,
};
constexpr int TotalsColumnCount = 5;

/// The column's heading, in the runner's unit ("Distance (km)").
wxString TotalsColumnTitle(TotalsColumn column, Unit unit);
/// What a cell reads: the period's label, distances with one decimal, times as h:mm:ss;
/// where a plan covers the period, runs, distance and time are followed by what it planned
/// ("32.4 / 38.0").
wxString TotalsCellText(const PeriodTotal& total, TotalsColumn column, TotalsPeriod period,
                        Unit unit);

/// What the chart's bars show.
enum class TotalsMeasure
{
    Distance,
    Time,
    Runs,
    Climb,
};
/// The value run, in the unit the chart's axis reads (km or miles, hours, runs, m or ft).
double DoneValue(const PeriodTotal& total, TotalsMeasure measure, Unit unit);
/// The value planned in the same unit; not finite where nothing is planned or known (a
/// climb is never planned).
double PlannedValue(const PeriodTotal& total, TotalsMeasure measure, Unit unit);
/// "2026-W07: 3 runs, 32.4 km, 2:50:10, 120 m climbed; planned 4 runs, 38.0 km, 3:20:00".
wxString DescribePeriod(const PeriodTotal& total, TotalsPeriod period, Unit unit);
