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
constexpr double AboveShare = 1.2;
constexpr int HardEffort = 8;
constexpr int GapDays = 7;
// A week of a way back asks at most this much more than the one before it.
constexpr double RampStep = 1.15;
// A return after a break starts at what was run before it after a week missed, this much
// lower for each further week, and never below half of it.
constexpr double SetBackPerWeek = 0.1;
constexpr double LowestReturn = 0.5;

/// One plan week held against the log.
struct WeekRun
{
    wxDateTime first;
    wxDateTime last;
    double plannedMinutes = 0;
    double runMinutes = 0;
    int trainings = 0;
    /// Easy days planned, and those run at an effort of 8 or more.
    int easyDays = 0;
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

/// Whether week `index` may lend its trainings to another: no taper week, not the last two.
bool IsSource(const Plan& plan, size_t index)
{
    return plan.weeks[index].phase != Taper && index + 2 < plan.weeks.size() &&
           !plan.weeks[index].trainings.empty();
}

/// The heaviest week before `before` that asks at most `cap` minutes, the latest of equals;
/// the lightest when none does. A recovery week lends its trainings only to a recovery week.
int SourceAtMost(const Plan& plan, const std::vector<double>& minutes, int before, double cap,
                 bool forRecovery)
{
    int best = -1;
    int lightest = -1;
    for (int w = 0; w < before && w < static_cast<int>(minutes.size()); ++w)
    {
        if (!IsSource(plan, static_cast<size_t>(w)) ||
            (plan.weeks[static_cast<size_t>(w)].recovery && !forRecovery))
            continue;
        if (lightest < 0 || minutes[w] < minutes[lightest])
            lightest = w;
        if (minutes[w] <= cap && (best < 0 || minutes[w] >= minutes[best]))
            best = w;
    }
    return best >= 0 ? best : lightest;
}

/// A way back to the plan: week `first` (the one holding today) runs as `start`, and each
/// week after it at most RampStep above the heaviest week of the way back before it that was
/// no recovery week, never above its own plan, a recovery week never heavier than planned,
/// until a week of the plan fits as it is and is no lighter than that (a lighter week stays as
/// planned, and the way back goes on after it). The taper and the last two weeks stay. Pairs
/// of (week, as week), indexes into the plan; `reachesPlan` is set when the plan's own week
/// is reached before the taper.
std::vector<std::pair<int, int>> WayBack(const Plan& plan, const std::vector<double>& minutes,
                                         int first, int start, bool& reachesPlan)
{
    std::vector<std::pair<int, int>> laid{{first, start}};
    double reference = minutes[start];
    reachesPlan = false;
    for (int w = first + 1; w + 2 < static_cast<int>(plan.weeks.size()) &&
                            plan.weeks[static_cast<size_t>(w)].phase != Taper;
         ++w)
    {
        const bool recovery = plan.weeks[static_cast<size_t>(w)].recovery;
        const double cap = std::min(minutes[w], reference * RampStep);
        if (minutes[w] <= cap)
        {
            if (recovery || minutes[w] < reference)
                continue;
            reachesPlan = true;
            return laid;
        }
        const int source = SourceAtMost(plan, minutes, w, cap, recovery);
        laid.emplace_back(w, source);
        if (!recovery)
            reference = std::max(reference, minutes[source]);
    }
    // At the taper: the plan is reached only where nothing was laid below it.
    reachesPlan = std::all_of(laid.begin(), laid.end(),
                              [](const std::pair<int, int>& pair) { return pair.first == pair.second; });
    return laid;
}

/// "6, 7 and 8" of week numbers.
wxString WeekList(const std::vector<int>& numbers)
{
    wxString text;
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        if (i > 0)
            text += i + 1 == numbers.size() ? wxString(_(" and ")) : wxString(", ");
        text += wxString::Format("%d", numbers[i]);
    }
    return text;
}

