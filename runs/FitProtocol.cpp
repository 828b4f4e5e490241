/*
 * Works out the two facts about the FIT format that a decoder needs at byte level: the running
 * checksum and the width of one value of each base type. Both functions keep no state.
 */
#include "runs/FitProtocol.h"

namespace Fit
{
// Continues from the `crc` passed in, so data can be summed in pieces by feeding each result to
// the next call; a size of 0 returns it unchanged.
std::uint16_t Crc(std::uint16_t crc, const std::uint8_t* bytes, std::size_t size)
{
    // The protocol's table: a nibble at a time.
    static const std::uint16_t table[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                            0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                            0x5000, 0x9C01, 0x8801, 0x4400};
    for (std::size_t i = 0; i < size; ++i)
    {
        const std::uint8_t byte = bytes[i];
        std::uint16_t tmp = table[crc & 0xF];
        crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
        // The low half of the byte goes in before the high half; swapping them changes the sum.
        crc = static_cast<std::uint16_t>(crc ^ tmp ^ table[byte & 0xF]);
        tmp = table[crc & 0xF];
        crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
        crc = static_cast<std::uint16_t>(crc ^ tmp ^ table[(byte >> 4) & 0xF]);
    }
    return crc;
}

std::size_t BaseTypeSize(std::uint8_t baseType)
{
    switch (baseType)
    {
    case Enum:
    case Sint8:
    case Uint8:
    case String:
    case Uint8z:
    case Byte:
        return 1;
    case Sint16:
    case Uint16:
    case Uint16z:
        return 2;
    case Sint32:
    case Uint32:
    case Float32:
    case Uint32z:
        return 4;
    case Float64:
    case Sint64:
    case Uint64:
    case Uint64z:
        return 8;
    // An unknown type gives 0, so a caller must check before dividing by the size.
    default:
        return 0;
    }
}
} // namespace Fit
