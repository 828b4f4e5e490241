#include "model/RaceCountdown.h"

#include "model/IsoDate.h"

#include <wx/intl.h>

#include <cmath>

wxDateTime RaceDay(const Plan& plan)
{
    if (plan.weeks.empty() || plan.weeks.back().trainings.empty())
        return wxDateTime();
    return plan.weeks.back().trainings.back().date;
}

wxString RaceCountdownText(const wxDateTime& today, const wxDateTime& raceDay)
{
    if (!today.IsValid() || !raceDay.IsValid())
        return wxString();
    // Calendar days: a daylight-saving change in between makes one of them 23 or 25 hours
    // long, so the span between the midnights is rounded, not cut.
    const double seconds = (raceDay.GetDateOnly() - today.GetDateOnly()).GetSeconds().ToDouble();
    const int days = static_cast<int>(std::lround(seconds / 86400.0));
    if (days < 0)
        return wxString();
    if (days == 0)
        return _("Race day!");
    return wxString::Format(wxPLURAL("Race in %d day (%s %s)", "Race in %d days (%s %s)", days),
                            days,
                            wxDateTime::GetWeekDayName(raceDay.GetWeekDay(), wxDateTime::Name_Full),
                            IsoDate(raceDay));
}
