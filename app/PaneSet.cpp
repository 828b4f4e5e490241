#include "app/PaneSet.h"

#include "views/DeferredPane.h"

PaneSet::PaneSet(const std::vector<PaneSpec>& paneSpecs,
                 std::function<AuiManagerPtr()> frameManager)
    : specs(paneSpecs), manager(std::move(frameManager))
{
}

void PaneSet::Create(wxWindow* frame, const PaneServices& services,
                     const std::function<bool(const PaneSpec&)>& makeNow)
{
    panes.clear();
    for (const PaneSpec& spec : specs)
    {
        if (!spec.waitsUntilShown)
        {
            panes[spec.name] = {&spec, spec.make(frame, services), nullptr};
            continue;
        }
        auto* waiting = new DeferredPane(frame, [&spec, services](wxWindow* parent)
                                         { return spec.make(parent, services); });
        waiting->onMade = [this, &spec](wxWindow* content)
        {
            // Made after docking: the pane takes its sizes from the content as it would have
            // at start, and shows it.
            AuiManagerPtr docking = manager();
            if (docking && docking->GetPane(spec.name).IsOk())
            {
                SizeFromContent(spec, *content);
                docking->Update();
            }
        };
        panes[spec.name] = {&spec, waiting, waiting};
    }
    for (const PaneSpec& spec : specs)
        if (spec.waitsUntilShown && makeNow(spec))
            Get(spec.name);
}

void PaneSet::Dock(wxAuiManager& docking, const wxAuiPaneInfo& paneTemplate,
                   const CaptionFacts& facts)
{
    for (const PaneSpec& spec : specs)
    {
        const Live& live = panes.at(spec.name);
        docking.AddPane(live.window, wxAuiPaneInfo(paneTemplate)
                                         .Name(spec.name)
                                         .Caption(spec.caption(facts))
                                         .Direction(spec.direction)
                                         .Layer(spec.layer)
                                         .Position(spec.position)
                                         .Show((spec.layouts & InDefault) != 0));
        wxAuiPaneInfo& pane = docking.GetPane(spec.name);
        // A pane without size rules keeps what docking measured (the table fills the rest).
        if (!spec.waitsUntilShown && !spec.sizeFromContent && !spec.sizeFromScreen)
            continue;
        // A pane that waits is still empty: its sizes come from its content once it is made,
        // unless a layout brings them first.
        pane.best_size = wxDefaultSize;
        if (spec.sizeFromScreen)
            spec.sizeFromScreen(pane);
        if (wxWindow* content = Made(spec.name); content && spec.sizeFromContent)
            spec.sizeFromContent(pane, *content);
    }
}

void PaneSet::RefreshCaptions(wxAuiManager& docking, const CaptionFacts& facts) const
{
    for (const PaneSpec& spec : specs)
        if (wxAuiPaneInfo& pane = docking.GetPane(spec.name); pane.IsOk())
            pane.Caption(spec.caption(facts));
}

void PaneSet::MakeShown(wxAuiManager& docking)
{
    for (const auto& [name, live] : panes)
        if (live.waiting && !live.waiting->MadeContent() && docking.GetPane(name).IsShown())
            live.waiting->GetContent();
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

void PaneSet::SizeFromContent(const PaneSpec& spec, wxWindow& content)
{
    AuiManagerPtr docking = manager();
    if (!docking || !spec.sizeFromContent)
        return;
    wxAuiPaneInfo& pane = docking->GetPane(spec.name);
    // A restored layout brought the sizes the pane had when the layout was saved.
    if (pane.IsOk() && pane.best_size == wxDefaultSize)
        spec.sizeFromContent(pane, content);
}
