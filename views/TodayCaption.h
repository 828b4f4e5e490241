#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

/// "Training Monday 2024-05-13": the caption of the pane that shows a day.
wxString TodayCaption(const wxDateTime& date);
