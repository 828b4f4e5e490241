/*
 * Builds the catalogue of training types, which is indexed by type id. The first call of
 * TrainingTypes() pairs each id's translated name and description with its workout notation, and
 * the constructor parses that notation into levels and renders each level's text in both display
 * units. Later lookups by level read these stored results and parse nothing again. The per-type
 * tables share one id order, so a type has to keep the same position in each of them.
 */
#include "model/TrainingType.h"

#include "data/WorkoutTexts.h"
#include "model/SectionNotation.h"

#include <wx/intl.h>

// BuildCatalogue reads WorkoutTexts at each id below TrainingTypeCount, so a shorter table would
// be read past its end.
static_assert(WorkoutTextCount == TrainingTypeCount, "a workout text for every training type");

// Ids 0-3 are low, 4-8 medium and 9-17 high. The compiler rejects surplus entries but fills
// missing ones with 0, so a forgotten type would silently count as low.
const std::array<int, TrainingTypeCount> TrainingTypeColourIndex = {0, 0, 0, 0, 1, 1, 1, 1, 1,
                                                                    2, 2, 2, 2, 2, 2, 2, 2, 2};

// An entry missing at the end would become a null pointer, not an empty string.
const std::array<const char*, TrainingTypeCount> TrainingAbbreviations = {
    "",    "RR",  "FR",  "LR",  "FFR", "TR", "CIR", "LRSP", "LRFF",
    "SPR", "HRR", "SIR", "LIR", "MIR", "HM", "M",   "KM10", "KM5"};

TrainingType::TrainingType(int typeId, const wxString& typeName, const wxString& typeDescription,
                           const wxString& sectionText)
    : name(typeName), description(typeDescription), id(typeId), levels(ParseSections(sectionText))
{
    // The flag must be set before the texts below are rendered, because they are stored: a half
    // marathon would otherwise stay "21" instead of "21.1". The cast gives null for time sections
    // and groups, which are passed over.
    if (IsRaceType(id))
        for (const auto& level : levels)
            for (const auto& section : level->sections)
                if (auto* measured = dynamic_cast<SectionDistance*>(section.get()))
                    measured->toTenth = true;
    // The unit's value is the array index, Km 0 and Miles 1; Minutes would fall outside the two
    // entries. Texts are pushed in ladder order, so level n is found at n - 1.
    for (Unit unit : {Km, Miles})
        for (const auto& level : levels)
            levelTexts[unit].push_back(level->GetText(unit));
}

const Intensity* TrainingType::GetLevel(int level) const
{
    if (level < 1 || level > static_cast<int>(levels.size()))
        return nullptr;
    // The catalogue entry keeps ownership; callers only borrow the pointer.
    return levels[level - 1].get();
}

const wxString& TrainingType::GetLevelText(int level, Unit displayUnit) const
{
    // Gives the returned reference a target that outlives the call.
    static const wxString none;
    // GetLevel serves as the range check for the index below.
    if (!GetLevel(level) || !IsDisplayUnit(displayUnit))
        return none;
    return levelTexts[displayUnit][level - 1];
}

namespace
{
std::vector<TrainingType> BuildCatalogue()
{
    // Translation happens here, at run time, so the language has to be set before the catalogue is
    // first used. The races must start at index 14 to match FirstRaceType.
    const wxString names[TrainingTypeCount] = {
        _("Rest"),
        _("Recovery Run"),
        _("Foundation Run"),
        _("Long Run"),
        _("Fast Finish Run"),
        _("Tempo Run"),
        _("Cruise Interval Run"),
        _("Long Run Speed Play"),
        _("Long Run Fast Finish"),
        _("Speed Play Run"),
        _("Hill Repetition Run"),
        _("Short Interval Run"),
        _("Long Interval Run"),
        _("Mixed Interval Run"),
        _("Half Marathon"),
        _("Marathon"),
        _("10 kilometer competition"),
        _("5 kilometer competition"),
    };
    const wxString descriptions[TrainingTypeCount] = {
        _("No activity"),
        _("Zone 1 only. The day after challenging workout.\nAn alternative to a day off. "
          "Increases running volume."),
        _("The bread and butter of Tembrel training.\nEnsures that you do enough low intensity "
          "running."),
        _("Extended foundation run. Measured in distance to enforce\nendurance for the entire "
          "race distance regardless of training level."),
        _("A relatively short Zone 3 at the end of a foundation\nrun. Provides some quality "
          "during base and recovery training."),
        _("Zone 3 with warm up and cool down.\nImproves sustained aggressive speed."),
        _("Multiple long intervals with Zone 1 recoveries.\nAllows more total work than tempo "
          "runs."),
        _("Short bursts in Zone 3 sprinkled in long run.\nDone late in training cycle to "
          "increase fatigue resistance."),
        _("Fast finish at end of long run.\nDone late in training cycle to increase fatigue "
          "resistance."),
        _("Cross between foundation run and interval run.\nEasier than interval runs."),
        _("Short uphill interval runs.\nBridge between base and peak training.\nLess stressful "
          "on the legs than interval runs."),
        _("Intensive short Zone 5 with Zone 1 recoveries.\nEnhances aerobic capacity, "
          "fatigue\nresistance and running economy."),
        _("Zone 4 intervals with Zone 1 recoveries.\nMaximizes high-intensity fatigue "
          "resistance.."),
        _("Sharpens the runner up for racing after\nobtaining a solid foundation."),
        _("Competition"),
        _("Competition"),
        _("Competition"),
        _("Competition"),
    };
    std::vector<TrainingType> catalogue;
    // TrainingType declares its destructor and so has no implicit move; growing the vector step by
    // step would copy the finished entries with all their texts.
    catalogue.reserve(TrainingTypeCount);
    for (int id = 0; id < TrainingTypeCount; ++id)
        catalogue.emplace_back(id, names[id], descriptions[id], WorkoutTexts[id]);
    return catalogue;
}
} // namespace

const std::vector<TrainingType>& TrainingTypes()
{
    static const std::vector<TrainingType> catalogue = BuildCatalogue();
    return catalogue;
}
