#include "app/Strivora.h"

#include "app/PaneNames.h"
#include "views/TodayCaption.h"

// The Perspective menu's events; the work is the layout commands'.

void MyApp::OnUpdatePerspectiveCommands(wxUpdateUIEvent& event)
{
    event.Enable(layoutCommands.HasLayouts());
}

void MyApp::OnLoadPerspective(wxCommandEvent&)
{
    layoutCommands.Load();
}

void MyApp::OnSavePerspective(wxCommandEvent&)
{
    layoutCommands.Save();
}

void MyApp::OnDeletePerspective(wxCommandEvent&)
{
    layoutCommands.Delete();
}

void MyApp::RefreshLayoutCaptions()
{
    AuiManagerPtr manager = GetAuiManager();
    manager->GetPane(PaneName::TrainingTable)
        .Caption(GetPlan() ? GetPlan()->GetSummary() : wxString());
    manager->GetPane(PaneName::Today).Caption(TodayCaption(wxDateTime::Today()));
}
