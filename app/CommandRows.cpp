/*
 * Builds the application's command table, which ties each menu entry to the object that does the
 * work. Every row holds its texts and shortcut, a handler that passes the runner's data, plan or
 * log to one of the command objects, and optional rules for being enabled or checked. Nothing is
 * carried out while the table is built: the handlers and rules capture the application object and
 * look up its current state when they are called. The rows must therefore not be used after the
 * application object is gone.
 */
#include "app/Strivora.h"

#include "app/AboutBox.h"
#include "views/CommandIds.h"

#include <wx/aboutdlg.h>
#include <wx/intl.h>

// Every command of the menus and the panes' buttons: one row each, with its handler and the
// rule that enables it. The work is the commands' classes'.

std::vector<CommandRow> MyApp::CommandRows()
{
    // The rules shared by several rows are named once here, and each row stores its own copy, so
    // they stay valid after this function returns. They look at the plan or log anew on every
    // call, so a menu item follows a change without the table being rebuilt.
    const auto hasPlan = [this] { return GetPlan() != nullptr; };
    // Importing writes; exporting and backing up only read.
    const auto logReads = [this]
    {
        // With a log that is ReadOnly, exporting, backing up and searching it for a threshold
        // pulse stay enabled, while the rows using logWrites are disabled. In a state other than
        // these two, both groups are disabled.
        const TrainingLog::State state = runnerLog->Get().GetState();
        return state == TrainingLog::State::Writable || state == TrainingLog::State::ReadOnly;
    };
    const auto logWrites = [this]
    { return runnerLog->Get().GetState() == TrainingLog::State::Writable; };
    // Loading and deleting need a saved layout to choose from; saving has no rule, since it is how
    // the first one comes about.
    const auto hasLayouts = [this] { return layoutCommands.HasLayouts(); };

    // Rows of one menu appear in the order they have here, so moving a row moves its item. Members
    // left out at a row's end keep their defaults: no rule means always enabled, no check state
    // means a plain item. A row that needs only a later member fills the gap with {}, as Exit does
    // with two of them to reach SeparatorBefore. The texts are only marked for translation here
    // and are translated when the menu is made, so they must stay plain literals.
    return {
        {ID_EXPORT_CALENDAR, MenuName::File, wxTRANSLATE("&Save training calendar..."),
         wxTRANSLATE("Save training plan to a calendar file (*.csv, *.ics)"), "Ctrl+S",
         [this] { exportCommands.SaveCalendar(*runnerData, *runnerPlan); }, hasPlan, {}, AlsoButton},
        {ID_PUBLISH_CALENDAR, MenuName::File, wxTRANSLATE("Publis&h to calendar server..."),
         wxTRANSLATE("Keep the plan up to date in your calendar on a calendar server"), "",
         [this] { publishCommands.SetUp(*runnerData, *runnerPlan); }, hasPlan, {}, SeparatorBefore},
        {wxID_PRINT, MenuName::File, wxTRANSLATE("&Print..."),
         wxTRANSLATE("Print the training plan"), "Ctrl+P",
         [this] { exportCommands.Print(*runnerData, *runnerPlan); }, hasPlan},
        {wxID_PREVIEW, MenuName::File, wxTRANSLATE("Print pre&view..."),
         wxTRANSLATE("Show the printed pages"), "",
         [this] { exportCommands.Preview(*runnerData, *runnerPlan); }, hasPlan},
        {ID_EXPORT_PDF, MenuName::File, wxTRANSLATE("Export as P&DF..."),
         wxTRANSLATE("Save the printed pages as a PDF file"), "",
         [this] { exportCommands.SavePdf(*runnerData, *runnerPlan); }, hasPlan},
        {ID_IMPORT_RUNS, MenuName::File, wxTRANSLATE("Import r&uns..."),
         wxTRANSLATE("Add runs from watch files (FIT, GPX, TCX) to the training log"), "Ctrl+I",
         [this] { runImports.ChooseFiles(*runnerLog); }, logWrites, {}, SeparatorBefore},
        {ID_IMPORT_FROM_WATCH, MenuName::File, wxTRANSLATE("Import from &watch..."),
         wxTRANSLATE("Add the runs in a watch's folder that were not imported before"), "",
         [this] { runImports.ChooseFolder(*runnerLog); }, logWrites},
        {ID_STOP_IMPORT, MenuName::File, wxTRANSLATE("S&top importing"),
         wxTRANSLATE("End the import of runs after the file being read"), "",
         [this] { runImports.Stop(); }, [this] { return runImports.IsImporting(); }},
        {ID_SEND_WORKOUTS, MenuName::File, wxTRANSLATE("Send wor&kouts to watch..."),
         wxTRANSLATE("Write trainings as workout files a watch guides you through"), "",
         [this] { workoutCommands.Send(*runnerData, *runnerPlan); }, hasPlan},
        {ID_EXPORT_LOG, MenuName::File, wxTRANSLATE("Export &log..."),
         wxTRANSLATE("Save every entry of the training log as a CSV file"), "",
         [this] { exportCommands.SaveLogCsv(*runnerLog); }, logReads},
        {ID_IMPORT_LOG, MenuName::File, wxTRANSLATE("&Import log..."),
         wxTRANSLATE("Add the entries of an exported training log"), "",
         [this] { exportCommands.ImportLogCsv(*runnerLog); }, logWrites},
        {ID_BACK_UP_LOG, MenuName::File, wxTRANSLATE("&Back up log..."),
         wxTRANSLATE("Save a copy of the training log file"), "",
         [this] { exportCommands.BackUpLog(*runnerLog); }, logReads},
        {wxID_EXIT, MenuName::File, wxTRANSLATE("E&xit"), wxTRANSLATE("Quit this program"),
         "Alt-X",
         [this]
         {
             // The argument true forces the close: handlers of the close event cannot veto it. The
             // frame is checked first because the command can be invoked when there is no window.
             if (frame)
                 frame->Close(true);
         },
         {}, {}, SeparatorBefore},

        {wxID_UNDO, MenuName::Edit, wxTRANSLATE("&Undo move"),
         wxTRANSLATE("Put the trainings back on their days before the last move"), "Ctrl+Z",
         [this] { planCommands.UndoMove(*runnerPlan); },
         [this] { return runnerPlan && planCommands.CanUndoMove(*runnerPlan); }},
        {ID_MOVE_TRAINING, MenuName::Edit, wxTRANSLATE("&Move training to..."),
         wxTRANSLATE("Put the chosen training alone on another day of its week or the next"), "",
         [this] { planCommands.MoveTraining(*runnerPlan, *chosenDay); },
         [this] { return runnerPlan && planCommands.CanMoveTraining(*runnerPlan, *chosenDay); }},
        {ID_PLAN_CHANGES, MenuName::Edit, wxTRANSLATE("&Plan changes..."),
         wxTRANSLATE("The changes applied to your plan after missed or extra weeks, to take back"),
         "", [this] { planCommands.ShowPlanChanges(*runnerLog); }},
        {ID_THRESHOLD_FROM_RUNS, MenuName::Edit, wxTRANSLATE("&Threshold pulse from my runs..."),
         wxTRANSLATE("Propose a lactate-threshold pulse from a hard steady run of the log"), "",
         [this] { planCommands.ThresholdFromRuns(*runnerPlan, *runnerLog); }, logReads},

        {ID_LOAD_PERSPECTIVE, MenuName::Perspective, wxTRANSLATE("&Load..."),
         wxTRANSLATE("Apply a saved window layout"), "Ctrl+L", [this] { layoutCommands.Load(); },
         hasLayouts},
        {ID_SAVE_PERSPECTIVE, MenuName::Perspective, wxTRANSLATE("&Save..."),
         wxTRANSLATE("Saved current window layout"), "Ctrl+Shift+P",
         [this] { layoutCommands.Save(); }},
        {ID_DELETE_PERSPECTIVE, MenuName::Perspective, wxTRANSLATE("&Delete..."),
         wxTRANSLATE("Delete one or more window layouts"), "Ctrl+D",
         [this] { layoutCommands.Delete(); }, hasLayouts},
        {ID_FULLSCREEN, MenuName::Perspective, wxTRANSLATE("Show &fullscreen"),
         wxTRANSLATE("Show fullscreen layout"), "Ctrl+F",
         [this]
         {
             // The handler only toggles; the row's last rule reads the state back from the frame,
             // so the tick stays right even if full screen was entered or left some other way.
             if (frame)
                 frame->ToggleFullScreen();
         },
         {}, [this] { return frame && frame->IsFullScreen(); }},

        {ID_HELP, MenuName::Help, wxTRANSLATE("&Contents"), wxTRANSLATE("Show help"), "F1",
         [this] { ShowHelp(); }, {}, {}, AlsoButton},
        {wxID_ABOUT, MenuName::Help, wxTRANSLATE("&About"), wxTRANSLATE("Show about dialog"),
         "F8",
         [this]
         {
             // The window's title is passed on as it stands, so the name and version shown in the
             // box are those in the title bar.
             if (frame)
                 wxAboutBox(MakeAboutInfo(frame->GetTitle()));
         }},
    };
}
