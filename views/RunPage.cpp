/*
 * Builds a window about one logged run: heading, summary and buttons on top, then the chart, then
 * tabbed tables beside the track. The log entry supplies the summary and the zone times, the
 * samples feed the curves, splits, laps and track, and a planned training adds its stretches to
 * the chart and a table of its own. The constructor does all the work in order: each table is
 * made, filled and added to the notebook before its columns are sized and its accessible reader
 * attached. After that the page changes only its chart's axis.
 */
#include "views/RunPage.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "model/TrainingType.h"
#include "traininglog/OutcomeText.h"
#include "traininglog/PlanOverRun.h"
#include "traininglog/RunList.h"
#include "traininglog/RunMeasures.h"
#include "traininglog/RunWords.h"
#include "views/AccessibleTable.h"
#include "views/ReadableSelection.h"
#include "views/RunChart.h"
#include "views/TrackView.h"
#include "views/ZoneBars.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace
{
// Scales a time over a distance to one unit, rounded to whole seconds: 300 s over 1000 m is 300 s
// per km, or 483 s (8:03) per mile of 1609.344 m. The negated tests also turn away NaN, which
// would pass a plain "<= 0", so a missing time or distance leaves the cell blank.
wxString PaceOf(double seconds, double metres, Unit unit)
{
    if (!(seconds > 0) || !(metres > 0))
        return wxString();
    return FormatPace(wxTimeSpan::Seconds(std::lround(seconds / metres * MetresPerUnit(unit))),
                      unit);
}

// The unit is left to the column's heading: 1500 m in kilometres reads 1.50.
wxString DistanceOf(double metres, Unit unit)
{
    return wxString::Format("%.2f", metres / MetresPerUnit(unit));
}

// A table that reads as the others do: no row labels, not typed over, headed columns.
wxGrid* MakeTable(wxWindow* parent, const std::vector<wxString>& headings)
{
    // The grid belongs to its parent window, so nobody deletes it by hand. It starts with no rows;
    // AddRow appends them.
    auto* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    grid->CreateGrid(0, static_cast<int>(headings.size()));
    grid->SetRowLabelSize(0);
    grid->EnableEditing(false);
    UseReadableSelection(*grid);
    for (size_t column = 0; column < headings.size(); ++column)
        grid->SetColLabelValue(static_cast<int>(column), headings[column]);
    return grid;
}

void AddRow(wxGrid& grid, const std::vector<wxString>& cells)
{
    // The row count before appending is the index of the new row. There may be no more cells than
    // the table has headings.
    const int row = grid.GetNumberRows();
    grid.AppendRows(1);
    for (size_t column = 0; column < cells.size(); ++column)
    {
        grid.SetCellValue(row, static_cast<int>(column), cells[column]);
        // Figures line up at the right; the first column, which names the row, keeps the grid's
        // default alignment.
        if (column > 0)
            grid.SetCellAlignment(row, static_cast<int>(column), wxALIGN_RIGHT, wxALIGN_CENTRE);
    }
}

// Why a run's time in zones is all zero, where the page can tell: a runner seeing only
// zeros takes them for a fault.
wxString ZonesExplained(const LogEntry& entry, const RunSamples& run, const ZoneGuide& guide)
{
    const auto none = [](const ZoneSeconds& seconds)
    { return std::all_of(seconds.begin(), seconds.end(), [](int each) { return each == 0; }); };
    // With no samples and nothing counted there is a single cause, so one sentence covers pulse
    // and pace alike. An entry that has zone times without samples goes on to the separate tests.
    if (run.samples.empty() && none(entry.pulseZoneSeconds) && none(entry.paceZoneSeconds))
        return _("Time in zones is counted from a watch's records: this run has none.");
    wxString said;
    if (none(entry.pulseZoneSeconds))
    {
        const bool hasPulse = std::any_of(run.samples.begin(), run.samples.end(),
                                          [](const RunSample& sample) { return sample.heartRate > 0; });
        // A missing pulse is named before a missing threshold, since a threshold could not help a
        // run without pulse. With both present the reason is unknown here, and nothing is said.
        said = !hasPulse ? _("No time in pulse zones: the watch recorded no pulse.")
               : guide.pulse <= 0
                   ? _("No time in pulse zones: they are counted from the threshold pulse, and "
                       "you had none set on this run's day. Enter it in the settings; runs "
                       "imported after that are counted.")
                   : wxString();
    }
    // Joined by a space only when the pulse sentence is there. If both kinds of zone have time,
    // the result is empty.
    if (none(entry.paceZoneSeconds) && !HasAnyTrainingPace(guide))
        said += (said.empty() ? wxString() : wxString(" ")) +
                _("No time in pace zones: you had no training paces on this run's day.");
    return said;
}

// In the runner's unit, as the runs list writes it.
wxString ClimbText(const Climb& climb, Unit unit)
{
    return wxString::Format(_("+%s / -%s"), HeightText(climb.ascent, unit),
                            HeightText(climb.descent, unit));
}
} // namespace

