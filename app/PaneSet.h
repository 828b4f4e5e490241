#pragma once

#include "app/MyFrame.h"
#include "app/PaneRow.h"

#include <functional>
#include <map>

class DeferredPane;

/// The live panes made from the pane table: their windows by name, docking, sizing,
/// captions, and the content of panes that wait until they are first on screen.
class PaneSet
{
public:
    /// `manager` gives the docking manager of the frame that exists now, or none.
    PaneSet(const std::vector<PaneRow>& entries, std::function<AuiManagerPtr()> manager);
    PaneSet(const PaneSet&) = delete;
    PaneSet& operator=(const PaneSet&) = delete;

    const std::vector<PaneRow>& Entries() const { return entries; }

    /// Makes every pane in `frame`; the content of a pane that waits only when `makeNow`
    /// says so.
    void Create(wxWindow* frame, const PaneServices& services,
                const std::function<bool(const PaneRow&)>& makeNow);
    /// Adds every pane to the docking manager, as the "Default" layout arranges them.
    void Dock(wxAuiManager& manager, const wxAuiPaneInfo& paneTemplate, const CaptionFacts& facts);
    /// Gives every pane the caption of its row (layouts carry the captions they were saved
    /// with, perhaps in another language).
    void RefreshCaptions(wxAuiManager& manager, const CaptionFacts& facts) const;
    /// Makes the content of the waiting panes that the docking manager shows now, and tells
    /// every pane's content whether it is seen.
    void MakeShown(wxAuiManager& manager);

    /// The pane's window or, for a pane that waits, its content, made now if need be; null
    /// for an unknown name and after Clear.
    wxWindow* Get(const wxString& name);
    /// The same without making anything: null while the content waits.
    wxWindow* Made(const wxString& name) const;
    template <class Window> Window* Get(const wxString& name)
    {
        return dynamic_cast<Window*>(Get(name));
    }
    template <class Window> Window* Made(const wxString& name) const
    {
        return dynamic_cast<Window*>(Made(name));
    }

    /// Forgets every window (they are gone with the frame).
    void Clear() { panes.clear(); }

private:
    struct Live
    {
        const PaneRow* entry;
        /// What is docked: the content itself, or the pane that waits for it.
        wxWindow* window;
        DeferredPane* waiting;
    };
    void SizeFromContent(const PaneRow& entry, wxWindow& content);
    /// Tells the pane's content, if it works only when seen, whether it is.
    void TellSeen(const wxString& name, bool seen) const;

    const std::vector<PaneRow>& entries;
    std::function<AuiManagerPtr()> manager;
    std::map<wxString, Live> panes;
};
