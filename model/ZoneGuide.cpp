/*
 * Turns the runner's pulse and paces into the bounds printed beside a workout's sections. The
 * texts are made once per zone and race, and SectionGuideLines then picks one for each section. An
 * empty string stands for unknown bounds all the way through, which is how the later steps know to
 * leave them out.
 */
#include "model/ZoneGuide.h"

#include "model/Intensity.h"
#include "model/Pace.h"
#include "model/RaceTarget.h"
#include "model/TrainingType.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

namespace
{
const wxString EnDash = wxString::FromUTF8("\xE2\x80\x93");
} // namespace

wxString ZoneBoundsText(int zone, const ZoneGuide& guide, Unit displayUnit)
{
    if (!IsZone(zone))
        return wxString();
    wxArrayString parts;
    const Zone& band = ZoneTable()[zone];
    if (guide.pulse > 0)
        parts.Add(wxString::Format(_("pulse %d%s%d"), PulseBound(guide.pulse, band.minPercent),
                                   EnDash, PulseBound(guide.pulse, band.maxPercent)));
    // A null time span means the pace is not known. With both ends known the text is a range; with
    // one, that pace stands alone.
    const wxTimeSpan& low = guide.minPaces[zone];
    const wxTimeSpan& high = guide.maxPaces[zone];
    if (!low.IsNull() && !high.IsNull())
    {
        // The lower pace is written without its unit because FormatPace adds it after the upper
        // one, as in 5:10–5:40 min/km.
        int minutes = 0, seconds = 0;
        SplitPace(low, minutes, seconds);
        parts.Add(wxString::Format(_("pace %d:%02d%s%s"), minutes, seconds, EnDash,
                                   FormatPace(high, displayUnit)));
    }
    else if (!low.IsNull() || !high.IsNull())
        parts.Add(
            wxString::Format(_("pace %s"), FormatPace(low.IsNull() ? high : low, displayUnit)));
    wxString joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined << (i ? ", " : "") << parts[i];
    return joined;
}

ZoneBoundsTexts MakeZoneBoundsTexts(const ZoneGuide& guide, Unit displayUnit)
{
    ZoneBoundsTexts texts;
    for (int zone = 0; zone < ZoneCount; ++zone)
        texts[zone] = ZoneBoundsText(zone, guide, displayUnit);
    // Entry 0 belongs to type 14 and entry 3 to type 17. A race without a target keeps its empty
    // text.
    for (size_t race = 0; race < texts.races.size(); ++race)
        if (const auto target =
                RaceTargetOf(FirstRaceType + static_cast<int>(race), guide, displayUnit))
            texts.races[race] = RaceBoundsText(*target, guide.pulse, displayUnit);
    return texts;
}

wxArrayString SectionGuideLines(int trainingType, const Intensity* workout,
                                const ZoneBoundsTexts& boundsTexts, Unit displayUnit)
{
    wxArrayString lines;
    if (!workout)
        return lines;
    bool anyBounds = false;
    for (const SectionPtr& section : workout->sections)
    {
        const wxString amount = section->GetText(displayUnit, true, true);
        // The race check comes first, as only race types may index the races array: type 15 reads
        // entry 1. Other workouts go by the section's zone, and a value that is no zone reads
        // entry 0 instead of running past the table.
        const wxString& bounds =
            IsRaceType(trainingType) ? boundsTexts.races[static_cast<size_t>(trainingType - FirstRaceType)]
                                     : boundsTexts[IsZone(section->zone) ? section->zone : 0];
        anyBounds = anyBounds || !bounds.empty();
        lines.Add(bounds.empty() ? amount : wxString::Format(_("%s: %s"), amount, bounds));
    }
    // Without any bound the lines would only repeat the workout text.
    if (!anyBounds)
        lines.clear();
    return lines;
}
