#include "app/PaneRow.h"

#include "app/BookPage.h"
#include "app/HelpPane.h"
#include "app/PaneNames.h"
#include "model/Plan.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "views/Calculator.h"
#include "views/FitnessChart.h"
#include "views/MonthCalendar.h"
#include "views/RecordsPane.h"
#include "views/RunsPane.h"
#include "views/SettingsPanel.h"
#include "views/TotalsPane.h"
#include "views/TodayCaption.h"
#include "views/TodayPane.h"
#include "views/TrainingProgramGrid.h"
#include "views/TrainingTypesGrid.h"
#include "views/WeekDayPanel.h"
#include "views/WeeklyLoadChart.h"
#include "views/ZoneGrid.h"
#include "views/ZonesPane.h"

#include <wx/display.h>
#include <wx/html/helpwnd.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Panes sharing a row share its width in proportion to what they need.
void ShareRowByWidth(wxAuiPaneInfo& pane)
{
    pane.dock_proportion = pane.best_size.x;
}

// Its controls must read in full, whatever the screen.
void FixedToContent(wxAuiPaneInfo& pane, wxWindow& content)
{
    const wxSize best = content.GetBestSize();
    pane.BestSize(best).MinSize(best);
    ShareRowByWidth(pane);
}

// The size the content gave itself when it was made (a grid fitted to its columns).
void AsMade(wxAuiPaneInfo& pane, wxWindow& content)
{
    pane.BestSize(content.GetSize());
    ShareRowByWidth(pane);
}

// The grid as made, never so narrow that its pulse and pace columns go out of view.
void ZonesAsMade(wxAuiPaneInfo& pane, wxWindow& content)
{
    AsMade(pane, content);
    if (auto* zones = dynamic_cast<ZonesPane*>(&content))
        pane.MinSize(zones->Grid().LeastWidth(), -1);
}

// The day's training in view with four sections, more where there is room: the row keeps
// the pane's least height. It may be narrower than it would like: its descriptions are cut
// first. A longer training scrolls, and its buttons stay in view.
void TodayWhole(wxAuiPaneInfo& pane, wxWindow& content)
{
    const wxSize best = content.GetBestSize();
    const wxSize least = content.GetMinSize();
    pane.BestSize(best.x, std::max(best.y, least.y))
        .MinSize(std::min(best.x, content.FromDIP(480)), least.y);
    ShareRowByWidth(pane);
}

// Its own row: it takes the width it gets, down to the least the chart can draw.
void BestAndLeastOfContent(wxAuiPaneInfo& pane, wxWindow& content)
{
    pane.BestSize(content.GetBestSize()).MinSize(content.GetMinSize());
}

// A quarter of the screen at most: the table above it keeps room for a few weeks.
void QuarterScreenHigh(wxAuiPaneInfo& pane, wxWindow& content)
{
    const wxSize best = content.GetBestSize();
    pane.BestSize(best.x, std::min(best.y, wxGetDisplaySize().y / 4));
    ShareRowByWidth(pane);
}

void BookShare(wxAuiPaneInfo& pane)
{
    const wxSize display = wxGetDisplaySize();
    pane.MinSize(256, 256).BestSize(display.x / 4, display.y / 2);
}

// A floating help window fits the screen with room to spare, at its right side and below
// the main window's menu bar, which stays in reach.
void HelpShare(wxAuiPaneInfo& pane)
{
    const wxRect area = wxGetClientDisplayRect();
    const wxSize floating(std::min(area.width * 3 / 5, 900), area.height * 4 / 5);
    pane.BestSize(std::min(area.width / 2, 900), area.height * 3 / 4)
        .FloatingSize(floating)
        .FloatingPosition(area.GetRight() - floating.x - area.width / 50,
                          area.GetBottom() - floating.y - area.height / 50);
}

wxWindow* MakeSettings(wxWindow* parent, const PaneServices& services)
{
    auto* panel = new CreateTrainingProgramDialog(parent, services.data);
    panel->onUpdate = services.updatePlan;
    // The panel's controls clamp what the store held, and the plan is built from that
    // before the other panes are made.
    panel->TransferDataFromWindow();
    services.plan.ApplyRaceSettings(panel->GetRaceSettings());
    return panel;
}

