#include "app/Layouts.h"

#include "app/PaneNames.h"

#include <wx/intl.h>

#include <algorithm>

bool Layouts::ReadPerspective(SettingsFile& settings, int i)
{
    const wxString name = settings.ReadPerspectiveName(i);
    if (name.empty())
        return false;
    const wxString text = settings.ReadPerspectiveCode(i);
    if (text.empty())
        return false;
    perspectives[name] = text;
    return true;
}

void Layouts::Read(SettingsFile& settings)
{
    perspectives.clear();
    // Every stored layout is read, not only the first five: a sixth saved layout must not
    // disappear at the next start.
    int i = 0;
    while (ReadPerspective(settings, i))
        ++i;
    highestStored = i - 1;
    currentPerspective = settings.ReadLastPerspective();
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
}

void Layouts::BuildBuiltIn(wxAuiManager& manager, const wxSize& weekDaySize)
{
    auto pane = [&manager](const char* name) -> wxAuiPaneInfo& { return manager.GetPane(name); };
    using namespace PaneName;

    perspectives["Default"] = manager.SavePerspective();

    pane(Zones).Show();
    for (const char* name : {TrainingType, Today, Book, Calculator})
        pane(name).Hide();
    pane(Settings).Left().Layer(1);
    pane(WeekDay).Bottom().Layer(1).BestSize(weekDaySize);
    pane(TrainingTable).Centre().Layer(0);
    pane(Help).Right().Layer(2);
    perspectives["Create"] = manager.SavePerspective();

    for (const char* name : {Zones, TrainingType, Today})
        pane(name).Show();
    for (const char* name : {Book, Calculator, Settings, WeekDay, Help})
        pane(name).Hide();
    pane(TrainingTable).Centre().Layer(0);
    perspectives["Training"] = manager.SavePerspective();

    for (const char* name :
         {Zones, TrainingType, Settings, Today, WeekDay, Book, TrainingTable, Help})
        pane(name).Hide();
    pane(Calculator).Show().Maximize();
    perspectives["Calculator"] = manager.SavePerspective();

    for (const char* name :
         {Zones, TrainingType, Today, Calculator, Settings, WeekDay, TrainingTable})
        pane(name).Hide();
    pane(Book).Right().Layer(1).Show();
    pane(Help).Centre().Layer(0).DefaultPane().Show();
    perspectives["Help"] = manager.SavePerspective();
}

bool Layouts::RestoreCurrent(wxAuiManager& manager)
{
    if (currentPerspective.empty())
        currentPerspective = "Create";
    const auto found = perspectives.find(currentPerspective);
    if (found == perspectives.end())
        return false;
    manager.LoadPerspective(found->second, true);
    return true;
}

wxString Layouts::ProposedName() const
{
    return wxString::Format(_("Perspective %d"), static_cast<int>(perspectives.size()) + 1);
}
