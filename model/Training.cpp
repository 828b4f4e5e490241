#include "model/Training.h"

#include "model/TrainingType.h"

#include <wx/intl.h>

namespace
{
const Intensity* WorkoutOf(const Training& training)
{
    if (!IsTrainingType(training.type))
        return nullptr;
    return TrainingTypes()[training.type].GetLevel(training.level);
}
} // namespace

wxString Training::Describe(Unit displayUnit) const
{
    if (!IsTrainingType(type))
        return wxString();
    // Looked up once: the calendar export describes every training of a plan.
    static const wxString nameOnly = _("%s");
    static const wxString nameAndWorkout = _("%s %s");
    const TrainingType& entry = TrainingTypes()[type];
    if (entry.levels.empty())
        return wxString::Format(nameOnly, entry.name);
    // A level beyond the ladder has no workout; name it so the runner sees what was planned.
    const wxString workout = entry.GetLevel(level) ? entry.GetLevelText(level, displayUnit)
                                                   : wxString::Format("%d", level);
    return wxString::Format(nameAndWorkout, entry.name, workout);
}

TimeEstimates Training::GetTime(Unit displayUnit) const
{
    const Intensity* workout = WorkoutOf(*this);
    return workout ? workout->GetTime(displayUnit) : TimeEstimates();
}

DistanceEstimates Training::GetDistance(Unit displayUnit) const
{
    const Intensity* workout = WorkoutOf(*this);
    return workout ? workout->GetDistance(displayUnit) : DistanceEstimates();
}
