#include "model/Intensity.h"

wxString Intensity::GetText(Unit displayUnit) const
{
    wxString text = wxString::Format(wxS("%d"), level);
    for (size_t i = 0; i < sections.size(); ++i)
    {
        text += i == 0 ? ": " : ", ";
        text += sections[i]->GetText(displayUnit, true, true);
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
