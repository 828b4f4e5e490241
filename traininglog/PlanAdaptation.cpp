#include "traininglog/PlanAdaptation.h"

#include "model/CivilDays.h"
#include "model/IsoDate.h"
#include "model/TrainingType.h"
#include "traininglog/TrainingLoad.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
constexpr double MissedShare = 0.5;
constexpr double FullShare = 0.9;
constexpr double AboveShare = 1.2;
constexpr int HardEffort = 8;
constexpr int GapDays = 7;

/// One plan week held against the log.
struct WeekRun
{
    wxDateTime first;
    wxDateTime last;
    double plannedMinutes = 0;
    double runMinutes = 0;
    int trainings = 0;
    /// Easy days run at an effort of 8 or more.
    int hardEasyDays = 0;
    /// Its last day is before today, and it lies after the runner began.
    bool over = false;

    double Share() const { return plannedMinutes > 0 ? runMinutes / plannedMinutes : 1; }
    bool Above() const { return Share() > AboveShare || hardEasyDays > 0; }
};

bool IsBuildWeek(const Plan& plan, size_t index)
{
    const Week& week = plan.weeks[index];
    return !week.recovery && week.phase != Taper && index + 2 < plan.weeks.size();
}

/// The first week not over by `today` that `fits`; -1 for none. A change holds from the day
/// it is applied, so the week holding today takes it from then on, whatever its weekday.
template <typename Fits>
int NextWeek(const std::vector<WeekRun>& runs, const wxDateTime& today, Fits fits)
{
    for (size_t w = 0; w < runs.size(); ++w)
        if (runs[w].last.IsValid() && !runs[w].last.IsEarlierThan(today) && fits(w))
            return static_cast<int>(w);
    return -1;
}

PlanAdjustment Change(const Plan& plan, int week, int asWeek, const wxString& rule,
                      const wxString& event, const wxString& reason)
{
    PlanAdjustment change;
    change.distance = plan.distance;
    change.level = plan.level;
    change.week = plan.weeks[static_cast<size_t>(week)].number;
    change.asWeek = plan.weeks[static_cast<size_t>(asWeek)].number;
    change.rule = rule;
    change.event = event;
    change.reason = reason;
    return change;
}
} // namespace

