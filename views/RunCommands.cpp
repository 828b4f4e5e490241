/*
 * Builds a fresh context menu on each call, holding four commands on one run and, where allowed,
 * the undo below them. PopupMenu returns only once the menu is dismissed, so the menu can live on
 * the stack.
 */
#include "views/RunCommands.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/window.h>

void ShowRunMenu(wxWindow& window, const RunCommands& commands, long long id, bool canUndo)
{
    wxMenu menu;
    const struct
    {
        wxString text;
        const std::function<void(long long)>* command;
    } items[] = {
        {_("&Open\tEnter"), &commands.open},
        {_("&Edit...\tF2"), &commands.edit},
        {_("&Delete\tDelete"), &commands.remove},
        {_("&Show its day\tCtrl+G"), &commands.showDay},
    };
    for (const auto& item : items)
    {
        wxMenuItem* added = menu.Append(wxID_ANY, item.text);
        // A command left empty shows greyed, and calling an empty std::function would throw.
        added->Enable(static_cast<bool>(*item.command));
        const std::function<void(long long)> command = *item.command;
        // Bound by the id wxID_ANY generated, so each item reaches only its own command.
        menu.Bind(
            wxEVT_MENU, [command, id](wxCommandEvent&) { command(id); }, added->GetId());
    }
    if (canUndo && commands.undoRemove)
    {
        menu.AppendSeparator();
        wxMenuItem* undo = menu.Append(wxID_ANY, _("&Undo delete"));
        const std::function<void()> command = commands.undoRemove;
        menu.Bind(
            wxEVT_MENU, [command](wxCommandEvent&) { command(); }, undo->GetId());
    }
    window.PopupMenu(&menu);
}
