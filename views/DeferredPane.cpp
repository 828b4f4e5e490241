#include "views/DeferredPane.h"

#include <wx/sizer.h>
#include <wx/weakref.h>

DeferredPane::DeferredPane(wxWindow* parent, Factory factory)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      makeContent(std::move(factory))
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // A hidden pane gets no paint and no size of its own: the first of either with the pane
    // on screen makes the content, after the event, as making windows inside a paint is not
    // allowed.
    Bind(wxEVT_PAINT,
         [this](wxPaintEvent& event)
         {
             OnShown();
             event.Skip();
         });
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             OnShown();
             event.Skip();
         });
}

void DeferredPane::OnShown()
{
    if (!content && IsShownOnScreen())
        CallAfter([this] { GetContent(); });
}

wxWindow* DeferredPane::GetContent()
{
    if (content)
        return content;
    wxWindow* focused = FindFocus();
    content = makeContent(this);
    GetSizer()->Add(content, 1, wxEXPAND);
    Layout();
    // The toolkit may hand the new content the focus when it first shows it, after this
    // returns; the focus goes back to where the runner had it, if that is still on screen.
    if (focused)
        CallAfter(
            [this, focusedBefore = wxWeakRef<wxWindow>(focused)]
            {
                wxWindow* now = FindFocus();
                if (focusedBefore && focusedBefore->IsShownOnScreen() && now &&
                    now != focusedBefore && IsDescendant(now))
                    focusedBefore->SetFocus();
            });
    if (onMade)
        onMade(content);
    return content;
}
