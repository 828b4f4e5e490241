#include "app/PaneSet.h"

#include "views/Accessibility.h"
#include "views/DeferredPane.h"
#include "views/SeenPane.h"

PaneSet::PaneSet(const std::vector<PaneRow>& paneEntries,
                 std::function<AuiManagerPtr()> frameManager)
    : entries(paneEntries), manager(std::move(frameManager))
{
}

void PaneSet::Create(wxWindow* frame, const PaneServices& services,
                     const std::function<bool(const PaneRow&)>& makeNow)
{
    panes.clear();
    for (const PaneRow& entry : entries)
    {
        // The docking manager shows and hides the window it docks: the content hears of it.
        const auto followShow = [this, name = wxString(entry.name)](wxWindow* docked)
        {
            docked->Bind(wxEVT_SHOW,
                         [this, name](wxShowEvent& event)
                         {
                             event.Skip();
                             TellSeen(name, event.IsShown());
                         });
        };
        if (!entry.waitsUntilShown)
        {
            panes[entry.name] = {&entry, entry.make(frame, services), nullptr};
            followShow(panes[entry.name].window);
            continue;
        }
        auto* waiting = new DeferredPane(frame, [&entry, services](wxWindow* parent)
                                         { return entry.make(parent, services); });
        waiting->onMade = [this, &entry](wxWindow* content)
        {
            // Made after docking: the pane takes its sizes from the content as it would have
            // at start, and shows it.
            AuiManagerPtr docking = manager();
            if (docking && docking->GetPane(entry.name).IsOk())
            {
                SizeFromContent(entry, *content);
                TellSeen(entry.name, docking->GetPane(entry.name).IsShown());
                docking->Update();
            }
            else
                // Made before docking: told once docked.
                TellSeen(entry.name, false);
        };
        panes[entry.name] = {&entry, waiting, waiting};
        followShow(waiting);
    }
    for (const PaneRow& entry : entries)
        if (entry.waitsUntilShown && makeNow(entry))
            Get(entry.name);
}

void PaneSet::Dock(wxAuiManager& docking, const wxAuiPaneInfo& paneTemplate,
                   const CaptionFacts& facts)
{
    for (const PaneRow& entry : entries)
    {
        const Live& live = panes.at(entry.name);
        docking.AddPane(live.window, wxAuiPaneInfo(paneTemplate)
                                         .Name(entry.name)
                                         .Caption(entry.caption(facts))
                                         .Direction(entry.direction)
                                         .Layer(entry.layer)
                                         .Position(entry.position)
                                         .Show((entry.layouts & InDefault) != 0));
        wxAuiPaneInfo& pane = docking.GetPane(entry.name);
        TellSeen(entry.name, pane.IsShown());
        // The docking manager draws the caption: a screen reader finds it as the pane's name.
        Accessibility::SetName(*live.window, pane.caption);
        // A pane without size rules keeps what docking measured (the table fills the rest).
        if (!entry.waitsUntilShown && !entry.sizeFromContent && !entry.sizeFromScreen)
            continue;
        // A pane that waits is still empty: its sizes come from its content once it is made,
        // unless a layout brings them first.
        pane.best_size = wxDefaultSize;
        if (entry.sizeFromScreen)
            entry.sizeFromScreen(pane);
        if (wxWindow* content = Made(entry.name); content && entry.sizeFromContent)
            entry.sizeFromContent(pane, *content);
    }
}

void PaneSet::RefreshCaptions(wxAuiManager& docking, const CaptionFacts& facts) const
{
    for (const PaneRow& entry : entries)
        if (wxAuiPaneInfo& pane = docking.GetPane(entry.name); pane.IsOk())
        {
            pane.Caption(entry.caption(facts));
            if (pane.window)
                Accessibility::SetName(*pane.window, pane.caption);
        }
}

void PaneSet::MakeShown(wxAuiManager& docking)
{
    for (const auto& [name, live] : panes)
        if (live.waiting && !live.waiting->MadeContent() && docking.GetPane(name).IsShown())
            live.waiting->GetContent();
    for (const auto& [name, live] : panes)
        if (const wxAuiPaneInfo& pane = docking.GetPane(name); pane.IsOk())
            TellSeen(name, pane.IsShown());
}

void PaneSet::TellSeen(const wxString& name, bool seen) const
{
    if (auto* content = dynamic_cast<SeenPane*>(Made(name)))
        content->SetSeen(seen);
}

wxWindow* PaneSet::Get(const wxString& name)
{
    const auto found = panes.find(name);
    if (found == panes.end())
        return nullptr;
    const Live& live = found->second;
    return live.waiting ? live.waiting->GetContent() : live.window;
}

wxWindow* PaneSet::Made(const wxString& name) const
{
    const auto found = panes.find(name);
    if (found == panes.end())
        return nullptr;
    const Live& live = found->second;
    return live.waiting ? live.waiting->MadeContent() : live.window;
}

void PaneSet::SizeFromContent(const PaneRow& entry, wxWindow& content)
{
    AuiManagerPtr docking = manager();
    if (!docking || !entry.sizeFromContent)
        return;
    wxAuiPaneInfo& pane = docking->GetPane(entry.name);
    // A restored layout brought the sizes the pane had when the layout was saved.
    if (pane.IsOk() && pane.best_size == wxDefaultSize)
        entry.sizeFromContent(pane, content);
}
