#pragma once

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/stopwatch.h>

#include <vector>

/// The cell colours a runner sees, as the tests name them.
namespace TestColour
{
const wxColour White(255, 255, 255);
const wxColour LightGreen(220, 255, 220);
const wxColour LightYellow(255, 255, 220);
const wxColour LightRed(255, 220, 220);
const wxColour LightBlue(220, 220, 255);
const wxColour Grey(200, 200, 200);
} // namespace TestColour

/// One hidden top-level window for the whole run: a pane under test is made as its child
/// and deleted by its test.
wxFrame& TestFrame();
/// Deletes the test frame; the test main calls it before the toolkit shuts down.
void DestroyTestFrame();

/// Sends `window` a left-button event (press, move with the button down, or release) at a
/// point of its own, as the pointer would.
void SendLeftButton(wxWindow& window, wxEventType kind, const wxPoint& at);

/// Types a text into a cell the way the grid's editor finishes an edit.
void TypeIntoCell(wxGrid& grid, int row, int column, const wxString& text);

/// Lets the windows paint until `condition` holds, up to five seconds.
template <typename Condition> bool WaitFor(Condition condition)
{
    wxStopWatch watch;
    while (!condition() && watch.Time() < 5000)
    {
        if (wxWindow* top = wxTheApp->GetTopWindow())
        {
            top->Refresh();
            top->Update();
        }
        wxYield();
    }
    return condition();
}

/// The Alt+letter keys that two things of `frame` answer to: the menu titles, the Alt+letter
/// shortcuts of menu items and the labels of its buttons, check boxes and radio boxes (one
/// window), then the items of each menu.
/// Each clash reads "Alt+E: &Edit, &Export...".
std::vector<wxString> MnemonicClashes(wxFrame& frame);
