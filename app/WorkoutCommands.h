#pragma once

#include "views/SendWorkoutsDialog.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <optional>

class RunnerData;
class RunnerPlan;
class wxWindow;

/// Sends the plan's trainings to the watch as workout files: asks for the days, the kind of
/// target and the folder (a mounted watch's folder for new files when one is found), writes
/// the files and says how many went where.
class WorkoutCommands
{
public:
    WorkoutCommands(std::function<wxWindow*()> frame,
                    std::function<void(const wxString& status)> showStatus);

    void Send(RunnerData& data, const RunnerPlan& runnerPlan);

    /// Asks for the choice, starting from `proposed`; the dialog by default, replaced by tests.
    std::function<std::optional<WorkoutChoice>(const WorkoutChoice& proposed, bool pacesKnown)>
        askChoice;
    /// Tells the outcome; a message box by default, replaced by tests.
    std::function<void(const wxString& message, bool failed)> showResult;
    /// Where removable drives are mounted; replaced by tests.
    std::function<wxArrayString()> mountRoots;

private:
    std::function<wxWindow*()> frame;
    std::function<void(const wxString&)> showStatus;
    wxString lastFolder;
};
