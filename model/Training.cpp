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
    // The workout text begins with the level ("3: 10 minutes Zone 1, ..."): name and
    // workout are joined as they are in every language.
    const TrainingType& entry = TrainingTypes()[type];
    if (entry.levels.empty())
        return entry.name;
    // A level beyond the ladder has no workout; name it so the runner sees what was planned.
    const wxString workout = entry.GetLevel(level) ? entry.GetLevelText(level, displayUnit)
                                                   : wxString::Format("%d", level);
    return entry.name + " " + workout;
}

TimeEstimates Training::GetTime(const ZonePaces& paces, Unit displayUnit) const
{
    const Intensity* workout = WorkoutOf(*this);
    return workout ? workout->GetTime(paces, displayUnit) : TimeEstimates();
}

DistanceEstimates Training::GetDistance(const ZonePaces& paces, Unit displayUnit) const
{
    const Intensity* workout = WorkoutOf(*this);
    return workout ? workout->GetDistance(paces, displayUnit) : DistanceEstimates();
}
