/*
 * Fills a log entry from a planned training as if it had been run just as planned.
 */
#include "traininglog/PlannedRun.h"

#include "model/Converter.h"
#include "model/TrainingUid.h"
#include "model/TrainingType.h"

#include <cmath>

LogEntry PlannedRun(const Plan& plan, const Week& week, const Training& training,
                    const ZonePaces& paces, Unit unit)
{
    LogEntry entry;
    entry.day = training.date.GetDateOnly();
    entry.plannedUid = TrainingUid(plan, week, training);
    entry.status = LogStatus::Done;
    // This check must come before the table lookup, which uses the type as an index. Such a
    // training keeps its day and identity, with time and distance left at zero, not known.
    if (!IsTrainingType(training.type))
        return entry;
    if (const Intensity* workout = TrainingTypes()[training.type].GetLevel(training.level))
    {
        entry.durationSeconds =
            static_cast<int>(workout->GetTime(paces, unit).mean.GetSeconds().ToLong());
        const double distance = workout->GetDistance(paces, unit).mean;
        // Without paces the distance of a timed section is unknown.
        if (std::isfinite(distance) && distance > 0)
            entry.distanceMetres = std::round(distance * MetresPerUnit(unit));
    }
    return entry;
}
