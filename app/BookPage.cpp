#include "app/BookPage.h"

#include <wx/intl.h>
#include <wx/webview.h>

namespace
{
wxString BuiltInBookPage()
{
    return wxString::Format(
        "<html><body style=\"font-family: sans-serif; margin: 16px;\">"
        "<h2>%s</h2><p>%s</p><p>%s</p><p>%s</p></body></html>",
        _("The method behind your plan"),
        _("Your training plan and its zones follow the method of the book \"Tembrel Running\" "
          "by Orvandel: most of your running is easy, in zones 1 and 2, so that the few hard "
          "sessions in zones 3 to 5 count."),
        _("The book explains why easy running builds endurance, how to find your lactate-"
          "threshold pulse and your zone paces, and what each kind of training does for you. If "
          "a training in your plan puzzles you, the book tells you why it is there."),
        _("This pane is for reading about the method beside your plan. Close it with the cross "
          "in its title bar if you do not need it; Help > Contents explains how Strivora works."));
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
