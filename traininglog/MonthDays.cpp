/*
 * Builds the six-week grid of a month's calendar from a plan and the log. Trainings and log
 * entries are first sorted into one slot per grid day, by their distance from the grid's first
 * Monday; a second pass then walks the days in order and sums up each slot. The span and the grid
 * take their first day from the same function, so a caller can read the log for just that span and
 * pass the entries on.
 */
#include "traininglog/MonthDays.h"

#include "model/Converter.h"
#include "model/TrainingType.h"

#include <wx/arrstr.h>

#include <cmath>
#include <map>

namespace
{
// Six rows of seven are enough: at most 6 days come before the first of the month and 31 belong to
// it, 37 in all. Must equal the array size of MonthDays.
constexpr int DayCount = 42;

wxDateTime MondayOnOrBefore(const wxDateTime& day)
{
    wxDateTime monday = day.GetDateOnly();
    while (monday.GetWeekDay() != wxDateTime::Mon)
        monday -= wxDateSpan::Day();
    return monday;
}
} // namespace

std::pair<wxDateTime, wxDateTime> MonthDaysSpan(const wxDateTime& month)
{
    wxDateTime firstOfMonth = month.GetDateOnly();
    firstOfMonth.SetDay(1);
    const wxDateTime first = MondayOnOrBefore(firstOfMonth);
    // Both ends are included: January 2027 starts on a Friday, so its span is 28 December to 7
    // February.
    return {first, first + wxDateSpan::Days(DayCount - 1)};
}

MonthDays MakeMonthDays(const wxDateTime& monthDay, const Plan* plan, const PlanProgress* progress,
                        const std::vector<LogEntry>& entries, const ZonePaces& paces, Unit unit)
{
    wxDateTime month = monthDay.GetDateOnly();
    month.SetDay(1);
    // The lambda below needs its init capture because C++17 lets no lambda capture a structured
    // binding by name.
    const auto [first, last] = MonthDaysSpan(month);
    // A day's place in the grid from its distance to the first day, rounded: a day across a
    // change of daylight-saving time is 23 or 25 hours long. No time-zone lookup per day.
    const auto indexOf = [&first = first](const wxDateTime& day)
    { return static_cast<int>(std::lround((day - first).GetSeconds().ToDouble() / 86400)); };
    // Points into the caller's plan, in plan order; that order decides the joined names and whose
    // colour is kept.
    std::array<std::vector<std::pair<const Week*, const Training*>>, DayCount> planned;
    if (plan)
        for (const Week& week : plan->weeks)
            for (const Training& training : week.trainings)
            {
                if (training.type == 0 || !IsTrainingType(training.type) ||
                    training.date.IsEarlierThan(first) ||
                    training.date.IsLaterThan(last + wxDateSpan::Day()))
                    continue;
                const int index = indexOf(training.date);
                if (index >= 0 && index < DayCount)
                    planned[static_cast<size_t>(index)].emplace_back(&week, &training);
            }
    std::array<std::vector<const LogEntry*>, DayCount> logged;
    for (const LogEntry& entry : entries)
    {
        const int index = indexOf(entry.day);
        if (index >= 0 && index < DayCount)
            logged[static_cast<size_t>(index)].push_back(&entry);
    }
    MonthDays days;
    // For January 2027 this is slot 4, and monthEnd is 35, one past the 31st.
    const int monthStart = indexOf(month);
    const int monthEnd =
        monthStart + wxDateTime::GetNumberOfDays(month.GetMonth(), month.GetYear());
    // A workout's time, once per kind.
    std::map<std::pair<int, int>, wxTimeSpan> times;
    wxDateTime date = first;
    for (size_t i = 0; i < days.size(); ++i)
    {
        CalendarDay& day = days[i];
        day.date = date;
        day.inMonth = static_cast<int>(i) >= monthStart && static_cast<int>(i) < monthEnd;
        wxArrayString names;
        wxTimeSpan time;
        Outcome outcome = Outcome::Upcoming;
        for (const auto& [week, training] : planned[i])
        {
            names.Add(TrainingTypes()[training->type].name);
            day.colourIndex = TrainingTypeColourIndex[training->type];
            // Paces and unit are fixed for the whole call, so type and level alone decide the
            // time.
            const std::pair<int, int> kind{training->type, training->level};
            auto known = times.find(kind);
            if (known == times.end())
            {
                const Intensity* workout =
                    TrainingTypes()[training->type].GetLevel(training->level);
                known =
                    times.emplace(kind, workout ? workout->GetTime(paces, unit).mean : wxTimeSpan())
                        .first;
            }
            time += known->second;
            if (progress)
            {
                const Outcome own = progress->OutcomeOf(*week, *training);
                // A day with two trainings shows the one less done; a training before the
                // runner started asks nothing of the day.
                const bool open = outcome == Outcome::Upcoming || outcome == Outcome::BeforeStart;
                // Relies on the order of Outcome's values: Done then Missed gives Missed, as 4 >
                // 1. BeforeStart has the highest value but must not win, so Missed then
                // BeforeStart stays Missed, and BeforeStart then Done becomes Done.
                if ((open && own != Outcome::Upcoming) ||
                    (own != Outcome::BeforeStart &&
                     static_cast<int>(own) > static_cast<int>(outcome)))
                    outcome = own;
            }
        }
        // The '\0' turns off wxJoin's escaping, which would put a backslash before a "+" inside a
        // name.
        day.planned = wxJoin(names, '+', '\0');
        if (!names.empty())
            day.plannedAmount = time.Format("%H:%M:%S");
        day.outcome = outcome;
        for (const LogEntry* entry : logged[i])
        {
            day.logged = true;
            if (entry->status != LogStatus::Skipped)
                day.distanceRun += entry->distanceMetres / MetresPerUnit(unit);
        }
        if (names.empty() && day.logged)
            day.outcome = Outcome::Done;
        // A calendar day, not 24 hours, so the date stays at midnight when the clocks change.
        date += wxDateSpan::Day();
    }
    return days;
}
