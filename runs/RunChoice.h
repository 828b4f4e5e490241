#pragma once

#include "runs/Activity.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>

#include <cstdint>
#include <vector>

/// The runs of a file, and why the rest of it is not imported.
struct RunChoice
{
    std::vector<Activity> runs;
    /// Activities of another sport the file names.
    int otherSports = 0;
    /// A line for each activity left out for another reason ("a ride or a drive (31.2 km/h)").
    wxArrayString leftOut;
};

/// The local calendar day a run started on: from the file's own offset to UTC where it
/// gives one, else this computer's time zone.
wxDateTime LocalDayOf(const Activity& activity);

/// Chooses the runs among a file's activities as of `now` (seconds since the epoch, UTC):
/// tracks of one day less than 30 minutes apart are one run (a watch that stopped and went
/// on); an activity without a date, with a placeholder date (before 1980, after tomorrow) or
/// without a duration is none; a track that does not name its sport is a run only at a
/// runner's pace, 5 to 25 km/h on average while moving.
RunChoice ChooseRuns(std::vector<Activity> activities, std::int64_t now);
