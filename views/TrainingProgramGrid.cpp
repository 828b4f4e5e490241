/*
 * Shows the training plan as a table, a heading row per week followed by its trainings, and turns
 * mouse and keyboard gestures into moves of the plan. ShowPlan fills the rows and records in
 * rowEntries which week and training each stands for; lookups, tooltips, drags and outcome marks
 * go through that list, so it has to match the current plan. A gesture changes runnerPlan, and the
 * subscriptions to RunnerData refill the table or just its marks. Selecting a row passes its day
 * to selectDate, and a day chosen elsewhere brings the cursor to its row.
 */
#include "views/TrainingProgramGrid.h"

#include "views/ReadableSelection.h"
#include "model/TrainingType.h"
#include "model/Zones.h"
#include "traininglog/OutcomeText.h"
#include "views/Colours.h"
#include "views/GridSizing.h"

#include <wx/dcclient.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

wxBEGIN_EVENT_TABLE(TrainingProgramGrid, wxGrid)
    EVT_GRID_SELECT_CELL(TrainingProgramGrid::OnSelectCell)
wxEND_EVENT_TABLE()

namespace
{
// An index into paletteAttrs, like the colour indices of training types and zones.
constexpr int WeekRowColour = 3;

// The mark drawn before a past training's date: its shape reads without colour.
struct Mark
{
    const char* glyph;
    wxColour colour;
};

// The glyphs are UTF-8 bytes and must be decoded with FromUTF8 before drawing. An outcome with
// nothing to show yet gives an empty glyph, which Draw takes as the sign to leave the margin
// blank.
Mark MarkOf(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Done:
        return {"\xE2\x9C\x93", ToColour(DoneMarkColour)};
    case Outcome::Partly:
        return {"\xE2\x97\x90", ToColour(PartlyMarkColour)};
    case Outcome::Skipped:
        // A circled slash: as tall as the text, where a dash was a few pixels.
        return {"\xE2\x8A\x98", ToColour(MissedMarkColour)};
    case Outcome::Missed:
        return {"\xE2\x9C\x97", ToColour(MissedMarkColour)};
    case Outcome::BeforeStart:
    case Outcome::Upcoming:
        break;
    }
    return {"", *wxBLACK};
}

// Draws cells as text; a date cell gets its row's outcome mark in a margin of its own.
class DateMarkRenderer : public wxGridCellStringRenderer
{
public:
    // The outcomes are held by reference, not copied: the vector must outlive the renderer, and
    // refilling it in place is enough for the next paint to show new marks.
    DateMarkRenderer(const std::vector<Outcome>& outcomes, int width)
        : rowOutcomes(outcomes), markWidth(width)
    {
    }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        // Other columns, and a date column squeezed to the margin's width or less, are drawn as
        // plain text, since no room for the date would remain beside the mark.
        if (col != TrainingProgramGrid::DateColumn || rect.width <= markWidth)
            return wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        wxRect margin = rect;
        margin.width = markWidth;
        // The base class paints only the background, so the margin gets the cell's colour or
        // selection. The string renderer then draws the text in the rest: a cell 100 wide with a
        // margin of 13 leaves 87 for the date.
        wxGridCellRenderer::Draw(grid, attr, dc, margin, row, col, isSelected);
        wxRect textRect = rect;
        textRect.x += markWidth;
        textRect.width -= markWidth;
        wxGridCellStringRenderer::Draw(grid, attr, dc, textRect, row, col, isSelected);
        // A row the outcomes do not cover counts as upcoming and gets no mark.
        const Outcome outcome =
            row < static_cast<int>(rowOutcomes.size()) ? rowOutcomes[row] : Outcome::Upcoming;
        const Mark mark = MarkOf(outcome);
        if (*mark.glyph == '\0')
            return;
        wxFont font = attr.GetFont();
        font.MakeBold();
        dc.SetFont(font);
        dc.SetTextForeground(mark.colour);
        dc.DrawLabel(wxString::FromUTF8(mark.glyph), margin, wxALIGN_CENTER);
    }

    wxGridCellRenderer* Clone() const override
    {
        // The clone refers to the same outcome vector, so it follows later changes too.
        return new DateMarkRenderer(rowOutcomes, markWidth);
    }

