#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"

#include <wx/string.h>

/// The plan as a printable page text for the toolkit's HTML renderer: a title with the
/// summary, then one block per week (title, phase, estimated distance and time) listing its
/// trainings with date, name, level, intensity, workout and the runner's bounds. Intensity
/// is written as a word as well as a colour, so a greyscale printout still tells it.
wxString PlanHtml(const Plan& plan, const ZoneGuide& guide);

/// The text with &, < and > written as entities.
wxString HtmlEscaped(const wxString& text);
