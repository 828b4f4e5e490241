#include "views/RunsPane.h"

#include "views/Accessibility.h"
#include "views/ReadableSelection.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/stattext.h>

namespace
{
// Every day a log can hold.
const wxDateTime EarliestDay(1, wxDateTime::Jan, 1900);
const wxDateTime LatestDay(31, wxDateTime::Dec, 2999);

RunColumn ColumnAt(int index)
{
    return static_cast<RunColumn>(index);
}
} // namespace

bool SortsDescending(RunColumn column)
{
    return column != RunColumn::Pace && column != RunColumn::Training &&
           column != RunColumn::Source;
}

RunsPane::RunsPane(wxWindow* parent, RunnerData& runnerData, const RunnerLog& runnerLog)
    : wxPanel(parent, wxID_ANY), data(runnerData), log(runnerLog)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A narrow pane puts what does not fit on a line of its own, never under the edge.
    auto* choices = new wxWrapSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, _("&Year:")), 0, wxALIGN_CENTER_VERTICAL);
    yearChoice = new wxChoice(this, wxID_ANY);
    choices->Add(yearChoice, 0, wxLEFT | wxRIGHT, FromDIP(4));
    choices->Add(new wxStaticText(this, wxID_ANY, _("Sor&t by:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(8));
    sortChoice = new wxChoice(this, wxID_ANY);
    choices->Add(sortChoice, 0, wxLEFT | wxRIGHT, FromDIP(4));
    reverseBox = new wxCheckBox(this, wxID_ANY, _("Rever&se order"));
    choices->Add(reverseBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
    sizer->Add(choices, 0, wxALL, FromDIP(4));

    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    grid->CreateGrid(0, RunColumnCount);
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    UseReadableSelection(*grid);
    accessible = std::make_unique<AccessibleTable>(*grid, _("Runs"), std::vector<int>{0, 1});
    // A few rows and the main columns; the rest scrolls. Without a least size of its own
    // the grid would ask for the height of every run, and a long log would push the panes
    // beside it out of their layouts.
    grid->SetMinSize(FromDIP(wxSize(560, 150)));
    sizer->Add(grid, 1, wxEXPAND);
    totals = new wxStaticText(this, wxID_ANY, wxString());
    sizer->Add(totals, 0, wxALL, FromDIP(4));
    SetSizer(sizer);

    yearChoice->Bind(wxEVT_CHOICE,
                     [this](wxCommandEvent&)
                     {
                         const int chosen = yearChoice->GetSelection();
                         year = chosen <= 0 ? 0 : years[chosen - 1];
                         Show();
                     });
    sortChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&)
                     { SortBy(ColumnAt(sortChoice->GetSelection()), reverseBox->GetValue()); });
    reverseBox->Bind(wxEVT_CHECKBOX,
                     [this](wxCommandEvent&) { SortBy(sortColumn, reverseBox->GetValue()); });
    grid->Bind(wxEVT_GRID_COL_SORT, &RunsPane::OnColumnClicked, this);
    grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
               [this](wxGridEvent& event) { OpenRowAt(event.GetRow()); });
    grid->Bind(wxEVT_KEY_DOWN, &RunsPane::OnKey, this);
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::SettingsChanged,
                                  [this](unsigned) { Reload(); });
    Reload();
}

void RunsPane::Reload()
{
    const std::map<wxString, wxString> names =
        data.GetPlan() ? TrainingNamesByUid(*data.GetPlan()) : std::map<wxString, wxString>();
    rows = MakeRunRows(log.Entries(EarliestDay, LatestDay), names);
    years = YearsOf(rows);
    if (year != 0 && std::find(years.begin(), years.end(), year) == years.end())
        year = 0;
    yearChoice->Clear();
    yearChoice->Append(_("All years"));
    for (int each : years)
        yearChoice->Append(wxString::Format("%d", each));
    const auto at = std::find(years.begin(), years.end(), year);
    yearChoice->SetSelection(year == 0 ? 0 : static_cast<int>(at - years.begin()) + 1);
    const Unit unit = data.GetUser().unit;
    sortChoice->Clear();
    for (int column = 0; column < RunColumnCount; ++column)
    {
        sortChoice->Append(RunColumnTitle(ColumnAt(column), unit));
        grid->SetColLabelValue(column, RunColumnTitle(ColumnAt(column), unit));
    }
    sortChoice->SetSelection(static_cast<int>(sortColumn));
    Show();
}

