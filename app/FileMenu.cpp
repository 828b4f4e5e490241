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
    exportCommands.SaveLogCsv(*runnerData);
}

void MyApp::OnImportRuns(wxCommandEvent&)
{
    runImports.ChooseFiles(*runnerData);
}

void MyApp::OnImportFromWatch(wxCommandEvent&)
{
    runImports.ChooseFolder(*runnerData);
}

void MyApp::OnSendWorkouts(wxCommandEvent&)
{
    workoutCommands.Send(*runnerData);
}

void MyApp::OnPublishCalendar(wxCommandEvent&)
{
    publishCommands.SetUp(*runnerData);
}

void MyApp::OnImportLog(wxCommandEvent&)
{
    exportCommands.ImportLogCsv(*runnerData);
}

void MyApp::OnBackUpLog(wxCommandEvent&)
{
    exportCommands.BackUpLog(*runnerData);
}

void MyApp::OnStopImport(wxCommandEvent&)
{
    runImports.Stop();
}

void MyApp::OnUpdateStopImport(wxUpdateUIEvent& event)
{
    event.Enable(runImports.IsImporting());
}

void MyApp::OnUpdateLogCommand(wxUpdateUIEvent& event)
{
    // Importing writes; exporting and backing up only read.
    const TrainingLog::State state = runnerData->GetLog().GetState();
    const bool writes = event.GetId() == ID_IMPORT_LOG || event.GetId() == ID_IMPORT_RUNS ||
                        event.GetId() == ID_IMPORT_FROM_WATCH;
    event.Enable(state == TrainingLog::State::Writable ||
                 (!writes && state == TrainingLog::State::ReadOnly));
}
