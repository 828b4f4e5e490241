/*
 * Loads, saves and deletes named layouts in the shared `layouts.perspectives`, asking through
 * replaceable dialogs. Load and Delete build two parallel lists, stored names and shown names, so
 * a row picked in the dialog leads back to the stored key whatever the language.
 */
#include "app/LayoutCommands.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <utility>

namespace
{
// A built-in layout is shown under its name in the runner's language; it is stored under its
// English name, which every version and language finds again.
wxString ShownName(const wxString& stored)
{
    for (const char* name : BuiltInLayoutNames())
        if (stored == name)
            return wxGetTranslation(name);
    return stored;
}
} // namespace

LayoutCommands::LayoutCommands(Layouts& layoutsToServe, std::function<AuiManagerPtr()> frameManager,
                               std::function<void()> whenLoaded, LayoutDialogs askers)
    : layouts(layoutsToServe), manager(std::move(frameManager)), afterLoad(std::move(whenLoaded)),
      dialogs(std::move(askers))
{
}

void LayoutCommands::Load()
{
    if (layouts.perspectives.empty())
        return;
    wxArrayString names;
    wxArrayString shown;
    int initial = 0;
    for (const auto& entry : layouts.perspectives)
    {
        // The size before the add is this entry's row: with two names already listed, a match
        // gives 2. Without a match row 0 is preselected.
        if (entry.first == layouts.currentPerspective)
            initial = static_cast<int>(names.size());
        names.Add(entry.first);
        shown.Add(ShownName(entry.first));
    }
    const int chosen =
        dialogs.chooseOne(_("Select a perspective"), _("Perspectives"), shown, initial);
    // The standard dialog answers -1 when cancelled; nothing has changed by then.
    if (chosen < 0 || chosen >= static_cast<int>(names.size()))
        return;
    AuiManagerPtr frameManager = manager();
    frameManager->LoadPerspective(layouts.perspectives[names[chosen]], true);
    // Runs before the Update below, so that the pane changes it makes are laid out too.
    afterLoad();
    frameManager->Update();
    layouts.currentPerspective = names[chosen];
}

void LayoutCommands::Save()
{
    const wxString name = dialogs.askName(_("Enter a name for the perspective"),
                                                _("Save perspective"), layouts.ProposedName());
    // Cancelling the standard dialog also gives an empty name. A name already in use has its
    // layout replaced.
    if (name.empty())
        return;
    layouts.perspectives[name] = manager()->SavePerspective();
}

void LayoutCommands::Delete()
{
    if (layouts.perspectives.empty())
        return;
    wxArrayString names;
    wxArrayString shown;
    for (const auto& entry : layouts.perspectives)
    {
        names.Add(entry.first);
        shown.Add(ShownName(entry.first));
    }
    wxArrayInt selected =
        dialogs.chooseMany(_("Select perspectives to delete"), _("Perspectives"), shown);
    selected.Sort([](int* a, int* b) { return *a - *b; });
    for (int position : selected)
    {
        // Positions index the copied `names`, so erasing row 0 from the map leaves row 2 pointing
        // at the same layout.
        if (position < 0 || position >= static_cast<int>(names.size()))
            continue;
        if (names[position] == "Default")
            wxLogWarning(_("You can not delete the default perspective!"));
        else
            layouts.perspectives.erase(names[position]);
    }
}
