// Trainings as structured workouts for the watch, and the FIT files they are written to.
#include "PlanFixtures.h"
#include "TempFolder.h"
#include "TypicalPaces.h"

#include "fit/FitDecoder.h"
#include "fit/FitEncoder.h"
#include "model/TrainingUid.h"
#include "model/TrainingType.h"
#include "workouts/WorkoutExport.h"
#include "workouts/WorkoutFile.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <iterator>
#include <stdexcept>

namespace
{
Training TrainingNamed(const char* name, int level)
{
    // A name that matches no type leaves the type as a new Training has it, which the step test
    // below checks for.
    Training training;
    for (const TrainingType& type : TrainingTypes())
        if (type.name == name)
            training.type = type.id;
    training.level = level;
    return training;
}

ZoneGuide Guide(int pulse, const ZonePaces& paces = ZonePaces())
{
    ZoneGuide guide;
    // Assigns just the paces part of the guide, which ZoneGuide inherits; the pulse is set apart
    // from it. Left out, the paces are those of a new ZonePaces, meaning none entered.
    static_cast<ZonePaces&>(guide) = paces;
    guide.pulse = pulse;
    return guide;
}

using Step = WorkoutStep;
using D = WorkoutStep::Duration;
using T = WorkoutStep::Target;
using E = WorkoutStep::Effort;

// The step's fields that matter, as one comparable line.
std::string Line(const WorkoutStep& step)
{
    // Enums are printed as their numbers, so a failed comparison shows readable text for both
    // sides.
    return std::string(wxString::Format("%s z%d d%d:%u t%d:%u-%u e%d r%d", step.name, step.zone,
                                        static_cast<int>(step.duration), step.durationValue,
                                        static_cast<int>(step.target), step.low, step.high,
                                        static_cast<int>(step.effort), step.repeatCount)
                           .utf8_str());
}

// Builds the expected line through the same formatting as the real step. Time is in milliseconds
// (600000 is 10 minutes), distance in centimetres (200000 is 2 km), speed in mm/s and heart rate
// in beats per minute.
std::string Line(const char* name, int zone, D duration, std::uint32_t value, T target,
                 std::uint32_t low, std::uint32_t high, E effort, int repeat = 0)
{
    WorkoutStep step;
    step.name = name;
    step.zone = zone;
    step.duration = duration;
    step.durationValue = value;
    step.target = target;
    step.low = low;
    step.high = high;
    step.effort = effort;
    step.repeatCount = repeat;
    return Line(step);
}

std::string Repeat(std::uint32_t from, int times)
{
    // A repeat has no name or zone: its duration value is the zero-based index of the step to go
    // back to, and the count says how many times.
    return Line("", -1, D::RepeatUntilStepsComplete, from, T::Open, 0, 0, E::Active, times);
}
} // namespace

