#include "views/TodayControl.h"

#include "views/ReadableSelection.h"
#include "model/Pace.h"
#include "model/TrainingType.h"
#include "model/Zones.h"
#include "views/Colours.h"
#include "views/GridSizing.h"
#include "views/TrainingProgramGrid.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
constexpr int Columns = 5;
// Rows 0 to 4 hold date, training, level, total time and total distance. ShowTraining writes to
// them by number, so a new fixed row moves this too.
constexpr int FirstSectionRow = 5;

wxColour PaletteColour(int index)
{
    return ToColour(IntensityColours[index]);
}
} // namespace

TodayControl::TodayControl(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const wxDateTime& date)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), data(runnerData), runnerPlan(plannedBy)
{
    UseReadableSelection(*this);
    accessible = std::make_unique<AccessibleTable>(*this, _("Today"), std::vector<int>{0});
    ShowDay(date, 0);
    subscription = data.Subscribe(
        RunnerData::SettingsChanged | RunnerData::PacesChanged | RunnerData::PlanChanged,
        [this](unsigned changes)
        {
            // A new plan is shown when the application selects a day in it.
            if ((changes & RunnerData::PlanChanged) == 0)
            {
                stale = true;
                ShowDay(shownDate, shownIndex);
            }
        });
}

void TodayControl::ShowDay(const wxDateTime& date, int index)
{
    const Plan* plan = runnerPlan.GetPlan();
    const unsigned long generation = plan ? plan->generation : 0;
    if (!stale && generation != 0 && generation == shownGeneration && shownDate.IsValid() &&
        date.IsValid() && date.IsSameDate(shownDate) && index == shownIndex)
        return;

    const Unit unit = data.GetUser().unit;
    const std::vector<const Training*> trainings =
        plan ? plan->GetTrainingsOn(date) : std::vector<const Training*>();
    if (!trainings.empty())
    {
        const size_t position = std::min<size_t>(index < 0 ? 0 : index, trainings.size() - 1);
        shownIndex = static_cast<int>(position);
        const Training& training = *trainings[position];
        const Intensity* workout = IsTrainingType(training.type)
                                       ? TrainingTypes()[training.type].GetLevel(training.level)
                                       : nullptr;
        const int rowsNeeded =
            FirstSectionRow + (workout ? static_cast<int>(workout->sections.size()) : 0);
        ShowTraining(training, unit, rowsNeeded);
    }
    else
        ShowNoTraining(date);

    SetColLabelSize(0);
    // Section rows are labelled with their zones; the labels must be readable in full.
    SetRowLabelSize(wxGRID_AUTOSIZE);
    // Each text measured once; the toolkit's AutoSize measures every cell twice over.
    SizeGridToContents(*this);
    FitGridToContents(*this);
    // The whole training is what the pane would like; it may get less, and the sections
    // then scroll: the log buttons under the table must stay in view.
    const wxSize whole = GetSize();
    CacheBestSize(whole);
    SetMinSize(LeastSize(whole));
    Layout();
    shownGeneration = generation;
    shownDate = date;
    stale = false;
    accessible->Refresh();
}

wxSize TodayControl::LeastSize(const wxSize& whole) const
{
    // The day and the training's name; the rest scrolls.
    int height = GetColLabelSize();
    for (int row = 0; row < std::min(GetNumberRows(), 2); ++row)
        height += GetRowSize(row);
    return wxSize(std::min(whole.x, FromDIP(200)), std::min(whole.y, height));
}

int TodayControl::HeightWithFourSections() const
{
    // The same whatever the day shows, so that the pane keeps its height from day to day.
    constexpr int RowsInView = FirstSectionRow + 4;
    int height = GetColLabelSize();
    for (int row = 0; row < RowsInView; ++row)
        height += row < GetNumberRows() ? GetRowSize(row) : GetDefaultRowSize();
    return height;
}

