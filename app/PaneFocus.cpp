#include "app/PaneFocus.h"

#include <wx/aui/aui.h>
#include <wx/grid.h>

#include <algorithm>
#include <vector>

namespace
{
// The first table shown inside `root`, or null.
wxGrid* FirstTable(wxWindow* root)
{
    if (!root->IsShown() || !root->IsEnabled())
        return nullptr;
    if (auto* grid = dynamic_cast<wxGrid*>(root))
        return grid;
    for (wxWindow* child : root->GetChildren())
        if (wxGrid* found = FirstTable(child))
            return found;
    return nullptr;
}

// The first window inside `root` that takes the focus from the keyboard, or null.
wxWindow* FirstControl(wxWindow* root)
{
    if (!root->IsShown() || !root->IsEnabled())
        return nullptr;
    if (root->AcceptsFocusFromKeyboard() && root->GetChildren().empty())
        return root;
    for (wxWindow* child : root->GetChildren())
        if (wxWindow* found = FirstControl(child))
            return found;
    return root->AcceptsFocusFromKeyboard() ? root : nullptr;
}

// The window inside `root` that takes the focus when the pane is entered by key: its table,
// what the pane is there to show, in its cell window where the arrow keys act (the choices
// above a table are a Tab away); else its first control.
wxWindow* FirstFocusable(wxWindow* root)
{
    if (wxGrid* table = FirstTable(root))
        return table->GetGridWindow();
    return FirstControl(root);
}

// A window counts as inside itself; a null window, when nothing has the focus, is in no pane.
bool Contains(wxWindow* pane, wxWindow* window)
{
    for (; window; window = window->GetParent())
        if (window == pane)
            return true;
    return false;
}
} // namespace

bool FocusNeighbourPane(wxAuiManager& docking, int step)
{
    std::vector<wxWindow*> panes;
    wxAuiPaneInfoArray& all = docking.GetAllPanes();
    for (size_t index = 0; index < all.GetCount(); ++index)
        if (all[index].IsShown() && all[index].window && all[index].window->IsShownOnScreen())
            panes.push_back(all[index].window);
    if (panes.empty())
        return false;
    std::sort(panes.begin(), panes.end(),
              [](wxWindow* a, wxWindow* b)
              {
                  const wxPoint pa = a->GetScreenPosition();
                  const wxPoint pb = b->GetScreenPosition();
                  return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
              });
    const int count = static_cast<int>(panes.size());
    int current = -1;
    wxWindow* focus = wxWindow::FindFocus();
    for (int index = 0; index < count; ++index)
        if (Contains(panes[static_cast<size_t>(index)], focus))
            current = index;
    // Starts one step outside the row: of 4 panes, step 1 goes from -1 to 0, step -1 from 4 to 3.
    int index = current < 0 ? (step > 0 ? -1 : count) : current;
    for (int tried = 0; tried < count; ++tried)
    {
        // Adding count keeps the remainder from being negative: from 0 back among 4, -1 becomes 3.
        // The last try returns to the starting pane.
        index = ((index + step) % count + count) % count;
        if (wxWindow* target = FirstFocusable(panes[static_cast<size_t>(index)]))
        {
            target->SetFocusFromKbd();
            return true;
        }
    }
    return false;
}

bool FocusPaneOrFirst(wxAuiManager& docking, const wxString& preferred)
{
    const wxAuiPaneInfo& pane = docking.GetPane(preferred);
    if (pane.IsOk() && pane.IsShown() && pane.window && pane.window->IsShownOnScreen())
        if (wxWindow* target = FirstFocusable(pane.window))
        {
            target->SetFocusFromKbd();
            return true;
        }
    // From outside every pane, the first.
    wxWindow* focus = wxWindow::FindFocus();
    // Takes the focus out of its pane first; otherwise the step below would count from that pane.
    if (focus && focus != docking.GetManagedWindow())
        docking.GetManagedWindow()->SetFocus();
    return FocusNeighbourPane(docking, 1);
}