wxWindow* MakeZones(wxWindow* parent, const PaneServices& services)
{
    auto* pane = new ZonesPane(parent, services.data);
    pane->Grid().FitContents();
    pane->Fit();
    return pane;
}

wxWindow* MakeProgramTable(wxWindow* parent, const PaneServices& services)
{
    auto* grid = new TrainingProgramGrid(parent, services.data, services.plan, services.log, services.chosen);
    grid->SetDateSelector([&chosen = services.chosen](const wxDateTime& date, int index)
                          { chosen.Choose(date, index); });
    grid->report = services.showStatus;
    return grid;
}

wxWindow* MakeWeeklyLoad(wxWindow* parent, const PaneServices& services)
{
    auto* chart = new WeeklyLoadChart(parent, services.data, services.plan, services.log);
    chart->onWeekChosen = [&chosen = services.chosen](const wxDateTime& monday)
    { chosen.Choose(monday, 0); };
    return chart;
}

wxWindow* MakeToday(wxWindow* parent, const PaneServices& services)
{
    auto* today = new TodayPane(parent, services.data, services.plan, services.log, services.chosen);
    today->report = services.showStatus;
    today->SayProposal();
    return today;
}

wxWindow* MakeCalendar(wxWindow* parent, const PaneServices& services)
{
    auto* calendar = new MonthCalendar(parent, services.data, services.plan, services.log, services.chosen);
    calendar->GetGrid().onDayChosen =
        [calendar, &chosen = services.chosen, report = services.showStatus](const wxDateTime& day)
    {
        chosen.Choose(day, 0);
        // The day's training is now in the Today pane, elsewhere on the screen.
        report(wxString::Format(_("Shown in Today: %s"), calendar->GetGrid().DescribeDay(day)));
    };
    calendar->GetGrid().onMoveSaid = services.showStatus;
    return calendar;
}

// Its days draw in what they get, down to the least that still reads.
void BestAndLeastSharingRow(wxAuiPaneInfo& pane, wxWindow& content)
{
    BestAndLeastOfContent(pane, content);
    ShareRowByWidth(pane);
}

wxWindow* MakeRuns(wxWindow* parent, const PaneServices& services)
{
    auto* runs = new RunsPane(parent, services.data, services.plan, services.log);
    runs->onOpenRun = services.openRun;
    runs->commands = services.runCommands;
    return runs;
}

wxWindow* MakeRecords(wxWindow* parent, const PaneServices& services)
{
    auto* records = new RecordsPane(parent, services.data, services.plan, services.log);
    records->onOpenRun = services.openRun;
    return records;
}

wxString TableCaption(const CaptionFacts& facts)
{
    if (!facts.plan)
        return wxString();
    const wxString notKept = facts.plan->GetNotKeptText();
    return notKept.empty() ? facts.plan->GetSummary()
                           : facts.plan->GetSummary() + wxS(" \u2013 ") + notKept;
}

wxString TodayPaneCaption(const CaptionFacts& facts)
{
    return TodayCaption(facts.shownDay.IsValid() ? facts.shownDay : wxDateTime::Today());
}
} // namespace

