#include "app/Layouts.h"

#include "app/PaneNames.h"
#include "user/LayoutText.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>

int Layouts::Read(SettingsFile& settings)
{
    perspectives.clear();
    // Every stored layout is read, not only the first five: a sixth saved layout must not
    // disappear at the next start.
    int damaged = 0;
    int i = 0;
    for (;; ++i)
    {
        const wxString name = settings.ReadPerspectiveName(i);
        const wxString text = settings.ReadPerspectiveCode(i);
        if (name.empty() || text.empty())
            break;
        if (IsReadableLayout(text))
            perspectives[name] = text;
        else
            ++damaged;
    }
    highestStored = i - 1;
    currentPerspective = settings.ReadLastPerspective();
    exitLayout = settings.ReadExitLayout();
    if (!exitLayout.empty() && !IsReadableLayout(exitLayout))
    {
        exitLayout.clear();
        ++damaged;
    }
    return damaged;
}

void Layouts::WritePerspectives(SettingsFile& settings)
{
    int i = 0;
    bool currentKept = false;
    for (const auto& [name, text] : perspectives)
    {
        settings.WritePerspective(i, name, text);
        currentKept = currentKept || name == currentPerspective;
        ++i;
    }
    const int count = i;
    for (int stale = count; stale <= std::max(highestStored, 4); ++stale)
        settings.DeletePerspective(stale);
    highestStored = count - 1;
    if (!currentKept)
        currentPerspective.clear();
    settings.WriteLastPerspective(currentPerspective);
    settings.WriteExitLayout(exitLayout);
}

namespace
{
// The docking manager keeps the size each dock had in the layout shown last; a built-in
// layout leaves its docks out, so they take the best sizes of the panes they show.
wxString WithoutDockSizes(const wxString& perspective)
{
    wxString kept;
    wxStringTokenizer parts(perspective, "|", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (!part.StartsWith("dock_size("))
            kept << part << (parts.HasMoreTokens() ? "|" : "");
    }
    return kept;
}
} // namespace

void Layouts::BuildBuiltIn(wxAuiManager& manager, const std::vector<PaneSpec>& panes,
                           const wxSize& weekDaySize)
{
    auto pane = [&manager](const char* name) -> wxAuiPaneInfo& { return manager.GetPane(name); };
    auto only = [&](BuiltInLayout layout)
    {
        for (const PaneSpec& spec : panes)
            pane(spec.name).Show((spec.layouts & layout) != 0);
    };
    using namespace PaneName;

    // The panes as docked: settings and zones above the table, week days and calculator
    // below it, the weekly load at the bottom.
    perspectives["Default"] = manager.SavePerspective();

    only(InCreate);
    pane(WeekDay).BestSize(weekDaySize);
    perspectives["Create"] = manager.SavePerspective();

    // Zones and the day's training above the table, the catalogue of trainings below it.
    only(InTraining);
    pane(Zones).Top().Layer(1).Position(0);
    pane(Today).Top().Layer(1).Position(1);
    perspectives["Training"] = manager.SavePerspective();

    only(InCalculator);
    pane(Calculator).Maximize();
    perspectives["Calculator"] = manager.SavePerspective();
    pane(Calculator).Restore();

    only(InHelp);
    pane(Book).Right().Layer(1);
    pane(Help).Centre().Layer(0).DefaultPane();
    perspectives["Help"] = manager.SavePerspective();

    for (const char* name : {"Default", "Create", "Training", "Calculator", "Help"})
        perspectives[name] = WithoutDockSizes(perspectives[name]);
}

const wxString* Layouts::RestoredText() const
{
    if (!exitLayout.empty())
        return &exitLayout;
    auto found = perspectives.find(currentPerspective);
    if (found == perspectives.end())
        found = perspectives.find("Create");
    return found == perspectives.end() ? nullptr : &found->second;
}

bool Layouts::RestoreCurrent(wxAuiManager& manager)
{
    if (perspectives.count(currentPerspective) == 0)
        currentPerspective = "Create";
    const wxString* text = RestoredText();
    if (!text)
        return false;
    manager.LoadPerspective(*text, true);
    return true;
}

std::optional<bool> Layouts::RestoredLayoutShows(wxAuiManager& manager, const wxString& pane) const
{
    const wxString* text = RestoredText();
    if (!text)
        return std::nullopt;
    // Loading a layout hides every pane it does not name.
    wxStringTokenizer parts(*text, "|");
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (!part.StartsWith("name="))
            continue;
        wxAuiPaneInfo info;
        manager.LoadPaneInfo(part, info);
        if (info.name == pane)
            return info.IsShown();
    }
    return false;
}

wxString Layouts::ProposedName() const
{
    return wxString::Format(_("Perspective %d"), static_cast<int>(perspectives.size()) + 1);
}
