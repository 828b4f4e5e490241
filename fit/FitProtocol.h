#pragma once

#include <cstddef>
#include <cstdint>

// The parts of the FIT protocol that reading and writing share: the checksum, the header,
// the base types of fields and their "no value" patterns, the time base.
namespace Fit
{
/// Seconds from the Unix epoch to the FIT epoch, 1989-12-31 00:00:00 UTC.
constexpr std::int64_t EpochOffset = 631065600;
constexpr std::size_t HeaderSize = 14;
constexpr std::size_t ShortHeaderSize = 12;
constexpr std::size_t CrcSize = 2;

/// The protocol's CRC-16 of `size` bytes, continued from `crc` (0 to start).
std::uint16_t Crc(std::uint16_t crc, const std::uint8_t* bytes, std::size_t size);

/// Base types: the low five bits number them, bit 7 says "more than one byte".
enum BaseType : std::uint8_t
{
    Enum = 0x00,
    Sint8 = 0x01,
    Uint8 = 0x02,
    Sint16 = 0x83,
    Uint16 = 0x84,
    Sint32 = 0x85,
    Uint32 = 0x86,
    String = 0x07,
    Float32 = 0x88,
    Float64 = 0x89,
    Uint8z = 0x0A,
    Uint16z = 0x8B,
    Uint32z = 0x8C,
    Byte = 0x0D,
    Sint64 = 0x8E,
    Uint64 = 0x8F,
    Uint64z = 0x90
};

/// The size of one value of a base type; 0 for a type the protocol does not define.
std::size_t BaseTypeSize(std::uint8_t baseType);

// Global message numbers and field numbers this program reads or writes.
namespace Message
{
constexpr std::uint16_t FileId = 0;
constexpr std::uint16_t Sport = 12;
constexpr std::uint16_t Session = 18;
constexpr std::uint16_t Lap = 19;
constexpr std::uint16_t Record = 20;
constexpr std::uint16_t Event = 21;
constexpr std::uint16_t Workout = 26;
constexpr std::uint16_t WorkoutStep = 27;
constexpr std::uint16_t Activity = 34;
} // namespace Message

/// The profile's sport number of running; its sub-sports (road, trail, treadmill, track) are
/// all runs.
constexpr std::uint8_t RunningSport = 1;

/// Field 253 of every message that has one: seconds since the FIT epoch, UTC.
constexpr std::uint8_t TimestampField = 253;
} // namespace Fit
