#pragma once

#include "model/Pace.h"
#include "traininglog/PlanProgress.h"

#include "user/RunnerPlan.h"
#include "user/ChosenDay.h"
#include "user/RunnerLog.h"
#include "views/AccessibleTable.h"
#include "views/GridSizing.h"

#include <wx/dcclient.h>
#include <wx/grid.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <optional>
#include <vector>

#include "views/TrainingMove.h"

/// Asked to show a day: the date, the window that asks, which training of the day (0 or 1).
using DateSelector = std::function<void(const wxDateTime& date, int index)>;

/// The whole program as one table: a row per week with its estimates, then a row per
/// training with its sections' zones and amounts, coloured by intensity.
class TrainingProgramGrid : public wxGrid
{
public:
    enum Column
    {
        /// The date, with a mark of what became of a past training beside it.
        DateColumn,
        TrainingColumn,
        LevelColumn,
        /// Each section takes two columns from here on: its zones and its amounts.
        FirstSectionColumn
    };

    TrainingProgramGrid(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log,
                        const ChosenDay& chosen);
    ~TrainingProgramGrid() override;

    /// Refills the table from the runner's plan; rows and section columns are reused.
    void ShowPlan();

    /// The outcome marks and tooltips again, after the log changed.
    void ShowOutcomes();
    /// What became of the training of a row; Upcoming for a week row.
    Outcome OutcomeOfRow(int row) const;
    /// The tooltip of a row: a training's outcome with its actuals and notes.
    wxString RowDetails(int row);

    /// The row of the first training on this date, or -1.
    int FindDateRow(const wxDateTime& date) const;
    /// The row of the day's training `index`, else the day's first; -1 for none.
    int FindTrainingRow(const wxDateTime& date, int index) const;
    /// The heading row of the week that holds this date, or -1 when the plan has none.
    int FindWeekRow(const wxDateTime& date) const;
    /// Scrolls the week that holds `day` to the top and puts the cursor on the day's first
    /// training (or the week's heading on a day without one); the first week when the plan
    /// does not hold the day.
    void ShowWeekOf(const wxDateTime& day);

    /// Who is told when the runner selects a training row.
    void SetDateSelector(const DateSelector& selector) { selectDate = selector; }

    /// Moves the cursor's training alone one day earlier (-1) or later (+1), as
    /// Alt+Shift+Left and Alt+Shift+Right do; the cursor goes with it.
    void MoveCursorTraining(int step);
    /// Asked when a training moves onto a day that holds one.
    OccupiedDayQuestion askAboutOccupiedDay = AskAboutOccupiedDay;
    /// Says what a move did, in the status bar.
    std::function<void(const wxString& text)> report;

    /// Row of today's first training after a fill; 0 (a week row) when none is today.
    int todayRow;
    bool filled;

private:
    /// What a row shows: a week, or one training of it.
    struct RowEntry
    {
        int week;
        /// Index in the week's trainings; -1 for the week row.
        int training;
        /// Which training of its day it is: 0, or 1 on a "2X" day.
        int indexInDay;
    };

    /// The texts of a training row after its date, the same for every training of one type,
    /// level and unit: made and measured once, not at every fill.
    struct WorkoutRow
    {
        /// Name, level, then each section's zones and amounts.
        std::vector<wxString> texts;
        std::vector<int> widths;
        std::vector<int> zones;
        int height = 0;
    };

    void OnSelectCell(wxGridEvent& event);
    void OnMotion(wxMouseEvent& event);
    /// A training row may be dragged onto the row of another day.
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    /// The row under a point of the grid's window; -1 for none.
    int RowAt(const wxPoint& point) const;
    /// The training of the day `from` (which of the day: `indexInDay`) to `to`; the cursor
    /// goes with it, in `column`.
    void MoveTrainingTo(const wxDateTime& from, int indexInDay, const wxDateTime& to, int column);
    /// Moves the weekday of the cursor's training one day earlier (-1) or later (+1).
    void MoveCursorWeekDay(int step);
    /// The row of the cursor when it holds a training.
    std::optional<RowEntry> CursorTraining() const;
    /// The margin before a date that holds its row's outcome mark.
    int MarkWidth() const;
    void ResizeRows(int needed);
    void EnsureSectionColumns(int sectionCount);
    void FillWeekRow(int row, const Week& week, const ZonePaces& paces, Unit unit);
    void FillTrainingRow(int row, const Training& training, Unit unit);
    const WorkoutRow& RowTexts(const Training& training, Unit unit);
    /// Widens a column and heightens a row to hold a text, as the fill goes.
    void NoteText(int row, int column, const wxString& text);
    void ApplySizes();
    wxClientDC& MeasuringDC();

    void Paint(int row, int column, int paletteIndex);

    RunnerData& data;
    RunnerPlan& runnerPlan;
    const RunnerLog& runnerLog;
    RunnerData::Subscription subscription;
    /// The cursor goes to the training chosen elsewhere.
    RunnerData::Subscription followDay;
    /// The row whose selection is being handed out as the chosen day.
    int choosingRow = -1;
    std::unique_ptr<AccessibleTable> accessible;
    std::vector<RowEntry> rowEntries;
    DateSelector selectDate;
    std::array<wxGridCellAttr*, 4> paletteAttrs;
    /// By row, as the date column's marks show them.
    std::vector<Outcome> rowOutcomes;
    int tooltipRow = -1;
    /// The training row pressed, and whether the pointer has left it with the button down.
    int pressedRow = -1;
    bool dragging = false;
    std::map<std::tuple<int, int, int>, WorkoutRow> workoutRows;
    TextExtents extents;
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    std::unique_ptr<wxClientDC> measuring;

    wxDECLARE_EVENT_TABLE();
};

