/*
 * Builds the workout text of a level and adds up its time and distance estimates by asking each
 * section in turn for its share.
 */
#include "model/Intensity.h"

#include "model/NumberText.h"

wxString Intensity::GetText(Unit displayUnit) const
{
    wxString text;
    AppendInteger(text, level);
    for (size_t i = 0; i < sections.size(); ++i)
    {
        // A colon follows the level and commas part the later sections; without sections the text
        // is the number alone.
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
