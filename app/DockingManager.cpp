#include "app/DockingManager.h"

#include <wx/dcclient.h>

DockingManager::DockingManager(wxWindow* managed, unsigned flags) : wxAuiManager(managed, flags)
{
    Bind(wxEVT_PAINT, &DockingManager::OnPaint, this);
}

void DockingManager::OnPaint(wxPaintEvent& event)
{
    // GTK draws a window from its top-level down, so a control's own animation inside a pane
    // (a focus ring or a scroll bar fading, every frame for a few hundred milliseconds) comes
    // to the frame as a paint of that control's rectangle. The toolkit's manager would draw
    // every caption, border and sash again each time, under panes that cover it all.
    wxWindow* frame = GetManagedWindow();
    wxRegion uncovered = frame->GetUpdateRegion();
    for (size_t index = 0; index < m_panes.GetCount() && !uncovered.IsEmpty(); ++index)
    {
        const wxAuiPaneInfo& pane = m_panes[index];
        if (pane.IsShown() && pane.window && pane.window->IsShown() &&
            pane.window->GetParent() == frame)
            uncovered.Subtract(pane.window->GetRect());
    }
    if (!uncovered.IsEmpty())
    {
        event.Skip();
        return;
    }
    wxPaintDC done(frame);
}
