#pragma once

#include <wx/aui/framemanager.h>
#include <wx/datetime.h>

#include "views/RunCommands.h"

#include <functional>
#include <utility>
#include <vector>

class HelpPane;
class Plan;
class RunnerData;
class RunnerLog;
class RunnerPlan;
struct RaceSettings;
class ChosenDay;
class SettingsFile;
class wxConfigBase;

/// The built-in layouts, as bits: the ones a pane shows in.
enum BuiltInLayout : unsigned
{
    /// The panes as docked at start.
    InDefault = 1u << 0,
    InCreate = 1u << 1,
    InTraining = 1u << 2,
    InCalculator = 1u << 3,
    InHelp = 1u << 4,
    InRuns = 1u << 5,
};

/// What a pane's factory may use.
struct PaneServices
{
    RunnerData& data;
    RunnerLog& log;
    RunnerPlan& plan;
    SettingsFile& settings;
    /// The settings store itself, for windows that keep their own keys.
    wxConfigBase& config;
    HelpPane& help;
    /// The day the runner looks at: panes that follow it show it, panes that choose a day
    /// choose it here.
    ChosenDay& chosen;
    /// Says something in the window's status bar.
    std::function<void(const wxString& text)> showStatus;
    /// Opens the page of a logged run, by its entry's id.
    std::function<void(long long id)> openRun;
    /// The plan from the settings the runner chose (the settings pane's Update).
    std::function<void(const RaceSettings& chosen)> updatePlan;
    /// Edit, delete and show the day of a logged run (and open it).
    RunCommands runCommands{};
};

/// What captions are made of.
struct CaptionFacts
{
    const Plan* plan = nullptr;
    /// The day the today pane shows; invalid for today.
    wxDateTime shownDay;
};

/// One docked pane: everything the application needs to make, dock, size and name it.
struct PaneRow
{
    /// The docking manager's name, kept in stored layouts.
    const char* name;
    /// What the View menu calls it, untranslated (marked with wxTRANSLATE).
    const char* title;
    wxString (*caption)(const CaptionFacts& facts);
    /// Makes the pane's window (or, for a pane that waits, its content) in `parent`.
    std::function<wxWindow*(wxWindow* parent, const PaneServices& services)> make;
    /// wxAUI_DOCK_TOP, ..., wxAUI_DOCK_CENTRE; layer and position within it.
    int direction;
    int layer;
    int position;
    /// The built-in layouts that show it; InDefault also means shown as docked.
    unsigned layouts;
    /// Its content is made the first time the pane is on screen.
    bool waitsUntilShown;
    /// Best and least sizes from the content, at docking or when made later, unless a
    /// loaded layout brought sizes already. None: the pane fills what is left.
    void (*sizeFromContent)(wxAuiPaneInfo& pane, wxWindow& content) = nullptr;
    /// Sizes that are a share of the screen, set at docking.
    void (*sizeFromScreen)(wxAuiPaneInfo& pane) = nullptr;
};

/// Every pane of the program, in the order they are made and docked.
const std::vector<PaneRow>& ProgramPanes();
