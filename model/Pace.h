#pragma once

#include "model/Vocabulary.h"

#include <wx/string.h>
#include <wx/datetime.h>

/// Reads "m:ss" (anything after a blank is ignored, so "5:30 min/km" reads too).
/// Unreadable or negative parts give zero, which callers treat as "no pace".
wxTimeSpan ParsePace(const wxString& text);

/// Whole minutes and the remaining whole seconds of a pace.
void SplitPace(const wxTimeSpan& pace, int& minutes, int& seconds);

/// "5:07 min/km".
wxString FormatPace(const wxTimeSpan& pace, Unit unit);

/// "31.5 km": a distance with one decimal, or "–" when it cannot be known (no paces).
wxString DistanceText(double distance, Unit unit);

/// A pace per km as a pace per mile and back, rounded to whole seconds.
wxTimeSpan ConvertPaceUnit(const wxTimeSpan& pace, Unit from, Unit to);