private:
    const std::vector<Outcome>& rowOutcomes;
    int markWidth;
};
} // namespace

TrainingProgramGrid::TrainingProgramGrid(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy,
                                         const RunnerLog& log, const ChosenDay& chosen)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), todayRow(-1),
      filled(false), data(runnerData), runnerPlan(plannedBy), runnerLog(log)
{
    UseReadableSelection(*this);
    for (size_t i = 0; i < paletteAttrs.size(); ++i)
    {
        // Each attribute starts with one reference, which the grid keeps until its destructor.
        // Paint adds another for every cell that uses it.
        paletteAttrs[i] = new wxGridCellAttr;
        paletteAttrs[i]->SetBackgroundColour(ToColour(IntensityColours[i]));
    }
    // The table starts without section columns; EnsureSectionColumns appends them once a workout
    // needs them.
    CreateGrid(1, FirstSectionColumn, wxGridSelectCells);
    SetRowLabelSize(0);
    // Cells without a renderer of their own take their type's: the marks go there.
    RegisterDataType(wxGRID_VALUE_STRING, new DateMarkRenderer(rowOutcomes, MarkWidth()),
                     new wxGridCellTextEditor);
    SetColLabelValue(DateColumn, _("Date"));
    SetColLabelValue(TrainingColumn, _("Training"));
    SetColLabelValue(LevelColumn, _("Level"));
    // The table shows the plan; typing into it would change nothing else.
    EnableEditing(false);
    accessible = std::make_unique<AccessibleTable>(*this, _("Training table"),
                                                   std::vector<int>{DateColumn, TrainingColumn});
    // The outcome mark is only drawn and is not part of the cell's value, so the accessible table
    // gets it as a word added to the date.
    accessible->cellAddition = [this](int row, int column)
    { return column == DateColumn ? OutcomeWord(OutcomeOfRow(row)) : wxString(); };
    GetGridWindow()->Bind(wxEVT_MOTION, &TrainingProgramGrid::OnMotion, this);
    GetGridWindow()->Bind(wxEVT_LEFT_DOWN, &TrainingProgramGrid::OnLeftDown, this);
    GetGridWindow()->Bind(wxEVT_LEFT_UP, &TrainingProgramGrid::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN,
         [this](wxKeyEvent& event)
         {
             // Alt+Left and Alt+Right move the cursor's weekday, as they do in the week day
             // summary.
             const int key = event.GetKeyCode();
             const bool left = key == WXK_LEFT || key == WXK_NUMPAD_LEFT;
             const bool right = key == WXK_RIGHT || key == WXK_NUMPAD_RIGHT;
             // The modifiers are compared for equality, so a further key such as Ctrl leaves the
             // event to the grid's own handling.
             if (event.GetModifiers() == wxMOD_ALT && (left || right))
                 MoveCursorWeekDay(left ? -1 : +1);
             // With Shift, the cursor's training alone.
             else if (event.GetModifiers() == (wxMOD_ALT | wxMOD_SHIFT) && (left || right))
                 MoveCursorTraining(left ? -1 : +1);
             else
                 event.Skip();
         });
    ShowPlan();
    // Rows, units and week totals; the converter's value is none of the table's business.
    subscription = data.Subscribe(RunnerData::PlanChanged | RunnerData::SettingsChanged |
                                      RunnerData::PacesChanged | RunnerData::LogChanged,
                                  [this](unsigned changes)
                                  {
                                      // The argument is a set of flags. Only when the log alone
                                      // has changed do the rows stay valid and the marks suffice;
                                      // the log together with the plan, for instance, needs the
                                      // full refill.
                                      if (changes == RunnerData::LogChanged)
                                          ShowOutcomes();
                                      else
                                          ShowPlan();
                                  });
    followDay = data.Subscribe(RunnerData::DayChosen,
                               [this, &chosen](unsigned)
                               {
                                   // The table's own choice is on its way to that row.
                                   const int row = FindTrainingRow(chosen.Day(), chosen.Index());
                                   // Nothing is done when the day has no row or the cursor is
                                   // there already. The comparison with choosingRow covers the
                                   // time in which OnSelectCell is reporting a row the cursor has
                                   // not reached yet.
                                   if (row != -1 && row != GetGridCursorRow() &&
                                       row != choosingRow)
                                       GoToCell(row, 0);
                               });
}