RunPage::RunPage(wxWindow* parent, const LogEntry& entry, std::optional<RunSamples> samples,
                 const Training* planned, const ZoneGuide& guide, Unit unit,
                 const RunCommands& commands)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT)
{
    // A day another program wrote badly is no reason to refuse the page.
    wxString day = entry.day.IsValid() ? wxDateTime::GetWeekDayName(entry.day.GetWeekDay()) + " " +
                                             entry.day.FormatISODate()
                                       : _("a day that cannot be read");
    // The clock time is added only where the start is known; an entry may have a day alone.
    if (entry.started.IsValid())
        day = wxString::Format(_("%s at %s"), day, ClockTimeText(entry.started, 0));
    // The planned training's name wins over the entry's status. IsTrainingType must be asked
    // first, because the type is then used as an index into TrainingTypes().
    const wxString what = planned && IsTrainingType(planned->type)
                              ? TrainingTypes()[planned->type].name
                              : entry.status == LogStatus::Extra ? _("Extra run") : _("Run");
    SetTitle(wxString::Format(_("%s on %s"), what, day));

    auto* panel = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(panel, wxID_ANY, wxString::Format(_("%s on %s"), what, day));
    heading->SetFont(heading->GetFont().Bold().Larger());
    sizer->Add(heading, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(8));
    wxString summary = ActualsText(entry, unit);
    if (entry.ascentMetres > 0)
        summary += ", " + wxString::Format(_("%s climbed"), HeightText(entry.ascentMetres, unit));
    // A run typed in by hand, or one with no source noted, gets no "(from ...)".
    if (!entry.source.empty() && entry.source != "typed")
        summary += "  " + wxString::Format(_("(from %s)"), entry.source);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(panel, wxID_ANY, summary), 1, wxALIGN_CENTER_VERTICAL);
    // What can be done with the run: each closes the page, which shows the run as it was.
    const long long id = entry.id;
    const struct
    {
        wxString label;
        std::function<void(long long)> command;
    } actions[] = {{_("&Edit..."), commands.edit},
                   {_("&Delete"), commands.remove},
                   {_("Show its d&ay"), commands.showDay}};
    for (const auto& action : actions)
    {
        // A command the application left empty gets no button at all, whereas the context menu
        // shows it greyed.
        if (!action.command)
            continue;
        auto* button = new wxButton(panel, wxID_ANY, action.label);
        // The handler keeps its own copies of the id and the command, as the constructor's
        // references and the local array are gone by the time a button is pressed.
        button->Bind(wxEVT_BUTTON,
                     [this, id, command = action.command](wxCommandEvent&)
                     {
                         Close();
                         command(id);
                     });
        line->Add(button, 0, wxLEFT, FromDIP(4));
    }
    sizer->Add(line, 0, wxEXPAND | wxALL, FromDIP(8));

    // A run without samples becomes an empty one, so everything below can work on it without
    // asking again whether there are any.
    const RunSamples run = samples.value_or(RunSamples());
    // One sample with a finite distance is enough to offer the distance axis; samples without a
    // distance hold a value that is not finite.
    const bool hasDistance =
        std::any_of(run.samples.begin(), run.samples.end(),
                    [](const RunSample& sample) { return std::isfinite(sample.metres); });
    auto* alongTime = new wxCheckBox(panel, wxID_ANY, _("Along the &time, with the plan's sections"));
    // With no distance the box is ticked and disabled, time being the only axis left. Otherwise
    // the chart opens along the distance.
    alongTime->SetValue(!hasDistance);
    alongTime->Enable(hasDistance);
    sizer->Add(alongTime, 0, wxLEFT | wxRIGHT, FromDIP(8));
    chart = new RunChart(panel, unit);
    // The flag goes to both calls and must agree: CurvesOf lays the values along that axis, and
    // the chart labels it accordingly.
    chart->SetCurves(CurvesOf(run, hasDistance), hasDistance);
    chart->SetWords(RunChartSummary(entry, run, unit), ChartSteps(run, unit), entry.started);
    // The chart takes most of what a larger window gives; the tables below scroll.
    sizer->Add(chart, 3, wxEXPAND | wxALL, FromDIP(4));

    // Stays empty without a planned training. The stretches are placed in seconds, so the chart
    // draws them only along the time.
    std::vector<ChartStretch> stretches;
    if (planned)
        for (const PlannedStretch& stretch : PlannedStretches(*planned, guide, unit))
            stretches.push_back({stretch.startSeconds, stretch.seconds, stretch.zone,
                                 stretch.fastestPace, stretch.slowestPace});
    chart->SetStretches(stretches);
    // The run is captured by value because the local one ends with the constructor. Only the
    // curves are replaced on a switch; the stretches and words set earlier stay with the chart.
    alongTime->Bind(wxEVT_CHECKBOX,
                    [this, run](wxCommandEvent& event)
                    {
                        const bool distance = !event.IsChecked();
                        chart->SetCurves(CurvesOf(run, distance), distance);
                    });

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    book = new wxNotebook(panel, wxID_ANY);
    splits = MakeTable(book, {_("Split"), wxString::Format(_("Distance (%s)"), unit == Miles ? _("miles") : _("km")),
                              _("Time"), _("Pace"), _("Pulse"), _("Climb")});
    // Writes into the member assigned just above, so the table has to be made first.
    FillSplits(run, unit);
    book->AddPage(splits, unit == Miles ? _("Splits per mile") : _("Splits per km"));
    laps = MakeTable(book, {_("Lap"), wxString::Format(_("Distance (%s)"), unit == Miles ? _("miles") : _("km")),
                            _("Time"), _("Pace"), _("Pulse")});
    FillLaps(run, unit);
    book->AddPage(laps, _("Laps"));
    // These are the times stored with the log entry, not counted again from the samples, so they
    // can be there for a run without any.
    zones = new ZoneBars(book, entry.pulseZoneSeconds, entry.paceZoneSeconds,
                         ZonesExplained(entry, run, guide));
    book->AddPage(zones, _("Zones"));
    // Without a plan there is no such table and no such tab, which is why the loop below tests
    // each pointer.
    if (planned)
    {
        sections = MakeTable(book, {_("Section"), _("Zone"), _("Planned time"), _("Pace band"),
                                    _("Time in band")});
        FillSections(run, *planned, guide, unit);
        book->AddPage(sections, _("Plan"));
    }
    for (wxGrid* table : {splits, laps, sections})
        if (table)
        {
            // Sized after filling, since the width is measured from the cells' text. Passing false
            // keeps these widths from becoming the least ones, so columns can still be dragged
            // narrower.
            table->AutoSizeColumns(false);
            // The reader takes its name from the table's tab, so the table must already be a page
            // of the notebook.
            readers.push_back(std::make_unique<AccessibleTable>(*table, book->GetPageText(
                                  book->FindPage(table)), std::vector<int>{0}));
            readers.back()->Refresh();
        }
    // Without a least size of their own the tables would ask for the height of every split,
    // and a long run would leave the chart no more than its own least size; the zones, the
    // page of fixed rows, show whole above the tabs.
    book->SetMinSize(wxSize(FromDIP(360), zones->GetBestSize().y + FromDIP(40)));
    lower->Add(book, 3, wxEXPAND | wxRIGHT, FromDIP(4));
    track = new TrackView(panel, unit);
    track->SetSamples(run);
    track->SetMinSize(FromDIP(wxSize(180, 180)));
    lower->Add(track, 1, wxEXPAND);
    sizer->Add(lower, 1, wxEXPAND | wxALL, FromDIP(4));
    panel->SetSizer(sizer);

    // Escape closes the page as it closes a dialog.
    Bind(wxEVT_CHAR_HOOK,
         [this](wxKeyEvent& event)
         {
             // The frame sees this event before the focused child does. Every other key must be
             // skipped on, or the arrow keys would never reach the chart and the tables.
             if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
                 Close();
             else
                 event.Skip();
         });
    // Sizes are given for a standard screen and scaled: at 150% the 1000 becomes 1500 pixels.
    SetSize(FromDIP(wxSize(1000, 700)));
    SetMinSize(FromDIP(wxSize(640, 480)));
}

