#include "GuiSupport.h"

#include <wx/app.h>

namespace
{
wxFrame* testFrame = nullptr;
}

wxFrame& TestFrame()
{
    if (!testFrame)
        testFrame = new wxFrame(nullptr, wxID_ANY, "Strivora tests", wxDefaultPosition,
                                wxSize(1200, 900));
    return *testFrame;
}

void DestroyTestFrame()
{
    delete testFrame;
    testFrame = nullptr;
}

void TypeIntoCell(wxGrid& grid, int row, int column, const wxString& text)
{
    const wxString previous = grid.GetCellValue(row, column);
    grid.SetCellValue(row, column, text);
    wxGridEvent event(grid.GetId(), wxEVT_GRID_CELL_CHANGED, &grid, row, column);
    event.SetString(previous);
    grid.GetEventHandler()->ProcessEvent(event);
}
