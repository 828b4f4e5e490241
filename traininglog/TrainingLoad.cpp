/*
 * Turns logged runs and planned trainings into load points on one scale, and follows their daily
 * sums through a slow and a fast average. A logged run is weighed by its seconds in each pulse
 * zone or, without any, by its effort; a planned one by walking its workout's sections.
 * FitnessSeries() gathers both kinds by calendar day number, then steps through the days in order,
 * since each day's averages build on those of the day before.
 */
#include "traininglog/TrainingLoad.h"

#include "model/CivilDays.h"
#include "model/Sections.h"
#include "model/TrainingType.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace
{
constexpr double ZoneWeight[ZoneCount] = {0.5, 1, 2, 3, 4, 5};
// Weights of one turn the weighted sum into plain minutes, so PlannedMinutes() shares the walk of
// LoadOfPlanned().
constexpr double EveryMinute[ZoneCount] = {1, 1, 1, 1, 1, 1};
constexpr int EasyEffort = 3;
constexpr double FitnessDays = 42;
constexpr double FatigueDays = 7;
// Seconds a kilometre counts for where the runner's paces give no time.
constexpr double GuessedSecondsPerKm = 360;
constexpr double MetresPerMile = 1609.344;

std::int64_t CalendarDay(const wxDateTime& day)
{
    // One conversion to the local calendar, not one for each of year, month and day.
    const wxDateTime::Tm civil = day.GetTm();
    // wxDateTime counts months from 0, hence the 1 added: January goes in as 1.
    return DaysFromCivil(civil.year, static_cast<unsigned>(civil.mon) + 1, civil.mday);
}

// The section's planned minutes, each weighted by its zone's weight.
double PlannedLoad(const SectionBase& section, const ZonePaces& paces, Unit unit, int repeat,
                   const double (&weights)[ZoneCount])
{
    // Repeats multiply on the way down: a section in a group of 4 inside a group of 2 counts 8
    // times.
    if (const auto* group = dynamic_cast<const SectionGroup*>(&section))
    {
        double load = 0;
        for (const SectionPtr& child : group->children)
            load += PlannedLoad(*child, paces, unit, repeat * group->repeat, weights);
        return load;
    }
    double seconds = section.GetTime(paces, unit).mean.GetSeconds().ToDouble();
    // Without a usable time only a distance can be guessed: 5 miles are 8.047 km, at 360 s each
    // about 2897 s or 48 minutes.
    if (!std::isfinite(seconds) || seconds <= 0)
        if (const auto* distance = dynamic_cast<const SectionDistance*>(&section))
            seconds = distance->distance * (distance->unit == Miles ? MetresPerMile : 1000) /
                      1000 * GuessedSecondsPerKm;
    // A section still without a time adds nothing; a NaN let through would spread into every later
    // average.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    // Keeps the index inside the weights: a zone above the last counts as the last, a negative one
    // as 0.
    const int zone = std::clamp(section.zone, 0, ZoneCount - 1);
    return seconds / 60 * weights[zone] * repeat;
}

double SumOverSections(const Training& training, const ZonePaces& paces, Unit unit,
                       const double (&weights)[ZoneCount])
{
    // Checked first, because the type is the index into TrainingTypes() below.
    if (!IsTrainingType(training.type))
        return 0;
    const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level);
    if (!workout)
        return 0;
    double sum = 0;
    for (const SectionPtr& section : workout->sections)
        sum += PlannedLoad(*section, paces, unit, 1, weights);
    return sum;
}
} // namespace

double LoadOfRun(const LogEntry& entry)
{
    if (entry.status == LogStatus::Skipped)
        return 0;
    double zoneLoad = 0;
    int zoneSeconds = 0;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        zoneLoad += entry.pulseZoneSeconds[zone] / 60.0 * ZoneWeight[zone];
        zoneSeconds += entry.pulseZoneSeconds[zone];
    }
    // Any pulse time at all decides for the zones, and the duration is then ignored. 600 s in zone
    // 1 and 1200 s in zone 3 give 10 * 1 + 20 * 3 = 70.
    if (zoneSeconds > 0)
        return zoneLoad;
    const int effort = entry.effort > 0 ? entry.effort : EasyEffort;
    // 45 minutes with no effort given: 45 * 3 / 2 = 67.5.
    return entry.durationSeconds / 60.0 * effort / 2;
}

double LoadOfPlanned(const Training& training, const ZonePaces& paces, Unit unit)
{
    return SumOverSections(training, paces, unit, ZoneWeight);
}

double PlannedMinutes(const Training& training, const ZonePaces& paces, Unit unit)
{
    return SumOverSections(training, paces, unit, EveryMinute);
}

std::vector<FitnessDay> FitnessSeries(const std::vector<LogEntry>& entries, const Plan* plan,
                                      const ZonePaces& paces, Unit unit, const wxDateTime& first,
                                      const wxDateTime& today, const wxDateTime& last)
{
    std::vector<FitnessDay> days;
    if (!first.IsValid() || !last.IsValid() || last < first)
        return days;
    const wxDateTime start = first.GetDateOnly();
    const wxDateTime end = last.GetDateOnly();
    const wxDateTime now = today.GetDateOnly();
    // Loads by day number from the first day.
    std::map<long, double> loads;
    // Counted on the calendar: a day of 23 or 25 hours (a change of summer time) is a day.
    const std::int64_t startNumber = CalendarDay(start);
    // Days before `start` get negative numbers; their loads enter the map but the loop below,
    // counting from 0, never looks them up.
    const auto dayNumber = [startNumber](const wxDateTime& day)
    { return static_cast<long>(CalendarDay(day) - startNumber); };
    for (const LogEntry& entry : entries)
        if (entry.day.IsValid() && entry.day.GetDateOnly() <= now)
            loads[dayNumber(entry.day)] += LoadOfRun(entry);
    // Strictly after today, where the log's part ends: no day counts both, and today's training
    // counts only once it is logged.
    if (plan)
        for (const Week& week : plan->weeks)
            for (const Training& training : week.trainings)
                if (training.date.IsValid() && training.date.GetDateOnly() > now)
                    loads[dayNumber(training.date)] += LoadOfPlanned(training, paces, unit);
    // The part of the gap to the day's load that an average closes in one day: about 0.0235 for
    // fitness and 0.133 for fatigue.
    const double fitnessShare = 1 - std::exp(-1 / FitnessDays);
    const double fatigueShare = 1 - std::exp(-1 / FatigueDays);
    const long count = dayNumber(end) + 1;
    const long todayNumber = dayNumber(now);
    days.reserve(count);
    double fitness = 0;
    double fatigue = 0;
    wxDateTime date = start;
    // A calendar day is added, not 24 hours, so the date keeps step with `n` across a change of
    // summer time.
    for (long n = 0; n < count; ++n, date += wxDateSpan::Day())
    {
        FitnessDay day;
        day.day = date;
        const auto load = loads.find(n);
        day.load = load == loads.end() ? 0 : load->second;
        // Taken before the two updates, so it holds the morning's values. After a first day of
        // load 100, fitness is 2.35 and fatigue 13.31, and the next day's form is -10.96.
        day.form = fitness - fatigue;
        fitness += (day.load - fitness) * fitnessShare;
        fatigue += (day.load - fatigue) * fatigueShare;
        day.fitness = fitness;
        day.fatigue = fatigue;
        day.planned = n > todayNumber;
        days.push_back(day);
    }
    return days;
}
