/*
 * Derives up to two proposals from logged runs: a new threshold pulse from a hard steady run, and
 * new training paces from the latest race. Each is made only when it differs enough from the
 * runner's present values and its event is not among those answered. The event text is built from
 * the finding itself, so the same finding gives the same event each time and an answer given once
 * keeps it away. Nothing is written here; the caller gets the proposals with their texts, the
 * pulse one first.
 */
#include "traininglog/ZoneProposals.h"

#include "model/IsoDate.h"
#include "model/Pace.h"
#include "traininglog/ThresholdFromRuns.h"

#include <wx/intl.h>

#include <cmath>
#include <cstdlib>

namespace
{
// The smallest differences worth a proposal, both inclusive: against a present pulse of 165, 168
// is proposed and 167 is not.
constexpr int PulseStep = 3;
constexpr long PaceStepSeconds = 3;
// The distances a race is run over, in km: a run within 2 % of one at an all-out effort is
// a race.
constexpr double RaceKilometres[] = {5, 10, 21.0975, 42.195};
// The lowest effort that counts as all-out; higher ones count too.
constexpr int RaceEffort = 9;

// One pace of one zone that is far enough off is enough. Index 0 is passed over, as the zones
// count from 1.
bool PacesDiffer(const TrainingPaces& proposed, const ZonePaces& current)
{
    for (int zone = 1; zone < ZoneCount; ++zone)
        for (bool fast : {true, false})
        {
            const wxTimeSpan now = fast ? current.minPaces[zone] : current.maxPaces[zone];
            const wxTimeSpan next = fast ? proposed.minPaces[zone] : proposed.maxPaces[zone];
            // A zero span stands for a pace not set, so a runner with any pace missing is offered
            // the new ones whatever the others are.
            if (now.IsNull() ||
                std::labs((next - now).GetSeconds().ToLong()) >= PaceStepSeconds)
                return true;
        }
    return false;
}

// Gives the distance as logged, not the nominal one, so the pace is worked out from what was run.
// At effort 9, 10.15 km is within 0.2 km of 10 and gives 10.15; 10.3 km gives nothing.
std::optional<double> RaceKm(const LogEntry& entry, const wxString& raceUid)
{
    const double km = entry.distanceMetres / 1000;
    if (km <= 0)
        return std::nullopt;
    // The plan's own race counts at any effort and distance. The check for an empty identity
    // matters because extra runs have an empty one too and would otherwise all match.
    if (!raceUid.empty() && entry.plannedUid == raceUid)
        return km;
    if (entry.effort < RaceEffort)
        return std::nullopt;
    for (double race : RaceKilometres)
        if (std::abs(km - race) <= race * 0.02)
            return km;
    return std::nullopt;
}
} // namespace

std::vector<PlanProposal> ProposeZoneChanges(const std::vector<LogEntry>& entries,
                                             const wxString& raceUid, int pulse,
                                             const ZonePaces& current, Unit unit,
                                             const wxDateTime& today,
                                             const std::set<wxString>& answered)
{
    std::vector<PlanProposal> proposals;
    const wxDateTime day = today.GetDateOnly();
    if (const std::optional<ThresholdFromRun> found = ThresholdFromRuns(entries, day))
    {
        const wxString event = wxString::Format("threshold-pulse:%d:%s", found->pulse,
                                                IsoDate(found->run.day));
        if (std::abs(found->pulse - pulse) >= PulseStep && answered.count(event) == 0)
        {
            PlanProposal proposal;
            proposal.rule = "threshold-pulse";
            proposal.event = event;
            proposal.pulse = found->pulse;
            proposal.summary = wxString::Format(
                _("your run of %s shows a threshold pulse of %d: use it?"),
                IsoDate(found->run.day), found->pulse);
            // Moving time is preferred, with the whole duration standing in when there is none.
            // The text shows whole minutes, rounded down: 2759 seconds read as 45.
            const int seconds = found->run.movingSeconds > 0 ? found->run.movingSeconds
                                                              : found->run.durationSeconds;
            proposal.explanation = wxString::Format(
                _("Your run of %s (%d minutes, effort %d) held an average pulse of %d. A hard "
                  "steady run of that length is run close to the lactate threshold. Use %d as "
                  "your threshold pulse (now %d)? Your pulse zones follow it from today; the "
                  "time in zones of your runs stays as it was imported."),
                IsoDate(found->run.day), seconds / 60, found->run.effort, found->pulse,
                found->pulse, pulse);
            proposals.push_back(proposal);
        }
    }

    // The latest race of the last half year.
    const LogEntry* race = nullptr;
    double raceKm = 0;
    // Both ends of the half year are included, compared by calendar day. The entries need not be
    // sorted; of two races with equal days the later in the list wins.
    for (const LogEntry& entry : entries)
    {
        if (entry.status == LogStatus::Skipped || !entry.day.IsValid() ||
            entry.day.GetDateOnly() > day || entry.day.GetDateOnly() < day - wxDateSpan::Months(6) ||
            entry.durationSeconds <= 0)
            continue;
        const std::optional<double> km = RaceKm(entry, raceUid);
        if (km && (!race || entry.day >= race->day))
        {
            race = &entry;
            raceKm = *km;
        }
    }
    if (race)
    {
        // The whole duration, not the moving time, as a race's clock does not stop.
        const wxTimeSpan time = wxTimeSpan::Seconds(race->durationSeconds);
        // Only the day names this event, so an answer holds for that day's race even if its
        // distance or time is changed afterwards.
        const wxString event = "race-paces:" + IsoDate(race->day);
        if (IsPlausibleResult(raceKm, time) && answered.count(event) == 0)
        {
            const TrainingPaces paces = PacesFromThreshold(ThresholdPacePerKm(raceKm, time), unit);
            // A race that confirms the present paces to within the step makes no proposal, and its
            // event stays unanswered.
            if (PacesDiffer(paces, current))
            {
                PlanProposal proposal;
                proposal.rule = "race-paces";
                proposal.event = event;
                proposal.paces = paces;
                proposal.summary = wxString::Format(
                    _("your race of %s gives new training paces: use them?"), IsoDate(race->day));
                proposal.explanation = wxString::Format(
                    _("You raced %.2f km in %s on %s. The paces of zones 1 to 5 follow from it as "
                      "the calculator's race result gives them: zone 3 from %s to %s. Use them "
                      "as your training paces from today?"),
                    raceKm, time.Format(wxS("%H:%M:%S")), IsoDate(race->day),
                    FormatPace(paces.minPaces[3], unit), FormatPace(paces.maxPaces[3], unit));
                proposals.push_back(proposal);
            }
        }
    }
    return proposals;
}