const std::vector<PaneRow>& ProgramPanes()
{
    // The program table needs the whole width for its columns, so the other panes sit in a
    // row above it and a row below it: the "Default" layout.
    static const std::vector<PaneRow> panes = {
        {PaneName::Settings, wxTRANSLATE("Race settings"),
         [](const CaptionFacts&) { return _("Settings for training program"); }, MakeSettings,
         wxAUI_DOCK_TOP, 1, 0, InDefault | InCreate, false, FixedToContent},
        {PaneName::Zones, wxTRANSLATE("Zones"), [](const CaptionFacts&) { return _("Zones"); },
         MakeZones, wxAUI_DOCK_TOP, 1, 1, InDefault | InCreate | InTraining, false, ZonesAsMade},
        {PaneName::TrainingTable, wxTRANSLATE("Training table"), TableCaption, MakeProgramTable,
         wxAUI_DOCK_CENTRE, 0, 0, InDefault | InCreate | InTraining, false},
        {PaneName::WeekDay, wxTRANSLATE("Week day summary"),
         [](const CaptionFacts&) { return _("Week day summary"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         {
             auto* days = new WeekDay(parent, services.data, services.plan);
             days->onAdvice = services.showStatus;
             return days;
         },
         wxAUI_DOCK_BOTTOM, 1, 0, InDefault | InCreate, false, AsMade},
        {PaneName::Calculator, wxTRANSLATE("Calculator"),
         [](const CaptionFacts&) { return _("Calculator"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         { return new zelq::Calculator(parent, services.data); },
         wxAUI_DOCK_BOTTOM, 1, 1, InDefault | InCalculator, true, FixedToContent},
        // Its own row under the others: a bar per week needs the window's width; the calendar
        // beside it takes what the bars leave.
        {PaneName::WeeklyLoad, wxTRANSLATE("Weekly load"),
         [](const CaptionFacts&) { return _("Weekly load"); }, MakeWeeklyLoad, wxAUI_DOCK_BOTTOM, 2,
         0, InDefault | InTraining, true, BestAndLeastOfContent},
        {PaneName::Calendar, wxTRANSLATE("Calendar"),
         [](const CaptionFacts&) { return _("Calendar"); }, MakeCalendar, wxAUI_DOCK_BOTTOM, 2, 1,
         InDefault | InTraining, false, BestAndLeastSharingRow},
        {PaneName::Today, wxTRANSLATE("Today"), TodayPaneCaption, MakeToday, wxAUI_DOCK_TOP, 1, 2,
         InTraining, true, TodayWhole},
        {PaneName::TrainingType, wxTRANSLATE("Training types"),
         [](const CaptionFacts&) { return _("Training types"); },
         [](wxWindow* parent, const PaneServices&) { return new TrainingTypesGrid(parent); },
         wxAUI_DOCK_BOTTOM, 1, 2, InTraining, true, QuarterScreenHigh},
        // The runs: the list fills the middle of its own layout and shares the catalogue's
        // row in the training layout; records and fitness beside and below it.
        {PaneName::Runs, wxTRANSLATE("Runs"), [](const CaptionFacts&) { return _("Runs"); },
         MakeRuns, wxAUI_DOCK_BOTTOM, 1, 3, InTraining | InRuns, true, BestAndLeastSharingRow},
        {PaneName::Records, wxTRANSLATE("Records"),
         [](const CaptionFacts&) { return _("Personal records"); }, MakeRecords, wxAUI_DOCK_RIGHT,
         1, 0, InRuns, true, FixedToContent},
        {PaneName::Fitness, wxTRANSLATE("Fitness"),
         [](const CaptionFacts&) { return _("Fitness, fatigue and form"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         { return new FitnessChart(parent, services.data, services.plan, services.log); },
         wxAUI_DOCK_BOTTOM, 2, 0, InRuns, true, BestAndLeastOfContent},
        {PaneName::Totals, wxTRANSLATE("Totals"),
         [](const CaptionFacts&) { return _("Totals per week, month and year"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         { return new TotalsPane(parent, services.data, services.plan, services.log); },
         wxAUI_DOCK_BOTTOM, 2, 1, InRuns, true, BestAndLeastSharingRow},
        {PaneName::Book, wxTRANSLATE("Book"),
         [](const CaptionFacts&) { return _("Buy the \"Tembrel Running\" book by Orvandel"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         { return CreateBookPage(parent, services.settings); },
         wxAUI_DOCK_RIGHT, 1, 0, InHelp, false, nullptr, BookShare},
        {PaneName::Help, wxTRANSLATE("Help"), [](const CaptionFacts&) { return _("Help"); },
         [](wxWindow* parent, const PaneServices& services) -> wxWindow*
         { return services.help.Create(parent, services.config); },
         wxAUI_DOCK_RIGHT, 2, 0, InHelp, true, nullptr, HelpShare},
    };
    return panes;
}
