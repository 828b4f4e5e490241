/*
 * Gives the GUI tests a shared frame, simulated mouse and grid input, and a search for Alt letters
 * used twice. The input helpers pass events straight to the window's handler, bypassing the event
 * queue, so the handlers have run when the helper returns. For the search, labels are gathered by
 * letter into maps, one for the window and one for each menu, and letters with several owners
 * become lines of text.
 */
#include "GuiSupport.h"

#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/menu.h>
#include <wx/radiobox.h>

#include <map>

namespace
{
wxFrame* testFrame = nullptr;
}

wxFrame& TestFrame()
{
    if (!testFrame)
        testFrame =
            new wxFrame(nullptr, wxID_ANY, "Strivora tests", wxDefaultPosition, wxSize(1200, 900));
    return *testFrame;
}

void DestroyTestFrame()
{
    delete testFrame;
    // Reset so that the next TestFrame call builds a new frame; references handed out earlier are
    // invalid from here on.
    testFrame = nullptr;
}

void SendLeftButton(wxWindow& window, wxEventType kind, const wxPoint& at)
{
    wxMouseEvent event(kind);
    event.SetPosition(at);
    // Any kind but the release reports the button as held, so a motion event counts as dragging.
    event.m_leftDown = kind != wxEVT_LEFT_UP;
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

void TypeIntoCell(wxGrid& grid, int row, int column, const wxString& text)
{
    // The old text is read before it is overwritten, because wxGrid's changed event carries the
    // previous value.
    const wxString previous = grid.GetCellValue(row, column);
    grid.SetCellValue(row, column, text);
    wxGridEvent event(grid.GetId(), wxEVT_GRID_CELL_CHANGED, &grid, row, column);
    event.SetString(previous);
    grid.GetEventHandler()->ProcessEvent(event);
}

namespace
{
// The letter after a single '&', lower case; none for "&&" or no '&'.
wxChar MnemonicOf(const wxString& label)
{
    // Stopping one short keeps label[i + 1] valid; a '&' at the very end gives no letter. "A &&
    // &B" gives 'b'.
    for (size_t i = 0; i + 1 < label.length(); ++i)
    {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&')
        {
            ++i;
            continue;
        }
        return wxTolower(label[i + 1]);
    }
    return 0;
}

void Collect(std::map<wxChar, std::vector<wxString>>& owners, const wxString& label)
{
    if (const wxChar letter = MnemonicOf(label.BeforeFirst('\t')))
        owners[letter].push_back(label.BeforeFirst('\t'));
}

void CollectControls(std::map<wxChar, std::vector<wxString>>& owners, wxWindow& window)
{
    // A label's letter moves the focus to the field after it: it takes the letter too.
    if (dynamic_cast<wxAnyButton*>(&window) || dynamic_cast<wxCheckBox*>(&window) ||
        dynamic_cast<wxRadioBox*>(&window) || dynamic_cast<wxStaticText*>(&window))
        Collect(owners, window.GetLabel());
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            CollectControls(owners, *child);
}

void Report(const std::map<wxChar, std::vector<wxString>>& owners, std::vector<wxString>& clashes)
{
    for (const auto& [letter, labels] : owners)
        if (labels.size() > 1)
            clashes.push_back(
                wxString::Format("Alt+%c: %s", wxToupper(letter),
                                 wxJoin(wxArrayString(labels.size(), labels.data()), ',')));
}
} // namespace

std::vector<wxString> MnemonicClashes(wxFrame& frame)
{
    std::vector<wxString> clashes;
    std::map<wxChar, std::vector<wxString>> window;
    wxMenuBar* bar = frame.GetMenuBar();
    for (size_t menu = 0; bar && menu < bar->GetMenuCount(); ++menu)
    {
        Collect(window, bar->GetMenuLabel(menu));
        // An Alt+letter shortcut of a menu item takes the letter from the whole window.
        for (const wxMenuItem* item : bar->GetMenu(menu)->GetMenuItems())
        {
            const wxString shortcut = item->GetItemLabel().AfterFirst('\t');
            // Four characters of "Alt+" and one letter make 5, so "Alt+F4" is left out.
            if (shortcut.length() == 5 &&
                (shortcut.StartsWith("Alt-") || shortcut.StartsWith("Alt+")))
                window[wxTolower(shortcut.Last())].push_back(item->GetItemLabel());
        }
    }
    CollectControls(window, frame);
    Report(window, clashes);
    for (size_t menu = 0; bar && menu < bar->GetMenuCount(); ++menu)
    {
        // A new map for each menu: item letters count while their menu is open, so two menus may
        // use the same one.
        std::map<wxChar, std::vector<wxString>> items;
        for (const wxMenuItem* item : bar->GetMenu(menu)->GetMenuItems())
            if (!item->IsSeparator())
                Collect(items, item->GetItemLabel());
        Report(items, clashes);
    }
    return clashes;
}
