/*
 * Sorts logged runs and planned trainings into weeks, months or years, and turns each sum into
 * table cells, chart values or a sentence. Both sources find their bucket through PeriodStart, so
 * runs and trainings of one period meet in the same PeriodTotal. Sums are held in metres and
 * seconds whatever the plan's unit; the text and value functions convert to the runner's unit only
 * when they read a total.
 */
#include "traininglog/PeriodTotals.h"

#include "model/CivilDays.h"
#include "model/Converter.h"
#include "model/TrainingType.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <wx/intl.h>

wxDateTime PeriodStart(const wxDateTime& day, TotalsPeriod period)
{
    const wxDateTime date = day.GetDateOnly();
    switch (period)
    {
    case TotalsPeriod::Week:
        // GetWeekDay counts from Sunday as 0, so the shift makes Monday the week's start: Monday
        // goes back (1 + 6) % 7 = 0 days, Sunday (0 + 6) % 7 = 6.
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
    // `first` must be the week's Monday, or three days on is not its Thursday. Monday 2024-12-30
    // has its Thursday on 2025-01-02 and reads "2025-W01".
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
// Steps by calendar spans rather than a fixed number of hours, as months and years differ in
// length and a change of summer time makes a day longer or shorter.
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
    // For a value outside the enum PeriodStart gives the day itself; one day on matches that and
    // keeps the loop in PeriodTotals moving.
    return first + wxDateSpan::Day();
}
} // namespace

std::vector<PeriodTotal> PeriodTotals(const std::vector<LogEntry>& entries, const Plan* plan,
                                      const ZonePaces& paces, TotalsPeriod period)
{
    // Ordered by day key: the first and last elements are later taken as the earliest and latest
    // period.
    std::map<long, PeriodTotal> byStart;
    const auto key = CalendarDayKey;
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
        // Fetched before the status is looked at, so a skipped training still creates its period
        // and can widen the range, though it adds nothing to the sums.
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
                // Rest days (type 0) and unknown types create no period and don't count as planned
                // runs, so a week of rest alone has no plan.
                if (training.type == 0 || !IsTrainingType(training.type) ||
                    !training.date.IsValid())
                    continue;
                PeriodTotal& total = at(training.date);
                ++total.plannedRuns;
                total.plannedSeconds += training.GetTime(paces, plan->unit).mean.GetSeconds().ToDouble();
                // GetDistance answers in the plan's unit, hence the factor. One distance that is
                // not finite makes the whole period's sum so, and the readers below test for that.
                total.plannedMetres += training.GetDistance(paces, plan->unit).mean * metresPerUnit;
            }
    }
    std::vector<PeriodTotal> totals;
    if (byStart.empty())
        return totals;
    // Every period between the first and the last, the empty ones too.
    const wxDateTime last = byStart.rbegin()->second.first;
    // Runs in January and March alone give three totals, February's being zero. PeriodStart is
    // applied to each step so that its key is built just as those of the buckets were.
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

wxString TotalsColumnTitle(TotalsColumn column, Unit unit)
{
    const wxString units = unit == Miles ? _("miles") : _("km");
    switch (column)
    {
    case TotalsColumn::Period:
        return _("Period");
    case TotalsColumn::Runs:
        return _("Runs");
    case TotalsColumn::Distance:
        return wxString::Format(_("Distance (%s)"), units);
    case TotalsColumn::Time:
        return _("Time");
    case TotalsColumn::Climb:
        return _("Climb");
    }
    return wxString();
}

wxString TotalsCellText(const PeriodTotal& total, TotalsColumn column, TotalsPeriod period,
                        Unit unit)
{
    const double metresPerUnit = MetresPerUnit(unit);
    const auto withPlan = [&](const wxString& done, const wxString& planned)
    { return total.HasPlan() ? done + " / " + planned : done; };
    switch (column)
    {
    case TotalsColumn::Period:
        return PeriodLabel(total.first, period);
    case TotalsColumn::Runs:
        return withPlan(wxString::Format("%d", total.done.runs),
                        wxString::Format("%d", total.plannedRuns));
    case TotalsColumn::Distance:
        // An unknown planned distance reads "32.4 / -", while planned runs and time are still
        // shown.
        return withPlan(wxString::Format("%.1f", total.done.metres / metresPerUnit),
                        std::isfinite(total.plannedMetres)
                            ? wxString::Format("%.1f", total.plannedMetres / metresPerUnit)
                            : wxString("-"));
    case TotalsColumn::Time:
        return withPlan(RunTimeText(total.done.seconds), RunTimeText(total.plannedSeconds));
    case TotalsColumn::Climb:
        return total.done.ascent > 0 ? HeightText(total.done.ascent, unit) : wxString();
    }
    return wxString();
}

double DoneValue(const PeriodTotal& total, TotalsMeasure measure, Unit unit)
{
    switch (measure)
    {
    case TotalsMeasure::Distance:
        return total.done.metres / MetresPerUnit(unit);
    case TotalsMeasure::Time:
        return total.done.seconds / 3600.0;
    case TotalsMeasure::Runs:
        return total.done.runs;
    case TotalsMeasure::Climb:
        return unit == Miles ? total.done.ascent * FeetPerMetre : total.done.ascent;
    }
    return 0;
}

// NAN keeps "nothing planned" apart from a planned zero, so callers must test the result before
// calculating or drawing with it. A planned distance that is not finite passes through the
// division unchanged.
double PlannedValue(const PeriodTotal& total, TotalsMeasure measure, Unit unit)
{
    if (!total.HasPlan())
        return NAN;
    switch (measure)
    {
    case TotalsMeasure::Distance:
        return total.plannedMetres / MetresPerUnit(unit);
    case TotalsMeasure::Time:
        return total.plannedSeconds / 3600.0;
    case TotalsMeasure::Runs:
        return total.plannedRuns;
    case TotalsMeasure::Climb:
        return NAN;
    }
    return NAN;
}

wxString DescribePeriod(const PeriodTotal& total, TotalsPeriod period, Unit unit)
{
    wxString text = PeriodLabel(total.first, period) + ": " + RunTotalsText(total.done, unit);
    if (total.HasPlan())
    {
        text += "; " + wxString::Format(_("planned %s"),
                                        wxString::Format(wxPLURAL("%d run", "%d runs",
                                                                  total.plannedRuns),
                                                         total.plannedRuns));
        // Here an unknown distance is left out altogether, and the planned time follows the runs
        // directly.
        if (std::isfinite(total.plannedMetres))
            text += wxString::Format(", %.1f %s", total.plannedMetres / MetresPerUnit(unit),
                                     unit == Miles ? _("miles") : _("km"));
        text += ", " + RunTimeText(total.plannedSeconds);
    }
    return text;
}
