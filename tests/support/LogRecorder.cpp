/*
 * Keeps log records in memory in the order they arrive and answers queries by a linear scan that
 * matches the level exactly, so a search for warnings does not find errors.
 */
#include "LogRecorder.h"

LogRecorder& LogRecorder::Get()
{
    // Owned by wxLog once installed as the active target.
    static LogRecorder* recorder = new LogRecorder;
    return *recorder;
}

std::vector<wxString> LogRecorder::At(wxLogLevel level) const
{
    std::vector<wxString> texts;
    for (const auto& entry : entries)
        if (entry.level == level)
            texts.push_back(entry.text);
    return texts;
}

bool LogRecorder::Contains(wxLogLevel level, const wxString& fragment) const
{
    for (const auto& entry : entries)
        if (entry.level == level && entry.text.Contains(fragment))
            return true;
    return false;
}

void LogRecorder::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // The record info, with its time and source position, is dropped.
    entries.push_back({level, msg});
}
