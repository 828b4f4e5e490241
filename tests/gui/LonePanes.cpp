#include "LonePanes.h"

#include "GuiSupport.h"
#include "LogRecorder.h"
#include "TestHome.h"

#include <wx/filename.h>
#include <wx/sstream.h>

#include <algorithm>
#include <cstring>

namespace
{
// An empty settings store that never reaches a file.
wxStringInputStream& NoStoredSettings()
{
    static wxStringInputStream empty(wxString{});
    return empty;
}
} // namespace

LonePanes::LonePanes() : config(NoStoredSettings())
{
    const wxString home = TestHome::UseFresh();
    EXPECT_TRUE(log.Open(home + "/log.sqlite3").empty());
    // The plan of a first start, as the program builds it before it makes the panes.
    runnerPlan.ApplyRaceSettings(runnerPlan.StoredRaceSettings());
    LogRecorder::Get().Clear();
}

LonePanes::~LonePanes()
{
    // The newest first: a pane never outlives one it was made after.
    for (auto made_ = made.rbegin(); made_ != made.rend(); ++made_)
        delete made_->window;
}

const PaneRow& LonePanes::Row(const char* name) const
{
    const auto& rows = ProgramPanes();
    const auto row = std::find_if(rows.begin(), rows.end(), [name](const PaneRow& candidate)
                                  { return std::strcmp(candidate.name, name) == 0; });
    if (row == rows.end())
        throw std::runtime_error(std::string("no such pane: ") + name);
    return *row;
}

wxWindow* LonePanes::MakeWindow(const char* name)
{
    for (const Made& pane : made)
        if (std::strcmp(pane.name, name) == 0)
            return pane.window;
    const PaneServices services{data, log, runnerPlan, settingsFile, config, help, chosenDay,
                                [this](const wxString& text) { said.push_back(text); },
                                [this](long long id) { opened.push_back(id); },
                                [this](const RaceSettings& chosen)
                                { runnerPlan.ApplyRaceSettings(chosen); }};
    wxWindow* window = Row(name).make(&TestFrame(), services);
    made.push_back({name, window});
    return window;
}

wxString LonePanes::Caption(const char* name) const
{
    return Row(name).caption({runnerPlan.GetPlan(), chosenDay.Day()});
}

void LonePanes::Race(RaceDistance distance, Level level, const wxDateTime& raceDate, Unit unit)
{
    RaceSettings settings;
    settings.distance = distance;
    settings.level = level;
    settings.unit = unit;
    settings.pulse = data.GetUser().pulse;
    settings.raceDate = raceDate;
    runnerPlan.ApplyRaceSettings(settings);
    // What the program does with a new plan: every pane that follows the day shows today.
    chosenDay.Choose(wxDateTime::Today(), 0, true);
}