TrainingProgramGrid::~TrainingProgramGrid()
{
    // Gives back the reference held since the constructor; cells that still use an attribute hold
    // their own.
    for (wxGridCellAttr* attr : paletteAttrs)
        attr->DecRef();
}

// Rebuilds the table from the plan in a fixed order: count the rows, clear and resize, fill the
// rows, colour the week headings, then set outcomes and sizes. Sizes come last because they depend
// on the widest text and on the section columns added while filling. Without a plan the table ends
// up with no rows.
void TrainingProgramGrid::ShowPlan()
{
    const Plan* plan = runnerPlan.GetPlan();
    Freeze();
    const Unit unit = data.GetUser().unit;
    const ZonePaces paces = data.GetZonePaces();
    // One row for each week's heading and one for each training that is not a rest day: a week of
    // seven days with three rest days takes 1 + 4 = 5 rows. The fill below must skip the same
    // entries, or its row numbers would leave the table.
    int needed = 0;
    if (plan)
    {
        for (const Week& week : plan->weeks)
        {
            ++needed;
            for (const Training& training : week.trainings)
                needed += training.type != 0;
        }
    }
    ClearGrid();
    ResizeRows(needed);
    // The heights must be laid out before the fill, because NoteText and FillTrainingRow index
    // them by row without growing them.
    rowHeights.assign(needed, GetDefaultRowSize());
    columnWidths.assign(GetNumberCols(), 0);
    // Clearing keeps the cell attributes; a fresh provider drops the previous fill's colours
    // at once and leaves every cell on the default white.
    GetTable()->SetAttrProvider(new wxGridCellAttrProvider);

    // Row 0 is the first week's heading and never a training, so 0 can also mean that today has
    // not been found. The check in the loop relies on it to keep the first of several trainings
    // today.
    todayRow = 0;
    rowEntries.clear();
    const wxDateTime today = wxDateTime::Today();
    int row = 0;
    if (plan)
    {
        for (size_t w = 0; w < plan->weeks.size(); ++w)
        {
            const Week& week = plan->weeks[w];
            // A training of -1 marks a week's heading. The entry is added just before its row is
            // filled, so the position in rowEntries equals the row number.
            rowEntries.push_back({static_cast<int>(w), -1, 0});
            FillWeekRow(row++, week, paces, unit);
            wxDateTime previousDate;
            int indexInDay = 0;
            for (size_t t = 0; t < week.trainings.size(); ++t)
            {
                const Training& training = week.trainings[t];
                // A rest day still counts as the day's first training.
                indexInDay = previousDate.IsValid() && training.date.IsSameDate(previousDate)
                                 ? indexInDay + 1
                                 : 0;
                // The date is noted before rest days are skipped, so a rest day followed by a
                // training on the same date gives that training index 1. MoveTraining applies this
                // index to the plan's own list for the day, where rest days count as well.
                previousDate = training.date;
                if (training.type == 0)
                    continue;
                if (todayRow == 0 && training.date == today)
                    todayRow = row;
                rowEntries.push_back({static_cast<int>(w), static_cast<int>(t), indexInDay});
                FillTrainingRow(row++, training, unit);
            }
        }
    }
    // Week rows are coloured across the whole table, so a week reads as one band, and the
    // week's estimates span its empty section cells: as one cell no grid line runs through
    // them. A spanned cell keeps its span in its attribute, so these cells get their own.
    for (size_t r = 0; r < rowEntries.size(); ++r)
        if (rowEntries[r].training < 0)
        {
            const int weekRow = static_cast<int>(r);
            for (int column = LevelColumn; column < GetNumberCols(); ++column)
                SetAttr(weekRow, column, paletteAttrs[WeekRowColour]->Clone());
            SetCellSize(weekRow, LevelColumn, 1, GetNumberCols() - LevelColumn);
        }
    // On the first fill this only computes the outcomes, since filled is still false and there is
    // nothing to repaint; the accessible table is refreshed at the end.
    ShowOutcomes();
    ApplySizes();
    filled = true;
    Thaw();
    accessible->Refresh();
}

