#include "views/RecordsPane.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunList.h"
#include "views/ReadableSelection.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>

namespace
{
enum Column
{
    Distance,
    AllTime,
    AllTimePace,
    AllTimeDay,
    OfYear,
    OfYearDay,
    ColumnCount
};

// The years a runner of today may look back on.
constexpr int YearsOffered = 30;
} // namespace

RecordsPane::RecordsPane(wxWindow* parent, RunnerData& runnerData, const RunnerLog& runnerLog)
    : wxPanel(parent, wxID_ANY), data(runnerData), log(runnerLog),
      year(wxDateTime::Today().GetYear())
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, _("Re&cords of the year:")), 0,
                 wxALIGN_CENTER_VERTICAL);
    yearChoice = new wxChoice(this, wxID_ANY);
    for (int each = year; each > year - YearsOffered; --each)
        yearChoice->Append(wxString::Format("%d", each));
    yearChoice->SetSelection(0);
    choices->Add(yearChoice, 0, wxLEFT, FromDIP(4));
    sizer->Add(choices, 0, wxALL, FromDIP(4));
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    grid->CreateGrid(static_cast<int>(RecordDistances().size()), ColumnCount);
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    UseReadableSelection(*grid);
    accessible = std::make_unique<AccessibleTable>(*grid, _("Records"), std::vector<int>{0});
    sizer->Add(grid, 1, wxEXPAND);
    SetSizer(sizer);

    yearChoice->Bind(wxEVT_CHOICE,
                     [this](wxCommandEvent&)
                     {
                         year = wxDateTime::Today().GetYear() - yearChoice->GetSelection();
                         Reload();
                     });
    grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
               [this](wxGridEvent& event) { OpenAt(event.GetRow(), event.GetCol()); });
    grid->Bind(wxEVT_KEY_DOWN,
               [this](wxKeyEvent& event)
               {
                   if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
                       OpenAt(grid->GetGridCursorRow(), grid->GetGridCursorCol());
                   else
                       event.Skip();
               });
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::SettingsChanged,
                                  [this](unsigned) { Reload(); });
    Reload();
}

void RecordsPane::ShowYear(int shownYear)
{
    const int back = wxDateTime::Today().GetYear() - shownYear;
    if (back < 0 || back >= YearsOffered)
        return;
    yearChoice->SetSelection(back);
    year = shownYear;
    Reload();
}

void RecordsPane::Reload()
{
    const Unit unit = data.GetUser().unit;
    grid->SetColLabelValue(Distance, _("Distance"));
    grid->SetColLabelValue(AllTime, _("All time"));
    grid->SetColLabelValue(AllTimePace, _("Pace"));
    grid->SetColLabelValue(AllTimeDay, _("Day"));
    grid->SetColLabelValue(OfYear, wxString::Format("%d", year));
    grid->SetColLabelValue(OfYearDay, _("Day"));
    const wxString& user = data.GetUserName();
    const std::vector<PersonalRecord> allTime = log.Get().Records(user);
    const std::vector<PersonalRecord> ofYear = log.Get().Records(user, year);
    const auto find = [](const std::vector<PersonalRecord>& records, int key) -> const PersonalRecord*
    {
        for (const PersonalRecord& record : records)
            if (record.effort.key == key)
                return &record;
        return nullptr;
    };
    runs.assign(RecordDistances().size(), {0, 0});
    int row = 0;
    for (const RecordDistance& distance : RecordDistances())
    {
        grid->SetCellValue(row, Distance, wxGetTranslation(distance.name));
        const PersonalRecord* best = find(allTime, distance.key);
        const PersonalRecord* yearBest = find(ofYear, distance.key);
        grid->SetCellValue(row, AllTime, best ? RecordTimeText(best->effort.seconds) : wxString());
        grid->SetCellValue(
            row, AllTimePace,
            best ? FormatPace(wxTimeSpan::Seconds(std::lround(best->effort.seconds /
                                                              distance.metres *
                                                              MetresPerUnit(unit))),
                              unit)
                 : wxString());
        grid->SetCellValue(row, AllTimeDay, best ? best->day.FormatISODate() : wxString());
        grid->SetCellValue(row, OfYear,
                           yearBest ? RecordTimeText(yearBest->effort.seconds) : wxString());
        grid->SetCellValue(row, OfYearDay, yearBest ? yearBest->day.FormatISODate() : wxString());
        runs[row] = {best ? best->entryId : 0, yearBest ? yearBest->entryId : 0};
        ++row;
    }
    grid->AutoSizeColumns(false);
    accessible->Refresh();
}

void RecordsPane::OpenAt(int row, int column)
{
    if (row < 0 || row >= static_cast<int>(runs.size()) || !onOpenRun)
        return;
    const long long id = column >= OfYear ? runs[row].second : runs[row].first;
    if (id != 0)
        onOpenRun(id);
}
