#include "app/MyFrame.h"

#include "app/AboutBox.h"
#include "app/Icons.h"
#include "app/PaneFocus.h"
#include "app/Strivora.h"
#include "views/AccessibleStatusBar.h"
#include "views/CommandIds.h"

#include <wx/aboutdlg.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_MENU(wxID_EXIT, MyFrame::OnQuit)
    EVT_MENU(wxID_ABOUT, MyFrame::OnAbout)
    EVT_MENU(ID_HELP, MyFrame::OnHelp)
    EVT_BUTTON(ID_HELP, MyFrame::OnHelp)
    EVT_MENU(ID_FULLSCREEN, MyFrame::OnFullscreen)
    EVT_UPDATE_UI(ID_FULLSCREEN, MyFrame::OnUpdateFullscreen)
    EVT_CLOSE(MyFrame::OnClose)
    EVT_CHAR_HOOK(MyFrame::OnCharHook)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE)
{
    SetIcons(LoadIconBundle());
    BuildMenuBar();
    // Messages, the race countdown, this week's progress.
    CreateStatusBar(3, wxSTB_DEFAULT_STYLE);
    const int widths[] = {-3, -2, -2};
    SetStatusWidths(3, widths);
    SetStatusText(_("Welcome to Strivora!"), 0);
}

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

void MyFrame::OnCharHook(wxKeyEvent& event)
{
    // F6 and Shift+F6 go from pane to pane, as in other programs with panes.
    if (event.GetKeyCode() == WXK_F6 && auiManager && !event.ControlDown() && !event.AltDown() &&
        FocusNeighbourPane(*auiManager, event.ShiftDown() ? -1 : 1))
        return;
    event.Skip();
}

MyFrame::~MyFrame()
{
    // UnInit takes the manager out of this frame's handler chain and makes it forget the
    // frame, so the frame's destroy event later finds nothing left to undo.
    if (auiManager)
        auiManager->UnInit();
    auiManager.reset();
}

void MyFrame::BuildMenuBar()
{
    auto* fileMenu = new wxMenu;
    fileMenu->Append(ID_EXPORT_CALENDAR, _("&Save training calendar...\tCtrl+S"),
                     _("Save training plan to a calendar file (*.csv, *.ics)"));
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_PUBLISH_CALENDAR, _("Publis&h to calendar server..."),
                     _("Keep the plan up to date in your calendar on a calendar server"));
    fileMenu->Append(wxID_PRINT, _("&Print...\tCtrl+P"), _("Print the training plan"));
    fileMenu->Append(wxID_PREVIEW, _("Print pre&view..."), _("Show the printed pages"));
    fileMenu->Append(ID_EXPORT_PDF, _("Export as P&DF..."),
                     _("Save the printed pages as a PDF file"));
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_IMPORT_RUNS, _("Import r&uns...\tCtrl+I"),
                     _("Add runs from watch files (FIT, GPX, TCX) to the training log"));
    fileMenu->Append(ID_IMPORT_FROM_WATCH, _("Import from &watch..."),
                     _("Add the runs in a watch's folder that were not imported before"));
    fileMenu->Append(ID_STOP_IMPORT, _("S&top importing"),
                     _("End the import of runs after the file being read"));
    fileMenu->Append(ID_SEND_WORKOUTS, _("Send wor&kouts to watch..."),
                     _("Write trainings as workout files a watch guides you through"));
    fileMenu->Append(ID_EXPORT_LOG, _("Export &log..."),
                     _("Save every entry of the training log as a CSV file"));
    fileMenu->Append(ID_IMPORT_LOG, _("&Import log..."),
                     _("Add the entries of an exported training log"));
    fileMenu->Append(ID_BACK_UP_LOG, _("&Back up log..."),
                     _("Save a copy of the training log file"));
    fileMenu->AppendSeparator();
    fileMenu->Append(wxID_EXIT, _("E&xit\tAlt-X"), _("Quit this program"));

    auto* editMenu = new wxMenu;
    editMenu->Append(wxID_UNDO, _("&Undo move\tCtrl+Z"),
                     _("Put the trainings back on their days before the last move"));
    editMenu->Append(ID_MOVE_TRAINING, _("&Move training to..."),
                     _("Put the chosen training alone on another day of its week or the next"));
    editMenu->Append(ID_PLAN_CHANGES, _("&Plan changes..."),
                     _("The changes applied to your plan after missed or extra weeks, to take back"));
    editMenu->Append(ID_THRESHOLD_FROM_RUNS, _("&Threshold pulse from my runs..."),
                     _("Propose a lactate-threshold pulse from a hard steady run of the log"));

    auto* perspectiveMenu = new wxMenu;
    perspectiveMenu->Append(ID_LOAD_PERSPECTIVE, _("&Load...\tCtrl+L"),
                            _("Apply a saved window layout"));
    perspectiveMenu->Append(ID_SAVE_PERSPECTIVE, _("&Save...\tCtrl+Shift+P"),
                            _("Saved current window layout"));
    perspectiveMenu->Append(ID_DELETE_PERSPECTIVE, _("&Delete...\tCtrl+D"),
                            _("Delete one or more window layouts"));
    perspectiveMenu->Append(ID_FULLSCREEN, _("Show &fullscreen\tCtrl+F"),
                            _("Show fullscreen layout"), wxITEM_CHECK);

    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_HELP, _("&Contents\tF1"), _("Show help"));
    helpMenu->Append(wxID_ABOUT, _("&About\tF8"), _("Show about dialog"));

    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, _("&File"));
    menuBar->Append(editMenu, _("&Edit"));
    menuBar->Append(perspectiveMenu, _("&Perspective"));
    menuBar->Append(helpMenu, _("&Help"));
    SetMenuBar(menuBar);
}

void MyFrame::SetAuiManager(const AuiManagerPtr& manager)
{
    auiManager = manager;
    auiManager->SetManagedWindow(this);
}

void MyFrame::OnQuit(wxCommandEvent&)
{
    Close(true);
}

void MyFrame::OnAbout(wxCommandEvent&)
{
    wxAboutBox(MakeAboutInfo(GetTitle()));
}

void MyFrame::OnHelp(wxCommandEvent&)
{
    wxGetApp().ShowHelp();
}

void MyFrame::OnFullscreen(wxCommandEvent&)
{
    ShowFullScreen(!IsFullScreen(), FullScreenStyle);
    // Kept at once so the choice survives even an abnormal end.
    if (onFullScreenChosen)
        onFullScreenChosen(IsFullScreen());
}

void MyFrame::OnUpdateFullscreen(wxUpdateUIEvent& event)
{
    event.Check(IsFullScreen());
}

void MyFrame::OnClose(wxCloseEvent&)
{
    Destroy();
}
