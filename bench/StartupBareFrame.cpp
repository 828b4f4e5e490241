// The floor of the window's start: a bare frame with a menu bar and a status bar, nothing in
// it; bench/startup.sh times when the X server maps it, beside the application's.
#include "WindowMapped.h"

#include <wx/app.h>
#include <wx/menu.h>

class BareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame");
        auto* bar = new wxMenuBar;
        auto* file = new wxMenu;
        file->Append(wxID_EXIT);
        bar->Append(file, "&File");
        frame->SetMenuBar(bar);
        frame->CreateStatusBar(3);
        frame->SetSize(wxGetClientDisplayRect());
        startup_bench::WatchFrame(*frame);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
