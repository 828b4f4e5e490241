/*
 * Shows a table with one row per record distance, giving the best all-time effort next to the best
 * of a chosen year. Reload is the one place that fills it: it asks the log for both lists of
 * records, writes the cells and notes in `runs` which run stands behind each row. Opening a run
 * and leaving one out both go from the cursor's cell through RunAt to an entry id, so `runs` has
 * to match the rows on screen. Changes to the log or the settings reload the table at once, or
 * mark it stale until CatchUp runs.
 */
#include "views/RecordsPane.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunList.h"
#include "views/Accessibility.h"
#include "views/ReadableSelection.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>
#include <map>

namespace
{
// The year's time stands beside the all-time one: a narrow pane shows both.
enum Column
{
    // The order here is the order of the grid's columns, and RunAt relies on these names to tell
    // the year's columns from the all-time ones.
    Distance,
    AllTime,
    OfYear,
    AllTimePace,
    AllTimeRun,
    OfYearRun,
    ColumnCount
};

// "2025-09-01, Tempo Run, 10.20 km": the day, the training and the whole run's length.
wxString RunText(const PersonalRecord& record, const std::map<wxString, wxString>& names,
                 Unit unit)
{
    // An empty uid means the run was not planned. A uid that `names` lacks belongs to no training
    // of the current plan, which is also the case for all planned runs when there is no plan.
    wxString training;
    if (record.plannedUid.empty())
        training = _("extra run");
    else if (const auto name = names.find(record.plannedUid); name != names.end())
        training = name->second;
    else
        training = _("a training of an earlier plan");
    // A run of 10200 m reads "10.20 km". A run without a length ends after the training's name
    // instead of showing 0.00.
    wxString text = record.day.FormatISODate() + ", " + training;
    if (record.runMetres > 0)
        text += wxString::Format(", %.2f %s", record.runMetres / MetresPerUnit(unit),
                                 unit == Miles ? _("miles") : _("km"));
    return text;
}

// The years a runner of today may look back on.
constexpr int YearsOffered = 30;
} // namespace

RecordsPane::RecordsPane(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy,
                         RunnerLog& runnerLog)
    : wxPanel(parent, wxID_ANY), data(runnerData), runnerPlan(plannedBy), log(runnerLog),
      year(wxDateTime::Today().GetYear())
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(new wxStaticText(this, wxID_ANY, _("Re&cords of the year:")), 0,
                 wxALIGN_CENTER_VERTICAL);
    yearChoice = new wxChoice(this, wxID_ANY);
    // Entry number i is the year i years back, so in 2025 entry 5 is 2020. The choice handler and
    // ShowYear both count on this order.
    for (int each = year; each > year - YearsOffered; --each)
        yearChoice->Append(wxString::Format("%d", each));
    yearChoice->SetSelection(0);
    choices->Add(yearChoice, 0, wxLEFT, FromDIP(4));
    sizer->Add(choices, 0, wxALL, FromDIP(4));
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    // The rows are made once, here. Reload writes one row per record distance and never adds any.
    grid->CreateGrid(static_cast<int>(RecordDistances().size()), ColumnCount);
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    UseReadableSelection(*grid);
    accessible = std::make_unique<AccessibleTable>(*grid, _("Records"), std::vector<int>{0});
    sizer->Add(grid, 1, wxEXPAND);
    auto* actions = new wxBoxSizer(wxHORIZONTAL);
    leaveOut = new wxButton(this, wxID_ANY, _("Leave out of records"));
    leaveOut->SetToolTip(_("A record from a watch's glitch: its run no longer counts for any "
                           "record (Delete in the table does the same)"));
    countAgain = new wxButton(this, wxID_ANY, _("Count it again"));
    // There is nothing to take back until LeaveOutAtCursor has succeeded once.
    countAgain->Enable(false);
    leftOutText = new wxStaticText(this, wxID_ANY, wxString());
    actions->Add(leaveOut, 0, wxRIGHT, FromDIP(4));
    actions->Add(countAgain, 0, wxRIGHT, FromDIP(8));
    actions->Add(leftOutText, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(actions, 0, wxEXPAND | wxALL, FromDIP(4));
    SetSizer(sizer);
    notice = std::make_unique<Accessibility::Notice>(*this);
    leaveOut->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LeaveOutAtCursor(); });
    countAgain->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CountAgain(); });

    yearChoice->Bind(wxEVT_CHOICE,
                     [this](wxCommandEvent&)
                     {
                         year = wxDateTime::Today().GetYear() - yearChoice->GetSelection();
                         Reload();
                     });
    grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK,
               [this](wxGridEvent& event) { OpenAt(event.GetRow(), event.GetCol()); });
    // A handled key is not skipped, so Enter opens the run without the grid also moving its
    // cursor. The other keys, and Delete with a modifier, go on to the grid, which needs them for
    // moving about.
    grid->Bind(wxEVT_KEY_DOWN,
               [this](wxKeyEvent& event)
               {
                   if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
                       OpenAt(grid->GetGridCursorRow(), grid->GetGridCursorCol());
                   else if (event.GetKeyCode() == WXK_DELETE && !event.HasAnyModifiers())
                       LeaveOutAtCursor();
                   else
                       event.Skip();
               });
    // The settings matter as well as the log, because the runner's unit decides how paces and
    // lengths are written.
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::SettingsChanged,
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

