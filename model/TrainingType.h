#pragma once

#include "model/Intensity.h"
#include "model/TrainingTypeCount.h"

#include <wx/string.h>

#include <array>
#include <vector>

/// One kind of training: its name, description and a ladder of workouts, level 1 first.
class TrainingType
{
public:
    TrainingType(int typeId, const wxString& typeName, const wxString& typeDescription,
                 const wxString& sectionText);
    virtual ~TrainingType() = default;

    /// The workout of a 1-based level, or null outside the ladder.
    const Intensity* GetLevel(int level) const;
    /// The level's workout text for a display unit; empty outside the ladder.
    const wxString& GetLevelText(int level, Unit displayUnit) const;

    wxString name;
    /// "\n" marks a line break.
    wxString description;
    int id;
    std::vector<IntensityPtr> levels;

private:
    // Workout texts depend only on the catalogue, so each is built once per display unit.
    std::array<std::vector<wxString>, 2> levelTexts;
};

/// The races that end the plans (half marathon, marathon, 10 and 5 km competitions): the
/// catalogue's last four types.
constexpr int FirstRaceType = 14;
inline bool IsRaceType(int id)
{
    return id >= FirstRaceType && id < TrainingTypeCount;
}

/// The catalogue indexed by type id, built and translated on first use.
const std::vector<TrainingType>& TrainingTypes();

/// Intensity class of each type: 0 low, 1 medium, 2 high (indexes IntensityColours).
extern const std::array<int, TrainingTypeCount> TrainingTypeColourIndex;

/// The easy run most of a plan is made of.
constexpr int FoundationRunType = 2;

/// The long runs: the long run itself and its two kinds with faster parts.
inline bool IsLongRunType(int id)
{
    return id == 3 || id == 7 || id == 8;
}

/// How hard a training is for the days around it: its intensity class, a long run counted as
/// high (its length tires as intervals do). 0 for anything that is no training type.
inline int EffortClass(int id)
{
    if (id < 0 || id >= TrainingTypeCount)
        return 0;
    return IsLongRunType(id) ? 2 : TrainingTypeColourIndex[static_cast<size_t>(id)];
}

/// Abbreviations of the week notation, indexed by type id; Rest is empty.
extern const std::array<const char*, TrainingTypeCount> TrainingAbbreviations;

inline bool IsTrainingType(int id)
{
    return id >= 0 && id < TrainingTypeCount;
}
