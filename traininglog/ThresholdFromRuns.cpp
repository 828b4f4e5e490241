/*
 * Picks from the log the hard, steady run with the highest average pulse in the last six months.
 */
#include "traininglog/ThresholdFromRuns.h"

namespace
{
bool ShowsThreshold(const LogEntry& run, const wxDateTime& since, const wxDateTime& today)
{
    if (run.status == LogStatus::Skipped || !run.day.IsValid() ||
        run.day.IsEarlierThan(since) || run.day.IsLaterThan(today))
        return false;
    // Time in motion is preferred, so pauses do not count. The steadiness test below is in whole
    // numbers: with an average of 170, a maximum of 187 passes (1870 <= 1870) and 188 does not.
    const int seconds = run.movingSeconds > 0 ? run.movingSeconds : run.durationSeconds;
    // A pulse no runner holds for 20 minutes is a strap's fault, not a threshold.
    return seconds >= 20 * 60 && seconds <= 60 * 60 && run.effort >= 7 &&
           run.averagePulse >= 100 && run.averagePulse <= 220 && run.maximumPulse > 0 &&
           run.maximumPulse * 10 <= run.averagePulse * 11;
}
} // namespace

std::optional<ThresholdFromRun> ThresholdFromRuns(const std::vector<LogEntry>& entries,
                                                  const wxDateTime& today)
{
    const wxDateTime day = today.GetDateOnly();
    const wxDateTime since = day - wxDateSpan::Months(6);
    std::optional<ThresholdFromRun> best;
    // Both ends of the period count. On a tie the earlier entry in the list stays.
    for (const LogEntry& entry : entries)
        if (ShowsThreshold(entry, since, day) && (!best || entry.averagePulse > best->pulse))
            best = ThresholdFromRun{entry.averagePulse, entry};
    return best;
}
