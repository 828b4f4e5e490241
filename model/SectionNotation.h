#pragma once

#include "model/Intensity.h"

#include <wx/string.h>

#include <vector>

/// Parses the workout notation of a training type:
///   unit "," ( level ( "," zone "," amount | "," N "X" )* "," "-1" )*
/// where the unit is 0 km, 1 miles, 2 minutes or -1 for no levels, "NX" opens a group
/// repeated N times and "1X" closes it. Unreadable parts are logged and skipped.
std::vector<IntensityPtr> ParseSections(const wxString& text);
