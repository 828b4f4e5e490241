/*
 * Gives a workout's text and sums its time and distance over its top-level sections; whether the
 * time can be told is checked separately, by walking into nested groups too.
 */
#include "model/Intensity.h"

#include "model/NumberText.h"

wxString Intensity::GetText(Unit displayUnit) const
{
    wxString text;
    AppendInteger(text, level);
    for (size_t i = 0; i < sections.size(); ++i)
    {
        // Level 1 with two sections reads "1: first, second"; without sections only the number
        // remains.
        text += i == 0 ? wxS(": ") : wxS(", ");
        sections[i]->AppendText(text, displayUnit, true, true);
    }
    return text;
}

TimeEstimates Intensity::GetTime(const ZonePaces& paces, Unit displayUnit) const
{
    TimeEstimates sum;
    for (const auto& section : sections)
        sum += section->GetTime(paces, displayUnit);
    return sum;
}

DistanceEstimates Intensity::GetDistance(const ZonePaces& paces, Unit displayUnit) const
{
    DistanceEstimates sum;
    for (const auto& section : sections)
        sum += section->GetDistance(paces, displayUnit);
    return sum;
}

namespace
{
bool TimesKnown(const std::vector<SectionPtr>& sections, const ZonePaces& paces)
{
    for (const SectionPtr& section : sections)
    {
        if (!TimesKnown(section->children, paces))
            return false;
        // One of the two paces is enough; only when both are null is the time unknown. IsZone
        // comes first because the zone then indexes the pace arrays.
        if (dynamic_cast<const SectionDistance*>(section.get()) && IsZone(section->zone) &&
            paces.minPaces[section->zone].IsNull() && paces.maxPaces[section->zone].IsNull())
            return false;
    }
    return true;
}
} // namespace

bool TimeIsKnown(const Intensity& workout, const ZonePaces& paces)
{
    return TimesKnown(workout.sections, paces);
}