void TodayControl::ResetCells()
{
    // Spans and colours are cell attributes that clearing the values keeps.
    for (int row = 0; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            SetAttr(row, column, nullptr);
}

// Acts only on a cell that is not spanned yet. A cell covered by another's span reports 0 or less
// for cols and is left alone as well.
void TodayControl::SpanAcross(int row, int column, int columns)
{
    int rows = 0;
    int cols = 0;
    GetCellSize(row, column, &rows, &cols);
    if (cols == 1)
        SetCellSize(row, column, 1, columns);
}

void TodayControl::ShowTraining(const Training& training, Unit unit, int rowsNeeded)
{
    if (GetNumberRows() > 0 && GetNumberCols() > 0)
    {
        // Spans go first: the grid would redraw a spanned cell over deleted columns.
        ResetCells();
        if (GetNumberCols() > Columns)
            DeleteCols(Columns, GetNumberCols() - Columns);
        if (GetNumberRows() > rowsNeeded)
            DeleteRows(rowsNeeded, GetNumberRows() - rowsNeeded);
        if (GetNumberCols() < Columns)
            AppendCols(Columns - GetNumberCols());
        if (GetNumberRows() < rowsNeeded)
            AppendRows(rowsNeeded - GetNumberRows());
        ClearGrid();
        SetBackgroundColour(*wxWHITE);
    }
    else
        CreateGrid(rowsNeeded, Columns, wxGridSelectCells);

    // The header row is not drawn (the rows say what they hold), but a screen reader reads
    // each section's bounds with their column's name.
    const wxString headers[Columns] = {_("Section"), _("Min pulse"), _("Max pulse"),
                                       _("Min pace"), _("Max pace")};
    for (int column = 0; column < Columns; ++column)
        SetColLabelValue(column, headers[column]);
    SpanAcross(0, 0, Columns);
    SpanAcross(1, 1, Columns - 1);
    SpanAcross(2, 0, Columns);
    SpanAcross(3, 0, Columns);
    SpanAcross(4, 0, Columns);

    const TrainingType& type = TrainingTypes()[training.type];
    const wxColour typeColour = PaletteColour(TrainingTypeColourIndex[training.type]);
    SetRowLabelValue(0, _("Date"));
    SetCellValue(0, 0,
                 wxDateTime::GetWeekDayName(training.date.GetWeekDay(), wxDateTime::Name_Full) +
                     " " + training.date.FormatISODate());
    SetRowLabelValue(1, _("Training"));
    SetCellValue(1, 0, type.name);
    SetCellValue(1, 1, type.description);
    SetRowLabelValue(2, _("Level"));
    SetCellValue(2, 0, wxString::Format("%d", training.level));
    for (auto [row, column] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}})
        SetCellBackgroundColour(row, column, typeColour);
    SetRowLabelValue(3, _("Total time"));
    SetRowLabelValue(4, _("Total distance"));

    const Intensity* workout = type.GetLevel(training.level);
    if (!workout)
        return;
    // The zones the runner had on the day: a change of them applies from its day on.
    const ZoneGuide paces = data.GetZoneGuide(training.date);
    // A distance without a pace takes no time it could tell: unknown, not zero.
    // A race takes the runner's own predicted time, not its zone's.
    const std::optional<RaceTarget> race = RaceTargetOf(training.type, paces, unit);
    SetCellValue(3, 0, race && race->HasPace() ? race->time.Format(wxDefaultTimeSpanFormat)
                       : TimeIsKnown(*workout, paces)
                           ? workout->GetTime(paces, unit).mean.Format(wxDefaultTimeSpanFormat)
                           : wxString::FromUTF8("\xE2\x80\x93"));
    SetCellValue(4, 0, DistanceText(workout->GetDistance(paces, unit).mean, unit));
    SetCellBackgroundColour(3, 0, typeColour);
    SetCellBackgroundColour(4, 0, typeColour);

    int row = FirstSectionRow;
    for (const auto& section : workout->sections)
    {
        SetRowLabelValue(row, race ? _("Race pace") : section->GetText(unit, true, false));
        SetCellValue(row, 0, section->GetText(unit, false, true));
        if (race)
            ShowRaceBounds(row, *race, paces.pulse, unit);
        else
            ShowBounds(row, section->zone, paces, unit);
        const wxColour zoneColour = PaletteColour(ZoneColourIndex[section->zone]);
        for (int column = 0; column < Columns; ++column)
            SetCellBackgroundColour(row, column, zoneColour);
        ++row;
    }
}

void TodayControl::ShowNoTraining(const wxDateTime& date)
{
    if (GetNumberRows() > 0 && GetNumberCols() > 0)
    {
        ResetCells();
        // Which cells go does not matter, as the values are cleared and the labels rewritten
        // below: a table of 8 rows and 5 columns loses its first 4 columns and 6 rows.
        if (GetNumberCols() > 1)
            DeleteCols(0, GetNumberCols() - 1);
        if (GetNumberRows() > 2)
            DeleteRows(0, GetNumberRows() - 2);
        if (GetNumberCols() < 1)
            AppendCols(1);
        if (GetNumberRows() < 2)
            AppendRows(2 - GetNumberRows());
        ClearGrid();
        SetBackgroundColour(*wxWHITE);
    }
    else
        CreateGrid(2, 1, wxGridSelectCells);
    SetColLabelValue(0, _("Day"));
    SetRowLabelValue(0, _("Date"));
    SetCellValue(0, 0, date.IsValid() ? date.FormatISODate() : wxString());
    SetRowLabelValue(1, _("Training"));
    SetCellValue(1, 0, _("No training"));
    SetCellBackgroundColour(1, 0, PaletteColour(0));
}

void TodayControl::ShowBounds(int row, int zone, const ZoneGuide& guide, Unit unit)
{
    const Zone& bounds = ZoneTable()[zone];
    const int pulse = guide.pulse;
    SetCellValue(row, 1, PulseBoundText(pulse, bounds.minPercent));
    SetCellValue(row, 2, PulseBoundText(pulse, bounds.maxPercent));
    int column = 3;
    for (bool isMin : {true, false})
    {
        const wxTimeSpan pace = (isMin ? guide.minPaces : guide.maxPaces)[zone];
        // Rest needs no pace; a zone without one shows the dash of unknown distances.
        SetCellValue(row, column++,
                     !pace.IsNull() ? FormatPace(pace, unit)
                     : zone == 0    ? FormatPace(pace, unit)
                                    : wxString::FromUTF8("\xE2\x80\x93"));
    }
}

void TodayControl::ShowRaceBounds(int row, const RaceTarget& race, int pulse, Unit unit)
{
    SetCellValue(row, 1, PulseBoundText(pulse, race.minPercent));
    SetCellValue(row, 2, PulseBoundText(pulse, race.maxPercent));
    const wxString unknown = wxString::FromUTF8("\xE2\x80\x93");
    SetCellValue(row, 3, race.HasPace() ? FormatPace(race.fastPace, unit) : unknown);
    SetCellValue(row, 4, race.HasPace() ? FormatPace(race.slowPace, unit) : unknown);
}