TEST(Workouts, EachSectionIsAStepWithTheRunnersBounds)
{
    // Threshold pulse 170: zone 1 128-136, zone 2 138-151, zone 5 180-221. Paces per km: zone 1
    // 6:40-7:00 (2381-2500 mm/s), zone 2 5:50-6:20 (2632-2857 mm/s).
    const struct
    {
        const char* training;
        int level;
        ZoneGuide guide;
        Unit unit;
        // The target the runner prefers; what a step gets also depends on the guide. Pace without
        // paces falls back to pulse, and a short repeat under Pulse takes a speed when paces are
        // there.
        TargetKind kind;
        // In order, one line a step. For the hill run the repeat stands at index 4 and goes back
        // to index 2, so the hard minute and the 150 seconds of rest are run six times between the
        // steady part and the cool-down. Race bounds are rounded to whole beats: 95 % of 170 is
        // 161.5, giving 162, and 99 % is 168.3, giving 168.
        std::vector<std::string> steps;
    } cases[] = {
        {"Hill Repetition Run",
         3,
         Guide(170),
         Km,
         TargetKind::Pulse,
         // The one-minute repeat is too short for a pulse to follow: without paces, open.
         {Line("Zone 1", 1, D::Time, 600000, T::HeartRate, 128, 136, E::WarmUp),
          Line("Zone 2", 2, D::Time, 300000, T::HeartRate, 138, 151, E::Active),
          Line("Zone 5", 5, D::Time, 60000, T::Open, 0, 0, E::Active),
          Line("Zone 1", 1, D::Time, 150000, T::HeartRate, 128, 136, E::Rest), Repeat(2, 6),
          Line("Zone 1", 1, D::Time, 600000, T::HeartRate, 128, 136, E::CoolDown)}},
        // With paces, the repeat is held to zone 5's 4:15-4:30 min/km (3704-3922 mm/s).
        {"Hill Repetition Run",
         3,
         Guide(170, TypicalPacesPerKm()),
         Km,
         TargetKind::Pulse,
         {Line("Zone 1", 1, D::Time, 600000, T::HeartRate, 128, 136, E::WarmUp),
          Line("Zone 2", 2, D::Time, 300000, T::HeartRate, 138, 151, E::Active),
          Line("Zone 5", 5, D::Time, 60000, T::Speed, 3704, 3922, E::Active),
          Line("Zone 1", 1, D::Time, 150000, T::HeartRate, 128, 136, E::Rest), Repeat(2, 6),
          Line("Zone 1", 1, D::Time, 600000, T::HeartRate, 128, 136, E::CoolDown)}},
        {"Long Run",
         2,
         Guide(170, TypicalPacesPerKm()),
         Km,
         TargetKind::Pace,
         {Line("Zone 1", 1, D::Distance, 200000, T::Speed, 2381, 2500, E::WarmUp),
          Line("Zone 2", 2, D::Distance, 900000, T::Speed, 2632, 2857, E::Active),
          Line("Zone 1", 1, D::Distance, 80000, T::Speed, 2381, 2500, E::CoolDown)}},
        // The distances as the runner reads them: 2, 9 and 0.80 km above, 1, 6 and 0.50
        // miles here.
        {"Long Run",
         2,
         Guide(170),
         Miles,
         TargetKind::Pulse,
         {Line("Zone 1", 1, D::Distance, 160934, T::HeartRate, 128, 136, E::WarmUp),
          Line("Zone 2", 2, D::Distance, 965606, T::HeartRate, 138, 151, E::Active),
          Line("Zone 1", 1, D::Distance, 80467, T::HeartRate, 128, 136, E::CoolDown)}},
        // A race is run to its finish, to the metre, in either unit (the texts round 21.0975
        // km to 21 and 6.21 miles to 6, which would end the step before the line), in the
        // race's own pulse band: half marathon 95-99 %, marathon 88-93 %, 10 km 100-103 %.
        {"Half Marathon",
         1,
         Guide(170),
         Km,
         TargetKind::Pulse,
         {Line("Zone 3", 3, D::Distance, 2109750, T::HeartRate, 162, 168, E::Active)}},
        {"Marathon",
         1,
         Guide(170),
         Miles,
         TargetKind::Pulse,
         {Line("Zone 3", 3, D::Distance, 4219500, T::HeartRate, 150, 158, E::Active)}},
        {"10 kilometer competition",
         1,
         Guide(170),
         Miles,
         TargetKind::Pulse,
         {Line("Zone 3", 3, D::Distance, 1000000, T::HeartRate, 170, 175, E::Active)}},
        // Zone 3 at 5:00-5:15 min/km: a threshold pace of 5:07.5, a predicted marathon of
        // 3:53:32 at 5:32 min/km; 1 % either side, 5:29-5:35 (3040-2985 mm/s), not zone 3's
        // 5:00-5:15.
        {"Marathon",
         1,
         Guide(170, TypicalPacesPerKm()),
         Km,
         TargetKind::Pace,
         {Line("Zone 3", 3, D::Distance, 4219500, T::Speed, 2985, 3040, E::Active)}},
        // One easy section is the run itself; no paces entered: the pulse instead.
        {"Recovery Run",
         1,
         Guide(170),
         Km,
         TargetKind::Pace,
         {Line("Zone 1", 1, D::Time, 1200000, T::HeartRate, 128, 136, E::Active)}},
        // Neither pulse nor paces: an open target.
        {"Recovery Run",
         1,
         Guide(0),
         Km,
         TargetKind::Pulse,
         {Line("Zone 1", 1, D::Time, 1200000, T::Open, 0, 0, E::Active)}},
    };
    for (const auto& c : cases)
    {
        const Training training = TrainingNamed(c.training, c.level);
        // A misspelt name would otherwise pass for a rest day, and the failure would read as
        // missing steps.
        ASSERT_NE(training.type, 0) << c.training;
        const Workout workout = WorkoutOf(training, c.guide, c.unit, c.kind);
        EXPECT_EQ(workout.name, wxString::Format("%s %d", c.training, c.level));
        std::vector<std::string> lines;
        for (const WorkoutStep& step : workout.steps)
            lines.push_back(Line(step));
        // Whole lists are compared, so a step too many or too few fails as well as a wrong one.
        EXPECT_EQ(lines, c.steps) << c.training << " " << c.level;
    }
    EXPECT_TRUE(WorkoutOf(Training(), Guide(170), Km, TargetKind::Pulse).steps.empty())
        << "a rest day";
}