// Works out the outcome of each row without touching texts, colours or sizes, which makes it
// enough for a change of the log. It needs rowEntries to match the plan.
void TrainingProgramGrid::ShowOutcomes()
{
    const Plan* plan = runnerPlan.GetPlan();
    const PlanProgress* progress = runnerPlan.GetProgress();
    // The vector is refilled in place because the date renderer refers to it. Week headings keep
    // Upcoming and so show no mark, as do all rows when there is no plan or no progress.
    rowOutcomes.assign(rowEntries.size(), Outcome::Upcoming);
    if (plan && progress)
        for (size_t row = 0; row < rowEntries.size(); ++row)
        {
            const RowEntry& entry = rowEntries[row];
            if (entry.training < 0)
                continue;
            const Week& week = plan->weeks[entry.week];
            rowOutcomes[row] = progress->OutcomeOf(week, week.trainings[entry.training]);
        }
    // Forgetting the row makes the next mouse movement build the tooltip anew, even if the pointer
    // is still on the same row.
    tooltipRow = -1;
    if (filled)
    {
        GetGridWindow()->Refresh();
        accessible->Refresh();
    }
}

Outcome TrainingProgramGrid::OutcomeOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(rowOutcomes.size()) ? rowOutcomes[row]
                                                                  : Outcome::Upcoming;
}

int TrainingProgramGrid::MarkWidth() const
{
    // The renderer keeps the value it was given in the constructor, while ApplySizes asks again
    // for the column's width; the two belong together, or dates would be cut off.
    return FromDIP(13);
}

// The text of a row's tooltip: a week heading tells the progress of its week, a training the
// details of its outcome. An empty text means no tooltip.
wxString TrainingProgramGrid::RowDetails(int row)
{
    const Plan* plan = runnerPlan.GetPlan();
    const PlanProgress* progress = runnerPlan.GetProgress();
    if (!plan || !progress || row < 0 || row >= static_cast<int>(rowEntries.size()))
        return wxString();
    const RowEntry& entry = rowEntries[row];
    const Week& week = plan->weeks[entry.week];
    if (entry.training < 0)
    {
        // A week whose first day is still ahead has no progress to tell. A week that starts today
        // has.
        if (week.trainings.empty() || week.trainings.front().date.IsLaterThan(wxDateTime::Today()))
            return wxString();
        const Unit unit = data.GetUser().unit;
        return WeekProgressText(progress->ProgressOf(static_cast<size_t>(entry.week)),
                                week.GetDistance(data.GetZonePaces(), unit).mean, unit);
    }
    const Training& training = week.trainings[entry.training];
    return OutcomeDetails(progress->OutcomeOf(week, training), progress->EntryOf(week, training),
                          data.GetUser().unit);
}

int TrainingProgramGrid::RowAt(const wxPoint& point) const
{
    // The mouse position is relative to the visible window and the rows to the whole table, so the
    // scroll offset is added first. Below the last row the result is -1.
    return YToRow(CalcUnscrolledPosition(point).y);
}

void TrainingProgramGrid::OnMotion(wxMouseEvent& event)
{
    // The button may have been released where this window did not hear of it. A movement without
    // the button held then ends the drag, so that no later movement carries the training on.
    if (pressedRow >= 0 && !event.LeftIsDown())
    {
        pressedRow = -1;
        dragging = false;
        GetGridWindow()->SetCursor(wxNullCursor);
    }
    const int row = RowAt(event.GetPosition());
    // A drag begins once the pointer leaves the pressed row, so a click with a slightly moving
    // hand stays a click. Coming back to the row does not end the drag, but a release there moves
    // nothing.
    if (pressedRow >= 0 && row != pressedRow)
        dragging = true;
    if (dragging)
    {
        // A day's row takes the training; a week's heading does not. The grid's own
        // selection of a block of cells does not start while a training is dragged.
        const bool dayRow = row >= 0 && row < static_cast<int>(rowEntries.size()) &&
                            rowEntries[static_cast<size_t>(row)].training >= 0;
        GetGridWindow()->SetCursor(wxCursor(dayRow ? wxCURSOR_HAND : wxCURSOR_NO_ENTRY));
        return;
    }
    event.Skip();
    // The text is built only when the pointer enters another row, not at every movement.
    if (row == tooltipRow)
        return;
    tooltipRow = row;
    const wxString details = RowDetails(row);
    if (details.empty())
        GetGridWindow()->UnsetToolTip();
    else
        GetGridWindow()->SetToolTip(details);
}

