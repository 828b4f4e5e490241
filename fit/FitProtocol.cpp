/*
 * Computes the checksum that frames FIT files and gives the width of each base type. Crc runs on a
 * 256-entry table, which is filled from the slower nibble form on first use, so both forms must
 * agree.
 */
#include "fit/FitProtocol.h"

namespace Fit
{
namespace
{
// The protocol's checksum a nibble at a time, as its documentation gives it.
std::uint16_t NibbleCrc(std::uint16_t crc, std::uint8_t byte)
{
    static const std::uint16_t table[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                            0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                            0x5000, 0x9C01, 0x8801, 0x4400};
    // The low nibble goes first, then the high one. For crc 0 and byte 0x01 the first half gives
    // 0xCC01, and the second gives 0x0CC0 ^ 0xCC01 = 0xC0C1, which becomes entry 1 of the byte
    // table.
    std::uint16_t tmp = table[crc & 0xF];
    crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
    crc = static_cast<std::uint16_t>(crc ^ tmp ^ table[byte & 0xF]);
    tmp = table[crc & 0xF];
    crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
    return static_cast<std::uint16_t>(crc ^ tmp ^ table[(byte >> 4) & 0xF]);
}

// The same checksum a byte at a time: a table made from the nibble form once.
struct ByteTable
{
    std::uint16_t entries[256];
    ByteTable()
    {
        for (int value = 0; value < 256; ++value)
            entries[value] = NibbleCrc(0, static_cast<std::uint8_t>(value));
    }
};
} // namespace

std::uint16_t Crc(std::uint16_t crc, const std::uint8_t* bytes, std::size_t size)
{
    // Built once, on the first call.
    static const ByteTable table;
    // Passing an earlier result as `crc` continues the sum, so data may be fed in pieces.
    for (std::size_t i = 0; i < size; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ table.entries[(crc ^ bytes[i]) & 0xFF]);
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
    default:
        return 0;
    }
}
} // namespace Fit