std::vector<PlanProposal> ProposePlanChanges(const Plan& plan, const std::vector<LogEntry>& entries,
                                             const ZonePaces& paces, const wxDateTime& today,
                                             const wxDateTime& startedOn,
                                             const std::set<wxString>& answered)
{
    std::vector<PlanProposal> proposals;
    if (plan.weeks.empty() || !today.IsValid())
        return proposals;
    const wxDateTime now = today.GetDateOnly();
    const wxDateTime began = startedOn.IsValid() ? startedOn.GetDateOnly() : wxDateTime();

    // Run minutes and hard efforts by day, once.
    std::map<long, double> minutesOn;
    std::map<long, int> effortOn;
    for (const LogEntry& entry : entries)
        if (entry.day.IsValid() && entry.status != LogStatus::Skipped)
        {
            const long key = CalendarDayKey(entry.day);
            const int seconds = entry.movingSeconds > 0 ? entry.movingSeconds : entry.durationSeconds;
            minutesOn[key] += seconds / 60.0;
            effortOn[key] = std::max(effortOn[key], entry.effort);
        }

    std::vector<WeekRun> runs(plan.weeks.size());
    // The plan's days with trainings, for the gap rule: day key -> trainings planned.
    std::map<long, int> plannedOn;
    for (size_t w = 0; w < plan.weeks.size(); ++w)
    {
        const Week& week = plan.weeks[w];
        WeekRun& run = runs[w];
        if (week.trainings.empty())
            continue;
        run.first = week.trainings.front().date.GetDateOnly();
        run.last = week.trainings.back().date.GetDateOnly();
        run.over = run.last < now && (!began.IsValid() || run.last >= began);
        std::set<long> days;
        for (const Training& training : week.trainings)
        {
            const wxDateTime day = training.date.GetDateOnly();
            const long key = CalendarDayKey(day);
            days.insert(key);
            if (training.type == 0 || !IsTrainingType(training.type) ||
                (began.IsValid() && day < began))
                continue;
            ++run.trainings;
            ++plannedOn[key];
            run.plannedMinutes += PlannedMinutes(training, paces, plan.unit);
            const auto effort = effortOn.find(key);
            if (TrainingTypeColourIndex[training.type] == 0 && effort != effortOn.end() &&
                effort->second >= HardEffort)
                ++run.hardEasyDays;
        }
        for (long key : days)
        {
            const auto minutes = minutesOn.find(key);
            if (minutes != minutesOn.end())
                run.runMinutes += minutes->second;
        }
    }

    // The latest stretch of seven days or more without a run while trainings were planned,
    // going on or ended within the last week.
    const wxDateTime from = std::max(began.IsValid() ? began : runs.front().first, runs.front().first);
    wxDateTime gapFirst;
    int gapLength = 0;
    int gapTrainings = 0;
    {
        wxDateTime stretchFirst;
        int length = 0;
        int trainings = 0;
        for (wxDateTime day = from; day < now; day += wxDateSpan::Day())
        {
            const long key = CalendarDayKey(day);
            if (minutesOn.count(key) > 0)
            {
                length = 0;
                trainings = 0;
                continue;
            }
            if (length == 0)
                stretchFirst = day;
            ++length;
            const auto planned = plannedOn.find(key);
            trainings += planned == plannedOn.end() ? 0 : planned->second;
            const bool recent = (now - day).GetDays() <= GapDays;
            if (length >= GapDays && trainings > 0 && recent)
            {
                gapFirst = stretchFirst;
                gapLength = length;
                gapTrainings = trainings;
            }
        }
    }

    // The last week that is over.
    int last = -1;
    for (size_t w = 0; w < runs.size(); ++w)
        if (runs[w].over)
            last = static_cast<int>(w);

    if (gapLength >= GapDays)
    {
        const wxString event = "gap:" + IsoDate(gapFirst);
        // The last week fully run before the gap began.
        int full = -1;
        for (size_t w = 0; w < runs.size(); ++w)
            if (runs[w].over && runs[w].last < gapFirst && runs[w].trainings > 0 &&
                runs[w].Share() >= FullShare)
                full = static_cast<int>(w);
        const int missedWeeks = (gapLength + GapDays - 1) / GapDays;
        const int source = std::max(0, full - (missedWeeks - 1));
        const int target = NextWeek(runs, now, [&](size_t w) { return w + 2 < plan.weeks.size(); });
        if (answered.count(event) == 0 && target > source)
        {
            PlanProposal proposal;
            proposal.rule = "gap";
            proposal.event = event;
            const int sourceNumber = plan.weeks[static_cast<size_t>(source)].number;
            const int targetNumber = plan.weeks[static_cast<size_t>(target)].number;
            proposal.summary = wxString::Format(
                _("you have not run for %d days: start again at the level of week %d?"), gapLength,
                sourceNumber);
            proposal.explanation = wxString::Format(
                _("You have not run for %d days, while %d trainings were planned (illness or "
                  "travel, perhaps). Going on where the plan stands now would ask too much at "
                  "once. Week %d can run as week %d, %s, and the plan goes on from there."),
                gapLength, gapTrainings, targetNumber, sourceNumber,
                full >= 0 ? wxString(_("the last week you ran fully, a week back for each "
                                       "further week missed"))
                          : wxString(_("the plan's first week: no week was run fully before")));
            // The build is set back by the weeks between the re-entry's level and the plan's;
            // the weeks left before the taper must take them up.
            const int setBack = target - source - 1;
            int toTaper = 0;
            for (size_t w = static_cast<size_t>(target) + 1;
                 w < plan.weeks.size() && plan.weeks[w].phase != Taper; ++w)
                ++toTaper;
            if (setBack > toTaper)
            {
                proposal.laterRace = plan.raceDate + wxDateSpan::Weeks(setBack - toTaper);
                proposal.explanation +=
                    " " + wxString::Format(_("From there the build cannot reach its peak before "
                                             "the taper. A race on %s or later, or a shorter "
                                             "distance, would leave the room it needs."),
                                           IsoDate(proposal.laterRace));
            }
            proposal.changes.push_back(
                Change(plan, target, source, proposal.rule, event, proposal.explanation));
            proposals.push_back(std::move(proposal));
        }
    }
    // The last week over before a gap (a week inside one is the gap's): most of it missed,
    // and not long ago.
    int missed = -1;
    for (size_t w = 0; w < runs.size(); ++w)
        if (runs[w].over && (gapLength < GapDays || runs[w].last < gapFirst))
            missed = static_cast<int>(w);
    if (missed >= 0 && (now - runs[missed].last).GetDays() > 3 * GapDays)
        missed = -1;
    if (missed >= 0 && runs[missed].trainings > 0 && runs[missed].Share() < MissedShare)
    {
        const int number = plan.weeks[static_cast<size_t>(missed)].number;
        const wxString event = wxString::Format("missed-week:%d", number);
        const int target = NextWeek(runs, now, [&](size_t w) { return IsBuildWeek(plan, w); });
        if (answered.count(event) == 0 && target > missed)
        {
            PlanProposal proposal;
            proposal.rule = "missed-week";
            proposal.event = event;
            const int targetNumber = plan.weeks[static_cast<size_t>(target)].number;
            proposal.summary =
                wxString::Format(_("you missed most of week %d: repeat it?"), number);
            proposal.explanation = wxString::Format(
                _("You ran %.0f of the %.0f minutes week %d planned. The weeks after it build "
                  "on it: week %d can repeat its trainings instead, and the plan goes on from "
                  "there. Recovery weeks and the taper stay as they are."),
                runs[missed].runMinutes, runs[missed].plannedMinutes, number, targetNumber);
            proposal.changes.push_back(
                Change(plan, target, missed, proposal.rule, event, proposal.explanation));
            proposals.push_back(std::move(proposal));
        }
    }

    // Two weeks well above the plan: advice only.
    if (last >= 1 && runs[last].trainings > 0 && runs[last - 1].trainings > 0 &&
        runs[last].over && runs[last - 1].over && runs[last].Above() && runs[last - 1].Above())
    {
        const int first = plan.weeks[static_cast<size_t>(last - 1)].number;
        const int second = plan.weeks[static_cast<size_t>(last)].number;
        const wxString event = wxString::Format("above-plan:%d-%d", first, second);
        if (answered.count(event) == 0)
        {
            PlanProposal proposal;
            proposal.rule = "above-plan";
            proposal.event = event;
            proposal.summary = _("you ran well above the plan for two weeks: it stays as it is");
            proposal.explanation = wxString::Format(
                _("Weeks %d and %d ran well above the plan (%.0f %% and %.0f %% of the planned "
                  "time, or hard efforts on easy days). The plan stays as it is: more is not "
                  "better, and the easy days are what lets the hard ones work. If the plan "
                  "feels too easy week after week, the next level is one Update away."),
                first, second, runs[last - 1].Share() * 100, runs[last].Share() * 100);
            proposals.push_back(std::move(proposal));
        }
    }
    return proposals;
}