// The readers are members, so they go before the base class destroys the child windows, and with
// them the grids they were given.
RunPage::~RunPage() = default;

void RunPage::FillSplits(const RunSamples& run, Unit unit)
{
    // Pace is worked out from the split's own length, so one of 400 m in 120 s still shows 5:00
    // per kilometre. A pulse of 0 means none was recorded and leaves the cell blank.
    for (const Split& split : SplitsOf(run, MetresPerUnit(unit)))
        AddRow(*splits, {wxString::Format("%d", split.number), DistanceOf(split.metres, unit),
                         RunTimeText(split.seconds), PaceOf(split.seconds, split.metres, unit),
                         split.averagePulse > 0 ? wxString::Format("%d", split.averagePulse)
                                                : wxString(),
                         ClimbText(split.climb, unit)});
}

void RunPage::FillLaps(const RunSamples& run, Unit unit)
{
    int number = 0;
    // Laps keep the lengths they were recorded with, whatever the unit, and are numbered from 1 in
    // their stored order.
    for (const RunLap& lap : run.laps)
        AddRow(*laps, {wxString::Format("%d", ++number), DistanceOf(lap.metres, unit),
                       RunTimeText(lap.seconds), PaceOf(lap.seconds, lap.metres, unit),
                       lap.averagePulse > 0 ? wxString::Format("%d", lap.averagePulse)
                                            : wxString()});
}

