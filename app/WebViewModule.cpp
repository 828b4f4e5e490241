// The book pane's web view, built as a module of its own: the program opens it only when
// the pane is first shown, so a start does not load and relocate the web engine's libraries.
#include "app/WebViewModule.h"

#include <wx/webview.h>

extern "C" wxWindow* StrivoraCreateWebView(wxWindow* parent, const wxString* address,
                                           const wxString* page)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* web = wxWebView::New(parent, wxID_ANY,
                                    address->empty() ? wxString(wxWebViewDefaultURLStr) : *address);
    if (web && address->empty())
        web->SetPage(*page, wxString());
    return web;
}