/// "week 6 as week 3 (190 minutes), week 7 as week 4 (215 minutes)": what a way back lays.
wxString WayBackText(const Plan& plan, const std::vector<double>& minutes,
                     const std::vector<std::pair<int, int>>& laid)
{
    wxString text;
    for (const auto& [week, as] : laid)
    {
        if (!text.empty())
            text += ", ";
        const int number = plan.weeks[static_cast<size_t>(week)].number;
        const int asNumber = plan.weeks[static_cast<size_t>(as)].number;
        text += week == as ? wxString::Format(_("week %d as planned (%.0f minutes)"), number,
                                              minutes[week])
                           : wxString::Format(_("week %d as week %d (%.0f instead of %.0f minutes)"),
                                              number, asNumber, minutes[as], minutes[week]);
    }
    return text;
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
    // Each week's planned minutes, all its trainings: what a way back is measured by.
    std::vector<double> minutes(plan.weeks.size(), 0.0);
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
            if (training.type == 0 || !IsTrainingType(training.type))
                continue;
            const double planned = PlannedMinutes(training, paces, plan.unit);
            minutes[w] += planned;
            if (began.IsValid() && day < began)
                continue;
            ++run.trainings;
            ++plannedOn[key];
            run.plannedMinutes += planned;
            const auto effort = effortOn.find(key);
            const bool easy =
                TrainingTypeColourIndex[training.type] == 0 && !IsLongRunType(training.type);
            run.easyDays += easy;
            if (easy && effort != effortOn.end() && effort->second >= HardEffort)
                ++run.hardEasyDays;
        }
        for (long key : days)
        {
            const auto ran = minutesOn.find(key);
            if (ran != minutesOn.end())
                run.runMinutes += ran->second;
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

    // Whether anything was run since the runner began: a log without a run says nothing of
    // a break (the runner may log elsewhere).
    bool anyRun = false;
    for (const auto& [key, run] : minutesOn)
        if (run > 0 && key >= CalendarDayKey(from) && key < CalendarDayKey(now))
            anyRun = true;
    const int returnWeek = NextWeek(runs, now, [&](size_t w) { return w + 2 < plan.weeks.size(); });
    if (gapLength >= GapDays && anyRun && returnWeek >= 0 &&
        plan.weeks[static_cast<size_t>(returnWeek)].phase != Taper)
    {
        const wxString event = "gap:" + IsoDate(gapFirst);
        // What was run before the break: the better of the last two weeks over before it,
        // never counted above their plan.
        double before = 0;
        int beforeWeek = -1;
        int looked = 0;
        for (int w = static_cast<int>(runs.size()) - 1; w >= 0 && looked < 2; --w)
            if (runs[w].over && runs[w].last < gapFirst && runs[w].trainings > 0)
            {
                ++looked;
                const double run = std::min(runs[w].runMinutes, minutes[w]);
                if (run > before)
                {
                    before = run;
                    beforeWeek = w;
                }
            }
        // Back at what was run before for a week missed, a tenth less for each further week
        // (weeks to the nearest: the rest days before a break lengthen it).
        const int missedWeeks = std::max(1, (gapLength + GapDays / 2) / GapDays);
        const double share = std::max(LowestReturn, 1 - SetBackPerWeek * (missedWeeks - 1));
        const double level = before * share;
        // The week holding today comes back at that level, never above its own plan.
        const bool recoveryWeek = plan.weeks[static_cast<size_t>(returnWeek)].recovery;
        const int start = minutes[returnWeek] <= level
                              ? returnWeek
                              : SourceAtMost(plan, minutes, returnWeek, level, recoveryWeek);
        bool reachesPlan = false;
        const std::vector<std::pair<int, int>> laid = WayBack(plan, minutes, returnWeek, start, reachesPlan);
        if (answered.count(event) == 0 && start >= 0)
        {
            PlanProposal proposal;
            proposal.rule = "gap";
            proposal.event = event;
            const int returnNumber = plan.weeks[static_cast<size_t>(returnWeek)].number;
            proposal.summary = wxString::Format(
                _("you have not run for %d days: come back over %d weeks?"), gapLength,
                static_cast<int>(laid.size()));
            const wxString ran =
                beforeWeek >= 0
                    ? wxString::Format(_("Before it you ran %.0f minutes in week %d."), before,
                                       plan.weeks[static_cast<size_t>(beforeWeek)].number)
                    : wxString(_("Before it you had not run a whole week of the plan yet."));
            proposal.explanation =
                wxString::Format(_("You have not run for %d days, while %d trainings were "
                                   "planned (illness or travel, perhaps). Missed runs are not "
                                   "made up: going on where the plan stands now would ask too "
                                   "much at once."),
                                 gapLength, gapTrainings) +
                " " + ran + " " +
                wxString::Format(_("The way back starts with the days left of week %d, easy for "
                                   "the first three days, and builds up over %d weeks, each at "
                                   "most 15 %% above the one before and never above the plan: "
                                   "%s."),
                                 returnNumber, static_cast<int>(laid.size()),
                                 WayBackText(plan, minutes, laid));
            if (!reachesPlan)
            {
                const auto& [week, as] = laid.back();
                proposal.laterRace = plan.raceDate + wxDateSpan::Weeks(std::max(1, week - as));
                proposal.explanation +=
                    " " + wxString::Format(_("The build cannot reach its peak before the taper "
                                             "this way. A race on %s or later, or a shorter "
                                             "distance, would leave the room it needs."),
                                           IsoDate(proposal.laterRace));
            }
            for (const auto& [week, as] : laid)
                proposal.changes.push_back(
                    Change(plan, week, as, proposal.rule, event, proposal.explanation));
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
        // Never above the plan: a lighter week holding today stays as it is.
        if (answered.count(event) == 0 && target > missed && minutes[missed] <= minutes[target])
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
                  "there. Recovery weeks are never made heavier, and the taper stays as it is."),
                runs[missed].runMinutes, runs[missed].plannedMinutes, number, targetNumber);
            bool reachesPlan = false;
            const std::vector<std::pair<int, int>> laid =
                WayBack(plan, minutes, target, missed, reachesPlan);
            if (laid.size() > 1)
                proposal.explanation +=
                    " " + wxString::Format(_("From there it builds up again, each week at most "
                                             "15 %% above the one before: %s."),
                                           WayBackText(plan, minutes, laid));
            for (const auto& [week, as] : laid)
                proposal.changes.push_back(
                    Change(plan, week, as, proposal.rule, event, proposal.explanation));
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
            const WeekRun& one = runs[last - 1];
            const WeekRun& two = runs[last];
            if (one.Share() > AboveShare && two.Share() > AboveShare)
            {
                proposal.summary =
                    _("you ran well above the plan for two weeks: it stays as it is");
                proposal.explanation = wxString::Format(
                    _("Weeks %d and %d ran well above the plan: %.0f of %.0f and %.0f of %.0f "
                      "planned minutes (%.0f %% and %.0f %%). The plan stays as it is: more is "
                      "not better, and the easy days are what lets the hard ones work. If the "
                      "plan feels too easy week after week, the next level is one Update away."),
                    first, second, one.runMinutes, one.plannedMinutes, two.runMinutes,
                    two.plannedMinutes, one.Share() * 100, two.Share() * 100);
            }
            else
            {
                // Hard efforts on easy days at the planned time are tiredness, not a plan too
                // easy.
                proposal.summary = _("your easy days felt hard for two weeks: signs of fatigue");
                proposal.explanation = wxString::Format(
                    _("In weeks %d and %d, %d of %d and %d of %d easy days felt hard (an effort "
                      "of 8 or more), at %.0f %% and %.0f %% of the planned time. An easy day "
                      "that feels hard is a sign of fatigue: sleep, food, stress or a cold "
                      "coming. Run the easy days really easy, slower if need be, take a rest day "
                      "when you need one, and see a doctor if it goes on."),
                    first, second, one.hardEasyDays, one.easyDays, two.hardEasyDays,
                    two.easyDays, one.Share() * 100, two.Share() * 100);
            }
            proposals.push_back(std::move(proposal));
        }
    }

    // The long run missed week after week (less than half its time run on its day), outside
    // a break: advice only.
    std::vector<size_t> missedLong;
    wxString missedFigures;
    for (int w = last; w >= 0 && runs[static_cast<size_t>(w)].over && gapLength < GapDays; --w)
    {
        const Week& week = plan.weeks[static_cast<size_t>(w)];
        const Training* longRun = nullptr;
        for (const Training& training : week.trainings)
            if (IsLongRunType(training.type) &&
                (!began.IsValid() || !training.date.GetDateOnly().IsEarlierThan(began)))
                longRun = &training;
        if (!longRun)
            continue;
        const double planned = PlannedMinutes(*longRun, paces, plan.unit);
        const auto run = minutesOn.find(CalendarDayKey(longRun->date.GetDateOnly()));
        const double ran = run == minutesOn.end() ? 0 : run->second;
        if (planned <= 0 || ran >= planned * MissedShare)
            break;
        missedLong.insert(missedLong.begin(), static_cast<size_t>(w));
        missedFigures = wxString::Format(_("week %d: %.0f of %.0f minutes"), week.number, ran,
                                         planned) +
                        (missedFigures.empty() ? wxString() : "; " + missedFigures);
    }
    if (missedLong.size() >= 2)
    {
        std::vector<int> numbers;
        for (size_t w : missedLong)
            numbers.push_back(plan.weeks[w].number);
        const wxString event =
            wxString::Format("long-runs:%d-%d", numbers.front(), numbers.back());
        if (answered.count(event) == 0)
        {
            PlanProposal proposal;
            proposal.rule = "long-runs";
            proposal.event = event;
            proposal.summary = wxString::Format(_("you missed the long run %d weeks in a row"),
                                                static_cast<int>(numbers.size()));
            proposal.explanation = wxString::Format(
                _("The long runs of weeks %s were not run (%s). The long run is what carries "
                  "you through the race's last kilometres: keep it, shorter if you must, and "
                  "let an easy run go instead. If its day does not suit you, move it to another "
                  "day of its week."),
                WeekList(numbers), missedFigures);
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
