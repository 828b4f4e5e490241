#pragma once

#include <string>

/// What a file's name or code for its sport says.
enum class SportKind
{
    Running,
    Other,
    /// Empty, "other", "generic" or a code nobody here knows: the track's pace decides.
    Unknown
};

/// The sport a GPX track's type or a TCX activity's sport attribute names: the words and
/// codes watches and services write for running ("running", "Run", "trail_running",
/// "TrailRun", "treadmill", "9", "Laufen"...), the common other sports by their words.
SportKind SportOfName(const std::string& name);

/// The sport of a FIT session or sport message: running (and its kinds by sub-sport) is
/// 1, generic 0 and anything past the known codes is unknown.
SportKind SportOfFitCode(int sport);
