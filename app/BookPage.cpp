#include "app/BookPage.h"

#include <wx/intl.h>
#include <wx/webview.h>

namespace
{
wxString BuiltInBookPage()
{
    return wxString::Format(
        "<html><body style=\"font-family: sans-serif; margin: 16px;\">"
        "<h2>%s</h2><p>%s</p><p>%s</p></body></html>",
        _("Tembrel Running"),
        _("The training plans and zones of Strivora follow the method of the book \"Tembrel "
          "Running\" by Orvandel. The book explains why most training is easy, how the zones are "
          "found and how each kind of training builds speed and endurance."),
        _("To show a shop page here, set its address under the key BookPage in the settings "
          "file."));
}
} // namespace

wxWindow* CreateBookPage(wxWindow* parent, const SettingsFile& settings)
{
    const wxString page = settings.ReadBookPage();
    wxWebView* view =
        wxWebView::New(parent, wxID_ANY, page.empty() ? wxWebViewDefaultURLStr : page);
    if (page.empty())
        view->SetPage(BuiltInBookPage(), wxString());
    return view;
}