TEST(Workouts, TheEncoderWritesWhatTheDecoderReads)
{
    FitEncoder fit;
    // Local message 3 stands for message 26 of the FIT profile. Each field is given as its number,
    // its size in bytes and its type; the numbers need not be in order.
    fit.Define(3, 26,
               {{8, 8, Fit::String}, {4, 1, Fit::Enum}, {6, 2, Fit::Uint16}, {2, 4, Fit::Uint32}});
    // "Läufe ü" is 9 bytes: cut to 7 it would split the ü, so 6 bytes and zeros follow.
    fit.Write(3, {std::string("L\xC3\xA4ufe \xC3\xBC"), std::uint64_t{1}, std::uint64_t{513},
                  std::uint64_t{0xFFFFFFFE}});
    const std::string bytes = fit.Finish();
    // The field holds the seven bytes up to and including the space, then one zero. The length 8
    // is given because a plain C string would end at the first zero.
    EXPECT_NE(bytes.find(std::string("L\xC3\xA4ufe \0\0", 8)), std::string::npos);

    const FitFile decoded = DecodeFit(bytes);
    ASSERT_TRUE(decoded.error.empty()) << decoded.error;
    ASSERT_EQ(decoded.messages.size(), 1u);
    EXPECT_EQ(decoded.messages[0].number, 26);
    EXPECT_EQ(decoded.Field(decoded.messages[0], 4), 1);
    // 513 is 0x0201, so swapped bytes would read as 258.
    EXPECT_EQ(decoded.Field(decoded.messages[0], 6), 513);
    // The highest value a FIT uint32 can carry, as 0xFFFFFFFF marks a field without a value.
    EXPECT_EQ(decoded.Field(decoded.messages[0], 2), 0xFFFFFFFE);

    // Messages that do not fit their definition are a fault of ours, not a file to write.
    EXPECT_FALSE(fit.Write(3, {std::uint64_t{1}}));
    // No definition was made for local message 5.
    EXPECT_FALSE(fit.Write(5, {}));
    EXPECT_FALSE(fit.Write(3, {std::uint64_t{1}, std::uint64_t{1}, std::uint64_t{513},
                               std::uint64_t{0}}))
        << "a number where the definition holds text";
    // A uint16 takes two bytes, so a field size of four does not fit it.
    EXPECT_FALSE(fit.Define(0, 0, {{1, 4, Fit::Uint16}}));
    // A refused message leaves the encoder without a result: Finish gives an empty string and not
    // a file with a message left out.
    EXPECT_EQ(fit.Finish(), std::string()) << "no file short of a message";
}

