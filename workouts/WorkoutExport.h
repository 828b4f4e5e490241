#pragma once

#include "model/Plan.h"
#include "traininglog/PlanProgress.h"
#include "workouts/WorkoutSteps.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

/// A training to send to the watch and the name of its file.
struct WorkoutToSend
{
    const Training* training = nullptr;
    /// "2027-01-12 Speed Play Run 5.fit"; a second one of the same name on a day is "(2)".
    wxString fileName;
};

/// The plan's trainings (rest days left out) from `first` to `last`, both days included.
std::vector<WorkoutToSend> WorkoutsToSend(const Plan& plan, const wxDateTime& first,
                                          const wxDateTime& last);

/// Leaves out the workouts of trainings the log holds as done or partly done: they were run
/// already. How many were left out.
int LeaveOutRunTrainings(std::vector<WorkoutToSend>& workouts, const Plan& plan,
                         const PlanProgress& progress);

struct SendResult
{
    int written = 0;
    /// The first file that could not be written and why; the files before it are written.
    wxString error;
};

/// Writes each workout as a FIT file into `folder` (made at `created`, Unix seconds); files
/// of the same name are replaced.
SendResult WriteWorkouts(const std::vector<WorkoutToSend>& workouts, const ZoneGuide& guide,
                         Unit unit, TargetKind kind, const wxString& folder, std::int64_t created);

/// The new-files folders of watches mounted below `mountRoots` (`<root>/<volume>/GARMIN/
/// NewFiles`, the name's case as the volume has it), in the order found.
wxArrayString FindWatchFolders(const wxArrayString& mountRoots);
/// Where the desktop mounts removable drives: /media/<user>, /run/media/<user>, /media.
wxArrayString RemovableMountRoots();
