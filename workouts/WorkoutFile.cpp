/*
 * Encodes a workout as the bytes of a FIT file: one file id, one workout message, then a message
 * for each step. Each kind of message is defined before it is written, and the values in a Write
 * stand in the order of the fields in its Define, so the two lists must change together. Time and
 * serial come from the caller; nothing here reads the clock.
 */
#include "workouts/WorkoutFile.h"

#include "fit/FitEncoder.h"

#include <algorithm>

namespace
{
// Values of the protocol's profile this file uses.
constexpr std::uint64_t FileTypeWorkout = 5;
constexpr std::uint64_t ManufacturerDevelopment = 255;
constexpr std::uint64_t DurationTime = 0;
constexpr std::uint64_t DurationDistance = 1;
constexpr std::uint64_t DurationRepeatUntilStepsComplete = 6;
constexpr std::uint64_t TargetSpeed = 0;
constexpr std::uint64_t TargetHeartRate = 1;
constexpr std::uint64_t TargetOpen = 2;
// A custom heart rate target counts beats from 100 up; below are percentages of maximum.
constexpr std::uint64_t BeatsOffset = 100;
// All bits set is FIT's mark for a field without a value, at the width of its type.
constexpr std::uint64_t NoEnum = 0xFF;
constexpr std::uint64_t NoUint32 = 0xFFFFFFFF;
// Names are cut to this many bytes: watches show a few words at most.
constexpr std::uint8_t NameBytes = 48;
constexpr std::uint8_t StepNameBytes = 24;

// Local numbers tie each written message to its definition.
enum Local
{
    FileIdLocal,
    WorkoutLocal,
    StepLocal
};

std::string Utf8(const wxString& text)
{
    // The length is in bytes, not characters: "ü" counts as two.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
} // namespace

std::uint32_t WorkoutSerial(const wxString& fileName)
{
    // FNV-1a over the name's bytes: the same name, the same number, in every export.
    std::uint32_t hash = 2166136261u;
    for (char byte : Utf8(fileName))
    {
        // Where char is signed, a byte such as 0xC3 would otherwise widen to 0xFFFFFFC3 and change
        // the hash.
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619u;
    }
    // In a Uint32z field zero means no value, so it gives way to 1.
    return hash == 0 ? 1 : hash;
}

std::string WorkoutFile(const Workout& workout, std::int64_t created, std::uint32_t serial)
{
    using Field = FitEncoder::Field;
    FitEncoder fit;
    fit.Define(FileIdLocal, Fit::Message::FileId,
               {Field{0, 1, Fit::Enum}, Field{1, 2, Fit::Uint16}, Field{2, 2, Fit::Uint16},
                Field{3, 4, Fit::Uint32z}, Field{4, 4, Fit::Uint32}});
    // FIT counts seconds from its own epoch, at the end of 1989. An earlier `created` becomes 0,
    // as a negative difference would wrap to a huge number.
    fit.Write(FileIdLocal,
              {FileTypeWorkout, ManufacturerDevelopment, std::uint64_t{0},
               static_cast<std::uint64_t>(serial),
               static_cast<std::uint64_t>(std::max<std::int64_t>(0, created - Fit::EpochOffset))});
    fit.Define(
        WorkoutLocal, Fit::Message::Workout,
        {Field{8, NameBytes, Fit::String}, Field{4, 1, Fit::Enum}, Field{6, 2, Fit::Uint16}});
    fit.Write(WorkoutLocal,
              {Utf8(workout.name), std::uint64_t{Fit::RunningSport}, static_cast<std::uint64_t>(workout.steps.size())});
    fit.Define(StepLocal, Fit::Message::WorkoutStep,
               {Field{254, 2, Fit::Uint16}, Field{0, StepNameBytes, Fit::String},
                Field{1, 1, Fit::Enum}, Field{2, 4, Fit::Uint32}, Field{3, 1, Fit::Enum},
                Field{4, 4, Fit::Uint32}, Field{5, 4, Fit::Uint32}, Field{6, 4, Fit::Uint32},
                Field{7, 1, Fit::Enum}});
    // The index written with each step is what a repeat step refers back to.
    for (size_t index = 0; index < workout.steps.size(); ++index)
    {
        const WorkoutStep& step = workout.steps[index];
        // These defaults describe a timed step with an open target; the cases below change only
        // what differs.
        std::uint64_t durationType = DurationTime;
        std::uint64_t targetType = TargetOpen;
        std::uint64_t targetValue = 0;
        std::uint64_t low = NoUint32;
        std::uint64_t high = NoUint32;
        std::uint64_t intensity = static_cast<std::uint64_t>(step.effort);
        switch (step.duration)
        {
        case WorkoutStep::Duration::Time:
            break;
        case WorkoutStep::Duration::Distance:
            durationType = DurationDistance;
            break;
        // A repeat step is no running of its own: its duration value names the step to go back to
        // and its target value holds the count, so target type and intensity stay without a value.
        case WorkoutStep::Duration::RepeatUntilStepsComplete:
            durationType = DurationRepeatUntilStepsComplete;
            targetType = NoEnum;
            targetValue = static_cast<std::uint64_t>(step.repeatCount);
            intensity = NoEnum;
            break;
        }
        // Runs after the switch and would overwrite a repeat step's target type, so such a step
        // must carry neither target.
        if (step.target == WorkoutStep::Target::HeartRate)
        {
            targetType = TargetHeartRate;
            // A bound of 150 beats is written as 250.
            low = step.low + BeatsOffset;
            high = step.high + BeatsOffset;
        }
        else if (step.target == WorkoutStep::Target::Speed)
        {
            targetType = TargetSpeed;
            // Speeds go out unchanged, so the step must already hold them in the file's unit.
            low = step.low;
            high = step.high;
        }
        fit.Write(StepLocal, {static_cast<std::uint64_t>(index), Utf8(step.name), durationType,
                              static_cast<std::uint64_t>(step.durationValue), targetType,
                              targetValue, low, high, intensity});
    }
    return fit.Finish();
}
