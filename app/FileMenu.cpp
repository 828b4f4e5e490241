#include "app/Strivora.h"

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
