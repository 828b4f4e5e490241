// The floor for the start-up benchmark: a bare frame with a docking manager holding the
// same kinds of heavy windows the application creates, closed as soon as it is shown.
// Built twice: with a web view, and (FLOOR_WITHOUT_WEB_VIEW) without one.
#include "WindowMapped.h"

#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/aui/auibook.h>
#include <wx/calctrl.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/grid.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/image.h>
#include <wx/webview.h>

class FloorFrame : public wxFrame
{
public:
    FloorFrame() : wxFrame(nullptr, wxID_ANY, "Floor")
    {
        // The manager has to know its frame before panes are added to it.
        manager.SetManagedWindow(this);
        auto* grid = new wxGrid(this, wxID_ANY);
        grid->CreateGrid(120, 12);
        manager.AddPane(grid, wxAuiPaneInfo().Name("grid").CenterPane());
        manager.AddPane(new wxCalendarCtrl(this, wxID_ANY), wxAuiPaneInfo().Name("cal").Left());
        auto* book = new wxAuiNotebook(this, wxID_ANY);
        book->AddPage(new wxPanel(book), "one");
        book->AddPage(new wxPanel(book), "two");
        manager.AddPane(book, wxAuiPaneInfo().Name("book").Left());
        // Given this window, the controller shows help in the pane and not in a frame of its own.
        // The constructor makes only the object; Create makes the widget, as a child of the frame.
        help.SetHelpWindow(helpWindow = new wxHtmlHelpWindow);
        helpWindow->Create(this, wxID_ANY);
        // The path starts at the current directory, and reading a zip needs the archive handler
        // that OnInit adds before it builds this frame.
        help.AddBook(wxFileName(wxGetCwd(), "zelqhelp.zip"), false);
        manager.AddPane(helpWindow, wxAuiPaneInfo().Name("help").Right());
#ifndef FLOOR_WITHOUT_WEB_VIEW
        wxWebView* web = wxWebView::New(this, wxID_ANY);
        web->SetPage("<html><body>floor</body></html>", "");
        manager.AddPane(web, wxAuiPaneInfo().Name("web").Right());
#endif
        manager.Update();
    }
    // The manager hooks into the frame's events, so it must let go before the frame is destroyed.
    ~FloorFrame() override { manager.UnInit(); }

private:
    wxAuiManager manager;
    wxHtmlHelpController help;
    wxHtmlHelpWindow* helpWindow = nullptr;
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        auto* frame = new FloorFrame;
        frame->SetSize(wxGetClientDisplayRect());
        // One of two paths closes the frame. With the variable set, WatchFrame does, and it is
        // connected before Show so that the map event is not missed; otherwise the queued Close
        // runs once events are handled.
        if (std::getenv("STRIVORA_BENCH_AFTER"))
            startup_bench::WatchFrame(*frame);
        frame->Show();
        if (!std::getenv("STRIVORA_BENCH_AFTER"))
            CallAfter([frame] { frame->Close(true); });
        return true;
    }
};

wxIMPLEMENT_APP(FloorApp);
