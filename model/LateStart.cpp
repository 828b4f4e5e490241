/*
 * Works out in which week of its plan a runner starts when the race is near, by counting calendar
 * days from the plan's start to today, and puts the result into a sentence.
 */
#include "model/LateStart.h"

#include "model/CivilDays.h"
#include "model/Plan.h"

#include <wx/intl.h>

namespace
{
// Days between two calendar dates, whatever their time of day or a daylight-saving change.
long long CalendarDaysBetween(const wxDateTime& from, const wxDateTime& to)
{
    auto days = [](const wxDateTime& date)
    {
        return DaysFromCivil(date.GetYear(), static_cast<unsigned>(date.GetMonth()) + 1,
                             date.GetDay());
    };
    return days(to) - days(from);
}
} // namespace

std::optional<LateStart> LateStartOf(RaceDistance distance, const wxDateTime& raceDate,
                                     const wxDateTime& today)
{
    // Dates are compared without their times, so a race held today is not yet over.
    if (!IsRaceDistance(distance) || !raceDate.IsValid() || !today.IsValid() ||
        raceDate.GetDateOnly().IsEarlierThan(today.GetDateOnly()))
        return std::nullopt;
    const wxDateSpan length = PlanLength(distance);
    const wxDateTime start = PlanStartDate(raceDate, length);
    const long long daysIn = CalendarDaysBetween(start, today);
    // Days 0 to 6 are week 1, and a negative count means the plan has not begun.
    if (daysIn < 7)
        return std::nullopt;
    LateStart late;
    late.planWeeks = length.GetTotalDays() / 7;
    // 35 days in gives 35 / 7 + 1 = week 6; the full plan then needs a race 5 weeks later.
    late.startWeek = static_cast<int>(daysIn / 7) + 1;
    late.fullPlanRaceDate = raceDate + wxDateSpan::Weeks(late.startWeek - 1);
    return late;
}

wxString LateStartText(const LateStart& start)
{
    return wxString::Format(_("This plan has %d weeks; your race is in %d. You start in week %d."),
                            start.planWeeks, start.WeeksToRace(), start.startWeek);
}
