#pragma once

#include "model/Plan.h"

#include <wx/datetime.h>
#include <wx/string.h>

/// The day of the race: the last training of the plan's last week; invalid for an empty plan.
wxDateTime RaceDay(const Plan& plan);

/// "Race in 12 days (Sunday 2027-04-18)", "Race in 1 day (...)", "Race day!" on the day,
/// and empty after it or without a race day.
wxString RaceCountdownText(const wxDateTime& today, const wxDateTime& raceDay);
