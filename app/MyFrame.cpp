#include "app/MyFrame.h"

#include "app/Icons.h"
#include "app/PaneFocus.h"
#include "views/AccessibleStatusBar.h"

#include <wx/intl.h>
#include <wx/statusbr.h>

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_CLOSE(MyFrame::OnClose)
    EVT_CHAR_HOOK(MyFrame::OnCharHook)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE)
{
    SetIcons(LoadIconBundle());
    // Messages, the race countdown, this week's progress.
    CreateStatusBar(3, wxSTB_DEFAULT_STYLE);
    const int widths[] = {-3, -2, -2};
    SetStatusWidths(3, widths);
    SetStatusText(_("Welcome to Strivora!"), 0);
}

// CreateStatusBar calls this hook from the constructor, so the frame gets a bar that Announce can
// use.
wxStatusBar* MyFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new AccessibleStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void MyFrame::Announce(const wxString& message)
{
    if (auto* bar = dynamic_cast<AccessibleStatusBar*>(GetStatusBar()))
        bar->Announce(message);
    else
        SetStatusText(message, 0);
}

// The focus move stands last in the condition, so it runs just for F6 without Ctrl or Alt. If no
// pane takes the focus, the key goes on like the others.
void MyFrame::OnCharHook(wxKeyEvent& event)
{
    // F6 and Shift+F6 go from pane to pane, as in other programs with panes.
    if (event.GetKeyCode() == WXK_F6 && auiManager && !event.ControlDown() && !event.AltDown() &&
        FocusNeighbourPane(*auiManager, event.ShiftDown() ? -1 : 1))
        return;
    // The hook sees keys before the focused control does; without Skip, typing would end here.
    event.Skip();
}

MyFrame::~MyFrame()
{
    // UnInit takes the manager out of this frame's handler chain and makes it forget the
    // frame, so the frame's destroy event later finds nothing left to undo.
    if (auiManager)
        auiManager->UnInit();
    // Gives up this frame's share only: a pointer handed out by GetAuiManager can keep the manager
    // alive, so the reset alone would not detach it.
    auiManager.reset();
}

// Call once, with a manager that is not null: it is used at once and hooks itself into this
// frame's event handling until UnInit.
void MyFrame::SetAuiManager(const AuiManagerPtr& manager)
{
    auiManager = manager;
    auiManager->SetManagedWindow(this);
}

void MyFrame::ToggleFullScreen()
{
    ShowFullScreen(!IsFullScreen(), FullScreenStyle);
    // Kept at once so the choice survives even an abnormal end.
    if (onFullScreenChosen)
        onFullScreenChosen(IsFullScreen());
}

// Destroy puts off the deletion until pending events are handled, so the frame is not deleted
// inside its own handler.
void MyFrame::OnClose(wxCloseEvent&)
{
    Destroy();
}
