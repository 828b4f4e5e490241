/*
 * Makes the frame's panes from the pane table, docks them, and later keeps their captions, the
 * training table's height and the help pane in order. CreatePanes gathers data, plan, log and
 * callbacks into one PaneServices, which the pane factories draw on; frame and docking manager
 * must exist by then. The later calls fetch the manager anew and do nothing when there is none.
 */
#include "app/Strivora.h"

#include "app/Icons.h"
#include "app/RunEditing.h"
#include "app/RunPages.h"
#include "views/TrainingProgramGrid.h"

#include <wx/html/helpwnd.h>
#include <wx/settings.h>

void MyApp::CreatePanes(bool makeAll)
{
    RunCommands runCommands = MakeRunCommands(*frame, *runnerData, *runnerPlan, *runnerLog, *chosenDay,
                                              [this](const wxString& text)
                                              {
                                                  // The panes keep this callback, so it checks the
                                                  // frame at each call; with no frame the text is
                                                  // dropped.
                                                  if (frame)
                                                      frame->Announce(text);
                                              });
    const PaneServices services{*runnerData,
                                *runnerLog,
                                *runnerPlan,
                                *settingsFile,
                                store->Config(),
                                help,
                                *chosenDay,
                                [this](const wxString& text)
                                {
                                    if (frame)
                                        frame->Announce(text);
                                },
                                runCommands.open,
                                [this](const RaceSettings& chosen)
                                { planCommands.Update(*runnerPlan, chosen); },
                                runCommands};
    // What the restored layout shows is made now, so the first paint is complete; with no
    // layout to restore, the panes stand as docked.
    AuiManagerPtr manager = GetAuiManager();
    panes.Create(frame, services,
                 [&](const PaneRow& entry)
                 {
                     // Asked only for panes that wait. A restored layout's answer counts even when
                     // it is no; without one the InDefault bit decides, so Calculator is made at
                     // once and Records waits.
                     return makeAll || layouts.RestoredLayoutShows(*manager, entry.name)
                                           .value_or((entry.layouts & InDefault) != 0);
                 });

    wxAuiPaneInfo paneTemplate;
    paneTemplate.MaximizeButton(true)
        .Icon(wxBitmap(LoadIconResource("aaaaaaaa")))
        .MinimizeButton(true)
        .CloseButton(true);
    // Must follow Create: Dock looks up every row's window with at(), which throws for a missing
    // name.
    panes.Dock(*manager, paneTemplate, Captions());
}

CaptionFacts MyApp::Captions() const
{
    return {GetPlan(), chosenDay ? chosenDay->Day() : wxDateTime()};
}

void MyApp::RefreshCaptions()
{
    if (AuiManagerPtr manager = GetAuiManager())
        panes.RefreshCaptions(*manager, Captions());
}

void MyApp::MendTable()
{
    AuiManagerPtr manager = GetAuiManager();
    auto* table = panes.Made<TrainingProgramGrid>(PaneName::TrainingTable);
    if (!manager || !table || !frame)
        return;
    // Three weeks' rows at least; a mended arrangement gives it five.
    const int header =
        table->GetColLabelSize() + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, table);
    // With a header of 40 pixels and rows of 20, the least height is 100 and the mended one 140.
    Layouts::MendTable(*manager, frame->GetClientSize(), header + 3 * table->GetDefaultRowSize(),
                       header + 5 * table->GetDefaultRowSize());
}

void MyApp::ShowHelp()
{
    AuiManagerPtr manager = GetAuiManager();
    if (!manager || !manager->GetPane(PaneName::Help).IsOk())
        return;
    // Called for its effect: the help pane waits until shown, so its content is made here, before
    // help is asked to load or focus anything.
    panes.Get(PaneName::Help);
    help.LoadBook();
    wxAuiPaneInfo& pane = manager->GetPane(PaneName::Help);
    if (!pane.IsShown())
        pane.Float().Show(true);
    manager->Update();
    // The keys go to the page: F1 pressed, the runner reads help, wherever the pane stands.
    CallAfter(
        [this]
        {
            // This runs later from the event loop, when the manager may be gone, so it is fetched
            // again.
            AuiManagerPtr docking = GetAuiManager();
            if (!docking)
                return;
            wxAuiPaneInfo& shown = docking->GetPane(PaneName::Help);
            if (shown.IsOk() && shown.frame)
                shown.frame->Raise();
            help.FocusPage();
        });
}
