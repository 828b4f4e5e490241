#include "model/CalendarRecord.h"

#include "model/IsoDate.h"
#include "model/TrainingType.h"

#include <wx/intl.h>

#include <map>
#include <tuple>
#include <utility>

wxString CalendarHeader()
{
    return _("Subject,Start Date,All Day Event,Description,Private");
}

namespace
{
using RecordKey = std::tuple<int, int, int>;
using RecordParts = std::pair<wxString, wxString>;

RecordParts MakeParts(const Training& training, Unit displayUnit)
{
    // Filled with a marker for the date, so a translated format may order its fields freely.
    const wxString marker = wxString(wxUniChar(0xE000));
    const wxString record =
        wxString::Format(_("%s %d,%s,False,%s,True"), TrainingTypes()[training.type].name,
                         training.level, marker, "\"" + training.Describe(displayUnit) + "\"");
    return {record.BeforeFirst(marker[0]), record.AfterFirst(marker[0])};
}
} // namespace

wxString CalendarRecord(const Training& training, Unit displayUnit)
{
    static std::map<RecordKey, RecordParts> cache;
    const RecordKey key(training.type, training.level, displayUnit);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, MakeParts(training, displayUnit)).first;
    return found->second.first + IsoDate(training.date) + found->second.second;
}
