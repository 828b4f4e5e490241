#include "app/Strivora.h"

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
