#pragma once

#include "fit/FitProtocol.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// Writes a FIT file: definition and data messages, little-endian, framed by the 14-byte
/// header and the file checksum.
class FitEncoder
{
public:
    struct Field
    {
        std::uint8_t number;
        /// Bytes: the base type's size, or a string's room including its terminating zero.
        std::uint8_t size;
        std::uint8_t baseType;
    };
    /// A number for a numeric field (its "no value" pattern where there is none), text for a
    /// string field.
    using Value = std::variant<std::uint64_t, std::string>;

    /// Defines local message type `local` (0-15) as global message `global` with `fields`.
    /// False, and nothing written, for a definition no FIT file can hold (a fault of ours).
    bool Define(int local, std::uint16_t global, const std::vector<Field>& fields);
    /// A data message of a defined type, a value for each field in the definition's order.
    /// Text longer than its field is cut at a character boundary; it always ends in a zero.
    /// False, and nothing written, for a message that does not match its definition.
    bool Write(int local, const std::vector<Value>& values);
    /// The file: header with its checksum, the messages, the file checksum; empty once a
    /// definition or message was refused, so no file short of a message is written.
    std::string Finish() const;

private:
    std::map<int, std::vector<Field>> definitions;
    std::string data;
    bool refused = false;
};
