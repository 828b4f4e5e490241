#pragma once

#include "model/Training.h"

#include <wx/string.h>

/// "Subject,Start Date,All Day Event,Description,Private".
wxString CalendarHeader();

/// One calendar record: `Tempo Run 3,2025-06-01,False,"Tempo Run 3: ...",True`.
/// The parts around the date depend only on type, level and unit, so each is built once.
wxString CalendarRecord(const Training& training, Unit displayUnit);
