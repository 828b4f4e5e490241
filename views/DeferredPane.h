#pragma once

#include <wx/panel.h>

#include <functional>

/// A docked pane's window whose content is made the first time the pane is on screen, or
/// when the content is asked for: a pane that the layout in use hides costs a start nothing.
/// The pane keeps its name, caption and place in the layouts; only its content waits.
class DeferredPane : public wxPanel
{
public:
    /// Makes the content as a child of the given parent (the pane itself).
    using Factory = std::function<wxWindow*(wxWindow* parent)>;

    DeferredPane(wxWindow* parent, Factory makeContent);

    /// The content, made now if it does not exist yet.
    wxWindow* GetContent();
    /// The content if it was made already, else null.
    wxWindow* MadeContent() const { return content; }

    /// Told once, right after the content was made.
    std::function<void(wxWindow* content)> onMade;

private:
    void OnShown();

    Factory makeContent;
    wxWindow* content = nullptr;
};
