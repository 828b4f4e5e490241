// The docking manager of the main window.
#pragma once

#include <wx/aui/framemanager.h>

/// The toolkit's docking manager, which draws the captions, borders and sashes only when a
/// part of them is to be drawn again.
class DockingManager : public wxAuiManager
{
public:
    DockingManager(wxWindow* managed, unsigned flags);

private:
    void OnPaint(wxPaintEvent& event);
};
