/*
 * Builds a FIT file in memory. A local type has to be defined before its messages are written,
 * because each message is checked against the stored definition and laid out by it. Both kinds of
 * record go into one buffer, which is framed with header and checksums at the end. One refused
 * call marks the encoder for good, so the finished file is empty even if later calls succeed.
 */
#include "fit/FitEncoder.h"

#include <algorithm>

namespace
{
// Lowest byte first, with anything above `size` bytes dropped: 2132 (0x0854) in two bytes is 54
// 08.
void PutLittleEndian(std::string& out, std::uint64_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// `text` in `size` bytes: cut before a character that would not fit whole, padded with zeros.
void PutString(std::string& out, const std::string& text, std::size_t size)
{
    // One byte is kept for the terminating zero, so `size` must be at least 1, which Define
    // ensures. With size 4, "abé" (four bytes) starts at length 3, steps back to 2 because byte 3
    // continues the é, and becomes "ab" and two zeros.
    std::size_t length = std::min(text.size(), size - 1);
    // A UTF-8 continuation byte (10xxxxxx) after the cut means a character was split.
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    out.append(text, 0, length);
    out.append(size - length, '\0');
}
} // namespace

bool FitEncoder::Define(int local, std::uint16_t global, const std::vector<Field>& fields)
{
    const bool fits = local >= 0 && local <= 15 && fields.size() <= 255 &&
                      std::all_of(fields.begin(), fields.end(),
                                  [](const Field& field)
                                  {
                                      return field.baseType == Fit::String
                                                 ? field.size != 0
                                                 : field.size == Fit::BaseTypeSize(field.baseType);
                                  });
    if (!fits)
    {
        refused = true;
        return false;
    }
    // Defining a local type again replaces its fields, and later messages follow the new list.
    definitions[local] = fields;
    // Bit 6 of the record header marks a definition; a data message's header is the bare local
    // number.
    data.push_back(static_cast<char>(0x40 | local));
    data.push_back(0);
    data.push_back(0); // little-endian
    PutLittleEndian(data, global, 2);
    data.push_back(static_cast<char>(fields.size()));
    for (const Field& field : fields)
    {
        data.push_back(static_cast<char>(field.number));
        data.push_back(static_cast<char>(field.size));
        data.push_back(static_cast<char>(field.baseType));
    }
    return true;
}

bool FitEncoder::Write(int local, const std::vector<Value>& values)
{
    const auto definition = definitions.find(local);
    const auto matches = [&]
    {
        if (definition == definitions.end() || definition->second.size() != values.size())
            return false;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (std::holds_alternative<std::string>(values[i]) !=
                (definition->second[i].baseType == Fit::String))
                return false;
        return true;
    };
    if (!matches())
    {
        refused = true;
        return false;
    }
    data.push_back(static_cast<char>(local));
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const Field& field = definition->second[i];
        if (const std::string* text = std::get_if<std::string>(&values[i]))
            PutString(data, *text, field.size);
        else
            PutLittleEndian(data, std::get<std::uint64_t>(values[i]), field.size);
    }
    return true;
}

std::string FitEncoder::Finish() const
{
    if (refused)
        return std::string();
    std::string file;
    file.reserve(Fit::HeaderSize + data.size() + Fit::CrcSize);
    file.push_back(static_cast<char>(Fit::HeaderSize));
    file.push_back(0x20);           // protocol 2.0
    PutLittleEndian(file, 2132, 2); // profile 21.32
    // Counts the records only, not the header or the closing checksum.
    PutLittleEndian(file, data.size(), 4);
    file += ".FIT";
    const auto crc = [](const std::string& bytes, std::size_t size)
    { return Fit::Crc(0, reinterpret_cast<const std::uint8_t*>(bytes.data()), size); };
    // Covers the 12 header bytes written so far; the last checksum covers everything before it,
    // this one included.
    PutLittleEndian(file, crc(file, file.size()), 2);
    file += data;
    PutLittleEndian(file, crc(file, file.size()), 2);
    return file;
}