TEST(Workouts, AWorkoutFileHoldsTheWorkoutAndAStepPerStep)
{
    const Workout workout =
        WorkoutOf(TrainingNamed("Hill Repetition Run", 3), Guide(170), Km, TargetKind::Pulse);
    const FitFile decoded = DecodeFit(WorkoutFile(workout, 1800000000, 77));
    ASSERT_TRUE(decoded.error.empty()) << decoded.error;
    // Two messages come before the steps, the file's identity and the workout itself, so step i is
    // message 2 + i in the checks below.
    ASSERT_EQ(decoded.messages.size(), 2 + workout.steps.size());
    EXPECT_EQ(decoded.Field(decoded.messages[0], 0), 5) << "a workout file";
    EXPECT_EQ(decoded.Field(decoded.messages[0], 3), 77) << "its serial number";
    // The two names differ by one day alone, and that must be enough for different serial numbers.
    EXPECT_NE(WorkoutSerial("2027-01-12 Speed Play Run 5.fit"),
              WorkoutSerial("2027-01-13 Speed Play Run 5.fit"));
    // The count takes in the repeat, which is a step of its own in the file.
    EXPECT_EQ(decoded.Field(decoded.messages[1], 6),
              static_cast<std::int64_t>(workout.steps.size()));
    // Index 4 among the steps, after the warm-up, the steady part, the hard minute and the rest.
    const FitMessage& repeat = decoded.messages[2 + 4];
    EXPECT_EQ(decoded.Field(repeat, 1), 6) << "repeat until steps complete";
    EXPECT_EQ(decoded.Field(repeat, 2), 2) << "from the third step";
    EXPECT_EQ(decoded.Field(repeat, 4), 6) << "six times";
    const FitMessage& steady = decoded.messages[2 + 1];
    EXPECT_EQ(decoded.Field(steady, 3), 1) << "a heart rate target";
    // FIT reads heart rate bounds up to 100 as a percentage of the maximum, so beats are stored
    // with 100 added: 138 becomes 238 and 151 becomes 251.
    EXPECT_EQ(decoded.Field(steady, 5), 238) << "138 beats, counted from 100";
    EXPECT_EQ(decoded.Field(steady, 6), 251);
    EXPECT_EQ(decoded.Field(decoded.messages[2 + 2], 3), 2)
        << "the one-minute repeat open: a pulse cannot follow it";
}

TEST(Workouts, TheDaysChosenGoToFilesNamedByDayAndTraining)
{
    const std::unique_ptr<Plan> plan = MakePlan(Marathon, High);
    const Week& week = plan->weeks[3];
    const wxDateTime first = week.trainings.front().date;
    // Both ends count, so six days on covers the whole week of seven.
    const wxDateTime last = first + wxDateSpan::Days(6);
    const std::vector<WorkoutToSend> workouts = WorkoutsToSend(*plan, first, last);
    size_t expected = 0;
    // Adds 1 for a training and 0 for a rest day, which gets no workout.
    for (const Training& training : week.trainings)
        expected += training.type != 0;
    ASSERT_EQ(workouts.size(), expected);
    std::set<wxString> names;
    for (const WorkoutToSend& workout : workouts)
    {
        EXPECT_NE(workout.training->type, 0);
        EXPECT_TRUE(workout.fileName.StartsWith(workout.training->date.FormatISODate() + " "))
            << workout.fileName;
        EXPECT_TRUE(workout.fileName.EndsWith(".fit"));
        // The insertion reports false for a name seen before; two workouts with one name would
        // overwrite each other in the folder.
        EXPECT_TRUE(names.insert(workout.fileName).second) << workout.fileName;
    }
    // Holds as long as the week's first day is not a rest day, since the name is built from that
    // day. The type id also serves as the index into TrainingTypes here.
    EXPECT_EQ(workouts.front().fileName,
              first.FormatISODate() + " " + TrainingTypes()[workouts.front().training->type].name +
                  wxString::Format(" %d.fit", workouts.front().training->level));

    TempFolder folder;
    // The folder is not there yet: the writer must not create it, but write nothing and name it in
    // the error.
    SendResult sent = WriteWorkouts(workouts, Guide(170), Km, TargetKind::Pulse,
                                    folder.File("watch"), 1800000000);
    EXPECT_EQ(sent.written, 0) << "no such folder";
    EXPECT_NE(sent.error.Find(folder.File("watch")), wxNOT_FOUND) << sent.error;
    wxMkdir(folder.File("watch"));
    // The same call again, now that the folder exists, must write every workout.
    sent = WriteWorkouts(workouts, Guide(170), Km, TargetKind::Pulse, folder.File("watch"),
                         1800000000);
    EXPECT_TRUE(sent.error.empty()) << sent.error;
    EXPECT_EQ(sent.written, static_cast<int>(workouts.size()));
    for (const WorkoutToSend& workout : workouts)
    {
        // Binary mode, as a text mode could change bytes that look like line ends.
        wxFFile file(folder.File("watch/" + workout.fileName), "rb");
        std::string bytes;
        ASSERT_TRUE(file.IsOpened()) << workout.fileName;
        // The string must have its full size before the read, which fills it in place.
        bytes.resize(static_cast<size_t>(file.Length()));
        file.Read(bytes.data(), bytes.size());
        // Decoding each file shows that it reached the disk whole.
        EXPECT_TRUE(DecodeFit(bytes).error.empty()) << workout.fileName;
    }
}

