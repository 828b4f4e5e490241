#pragma once

#include "model/Training.h"

#include <wx/string.h>

/// "Subject,Start Date,All Day Event,Description,Private".
wxString CalendarHeader();

/// A field quoted as RFC 4180 asks: in double quotes when `alwaysQuoted` or when it holds
/// a quote, a comma or a line break, with its quotes doubled.
wxString CsvField(const wxString& text, bool alwaysQuoted);

/// One calendar record, an all-day event: `Tempo Run 3,2025-06-01,True,"Tempo Run 3: ...",True`.
/// The parts around the date depend only on type, level and unit, so each is built once.
wxString CalendarRecord(const Training& training, Unit displayUnit);
