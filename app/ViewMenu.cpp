#include "app/Strivora.h"

#include "views/CommandIds.h"

#include <wx/menu.h>

// The View menu: a check item per pane of the pane table, in its order.

void MyApp::AddViewMenu()
{
    auto* menu = new wxMenu;
    int id = ID_VIEW_PANE_FIRST;
    for (const PaneRow& entry : panes.Entries())
        menu->AppendCheckItem(id++, wxGetTranslation(entry.title), _("Show or hide this pane"));
    // After File and Edit.
    frame->GetMenuBar()->Insert(2, menu, _("&View"));
    frame->Bind(wxEVT_MENU, &MyApp::OnViewPane, this, ID_VIEW_PANE_FIRST, ID_VIEW_PANE_LAST);
    frame->Bind(wxEVT_UPDATE_UI, &MyApp::OnUpdateViewPane, this, ID_VIEW_PANE_FIRST,
                ID_VIEW_PANE_LAST);
}

wxAuiPaneInfo* MyApp::ViewedPane(int commandId) const
{
    AuiManagerPtr manager = GetAuiManager();
    const auto index = static_cast<size_t>(commandId - ID_VIEW_PANE_FIRST);
    if (!manager || commandId < ID_VIEW_PANE_FIRST || index >= panes.Entries().size())
        return nullptr;
    wxAuiPaneInfo& pane = manager->GetPane(panes.Entries()[index].name);
    return pane.IsOk() ? &pane : nullptr;
}

void MyApp::OnViewPane(wxCommandEvent& event)
{
    wxAuiPaneInfo* pane = ViewedPane(event.GetId());
    if (!pane)
        return;
    AuiManagerPtr manager = GetAuiManager();
    // A maximised pane hides the others; hiding it brings them back first.
    if (pane->IsShown() && pane->IsMaximized())
        manager->RestorePane(*pane);
    pane->Show(!pane->IsShown());
    // A pane that waits for its first show is made before it is drawn.
    panes.MakeShown(*manager);
    manager->Update();
    // A pane shown takes its room from the others, never all of the table's.
    MendTable();
}

void MyApp::OnUpdateViewPane(wxUpdateUIEvent& event)
{
    const wxAuiPaneInfo* pane = ViewedPane(event.GetId());
    event.Enable(pane != nullptr);
    event.Check(pane && pane->IsShown());
}