TEST(Workouts, AMountedWatchIsFoundByItsNewFilesFolder)
{
    TempFolder folder;
    // Two watches, one with its folders in lower case, then a stick without a GARMIN folder and a
    // watch folder that has Activity but no NewFiles. The last two must not be found.
    for (const char* path : {"media/RUNWATCH/GARMIN/NewFiles", "media/older/garmin/newfiles",
                             "media/stick/Music", "run/WATCH/GARMIN/Activity"})
        ASSERT_TRUE(wxFileName::Mkdir(folder.File(path), 0700, wxPATH_MKDIR_FULL));
    wxArrayString roots;
    roots.Add(folder.File("media"));
    roots.Add(folder.File("run"));
    // This root was not created; it must add nothing and not disturb the search of the others.
    roots.Add(folder.File("nowhere"));
    wxArrayString found = FindWatchFolders(roots);
    // The order in which a folder lists its entries is not fixed. Sorted by character, the capital
    // R of RUNWATCH comes before the small o of older.
    found.Sort();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], folder.File("media/RUNWATCH/GARMIN/NewFiles"));
    EXPECT_EQ(found[1], folder.File("media/older/garmin/newfiles"));
}

TEST(Workouts, TrainingsLoggedAsRunAreNotSentAgain)
{
    const std::unique_ptr<Plan> plan = MakePlan(Km10, Low);
    const Week& week = plan->weeks[1];
    std::vector<WorkoutToSend> workouts =
        WorkoutsToSend(*plan, week.trainings.front().date, week.trainings.back().date);
    // Three trainings get a log entry below, so a fourth is needed to have one without.
    ASSERT_GE(workouts.size(), 4u);
    // The order matters: entry i logs workout i, which makes the skipped training the one at index
    // 2.
    const LogStatus statuses[] = {LogStatus::Done, LogStatus::Partly, LogStatus::Skipped};
    std::vector<LogEntry> entries;
    for (size_t i = 0; i < std::size(statuses); ++i)
    {
        LogEntry entry;
        entry.day = workouts[i].training->date;
        // The identity ties the log entry to its planned training.
        entry.plannedUid = TrainingUid(*plan, week, *workouts[i].training);
        entry.status = statuses[i];
        entries.push_back(entry);
    }
    const PlanProgress progress(*plan, entries, week.trainings.back().date);
    const size_t before = workouts.size();
    // Taken before the call below shortens the list and shifts what stands at index 2.
    const Training* skipped = workouts[2].training;
    EXPECT_EQ(LeaveOutRunTrainings(workouts, *plan, progress), 2) << "done and partly done";
    ASSERT_EQ(workouts.size(), before - 2);
    // With the first two gone, the skipped training moves up to the front, so the rest keep their
    // order.
    EXPECT_EQ(workouts.front().training, skipped) << "a skipped training may still be run";
}
