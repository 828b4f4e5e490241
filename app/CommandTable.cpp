/*
 * Turns the command rows into a menu bar and into event bindings. The two functions work from the
 * same rows but do not call each other; what joins them is the row's id, which the menu item
 * carries and the bindings listen for. Both copy what they need, so the rows may be discarded
 * afterwards.
 */
#include "app/CommandTable.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace
{
const char* MenuTitle(MenuName menu)
{
    switch (menu)
    {
    case MenuName::File:
        return wxTRANSLATE("&File");
    case MenuName::Edit:
        return wxTRANSLATE("&Edit");
    case MenuName::Perspective:
        return wxTRANSLATE("&Perspective");
    case MenuName::Help:
        return wxTRANSLATE("&Help");
    case MenuName::None:
        break;
    }
    return "";
}
} // namespace

wxMenuBar* MakeMenuBar(const std::vector<CommandRow>& rows)
{
    auto* menuBar = new wxMenuBar;
    // This list sets the order of the menus. A new MenuName needs an entry here as well as a title
    // above, or its rows appear in no menu.
    for (MenuName name : {MenuName::File, MenuName::Edit, MenuName::Perspective, MenuName::Help})
    {
        auto* menu = new wxMenu;
        for (const CommandRow& row : rows)
        {
            if (row.menu != name)
                continue;
            if (row.flags & SeparatorBefore)
                menu->AppendSeparator();
            wxString label = wxGetTranslation(row.text);
            // The tab separates the label from its shortcut, as in "&Print...\tCtrl+P". The
            // accelerator may be empty but not null, since its first character is read.
            if (*row.accelerator)
                label << '\t' << row.accelerator;
            menu->Append(row.id, label, wxGetTranslation(row.help),
                         row.checked ? wxITEM_CHECK : wxITEM_NORMAL);
        }
        menuBar->Append(menu, wxGetTranslation(MenuTitle(name)));
    }
    return menuBar;
}

void BindCommands(wxEvtHandler& target, const std::vector<CommandRow>& rows)
{
    for (const CommandRow& row : rows)
    {
        const std::function<void()> handler = row.handler;
        target.Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, row.id);
        if (row.flags & AlsoButton)
            target.Bind(wxEVT_BUTTON, [handler](wxCommandEvent&) { handler(); }, row.id);
        if (!row.enabled && !row.checked)
            continue;
        const std::function<bool()> enabled = row.enabled;
        const std::function<bool()> checked = row.checked;
        target.Bind(
            wxEVT_UPDATE_UI,
            [enabled, checked](wxUpdateUIEvent& event)
            {
                // Each rule is tested because a row may have just one of them, and calling an
                // empty std::function throws. The toolkit sends these events again and again, so
                // the rules should be quick.
                if (enabled)
                    event.Enable(enabled());
                if (checked)
                    event.Check(checked());
            },
            row.id);
    }
}
