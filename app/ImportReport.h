#pragma once

#include <wx/string.h>

class wxWindow;

/// The report of an import: its summary on top, a line per file in a list that scrolls, and
/// OK always in view, however many files there were.
void ShowImportReport(wxWindow* parent, const wxString& summary, const wxString& lines);
