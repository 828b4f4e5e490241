/*
 * Makes the lines of the calendar file. A record is a cached part before the date, the date itself
 * and a cached part after it, so trainings that differ only in their day share the formatting
 * work.
 */
#include "model/CalendarRecord.h"

#include "model/IsoDate.h"
#include "model/TrainingType.h"

#include <wx/intl.h>

#include <map>
#include <tuple>
#include <utility>

wxString CalendarHeader()
{
    // Calendar programs map the columns by these English names: never translated.
    return "Subject,Start Date,All Day Event,Description,Private";
}

wxString CsvField(const wxString& text, bool alwaysQuoted)
{
    // Quotes are doubled inside a quoted field: say "go" becomes "say ""go""".
    if (!alwaysQuoted && text.find_first_of("\",\r\n") == wxString::npos)
        return text;
    wxString quoted = text;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

namespace
{
using RecordKey = std::tuple<int, int, int>;
using RecordParts = std::pair<wxString, wxString>;

RecordParts MakeParts(const Training& training, Unit displayUnit)
{
    // A dated training without a start time is an all-day event.
    const wxString subject =
        wxString::Format("%s %d", TrainingTypes()[training.type].name, training.level);
    // The first part ends and the second begins with a comma, leaving the gap for the date.
    return {CsvField(subject, false) + ",",
            ",True," + CsvField(training.Describe(displayUnit), true) + ",True"};
}
} // namespace

wxString CalendarRecord(const Training& training, Unit displayUnit)
{
    static std::map<RecordKey, RecordParts> cache;
    // Whatever shapes the cached parts has to be in this key; the date is added per record.
    const RecordKey key(training.type, training.level, displayUnit);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, MakeParts(training, displayUnit)).first;
    wxString record;
    // An ISO date such as 2027-04-11 takes 10 characters.
    record.reserve(found->second.first.length() + 10 + found->second.second.length());
    record << found->second.first << IsoDate(training.date) << found->second.second;
    return record;
}