void RunPage::FillSections(const RunSamples& run, const Training& training,
                           const ZoneGuide& guide, Unit unit)
{
    // Along the time even when the chart shows distance, because the planned stretches are placed
    // by seconds.
    const RunCurves alongTime = CurvesOf(run, false);
    int number = 0;
    for (const PlannedStretch& stretch : PlannedStretches(training, guide, unit))
    {
        // The band is held in seconds per kilometre, hence the 1000 m; PaceOf turns it into the
        // runner's unit. The first pace is cut at its space so that the unit is written once: 270
        // and 285 give 4:30 and 4:45, with the unit after the second. A zone without a pace leaves
        // the band blank.
        const wxString band =
            stretch.fastestPace > 0
                ? PaceOf(stretch.fastestPace, 1000, unit).BeforeFirst(' ') + wxString::FromUTF8("\xE2\x80\x93") +
                      PaceOf(stretch.slowestPace, 1000, unit)
                : wxString();
        // The share is of the planned time, not of the time run: 240 s in the band of a 300 s
        // stretch is 80%. Without samples the cell is blank, and the table still shows the plan.
        const wxString inBand =
            stretch.fastestPace > 0 && !run.samples.empty()
                ? wxString::Format(_("%s (%.0f%%)"), RunTimeText(SecondsInBand(alongTime, stretch)),
                                   100 * SecondsInBand(alongTime, stretch) / stretch.seconds)
                : wxString();
        AddRow(*sections, {wxString::Format("%d", ++number),
                           wxString::Format(_("Zone %d"), stretch.zone),
                           RunTimeText(stretch.seconds), band, inBand});
    }
}