namespace
{
wxString DayText(const std::vector<const Training*>& trainings)
{
    wxString text;
    for (const Training* training : trainings)
    {
        if (training->type == 0 && trainings.size() > 1)
            continue;
        if (!text.empty())
            text += " + ";
        text += training->type == 0 || !IsTrainingType(training->type)
                    ? wxString(_("Rest"))
                    : wxString::Format("%s %d", TrainingTypes()[training->type].name, training->level);
    }
    return text;
}
} // namespace

std::vector<ComparedDay> CompareProposal(const Plan& plan, const PlanProposal& proposal,
                                         const wxDateTime& today)
{
    std::vector<ComparedDay> days;
    Plan after(plan.distance, plan.level, plan.raceDate, plan.weekDayOrder);
    after.Generate(plan.unit);
    // Applied today, it holds from today on.
    std::vector<PlanAdjustment> changes = proposal.changes;
    for (PlanAdjustment& change : changes)
        if (!change.made.IsValid())
            change.made = today;
    ApplyAdjustments(after, changes);
    for (const PlanAdjustment& change : proposal.changes)
        for (const Week& week : plan.weeks)
        {
            if (week.number != change.week || week.trainings.empty())
                continue;
            for (wxDateTime day = week.trainings.front().date.GetDateOnly();
                 day <= week.trainings.back().date.GetDateOnly(); day += wxDateSpan::Day())
                days.push_back({day, DayText(plan.GetTrainingsOn(day)),
                                DayText(after.GetTrainingsOn(day))});
        }
    return days;
}