void TrainingProgramGrid::OnLeftDown(wxMouseEvent& event)
{
    // The grid still gets the press and moves its cursor as usual; this handler only notes where a
    // drag could start.
    event.Skip();
    dragging = false;
    pressedRow = -1;
    const int row = RowAt(event.GetPosition());
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan || row < 0 || row >= static_cast<int>(rowEntries.size()))
        return;
    const RowEntry& entry = rowEntries[static_cast<size_t>(row)];
    // A training, not a rest day: the toolkit sends the release to the window that had the
    // press, so no capture is needed.
    if (entry.training >= 0 && plan->weeks[entry.week].trainings[entry.training].type != 0)
        pressedRow = row;
}

void TrainingProgramGrid::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // The state of the drag is copied and cleared first, so each return below leaves no drag
    // behind.
    const int from = pressedRow;
    const bool dragged = dragging;
    pressedRow = -1;
    dragging = false;
    GetGridWindow()->SetCursor(wxNullCursor);
    const int to = RowAt(event.GetPosition());
    const Plan* plan = runnerPlan.GetPlan();
    if (!dragged || !plan || from < 0 || to < 0 || to == from ||
        to >= static_cast<int>(rowEntries.size()) || from >= static_cast<int>(rowEntries.size()))
        return;
    const RowEntry source = rowEntries[static_cast<size_t>(from)];
    const RowEntry target = rowEntries[static_cast<size_t>(to)];
    if (target.training < 0)
        return;
    // The days are taken as values, because row numbers and references into the plan may no longer
    // fit when the deferred call runs.
    const wxDateTime fromDay = plan->weeks[source.week].trainings[source.training].date.GetDateOnly();
    const wxDateTime toDay = plan->weeks[target.week].trainings[target.training].date.GetDateOnly();
    // Two rows can share a day; dropping one training on the other would not change its date.
    if (fromDay.IsSameDate(toDay))
        return;
    const int column = XToCol(CalcUnscrolledPosition(event.GetPosition()).x);
    // Once the grid has ended its own handling of the release: the move builds the table
    // anew and may ask about the day first.
    CallAfter([this, fromDay, index = source.indexInDay, toDay, column]
              { MoveTrainingTo(fromDay, index, toDay, column); });
}

void TrainingProgramGrid::ResizeRows(int needed)
{
    // Rows are removed from the top, which is of no matter as ShowPlan has cleared the cells
    // before and fills every row afterwards.
    const int rows = GetNumberRows();
    if (rows > needed)
        DeleteRows(0, rows - needed);
    else if (rows < needed)
        AppendRows(needed - rows);
}

void TrainingProgramGrid::EnsureSectionColumns(int sectionCount)
{
    // Each section takes two columns, its workout and its time or distance. At FirstSectionColumn
    // + 2 the label is 2 / 2 + 1, so "Part 2". Columns are only ever added: a plan with fewer
    // sections leaves the later ones empty.
    while (GetNumberCols() < FirstSectionColumn + 2 * sectionCount)
    {
        const int column = GetNumberCols();
        AppendCols(2);
        SetColLabelValue(column,
                         wxString::Format(_("Part %d"), (column - FirstSectionColumn) / 2 + 1));
        SetColLabelValue(column + 1, _("Time/distance"));
    }
}

void TrainingProgramGrid::FillWeekRow(int row, const Week& week, const ZonePaces& paces,
                                      Unit unit)
{
    const wxString title = week.GetTitle();
    const wxString phase = week.GetPhaseText();
    SetCellValue(row, DateColumn, title);
    SetCellValue(row, TrainingColumn, phase);
    NoteText(row, DateColumn, title);
    NoteText(row, TrainingColumn, phase);
    // The week's estimates run on into its empty section cells instead of widening the
    // level column for every row.
    SetCellValue(row, LevelColumn, week.GetTotalsText(paces, unit));
    Paint(row, DateColumn, WeekRowColour);
    Paint(row, TrainingColumn, WeekRowColour);
}

