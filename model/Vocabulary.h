#pragma once

#include <wx/string.h>

#include <array>

// The stored integer values of these enumerations are part of the settings file: never
// renumber. A fixed underlying type keeps any stored value well-defined until it is checked.

enum RaceDistance : int
{
    Km5 = 0,
    Km10 = 1,
    HalfMarathon = 2,
    Marathon = 3
};

enum Level : int
{
    Low = 0,
    Medium = 1,
    High = 2
};

enum Phase : int
{
    Base = 0,
    Peak = 1,
    Taper = 2
};

// Km and Miles are display units; Minutes only marks time-measured amounts in workout texts.
enum Unit : int
{
    Km = 0,
    Miles = 1,
    Minutes = 2
};

constexpr int RaceDistanceCount = 4;
constexpr int LevelCount = 3;
constexpr int PhaseCount = 3;
constexpr int UnitCount = 3;

/// Display names indexed by the enumeration value, translated on first use.
const std::array<wxString, RaceDistanceCount>& DistanceNames();
const std::array<wxString, LevelCount>& LevelNames();
/// "Half marathon": the distance without its length, for file names.
const std::array<wxString, RaceDistanceCount>& ShortDistanceNames();
const std::array<wxString, PhaseCount>& PhaseNames();
const std::array<wxString, UnitCount>& UnitNames();

inline bool IsRaceDistance(long value)
{
    return value >= 0 && value < RaceDistanceCount;
}
inline bool IsLevel(long value)
{
    return value >= 0 && value < LevelCount;
}
inline bool IsDisplayUnit(long value)
{
    return value == Km || value == Miles;
}
