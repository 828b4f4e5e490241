#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>

class MyApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, _("Strivora v1.8"));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);
