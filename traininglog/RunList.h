#pragma once

#include "model/Plan.h"
#include "traininglog/LogEntry.h"

#include <wx/string.h>

#include <map>
#include <vector>

/// The runs list's columns, in their order.
enum class RunColumn
{
    Date,
    Training,
    Distance,
    Time,
    Moving,
    Pace,
    Pulse,
    Ascent,
    Effort,
    Source,
};
constexpr int RunColumnCount = 10;

/// One logged run as the list shows it: what was run, and what it was planned as.
struct RunRow
{
    long long id = 0;
    wxDateTime day;
    /// The planned training's name; empty for an extra run and for a training of a plan no
    /// longer held (the list names each its own way).
    wxString training;
    bool extra = false;
    bool skipped = false;
    double metres = 0;
    int seconds = 0;
    int movingSeconds = 0;
    /// Seconds per kilometre over the moving time (the time where none); 0 when unknown.
    double secondsPerKm = 0;
    int averagePulse = 0;
    double ascent = 0;
    int effort = 0;
    wxString source;
    bool hasSamples = false;
};

/// The column's heading, in the runner's unit ("Distance (km)").
wxString RunColumnTitle(RunColumn column, Unit unit);
/// What a cell of the list reads: distances in the unit with two decimals, times as
/// h:mm:ss, pace per unit, heights in metres (feet with miles); empty where not known.
wxString RunCellText(const RunRow& row, RunColumn column, Unit unit);
/// A time as the list writes it: "0:25:00".
wxString RunTimeText(double seconds);
/// Feet with miles, metres with kilometres.
constexpr double FeetPerMetre = 3.280839895;
/// A climb as the list writes it: "830 m", "2723 ft".
wxString HeightText(double metres, Unit unit);

/// The names of the plan's trainings by their identity.
std::map<wxString, wxString> TrainingNamesByUid(const Plan& plan);

/// Every entry as a row, in the entries' order. A planned training's name comes from
/// `names`; one of another plan keeps an empty name but is no extra run.
std::vector<RunRow> MakeRunRows(const std::vector<LogEntry>& entries,
                                const std::map<wxString, wxString>& names);

/// The rows of one year (all for 0).
std::vector<RunRow> RowsOfYear(const std::vector<RunRow>& rows, int year);
/// The years that hold a row, the latest first.
std::vector<int> YearsOf(const std::vector<RunRow>& rows);

/// Sorts by a column; equal rows keep their order, and a value not known (no pulse, no
/// distance) goes last whichever the direction.
void SortRuns(std::vector<RunRow>& rows, RunColumn column, bool ascending);
/// The order SortRuns puts rows in: whether `a` comes before `b`.
bool RunSortsBefore(const RunRow& a, const RunRow& b, RunColumn column, bool ascending);

/// What the shown rows add up to; skipped trainings are no runs.
struct RunTotals
{
    int runs = 0;
    double metres = 0;
    int seconds = 0;
    double ascent = 0;
};
RunTotals TotalOf(const std::vector<RunRow>& rows);
/// "12 runs, 104.20 km, 9:41:05, 830 m climbed".
wxString RunTotalsText(const RunTotals& totals, Unit unit);
