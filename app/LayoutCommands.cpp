#include "app/Strivora.h"

#include "app/PaneNames.h"
#include "views/TodayCaption.h"

#include <wx/intl.h>
#include <wx/log.h>

void MyApp::OnUpdatePerspectiveCommands(wxUpdateUIEvent& event)
{
    event.Enable(!layouts.perspectives.empty());
}

void MyApp::RefreshLayoutCaptions()
{
    AuiManagerPtr manager = GetAuiManager();
    manager->GetPane(PaneName::TrainingTable)
        .Caption(GetPlan() ? GetPlan()->GetSummary() : wxString());
    manager->GetPane(PaneName::Today).Caption(TodayCaption(wxDateTime::Today()));
}

void MyApp::OnLoadPerspective(wxCommandEvent&)
{
    if (layouts.perspectives.empty())
        return;
    wxArrayString names;
    int initial = 0;
    for (const auto& entry : layouts.perspectives)
    {
        if (entry.first == layouts.currentPerspective)
            initial = static_cast<int>(names.size());
        names.Add(entry.first);
    }
    const int chosen =
        layoutDialogs.chooseOne(_("Select a perspective"), _("Perspectives"), names, initial);
    if (chosen < 0 || chosen >= static_cast<int>(names.size()))
        return;
    AuiManagerPtr manager = GetAuiManager();
    manager->LoadPerspective(layouts.perspectives[names[chosen]], true);
    RefreshLayoutCaptions();
    // The panes this layout shows for the first time are made before it is drawn.
    MakeShownPanes();
    manager->Update();
    layouts.currentPerspective = names[chosen];
}

void MyApp::OnSavePerspective(wxCommandEvent&)
{
    const wxString name = layoutDialogs.askName(_("Enter a name for the perspective"),
                                                _("Save perspective"), layouts.ProposedName());
    if (name.empty())
        return;
    layouts.perspectives[name] = GetAuiManager()->SavePerspective();
}

void MyApp::OnDeletePerspective(wxCommandEvent&)
{
    if (layouts.perspectives.empty())
        return;
    wxArrayString names;
    for (const auto& entry : layouts.perspectives)
        names.Add(entry.first);
    wxArrayInt selected =
        layoutDialogs.chooseMany(_("Select perspectives to delete"), _("Perspectives"), names);
    selected.Sort([](int* a, int* b) { return *a - *b; });
    for (int position : selected)
    {
        if (position < 0 || position >= static_cast<int>(names.size()))
            continue;
        if (names[position] == "Default")
            wxLogWarning(_("You can not delete the default perspective!"));
        else
            layouts.perspectives.erase(names[position]);
    }
}
