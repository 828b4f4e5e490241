/*
 * Reads a week's phase code, words its headings and totals its trainings' estimates. Totals are
 * summed afresh on each call, so they follow the paces and unit passed in.
 */
#include "model/Week.h"

#include "model/Pace.h"

#include <cmath>

#include <wx/intl.h>
#include <wx/log.h>

bool Week::SetPhase(const wxString& phaseText)
{
    // The blank stands in for the first letter of an empty text, which then ends in the error
    // branch.
    const wxUniChar letter = phaseText.empty() ? wxUniChar(' ') : phaseText[0];
    if (letter == 'B')
        phase = Base;
    else if (letter == 'P')
        phase = Peak;
    else if (letter == 'T')
        phase = Taper;
    else
    {
        wxLogError(_("Could not parse week phase: %s"), phaseText);
        // A failed parse leaves phase and recovery as they were.
        return false;
    }
    // "BR", "PR": a lighter week within the base or peak phase.
    recovery = phaseText.length() > 1 && phaseText[1] == 'R';
    return true;
}

wxString Week::GetTitle() const
{
    return wxString::Format(_("Week %d"), number);
}

wxString Week::GetPhaseText() const
{
    if (recovery)
        return wxString::Format(_("%s phase, recovery week"), PhaseNames()[phase]);
    return wxString::Format(_("%s phase"), PhaseNames()[phase]);
}

TimeEstimates Week::GetTime(const ZonePaces& paces, Unit displayUnit) const
{
    TimeEstimates sum;
    for (const Training& training : trainings)
        sum += training.GetTime(paces, displayUnit);
    return sum;
}

DistanceEstimates Week::GetDistance(const ZonePaces& paces, Unit displayUnit) const
{
    DistanceEstimates sum;
    for (const Training& training : trainings)
        sum += training.GetDistance(paces, displayUnit);
    return sum;
}

wxString Week::GetTotalsText(const ZonePaces& paces, Unit displayUnit) const
{
    const double distance = GetDistance(paces, displayUnit).mean;
    const wxString time = GetTime(paces, displayUnit).mean.Format(wxDefaultTimeSpanFormat);
    // Distances of timed sections are divided by the pace, so a single zone without paces makes
    // the whole week's sum infinite or NaN; such a sum goes to DistanceText instead of being
    // printed as a number.
    if (std::isfinite(distance))
        return wxString::Format(_("%.1lf %s, %s"), distance, UnitNames()[displayUnit], time);
    return DistanceText(distance, displayUnit) + ", " + time;
}