void TrainingProgramGrid::FillTrainingRow(int row, const Training& training, Unit unit)
{
    const wxString date = training.date.FormatISODate();
    SetCellValue(row, DateColumn, date);
    NoteText(row, DateColumn, date);
    // A type outside the table of training types has no colour or workout to look up, so its row
    // shows the date alone.
    if (!IsTrainingType(training.type))
        return;
    for (int column = DateColumn; column < FirstSectionColumn; ++column)
        Paint(row, column, TrainingTypeColourIndex[training.type]);

    const WorkoutRow& texts = RowTexts(training, unit);
    EnsureSectionColumns(static_cast<int>(texts.zones.size()));
    // The texts run from the training column on: name, level, then two for each section. A workout
    // of two sections has 2 + 2 * 2 = 6 texts, and the widths must reach as far as the last of
    // them.
    if (columnWidths.size() < texts.texts.size() + TrainingColumn)
        columnWidths.resize(texts.texts.size() + TrainingColumn, 0);
    for (size_t i = 0; i < texts.texts.size(); ++i)
    {
        const int column = TrainingColumn + static_cast<int>(i);
        SetCellValue(row, column, texts.texts[i]);
        columnWidths[column] = std::max(columnWidths[column], texts.widths[i]);
    }
    rowHeights[row] = std::max(rowHeights[row], texts.height);
    for (size_t s = 0; s < texts.zones.size(); ++s)
    {
        // Both columns of a section take the colour of its zone, over the empty cells that the
        // training type's colour leaves alone.
        const int column = FirstSectionColumn + 2 * static_cast<int>(s);
        Paint(row, column, ZoneColourIndex[texts.zones[s]]);
        Paint(row, column + 1, ZoneColourIndex[texts.zones[s]]);
    }
}

// The texts and their measured sizes depend only on type, level and unit, so they are made once
// for each such combination and kept. A plan repeats many workouts, and measuring their texts is
// the costly part of a fill.
const TrainingProgramGrid::WorkoutRow& TrainingProgramGrid::RowTexts(const Training& training,
                                                                    Unit unit)
{
    const auto key = std::make_tuple(training.type, training.level, static_cast<int>(unit));
    auto found = workoutRows.find(key);
    if (found != workoutRows.end())
        return found->second;
    WorkoutRow made;
    const TrainingType& type = TrainingTypes()[training.type];
    made.texts.push_back(type.name);
    made.texts.push_back(wxString::Format("%d", training.level));
    // A type without this level yields just the name and the level number, and no section columns
    // are filled.
    if (const Intensity* workout = type.GetLevel(training.level))
        for (const auto& section : workout->sections)
        {
            // A repeated group shows one child per line, so the row grows.
            made.texts.push_back(section->GetText(unit, true, false));
            made.texts.push_back(section->GetText(unit, false, true));
            made.zones.push_back(section->zone);
        }
    wxClientDC& dc = MeasuringDC();
    made.height = GetDefaultRowSize();
    for (const wxString& text : made.texts)
    {
        const wxSize size = extents.Of(dc, text);
        made.widths.push_back(size.x);
        // The row is as high as its tallest text with the margin added, but never lower than the
        // default row.
        made.height = std::max(made.height, size.y + GridVerticalMargin);
    }
    return workoutRows.emplace(key, std::move(made)).first->second;
}

// Records the space a text needs, for ApplySizes to use. Widths grow with the column asked for,
// but the row must already have its height entry from ShowPlan.
void TrainingProgramGrid::NoteText(int row, int column, const wxString& text)
{
    wxClientDC& dc = MeasuringDC();
    const wxSize size = extents.Of(dc, text);
    if (static_cast<int>(columnWidths.size()) <= column)
        columnWidths.resize(column + 1, 0);
    columnWidths[column] = std::max(columnWidths[column], size.x);
    rowHeights[row] = std::max(rowHeights[row], size.y + GridVerticalMargin);
}

wxClientDC& TrainingProgramGrid::MeasuringDC()
{
    // One drawing context for all the measuring of a fill: making one costs more than
    // measuring a text.
    if (!measuring)
    {
        measuring = std::make_unique<wxClientDC>(GetGridWindow());
        measuring->SetFont(GetDefaultCellFont());
    }
    return *measuring;
}

