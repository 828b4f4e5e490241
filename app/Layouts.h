#pragma once

#include "app/PaneRow.h"
#include "user/SettingsFile.h"

#include <wx/aui/aui.h>

#include <wx/string.h>

#include <map>
#include <optional>
#include <vector>

/// The built-in layouts' names as stored (English; translated where shown), in the order the
/// runner meets them.
const std::vector<const char*>& BuiltInLayoutNames();

/// The named window layouts (the docking manager's own texts) and the one in use.
class Layouts
{
public:
    /// Reads the numbered layouts until the first missing one, then "LastPerspective".
    /// A layout the docking manager could not read is left out; returns how many were.
    int Read(SettingsFile& settings);
    /// Writes every layout and "LastPerspective"; stale numbered names are removed.
    void WritePerspectives(SettingsFile& settings);

    /// The set of built-in layouts this version gives: 2 adds "Runs" to the first five.
    static constexpr int CurrentGeneration = 2;
    /// Whether the store was given the built-in layouts of an earlier version only.
    bool LacksNewBuiltIns() const { return generation < CurrentGeneration; }

    /// Saves the built-in arrangements for a window whose panes have `client`, each leaving
    /// the table at least `tableHeight` and each pane its least width; the live panes keep
    /// their sizes. With `onlyNew`, only the layouts a later version added are saved: the
    /// others stay as the runner kept them (or deleted them).
    void BuildBuiltIn(wxAuiManager& manager, const std::vector<PaneRow>& panes,
                      const wxSize& weekDaySize, const wxSize& client, int tableHeight,
                      bool onlyNew = false);
    /// Loads the arrangement kept at the last exit, else the layout in use; "Create" when
    /// none is named or the named one is not stored. False when there is nothing to load.
    bool RestoreCurrent(wxAuiManager& manager);
    /// Whether the layout RestoreCurrent would load shows the named pane; no value when
    /// there is no such layout.
    std::optional<bool> RestoredLayoutShows(wxAuiManager& manager, const wxString& pane) const;

    /// Keeps the arrangement on screen, to be written at exit and restored at the next start.
    void KeepExitLayout(wxAuiManager& manager) { exitLayout = manager.SavePerspective(); }
    /// Starts from a layout by name, not from the last arrangement (a new version).
    void ForgetExitLayout() { exitLayout.clear(); }

    /// Whether the built-in layouts were made for a screen area larger than `area`: there
    /// they may squeeze a pane out of sight (a laptop after a desktop's screen).
    bool MadeForLargerScreen(const wxSize& area) const;
    /// The screen area the built-in layouts were `remade` for, kept with them; a store that
    /// did not know its screen takes this one as its first.
    void MadeFor(const wxSize& area, bool remade)
    {
        if (remade || screen.x <= 0 || screen.y <= 0)
            screen = area;
    }

    /// Mends an arrangement that leaves the table less than `leastTable` high (a stored layout
    /// whose rows took the whole height, a pane shown by the View menu): the rows take the
    /// heights their panes ask for, squeezed so that the table keeps `tableHeight`. True when
    /// it had to.
    static bool MendTable(wxAuiManager& manager, const wxSize& client, int leastTable,
                          int tableHeight);

    /// "Perspective 6" with five stored.
    wxString ProposedName() const;

    std::map<wxString, wxString> perspectives;
    wxString currentPerspective;

private:
    /// The text RestoreCurrent loads; null when there is none.
    const wxString* RestoredText() const;

    wxString exitLayout;
    int generation = CurrentGeneration;
    /// Unknown (zero) for the layouts of an earlier version's store.
    wxSize screen{0, 0};
    // Highest layout number the store held at start-up: its stale names go at exit.
    int highestStored = -1;
};
