/*
 * Connects menu events to the command objects held by the application, handing each the runner's
 * data or log it works on. The update handlers enable an item only while its command can do
 * something: a plan exists, an import is running, or the log's state permits it.
 */
#include "app/Strivora.h"

#include "views/CommandIds.h"

// The File menu's events; the work is the export commands'.

void MyApp::OnExportCalendar(wxCommandEvent&)
{
    exportCommands.SaveCalendar(*runnerData);
}

void MyApp::OnUpdateExport(wxUpdateUIEvent& event)
{
    event.Enable(GetPlan() != nullptr);
}

void MyApp::OnPrint(wxCommandEvent&)
{
    exportCommands.Print(*runnerData);
}

void MyApp::OnPrintPreview(wxCommandEvent&)
{
    exportCommands.Preview(*runnerData);
}

void MyApp::OnExportPdf(wxCommandEvent&)
{
    exportCommands.SavePdf(*runnerData);
}

void MyApp::OnExportLog(wxCommandEvent&)
{
    exportCommands.SaveLogCsv(*runnerLog);
}

void MyApp::OnImportRuns(wxCommandEvent&)
{
    runImports.ChooseFiles(*runnerLog);
}

void MyApp::OnImportFromWatch(wxCommandEvent&)
{
    runImports.ChooseFolder(*runnerLog);
}

void MyApp::OnSendWorkouts(wxCommandEvent&)
{
    workoutCommands.Send(*runnerData, *runnerLog);
}

void MyApp::OnPublishCalendar(wxCommandEvent&)
{
    publishCommands.SetUp(*runnerData);
}

void MyApp::OnImportLog(wxCommandEvent&)
{
    exportCommands.ImportLogCsv(*runnerLog);
}

void MyApp::OnBackUpLog(wxCommandEvent&)
{
    exportCommands.BackUpLog(*runnerLog);
}

void MyApp::OnStopImport(wxCommandEvent&)
{
    runImports.Stop();
}

void MyApp::OnUpdateStopImport(wxUpdateUIEvent& event)
{
    // Asked again on each update event, so the item follows the import's start and end without
    // being told.
    event.Enable(runImports.IsImporting());
}

void MyApp::OnUpdateLogCommand(wxUpdateUIEvent& event)
{
    // Importing writes; exporting and backing up only read.
    const TrainingLog::State state = runnerLog->Get().GetState();
    // Commands that write to the log have to be listed here; one left out would stay enabled on a
    // read-only log.
    const bool writes = event.GetId() == ID_IMPORT_LOG || event.GetId() == ID_IMPORT_RUNS ||
                        event.GetId() == ID_IMPORT_FROM_WATCH;
    // A writable log enables everything, a read-only one just the export and backup, and any other
    // state nothing.
    event.Enable(state == TrainingLog::State::Writable ||
                 (!writes && state == TrainingLog::State::ReadOnly));
}
