#pragma once

#include "app/HelpPane.h"
#include "app/PaneRow.h"
#include "user/ChosenDay.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"
#include "user/SettingsFile.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <stdexcept>
#include <string>
#include <vector>

/// Panes made alone on the hidden test frame, wired as the program wires them, on the
/// runner's data and log of the test's own making: no application, no main window. The
/// training log lives in a fresh home; what the panes say for the status bar is kept.
class LonePanes : public testing::Test
{
protected:
    LonePanes();
    ~LonePanes() override;

    /// The program's pane of that name, made now (once) on the test frame.
    template <class Window> Window& Make(const char* name)
    {
        if (auto* window = dynamic_cast<Window*>(MakeWindow(name)))
            return *window;
        throw std::runtime_error(std::string("no pane of that type: ") + name);
    }
    /// The pane's caption, as the program would set it now.
    wxString Caption(const char* name) const;

    /// A new plan as the settings pane's Update makes it: the user's pulse and week-day order.
    void Race(RaceDistance distance, Level level, const wxDateTime& raceDate, Unit unit = Km);

    RunnerData data;
    RunnerLog log{data};
    RunnerPlan runnerPlan{data, log};
    ChosenDay chosenDay{data};
    /// What the panes said in the status bar, the latest last.
    std::vector<wxString> said;
    /// The runs whose page a pane asked to open, by entry id.
    std::vector<long long> opened;

private:
    wxWindow* MakeWindow(const char* name);
    const PaneRow& Row(const char* name) const;

    wxFileConfig config;
    SettingsFile settingsFile{config};
    HelpPane help;
    struct Made
    {
        const char* name;
        wxWindow* window;
    };
    std::vector<Made> made;
};