void RunsPane::Show()
{
    shown = RowsOfYear(rows, year);
    SortRuns(shown, sortColumn, SortsDescending(sortColumn) == reversed);
    const Unit unit = data.GetUser().unit;
    grid->BeginBatch();
    if (grid->GetNumberRows() > 0)
    {
        grid->SetCellSize(0, 0, 1, 1);
        grid->DeleteRows(0, grid->GetNumberRows());
    }
    grid->AppendRows(static_cast<int>(shown.size()));
    for (size_t row = 0; row < shown.size(); ++row)
        for (int column = 0; column < RunColumnCount; ++column)
        {
            grid->SetCellValue(static_cast<int>(row), column,
                               RunCellText(shown[row], ColumnAt(column), unit));
            if (column >= static_cast<int>(RunColumn::Distance) &&
                column <= static_cast<int>(RunColumn::Effort))
                grid->SetCellAlignment(static_cast<int>(row), column, wxALIGN_RIGHT,
                                       wxALIGN_CENTRE);
        }
    grid->AutoSizeColumns(false);
    if (shown.empty())
    {
        // An empty list says how runs come into it, for the eye and for a screen reader.
        grid->AppendRows(1);
        grid->SetCellValue(0, 0, _("No runs yet: import your watch's files (File, Import runs, "
                                   "Ctrl+I) or log a training in the Today pane."));
        grid->SetCellSize(0, 0, 1, RunColumnCount);
        grid->SetCellOverflow(0, 0, true);
    }
    grid->SetSortingColumn(static_cast<int>(sortColumn),
                           SortsDescending(sortColumn) == reversed);
    grid->EndBatch();
    totals->SetLabel(GetTotalsText());
    accessible->Refresh();
    Layout();
}

wxString RunsPane::GetTotalsText() const
{
    const wxString scope = year == 0 ? _("All years") : wxString::Format("%d", year);
    return wxString::Format(_("%s: %s"), scope, RunTotalsText(TotalOf(shown), data.GetUser().unit));
}

void RunsPane::ShowYear(int shownYear)
{
    year = shownYear;
    const auto at = std::find(years.begin(), years.end(), year);
    if (at == years.end())
        year = 0;
    yearChoice->SetSelection(year == 0 ? 0 : static_cast<int>(at - years.begin()) + 1);
    Show();
}

void RunsPane::SortBy(RunColumn column, bool reverse)
{
    sortColumn = column;
    reversed = reverse;
    sortChoice->SetSelection(static_cast<int>(column));
    reverseBox->SetValue(reverse);
    Show();
}

void RunsPane::OnColumnClicked(wxGridEvent& event)
{
    // The grid draws its own arrow after a handled click; the list is sorted here instead.
    event.Veto();
    const RunColumn column = ColumnAt(event.GetCol());
    SortBy(column, column == sortColumn ? !reversed : false);
}

void RunsPane::OpenRowAt(int row)
{
    if (row >= 0 && row < static_cast<int>(shown.size()) && onOpenRun)
        onOpenRun(shown[row].id);
}

void RunsPane::JumpYear(int direction)
{
    const int from = std::max(0, grid->GetGridCursorRow());
    if (from >= static_cast<int>(shown.size()) || !shown[from].day.IsValid())
        return;
    const int yearNow = shown[from].day.GetYear();
    // The year before or after in time, wherever the sorting puts it.
    int wanted = 0;
    for (const RunRow& row : shown)
        if (row.day.IsValid())
        {
            const int other = row.day.GetYear();
            if (direction < 0 ? other < yearNow && other > wanted
                              : other > yearNow && (wanted == 0 || other < wanted))
                wanted = other;
        }
    if (wanted == 0)
        return;
    for (size_t row = 0; row < shown.size(); ++row)
        if (shown[row].day.IsValid() && shown[row].day.GetYear() == wanted)
        {
            grid->SetGridCursor(static_cast<int>(row), 0);
            grid->MakeCellVisible(static_cast<int>(row), 0);
            return;
        }
}

void RunsPane::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers())
        OpenRowAt(grid->GetGridCursorRow());
    else if (event.GetModifiers() == wxMOD_CONTROL && (key == WXK_PAGEDOWN || key == WXK_PAGEUP))
        JumpYear(key == WXK_PAGEDOWN ? -1 : +1);
    else
        event.Skip();
}
