#pragma once

#include "traininglog/LogEntry.h"

#include <wx/string.h>

#include <string>
#include <vector>

/// The log as comma-separated values: a header line naming the columns, then one row per
/// entry with every field, days and moments in ISO form, texts quoted. A spreadsheet opens
/// it; reading it back gives the same entries.
std::string WriteLogCsv(const std::vector<LogEntry>& entries);

struct LogCsvReading
{
    std::vector<LogEntry> entries;
    /// Empty when the whole text was read; else the first fault, naming its row.
    wxString error;
};

/// Reads what WriteLogCsv wrote (columns found by their header name, in any order, unknown
/// ones left aside). The first fault ends the reading, with no entries.
LogCsvReading ReadLogCsv(const std::string& text);
