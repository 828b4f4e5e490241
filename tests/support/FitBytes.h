#pragma once

#include "fit/FitProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

/// Writes FIT files byte by byte for tests, including what a watch may send and a writer
/// of our own would not: big-endian messages, compressed timestamps, developer fields, lying
/// headers and wrong checksums.
class FitBytes
{
public:
    struct Field
    {
        std::uint8_t number;
        std::uint8_t size;
        std::uint8_t baseType;
    };

    /// A definition for local type `local`; `developerSizes` are the sizes of developer
    /// fields (data index 0) that each data message of the type then carries.
    void Define(int local, std::uint16_t global, const std::vector<Field>& fields,
                bool bigEndian = false, const std::vector<std::uint8_t>& developerSizes = {})
    {
        definitions[local] = {fields, bigEndian, developerSizes};
        data.push_back(static_cast<char>(0x40 | (developerSizes.empty() ? 0 : 0x20) | local));
        data.push_back(0);
        data.push_back(bigEndian ? 1 : 0);
        Put(global, 2, bigEndian);
        data.push_back(static_cast<char>(fields.size()));
        for (const Field& field : fields)
        {
            data.push_back(static_cast<char>(field.number));
            data.push_back(static_cast<char>(field.size));
            data.push_back(static_cast<char>(field.baseType));
        }
        if (!developerSizes.empty())
        {
            data.push_back(static_cast<char>(developerSizes.size()));
            for (size_t i = 0; i < developerSizes.size(); ++i)
            {
                data.push_back(static_cast<char>(i));
                data.push_back(static_cast<char>(developerSizes[i]));
                data.push_back(0);
            }
        }
    }

    /// A data message with a value per field of its definition.
    void Data(int local, const std::vector<std::uint64_t>& values)
    {
        data.push_back(static_cast<char>(local));
        Values(local, values);
    }

    /// A data message with a compressed timestamp header (local types 0-3): the low five
    /// bits of the time.
    void CompressedData(int local, std::uint32_t time, const std::vector<std::uint64_t>& values)
    {
        data.push_back(static_cast<char>(0x80 | (local << 5) | (time & 0x1F)));
        Values(local, values);
    }

    /// The whole file: header (14 bytes with its checksum), data, checksum. `dataSizeDelta`
    /// makes the header lie about the data's size.
    std::string File(int dataSizeDelta = 0) const
    {
        std::string file;
        file.push_back(14);
        file.push_back(0x20);
        file.push_back(static_cast<char>(0x08));
        file.push_back(static_cast<char>(0x52));
        const std::uint32_t size = static_cast<std::uint32_t>(data.size() + dataSizeDelta);
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
        file += ".FIT";
        const std::uint16_t headerCrc =
            Fit::Crc(0, reinterpret_cast<const std::uint8_t*>(file.data()), 12);
        file.push_back(static_cast<char>(headerCrc & 0xFF));
        file.push_back(static_cast<char>(headerCrc >> 8));
        file += data;
        const std::uint16_t crc =
            Fit::Crc(0, reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        file.push_back(static_cast<char>(crc & 0xFF));
        file.push_back(static_cast<char>(crc >> 8));
        return file;
    }

private:
    struct Definition
    {
        std::vector<Field> fields;
        bool bigEndian = false;
        std::vector<std::uint8_t> developerSizes;
    };

    void Put(std::uint64_t value, int size, bool bigEndian)
    {
        for (int i = 0; i < size; ++i)
        {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            data.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    }

    void Values(int local, const std::vector<std::uint64_t>& values)
    {
        const Definition& definition = definitions[local];
        for (size_t i = 0; i < definition.fields.size(); ++i)
            Put(i < values.size() ? values[i] : ~0ull, definition.fields[i].size,
                definition.bigEndian);
        for (std::uint8_t size : definition.developerSizes)
            Put(0x5A5A5A5A5A5A5A5Aull, size, false);
    }

    Definition definitions[16];
    std::string data;
};
