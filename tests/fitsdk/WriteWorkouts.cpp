// workout_samples FOLDER: the workout file of every training of all twelve plans, in km and
// in miles, with pulse and with pace targets, each plan in a folder of its own; in
// expected.tsv each file's workout name and steps as Strivora made them, in zones.tsv the
// runner's zones (percentages of the threshold pulse, paces per unit) for the checker to
// work the bounds out itself.
#include "TypicalPaces.h"

#include "model/Converter.h"
#include "model/RaceTarget.h"
#include "model/TrainingType.h"
#include "model/Plan.h"
#include "workouts/WorkoutExport.h"
#include "workouts/WorkoutFile.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>

namespace
{
// Writes workout files together with the tables a separate checker needs to verify them. GuideIn
// makes one set of zones per unit; main first writes these to zones.tsv, then generates the plans
// and exports their workouts with the same zones. For each file, expected.tsv gets a line with its
// path, unit, workout name and steps, the steps formatted by StepText. The output folder has to
// exist beforehand, and the program returns 1 as soon as a file cannot be opened or written.
constexpr int ThresholdPulse = 170;

// Gives the typical paces in the unit asked for, with the fixed threshold pulse.
ZoneGuide GuideIn(Unit unit)
{
    ZoneGuide guide;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        // Rounds to whole seconds, as zones.tsv lists them: 300 s per km becomes 482.8 and so 483
        // s per mile. The checker then starts from the same numbers as the export.
        const auto perUnit = [unit](const wxTimeSpan& perKm)
        {
            const double seconds = static_cast<double>(perKm.GetSeconds().GetValue());
            return wxTimeSpan::Seconds(
                std::lround(unit == Miles ? seconds * Converter::KmPerMile : seconds));
        };
        guide.minPaces[zone] = perUnit(TypicalPacesPerKm().minPaces[zone]);
        guide.maxPaces[zone] = perUnit(TypicalPacesPerKm().maxPaces[zone]);
    }
    guide.pulse = ThresholdPulse;
    return guide;
}

// Nine fields parted by bars, with enum values as their numbers. The order is what a reader of
// expected.tsv relies on, so a field moved here has to move there too.
wxString StepText(const WorkoutStep& step)
{
    return wxString::Format("%s|%d|%d|%u|%d|%u|%u|%d|%d", step.name, step.zone,
                            static_cast<int>(step.duration), step.durationValue,
                            static_cast<int>(step.target), step.low, step.high,
                            static_cast<int>(step.effort), step.repeatCount);
}
} // namespace

int main(int argc, char** argv)
{
    // Keeps wxWidgets initialised until main returns.
    wxInitializer initializer;
    const wxString folder = argc > 1 ? wxString(argv[1]) : wxString(".");
    wxFFile expected(folder + "/expected.tsv", "w");
    wxFFile zones(folder + "/zones.tsv", "w");
    if (!expected.IsOpened() || !zones.IsOpened())
        return 1;
    for (Unit unit : {Km, Miles})
    {
        const ZoneGuide guide = GuideIn(unit);
        // One row per zone: unit, zone, pulse, the two percentages and the two paces in seconds.
        // FromCDouble writes a decimal point whatever the locale, so the table reads the same
        // everywhere.
        for (int zone = 0; zone < ZoneCount; ++zone)
            zones.Write(wxString::Format(
                "%s\t%d\t%d\t%s\t%s\t%lld\t%lld\n", unit == Km ? "km" : "miles", zone, guide.pulse,
                wxString::FromCDouble(ZoneTable()[zone].minPercent),
                wxString::FromCDouble(ZoneTable()[zone].maxPercent),
                static_cast<long long>(guide.minPaces[zone].GetSeconds().GetValue()),
                static_cast<long long>(guide.maxPaces[zone].GetSeconds().GetValue())));
        // A race's own pulse band and distance; the checker predicts its pace itself.
        for (int type = FirstRaceType; type < TrainingTypeCount; ++type)
            if (const auto race = RaceTargetOf(type, guide, unit))
                zones.Write(wxString::Format("race\t%s\t%s 1\t%s\t%d\t%s\t%s\n",
                                             unit == Km ? "km" : "miles", TrainingTypes()[type].name,
                                             wxString::FromCDouble(race->distanceKm), guide.pulse,
                                             wxString::FromCDouble(race->minPercent),
                                             wxString::FromCDouble(race->maxPercent)));
    }
    size_t files = 0;
    // Four distances, three levels, two units and two kinds of target give 48 folders.
    for (RaceDistance distance : {Km5, Km10, HalfMarathon, Marathon})
        for (Level level : {Low, Medium, High})
            for (Unit unit : {Km, Miles})
                for (TargetKind kind : {TargetKind::Pulse, TargetKind::Pace})
                {
                    Plan plan(distance, level, wxDateTime(7, wxDateTime::Mar, 2027),
                              IdentityWeekDayOrder());
                    // Has to come before the weeks are read below, as front() and back() need
                    // trainings to be there.
                    plan.Generate(unit);
                    // Holds all four loop values, so no two combinations write to the same folder.
                    const wxString name = wxString::Format(
                        "%d-%d-%s-%s", static_cast<int>(distance), static_cast<int>(level),
                        unit == Km ? "km" : "miles", kind == TargetKind::Pulse ? "pulse" : "pace");
                    // With this flag a folder that already exists is no error, so the program can
                    // run again over its earlier output.
                    wxFileName::Mkdir(folder + "/" + name, 0700, wxPATH_MKDIR_FULL);
                    // In the same unit as the plan; paces per km in a workout in miles would give
                    // wrong bounds.
                    const ZoneGuide guide = GuideIn(unit);
                    // The range runs from the plan's first training to its last, so none is left
                    // out for its date.
                    for (const WorkoutToSend& item : WorkoutsToSend(
                             plan, plan.weeks.front().trainings.front().date,
                             plan.weeks.back().trainings.back().date))
                    {
                        const Workout workout = WorkoutOf(*item.training, guide, unit, kind);
                        // The number is fixed and the serial comes from the file name, so neither
                        // differs from one run of the program to the next.
                        const std::string bytes =
                            WorkoutFile(workout, 1800000000, WorkoutSerial(item.fileName));
                        // Relative to the output folder, so expected.tsv stays valid when the
                        // whole folder is moved.
                        const wxString path = name + "/" + item.fileName;
                        wxFFile file(folder + "/" + path, "wb");
                        if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()))
                            return 1;
                        wxString line = path + "\t" + (unit == Km ? "km" : "miles") + "\t" +
                                        workout.name;
                        // One more column per step, so the lines differ in length.
                        for (const WorkoutStep& step : workout.steps)
                            line += "\t" + StepText(step);
                        expected.Write(line + "\n");
                        ++files;
                    }
                }
    std::printf("%zu workout files written\n", files);
    return 0;
}
