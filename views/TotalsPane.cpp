#include "views/TotalsPane.h"

#include "views/GridSizing.h"
#include "views/ReadableSelection.h"
#include "views/TotalsChart.h"
#include "views/TotalsTable.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/stattext.h>


TotalsPane::TotalsPane(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const RunnerLog& runnerLog)
    : wxPanel(parent, wxID_ANY), data(runnerData), runnerPlan(plannedBy), log(runnerLog)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A narrow pane puts what does not fit on a line of its own, never under the edge.
    auto* choices = new wxWrapSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, _("Totals &by:")), 0, wxALIGN_CENTER_VERTICAL);
    periodChoice = new wxChoice(this, wxID_ANY);
    periodChoice->Append(_("Week"));
    periodChoice->Append(_("Month"));
    periodChoice->Append(_("Year"));
    periodChoice->SetSelection(0);
    choices->Add(periodChoice, 0, wxLEFT | wxRIGHT, FromDIP(4));
    choices->Add(new wxStaticText(this, wxID_ANY, _("&Graph:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(8));
    measureChoice = new wxChoice(this, wxID_ANY);
    measureChoice->Append(_("Distance"));
    measureChoice->Append(_("Time"));
    measureChoice->Append(_("Runs"));
    measureChoice->Append(_("Climb"));
    measureChoice->SetSelection(static_cast<int>(measure));
    choices->Add(measureChoice, 0, wxLEFT, FromDIP(4));
    choices->Add(new wxStaticText(this, wxID_ANY, _("run / planned")), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(12));
    sizer->Add(choices, 0, wxALL, FromDIP(4));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    table = new TotalsTable(
        totals, [this] { return period; }, [this] { return data.GetUser().unit; });
    grid->SetTable(table, true);
    for (int column = 1; column < TotalsColumnCount; ++column)
    {
        auto* right = new wxGridCellAttr;
        right->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
        grid->SetColAttr(column, right);
    }
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    UseReadableSelection(*grid);
    accessible = std::make_unique<AccessibleTable>(*grid, _("Totals"), std::vector<int>{0});
    // A few periods in view; the rest scrolls, so a long log asks for no more height.
    grid->SetMinSize(FromDIP(wxSize(420, 150)));
    body->Add(grid, 0, wxEXPAND);
    chart = new TotalsChart(this);
    body->Add(chart, 1, wxEXPAND | wxLEFT, FromDIP(4));
    sizer->Add(body, 1, wxEXPAND);
    SetSizer(sizer);

    periodChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&)
                       { ShowPer(static_cast<TotalsPeriod>(periodChoice->GetSelection())); });
    measureChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&)
                        { Chart(static_cast<TotalsMeasure>(measureChoice->GetSelection())); });
    grid->Bind(wxEVT_GRID_SELECT_CELL,
               [this](wxGridEvent& event)
               {
                   chart->Mark(RowOf(event.GetRow()));
                   event.Skip();
               });
    chart->onMarked = [this](int index)
    {
        const int row = RowOf(index);
        if (row >= 0 && row < grid->GetNumberRows())
        {
            grid->SetGridCursor(row, grid->GetGridCursorCol() < 0 ? 0 : grid->GetGridCursorCol());
            grid->MakeCellVisible(row, 0);
        }
    };
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::PacesChanged | RunnerData::SettingsChanged,
                                  [this](unsigned)
                                  {
                                      // Hidden, it reads nothing until it is shown.
                                      if (IsHiddenPane())
                                          stale = true;
                                      else
                                          Reload();
                                  });
    Reload();
}

int TotalsPane::RowOf(int index) const
{
    return table->RowOf(index);
}

void TotalsPane::ShowPer(TotalsPeriod shown)
{
    period = shown;
    periodChoice->SetSelection(static_cast<int>(shown));
    Reload();
}

void TotalsPane::Chart(TotalsMeasure shown)
{
    measure = shown;
    measureChoice->SetSelection(static_cast<int>(shown));
    chart->SetTotals(totals, period, measure, data.GetUser().unit);
}

void TotalsPane::Reload()
{
    // Fifty years either side of today: a day far off that another program wrote would
    // otherwise make every week between it and now a row.
    const wxDateTime today = wxDateTime::Today();
    totals = PeriodTotals(log.Entries(today - wxDateSpan::Years(50), today + wxDateSpan::Years(50)),
                          runnerPlan.GetPlan(), data.GetZonePaces(), period);
    Show();
}

void TotalsPane::Show()
{
    const Unit unit = data.GetUser().unit;
    grid->BeginBatch();
    int spanRows = 1;
    int spanColumns = 1;
    grid->GetCellSize(0, 0, &spanRows, &spanColumns);
    if (spanColumns != 1)
        grid->SetCellSize(0, 0, 1, 1);
    table->Replaced(grid->GetNumberRows());
    // Each column as wide as its heading and the largest of its numbers: never measured over
    // every period, so fifty years size as fast as one.
    const PeriodTotal widest = WidestPeriodTotal(totals);
    std::vector<ColumnWidthFrom> widthFrom(TotalsColumnCount);
    for (int column = 0; column < TotalsColumnCount; ++column)
    {
        // The periods keep their order: no heading sorts.
        widthFrom[static_cast<size_t>(column)].sortable = false;
        widthFrom[static_cast<size_t>(column)].widest.push_back(
            TotalsCellText(widest, static_cast<TotalsColumn>(column), period, unit));
    }
    SizeColumnsToView(*grid, widthFrom);
    if (totals.empty())
    {
        grid->SetCellSize(0, 0, 1, TotalsColumnCount);
        grid->SetCellOverflow(0, 0, true);
    }
    grid->EndBatch();
    accessible->Refresh();
    // The grid keeps the width of its columns; the chart takes the rest.
    int width = 0;
    for (int column = 0; column < TotalsColumnCount; ++column)
        width += grid->GetColSize(column);
    grid->SetMinSize(wxSize(width + FromDIP(20), grid->GetMinSize().y));
    chart->SetTotals(totals, period, measure, unit);
    // The period of today is the one marked, where the log or the plan reaches it.
    const wxDateTime now = PeriodStart(wxDateTime::Today(), period);
    for (size_t index = 0; index < totals.size(); ++index)
        if (totals[index].first == now)
        {
            chart->Mark(static_cast<int>(index));
            grid->SetGridCursor(RowOf(static_cast<int>(index)), 0);
            grid->MakeCellVisible(RowOf(static_cast<int>(index)), 0);
        }
    Layout();
}

void TotalsPane::CatchUp()
{
    if (!stale)
        return;
    stale = false;
    Reload();
}
