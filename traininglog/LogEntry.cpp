/*
 * Converts an entry's status and zone times to the texts kept outside the program and back, and
 * tells whether an extra run is empty. Each reading function returns no value for a text it
 * doesn't know, leaving the message to its caller.
 */
#include "traininglog/LogEntry.h"

#include <wx/arrstr.h>

#include <algorithm>

namespace
{
// Indexed by the value of LogStatus, so the order must match the enum, and a new status also needs
// the count of 4 in both loops below raised.
const char* const Words[] = {"done", "partly", "skipped", "extra"};
} // namespace

const char* StatusWord(LogStatus status)
{
    return Words[static_cast<int>(status)];
}

std::optional<LogStatus> StatusFromWord(std::string_view word)
{
    for (int status = 0; status < 4; ++status)
        if (word == Words[status])
            return static_cast<LogStatus>(status);
    return std::nullopt;
}

std::optional<LogStatus> StatusFromWord(const wxString& word)
{
    for (int status = 0; status < 4; ++status)
        if (word == Words[status])
            return static_cast<LogStatus>(status);
    return std::nullopt;
}

wxString ZoneSecondsText(const ZoneSeconds& seconds)
{
    // All zeros become an empty text, which ZoneSecondsFromText reads back as all zeros.
    if (std::all_of(seconds.begin(), seconds.end(), [](int value) { return value == 0; }))
        return wxString();
    wxString text;
    for (int value : seconds)
        text += wxString::Format(text.empty() ? "%d" : ",%d", value);
    return text;
}

std::optional<ZoneSeconds> ZoneSecondsFromText(const wxString& text)
{
    ZoneSeconds seconds{};
    if (text.empty())
        return seconds;
    // The null escape character turns off wxSplit's backslash handling. Empty pieces are kept, so
    // "0,,1800,300,0,0" has six parts and fails on the empty one.
    const wxArrayString values = wxSplit(text, ',', '\0');
    if (values.size() != seconds.size())
        return std::nullopt;
    // No run lasts a week.
    constexpr long Most = 7 * 24 * 3600;
    for (size_t zone = 0; zone < seconds.size(); ++zone)
    {
        long value = -1;
        // ToLong alone would let leading blanks through; IsNumber refuses them but allows a sign,
        // hence the test for negative values.
        if (values[zone].empty() || !values[zone].IsNumber() || !values[zone].ToLong(&value) ||
            value < 0 || value > Most)
            return std::nullopt;
        seconds[zone] = static_cast<int>(value);
    }
    return seconds;
}

// Either a time or a distance is enough to make it a run; entries with another status are never
// empty in this sense.
bool IsEmptyExtraRun(const LogEntry& entry)
{
    return entry.status == LogStatus::Extra && entry.durationSeconds <= 0 &&
           entry.distanceMetres <= 0;
}
