#include "model/Intensity.h"

#include "model/NumberText.h"

wxString Intensity::GetText(Unit displayUnit) const
{
    wxString text;
    AppendInteger(text, level);
    for (size_t i = 0; i < sections.size(); ++i)
    {
        text += i == 0 ? wxS(": ") : wxS(", ");
        sections[i]->AppendText(text, displayUnit, true, true);
    }
    return text;
}

TimeEstimates Intensity::GetTime(Unit displayUnit) const
{
    TimeEstimates sum;
    for (const auto& section : sections)
        sum += section->GetTime(displayUnit);
    return sum;
}

DistanceEstimates Intensity::GetDistance(Unit displayUnit) const
{
    DistanceEstimates sum;
    for (const auto& section : sections)
        sum += section->GetDistance(displayUnit);
    return sum;
}