// Defined here and not in the header, where Notice is only declared: the unique_ptr needs the
// whole type to delete it.
RecordsPane::~RecordsPane() = default;

void RecordsPane::ShowYear(int shownYear)
{
    // Years ahead of today or further back than the list goes are ignored. In 2025, 2020 gives 5
    // and is shown, while 1995 gives 30 and is refused.
    const int back = wxDateTime::Today().GetYear() - shownYear;
    if (back < 0 || back >= YearsOffered)
        return;
    // Setting the selection from code sends no choice event, so the year and the table are brought
    // up to date by hand.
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
    grid->SetColLabelValue(AllTimeRun, _("Run"));
    grid->SetColLabelValue(OfYear, wxString::Format("%d", year));
    grid->SetColLabelValue(OfYearRun, wxString::Format(_("Run of %d"), year));
    // Looked up again at each reload, since the plan may have changed or gone.
    const std::map<wxString, wxString> names =
        runnerPlan.GetPlan() ? TrainingNamesByUid(*runnerPlan.GetPlan()) : std::map<wxString, wxString>();
    const wxString& user = data.GetUserName();
    const std::vector<PersonalRecord> allTime = log.Get().Records(user);
    const std::vector<PersonalRecord> ofYear = log.Get().Records(user, year);
    // Gives nullptr when the runner has no record at that distance; the row is still shown, with
    // its cells empty.
    const auto find = [](const std::vector<PersonalRecord>& records, int key) -> const PersonalRecord*
    {
        for (const PersonalRecord& record : records)
            if (record.effort.key == key)
                return &record;
        return nullptr;
    };
    // Sized before the loop, so that each row has a pair to write to.
    runs.assign(RecordDistances().size(), {0, 0});
    int row = 0;
    for (const RecordDistance& distance : RecordDistances())
    {
        grid->SetCellValue(row, Distance, wxGetTranslation(distance.name));
        const PersonalRecord* best = find(allTime, distance.key);
        const PersonalRecord* yearBest = find(ofYear, distance.key);
        grid->SetCellValue(row, AllTime, best ? RecordTimeText(best->effort.seconds) : wxString());
        // The pace is the time spread over the record's distance, not over the whole run: 1500 s
        // for 5000 m is 0.3 s a metre, or 300 s a kilometre.
        grid->SetCellValue(
            row, AllTimePace,
            best ? FormatPace(wxTimeSpan::Seconds(std::lround(best->effort.seconds /
                                                              distance.metres *
                                                              MetresPerUnit(unit))),
                              unit)
                 : wxString());
        grid->SetCellValue(row, AllTimeRun, best ? RunText(*best, names, unit) : wxString());
        grid->SetCellValue(row, OfYear,
                           yearBest ? RecordTimeText(yearBest->effort.seconds) : wxString());
        grid->SetCellValue(row, OfYearRun,
                           yearBest ? RunText(*yearBest, names, unit) : wxString());
        runs[row] = {best ? best->entryId : 0, yearBest ? yearBest->entryId : 0};
        ++row;
    }
    // With false the fitted widths do not become minimum widths, so the runner can still make a
    // column narrower.
    grid->AutoSizeColumns(false);
    accessible->Refresh();
}

long long RecordsPane::RunAt(int row, int column) const
{
    // Takes in the row of -1 that the grid gives when it has no cursor. A result of 0 means no run
    // to the callers.
    if (row < 0 || row >= static_cast<int>(runs.size()))
        return 0;
    return column == OfYear || column == OfYearRun ? runs[row].second : runs[row].first;
}

void RecordsPane::OpenAt(int row, int column)
{
    const long long id = RunAt(row, column);
    if (id != 0 && onOpenRun)
        onOpenRun(id);
}

bool RecordsPane::LeaveOutAtCursor()
{
    const long long id = RunAt(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    const int row = grid->GetGridCursorRow();
    if (id == 0)
        return false;
    // Read before the log is changed, as a reload set off by that change would put another run in
    // this cell. The row needs no check of its own: RunAt gives a non-zero id only for a row
    // within `runs`.
    const wxString run = grid->GetCellValue(
        row, id == runs[row].first ? AllTimeRun : OfYearRun);
    if (!log.LeaveOutOfRecords(id, true))
        return false;
    // One run is remembered at a time: leaving out a second replaces the first, and CountAgain
    // then takes back the second.
    leftOutRun = id;
    const wxString said = wxString::Format(
        _("The run of %s is left out of the records; \"Count it again\" takes it back."), run);
    leftOutText->SetLabel(said);
    countAgain->Enable(true);
    notice->Say(said);
    return true;
}

bool RecordsPane::CountAgain()
{
    // When the log refuses, the id and the button stay as they were, so the runner can try again.
    if (leftOutRun == 0 || !log.LeaveOutOfRecords(leftOutRun, false))
        return false;
    leftOutRun = 0;
    countAgain->Enable(false);
    leftOutText->SetLabel(wxString());
    notice->Say(_("The run counts for the records again."));
    return true;
}

wxString RecordsPane::GetLeftOutText() const
{
    return leftOutText->GetLabel();
}

void RecordsPane::CatchUp()
{
    if (!stale)
        return;
    // Cleared before reading, so that showing the pane again without a new change costs nothing.
    stale = false;
    Reload();
}