void TrainingProgramGrid::ApplySizes()
{
    // The shared drawing context ends with the fill; the next fill makes a new one with the cell
    // font of that time.
    measuring.reset();
    // Labels as the toolkit measures them, then the widest text of each column.
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetLabelFont());
    columnWidths.resize(GetNumberCols(), 0);
    // The wider of text and label decides, with the margin on top. In the date column the mark's
    // room counts as text: a date of 70 and a mark of 13 make 83, which wins over a label of 30.
    for (int column = 0; column < GetNumberCols(); ++column)
        SetColSize(column, std::max(columnWidths[column] + (column == DateColumn ? MarkWidth() : 0),
                                    dc.GetMultiLineTextExtent(GetColLabelValue(column)).x) +
                               GridHorizontalMargin);
    for (int row = 0; row < GetNumberRows() && row < static_cast<int>(rowHeights.size()); ++row)
        SetRowSize(row, rowHeights[row]);
}

void TrainingProgramGrid::Paint(int row, int column, int paletteIndex)
{
    // One shared attribute per palette colour instead of a new one for every cell.
    wxGridCellAttr* attr = paletteAttrs[paletteIndex];
    // SetAttr takes over one reference for the cell. Without the extra one here, clearing the
    // cells would use up the grid's own reference and destroy an attribute that is still shared.
    attr->IncRef();
    SetAttr(row, column, attr);
}

// Finds the first row of a date. A rest day has no row, so its date gives -1 just as one outside
// the plan does.
int TrainingProgramGrid::FindDateRow(const wxDateTime& date) const
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!date.IsValid() || !plan)
        return -1;
    for (size_t row = 0; row < rowEntries.size(); ++row)
    {
        const RowEntry& entry = rowEntries[row];
        if (entry.training >= 0 &&
            plan->weeks[entry.week].trainings[entry.training].date.IsSameDate(date))
            return static_cast<int>(row);
    }
    return -1;
}

int TrainingProgramGrid::FindTrainingRow(const wxDateTime& date, int index) const
{
    const int first = FindDateRow(date);
    // Trainings of one day stand in consecutive rows, so index 1 on a day that starts at row 12 is
    // looked for at row 13. The entry there has to confirm the index; otherwise the day's first
    // row is the answer.
    const int row = first + index;
    if (first < 0 || index <= 0 || row >= static_cast<int>(rowEntries.size()))
        return first;
    const RowEntry& entry = rowEntries[static_cast<size_t>(row)];
    return entry.training >= 0 && entry.indexInDay == index ? row : first;
}

// A week is found by the span from its first to its last entry, so a rest day within it is found
// although it has no row. This relies on the week's trainings being in date order.
int TrainingProgramGrid::FindWeekRow(const wxDateTime& date) const
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!date.IsValid() || !plan)
        return -1;
    const wxDateTime day = date.GetDateOnly();
    for (size_t row = 0; row < rowEntries.size(); ++row)
    {
        const RowEntry& entry = rowEntries[row];
        if (entry.training >= 0)
            continue;
        const std::vector<Training>& trainings = plan->weeks[entry.week].trainings;
        if (!trainings.empty() && !trainings.front().date.GetDateOnly().IsLaterThan(day) &&
            !trainings.back().date.GetDateOnly().IsEarlierThan(day))
            return static_cast<int>(row);
    }
    return -1;
}

void TrainingProgramGrid::ShowWeekOf(const wxDateTime& day)
{
    if (GetNumberRows() == 0)
        return;
    // A day outside the plan gives -1, which becomes row 0, the first week's heading. A rest day
    // puts the cursor on its week's heading.
    const int weekRow = std::max(FindWeekRow(day), 0);
    const int dayRow = FindDateRow(day);
    const int cursorRow = dayRow >= 0 ? dayRow : weekRow;
    // The cursor first, then the week's heading to the top: moving the cursor only scrolls
    // as far as the row, which leaves the week's earlier days out of view.
    GoToCell(cursorRow, 0);
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    // Scrolling counts in units, not pixels: a heading at 450 with units of 15 goes to position
    // 30. The -1 leaves the horizontal position alone.
    if (unitY > 0)
        Scroll(-1, CellToRect(weekRow, 0).y / unitY);
}

