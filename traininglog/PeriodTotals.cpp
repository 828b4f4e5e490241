#include "traininglog/PeriodTotals.h"

#include "model/Converter.h"
#include "model/TrainingType.h"

#include <algorithm>
#include <map>

wxDateTime PeriodStart(const wxDateTime& day, TotalsPeriod period)
{
    const wxDateTime date = day.GetDateOnly();
    switch (period)
    {
    case TotalsPeriod::Week:
        return date - wxDateSpan::Days((date.GetWeekDay() + 6) % 7);
    case TotalsPeriod::Month:
        return wxDateTime(1, date.GetMonth(), date.GetYear());
    case TotalsPeriod::Year:
        return wxDateTime(1, wxDateTime::Jan, date.GetYear());
    }
    return date;
}

wxString PeriodLabel(const wxDateTime& first, TotalsPeriod period)
{
    switch (period)
    {
    case TotalsPeriod::Week:
        // The ISO week's year is that of its Thursday.
        return wxString::Format("%d-W%02d", (first + wxDateSpan::Days(3)).GetYear(),
                                static_cast<int>(first.GetWeekOfYear(wxDateTime::Monday_First)));
    case TotalsPeriod::Month:
        return first.Format("%Y-%m");
    case TotalsPeriod::Year:
        return first.Format("%Y");
    }
    return wxString();
}

namespace
{
wxDateTime NextPeriod(const wxDateTime& first, TotalsPeriod period)
{
    switch (period)
    {
    case TotalsPeriod::Week:
        return first + wxDateSpan::Week();
    case TotalsPeriod::Month:
        return first + wxDateSpan::Month();
    case TotalsPeriod::Year:
        return first + wxDateSpan::Year();
    }
    return first + wxDateSpan::Day();
}
} // namespace

std::vector<PeriodTotal> PeriodTotals(const std::vector<LogEntry>& entries, const Plan* plan,
                                      const ZonePaces& paces, TotalsPeriod period)
{
    // Keyed by the period's first day as its calendar date: a key of clock time would
    // shift with summer time.
    std::map<long, PeriodTotal> byStart;
    const auto key = [](const wxDateTime& first)
    { return first.GetYear() * 10000L + first.GetMonth() * 100L + first.GetDay(); };
    const auto at = [&](const wxDateTime& day) -> PeriodTotal&
    {
        const wxDateTime first = PeriodStart(day, period);
        PeriodTotal& total = byStart[key(first)];
        total.first = first;
        return total;
    };
    for (const LogEntry& entry : entries)
    {
        if (!entry.day.IsValid())
            continue;
        PeriodTotal& total = at(entry.day);
        if (entry.status == LogStatus::Skipped)
            continue;
        ++total.done.runs;
        total.done.metres += entry.distanceMetres;
        total.done.seconds += entry.durationSeconds;
        total.done.ascent += entry.ascentMetres;
    }
    if (plan)
    {
        const double metresPerUnit = MetresPerUnit(plan->unit);
        for (const Week& week : plan->weeks)
            for (const Training& training : week.trainings)
            {
                if (training.type == 0 || !IsTrainingType(training.type) ||
                    !training.date.IsValid())
                    continue;
                PeriodTotal& total = at(training.date);
                ++total.plannedRuns;
                total.plannedSeconds += training.GetTime(paces, plan->unit).mean.GetSeconds().ToDouble();
                total.plannedMetres += training.GetDistance(paces, plan->unit).mean * metresPerUnit;
            }
    }
    std::vector<PeriodTotal> totals;
    if (byStart.empty())
        return totals;
    // Every period between the first and the last, the empty ones too.
    const wxDateTime last = byStart.rbegin()->second.first;
    for (wxDateTime first = byStart.begin()->second.first; first <= last;
         first = PeriodStart(NextPeriod(first, period), period))
    {
        const auto found = byStart.find(key(first));
        if (found != byStart.end())
            totals.push_back(found->second);
        else
        {
            PeriodTotal empty;
            empty.first = first;
            totals.push_back(empty);
        }
    }
    return totals;
}