// Returns a copy of the entry, so callers can go on using it after a move has rebuilt rowEntries.
// There is none on a week's heading or without a plan.
std::optional<TrainingProgramGrid::RowEntry> TrainingProgramGrid::CursorTraining() const
{
    const int row = GetGridCursorRow();
    if (!runnerPlan.GetPlan() || row < 0 || row >= static_cast<int>(rowEntries.size()) ||
        rowEntries[static_cast<size_t>(row)].training < 0)
        return std::nullopt;
    return rowEntries[static_cast<size_t>(row)];
}

void TrainingProgramGrid::MoveCursorWeekDay(int step)
{
    const std::optional<RowEntry> entry = CursorTraining();
    if (!entry)
        return;
    // The date is copied because the move below replaces the plan it is read from.
    const wxDateTime date =
        runnerPlan.GetPlan()->weeks[entry->week].trainings[entry->training].date.GetDateOnly();
    // The toolkit counts weekdays from Sunday as 0, the order here from Monday: Sunday gives (0 +
    // 6) % 7 = 6 and Monday 0. A step from Monday to the left would be -1 and is ignored, as the
    // swap stays within one week.
    const int weekDay = (date.GetWeekDay() + 6) % 7;
    const int target = weekDay + step;
    if (target < 0 || target > 6)
        return;
    // The order names the plan's day on each weekday: the two neighbours trade places.
    WeekDayOrder order = runnerPlan.GetWeekDayOrder();
    std::swap(order[static_cast<size_t>(weekDay)], order[static_cast<size_t>(target)]);
    const int column = GetGridCursorCol();
    // The empty second part means that no single training is moved; the new order shifts the
    // weekday in the whole plan.
    runnerPlan.Move({order, {}});
    // The cursor goes with the training to its new day.
    const int moved = FindDateRow(date + wxDateSpan::Days(step));
    if (moved >= 0)
        GoToCell(moved, std::max(column, 0));
}

void TrainingProgramGrid::MoveCursorTraining(int step)
{
    const std::optional<RowEntry> entry = CursorTraining();
    if (!entry)
        return;
    const Training& training = runnerPlan.GetPlan()->weeks[entry->week].trainings[entry->training];
    const wxDateTime from = training.date.GetDateOnly();
    // No limit at the week's edge here, unlike for a weekday: from Sunday a step right leads to
    // the next Monday, and MoveTraining decides whether that is allowed.
    MoveTrainingTo(from, entry->indexInDay, from + wxDateSpan::Days(step), GetGridCursorCol());
}

// The common end of a drag and of the keys for a single training. The dates must not refer into
// the plan, since they are still used after the move has replaced it.
void TrainingProgramGrid::MoveTrainingTo(const wxDateTime& from, int indexInDay,
                                         const wxDateTime& to, int column)
{
    // A cancelled question gives an empty text and index -1, so nothing is reported and the cursor
    // stays. A refusal is reported but moves no cursor either.
    const MoveOutcome outcome = MoveTraining(runnerPlan, from, indexInDay, to, this, askAboutOccupiedDay);
    if (report && !outcome.said.empty())
        report(outcome.said);
    // The cursor goes with the training to its new day.
    if (outcome.indexThere >= 0)
    {
        const int moved = FindTrainingRow(to, outcome.indexThere);
        if (moved >= 0)
            GoToCell(moved, std::max(column, 0));
    }
}

void TrainingProgramGrid::OnSelectCell(wxGridEvent& event)
{
    // Selections that the grid makes while it is being set up are not the user's and must not
    // choose a day.
    if (!filled)
        return;
    const int row = event.GetRow();
    // The whole row is selected in place of the earlier selection; a step to another cell of the
    // same row leaves the selection alone.
    if (row != GetGridCursorRow())
        SelectRow(row, false);

    const Plan* plan = runnerPlan.GetPlan();
    if (!plan || row < 0 || row >= static_cast<int>(rowEntries.size()))
        return;
    const RowEntry& entry = rowEntries[row];
    if (entry.training < 0)
        return;
    const Training& training = plan->weeks[entry.week].trainings[entry.training];
    if (selectDate)
    {
        // The cursor moves to this row once the event is handled.
        choosingRow = row;
        // Choosing the day can call the DayChosen subscription before this returns. choosingRow is
        // set only around the call, so that later choices from elsewhere move the cursor again.
        selectDate(training.date, entry.indexInDay);
        choosingRow = -1;
    }
}
