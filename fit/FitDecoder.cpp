/*
 * Decodes FIT data into messages of numeric field values. VisitFit runs a Reader over the bytes
 * and hands each data message to a sink; DecodeFit is a sink that collects them into one FitFile.
 * The Reader walks a chain of files, checking each one's header, length and checksum before
 * reading its records. Definition records describe the layout of the data records that follow, so
 * the two have to be read in order. The first error stops the reading and is returned as text; an
 * empty text means success.
 */
#include "fit/FitDecoder.h"

#include "fit/FitProtocol.h"

#include <wx/intl.h>

#include <array>
#include <cstring>

// Messages hold no values themselves, only a start and a count into the file's shared `values`, so
// `message` must come from this same FitFile. If a field number occurs twice, the first value
// wins.
std::optional<std::int64_t> FitFile::Field(const FitMessage& message, std::uint8_t field) const
{
    const auto first = values.begin() + message.firstValue;
    for (auto it = first; it != first + message.valueCount; ++it)
        if (it->first == field)
            return it->second;
    return std::nullopt;
}

namespace
{
struct FieldLayout
{
    std::uint8_t number = 0;
    std::uint8_t size = 0;
    std::uint8_t baseType = 0;
};

// What a definition record says about the data records of its local type. `defined` stays false
// until one was read, which lets ReadData refuse a message without a layout.
struct Definition
{
    bool defined = false;
    bool bigEndian = false;
    std::uint16_t global = 0;
    std::vector<FieldLayout> fields;
    /// The bytes of the developer fields, which are skipped.
    std::size_t developerBytes = 0;
};

// Puts the bytes together from the least significant up, so the result does not depend on the
// machine's own byte order. The bytes 01 02 give 0x0201 (513) as little-endian and 0x0102 (258) as
// big-endian. `size` may be at most 8, the width of the result.
std::uint64_t ReadUnsigned(const std::uint8_t* bytes, std::size_t size, bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(bytes[bigEndian ? size - 1 - i : i]) << (8 * i);
    return value;
}

// A single numeric value of a field, or nothing for the type's "no value" pattern, an array,
// a text or a floating-point field.
std::optional<std::int64_t> NumericValue(const FieldLayout& field, const std::uint8_t* bytes,
                                         bool bigEndian)
{
    const std::size_t size = Fit::BaseTypeSize(field.baseType);
    // A field longer than its base type is an array or a text. Such fields give no value, but
    // ReadData still steps over their bytes.
    if (size == 0 || size != field.size || size > 4)
        return std::nullopt;
    const std::uint64_t raw = ReadUnsigned(bytes, size, bigEndian);
    switch (field.baseType)
    {
    case Fit::Enum:
    case Fit::Uint8:
        return raw == 0xFF ? std::nullopt : std::optional<std::int64_t>(raw);
    // The "z" types mark a missing value with 0 instead of the highest number.
    case Fit::Uint8z:
    case Fit::Uint16z:
    case Fit::Uint32z:
        return raw == 0 ? std::nullopt : std::optional<std::int64_t>(raw);
    case Fit::Sint8:
        // The narrowing cast restores the sign: 0xFE becomes -2, where the raw number would be
        // 254.
        return raw == 0x7F ? std::nullopt
                           : std::optional<std::int64_t>(static_cast<std::int8_t>(raw));
    case Fit::Uint16:
        return raw == 0xFFFF ? std::nullopt : std::optional<std::int64_t>(raw);
    case Fit::Sint16:
        return raw == 0x7FFF ? std::nullopt
                             : std::optional<std::int64_t>(static_cast<std::int16_t>(raw));
    case Fit::Uint32:
        // The result is 64 bits wide so that the whole unsigned 32-bit range fits beside the
        // negative values.
        return raw == 0xFFFFFFFF ? std::nullopt : std::optional<std::int64_t>(raw);
    case Fit::Sint32:
        return raw == 0x7FFFFFFF ? std::nullopt
                                 : std::optional<std::int64_t>(static_cast<std::int32_t>(raw));
    default:
        return std::nullopt;
    }
}

// Reads one text from front to back, with `position` as the only cursor. It keeps a pointer into
// the text and a reference to the sink, so both must outlive it.
class Reader
{
public:
    Reader(const std::string& text, const FitMessageSink& messageSink)
        : bytes(reinterpret_cast<const std::uint8_t*>(text.data())), size(text.size()),
          sink(messageSink)
    {
    }

    wxString Read()
    {
        if (size == 0)
            Fail(_("the file is empty"));
        // FIT files may be chained, one directly after the other. If a later file fails, the sink
        // has already received the messages of those before it.
        while (position < size && error.empty())
            ReadOneFile();
        return error;
    }

private:
    void Fail(const wxString& why)
    {
        // The first error is kept, as it is the one nearest the cause.
        if (error.empty())
            error = why;
    }

    void ReadOneFile()
    {
        const std::size_t start = position;
        if (size - start < Fit::ShortHeaderSize)
        {
            Fail(start == 0 ? _("the file is too short to be a FIT file")
                            : _("bytes after the end of the FIT data"));
            return;
        }
        const std::uint8_t headerSize = bytes[start];
        // The length test stands before the comparison so that the signature is read only when the
        // whole header is there.
        if ((headerSize != Fit::ShortHeaderSize && headerSize != Fit::HeaderSize) ||
            size - start < headerSize || std::memcmp(bytes + start + 8, ".FIT", 4) != 0)
        {
            Fail(start == 0 ? _("not a FIT file") : _("bytes after the end of the FIT data"));
            return;
        }
        if (headerSize == Fit::HeaderSize)
        {
            const std::uint16_t stored =
                static_cast<std::uint16_t>(ReadUnsigned(bytes + start + 12, 2, false));
            // A header checksum of 0 is allowed: "not computed".
            if (stored != 0 && stored != Fit::Crc(0, bytes + start, 12))
            {
                Fail(_("the header's checksum is wrong"));
                return;
            }
        }
        const std::uint64_t dataSize = ReadUnsigned(bytes + start + 4, 4, false);
        // Computed in 64 bits, because the announced size can be near 4 GiB and the sum would wrap
        // in a 32-bit size_t.
        const std::uint64_t end = start + headerSize + dataSize;
        // The checksum after the data must fit as well. With a 14-byte header announcing 100
        // bytes, 116 are needed; if only 80 are there, the message reports 80 - 14 - 2 = 64 that
        // follow.
        if (end + Fit::CrcSize > size)
        {
            Fail(wxString::Format(
                _("the file is cut short: its header announces %llu bytes of "
                  "data, %llu follow"),
                static_cast<unsigned long long>(dataSize),
                static_cast<unsigned long long>(size - start - headerSize < Fit::CrcSize
                                                    ? 0
                                                    : size - start - headerSize - Fit::CrcSize)));
            return;
        }
        const std::uint16_t stored =
            static_cast<std::uint16_t>(ReadUnsigned(bytes + end, 2, false));
        // The checksum covers the header and the data. It is checked before any record is read, so
        // the sink gets nothing from a file that fails it.
        if (stored != Fit::Crc(0, bytes + start, static_cast<std::size_t>(end - start)))
        {
            Fail(_("the file's checksum is wrong"));
            return;
        }
        // Each file of a chain has definitions of its own.
        definitions = {};
        lastTimestamp.reset();
        position = start + headerSize;
        while (position < end && error.empty())
            ReadRecord(static_cast<std::size_t>(end));
        position = static_cast<std::size_t>(end) + Fit::CrcSize;
    }

    // Has to be called before `position` moves or bytes are read. The subtraction is unsigned and
    // relies on `position` never passing `end`, which these checks ensure.
    bool Need(std::size_t count, std::size_t end)
    {
        if (end - position >= count)
            return true;
        Fail(wxString::Format(_("a message runs past the end of the data at byte %zu"), position));
        return false;
    }

    void ReadRecord(std::size_t end)
    {
        const std::uint8_t header = bytes[position++];
        if (header & 0x80)
        {
            // A compressed timestamp: the low five bits of the seconds, counting on from the
            // last full timestamp.
            const int local = (header >> 5) & 0x3;
            const std::uint32_t offset = header & 0x1F;
            if (!lastTimestamp)
            {
                Fail(_("a compressed timestamp comes before any full one"));
                return;
            }
            // Replaces the low five bits and adds 32 when they have wrapped. After 100 (96 + 4),
            // an offset of 10 gives 106, while an offset of 2 is below 4 and gives 98 + 32 = 130.
            std::uint32_t timestamp = (*lastTimestamp & ~0x1Fu) | offset;
            if (offset < (*lastTimestamp & 0x1F))
                timestamp += 0x20;
            // The next compressed timestamp counts on from this one, so a long run of them can
            // pass 32 seconds in total.
            lastTimestamp = timestamp;
            ReadData(local, end, timestamp);
            return;
        }
        const int local = header & 0x0F;
        if (header & 0x40)
            ReadDefinition(local, (header & 0x20) != 0, end);
        else
            ReadData(local, end, std::nullopt);
    }

    void ReadDefinition(int local, bool developer, std::size_t end)
    {
        if (!Need(5, end))
            return;
        // Filled locally and stored only at the end, where it replaces any earlier definition of
        // the same local type. A record that breaks off leaves the old one in place.
        Definition definition;
        definition.defined = true;
        const std::uint8_t architecture = bytes[position + 1];
        if (architecture > 1)
        {
            Fail(wxString::Format(_("an unknown byte order at byte %zu"), position + 1));
            return;
        }
        // Set before the global number is read, since that number already uses the record's own
        // byte order.
        definition.bigEndian = architecture == 1;
        definition.global =
            static_cast<std::uint16_t>(ReadUnsigned(bytes + position + 2, 2, definition.bigEndian));
        const std::size_t count = bytes[position + 4];
        position += 5;
        if (!Need(3 * count, end))
            return;
        for (std::size_t i = 0; i < count; ++i, position += 3)
            definition.fields.push_back(
                {bytes[position], bytes[position + 1], bytes[position + 2]});
        if (developer)
        {
            if (!Need(1, end))
                return;
            const std::size_t developerCount = bytes[position++];
            if (!Need(3 * developerCount, end))
                return;
            // Of the three bytes describing a developer field only the size matters here, as
            // ReadData skips the content.
            for (std::size_t i = 0; i < developerCount; ++i, position += 3)
                definition.developerBytes += bytes[position + 1];
        }
        definitions[static_cast<std::size_t>(local)] = std::move(definition);
    }

    void ReadData(int local, std::size_t end, std::optional<std::uint32_t> timestamp)
    {
        const Definition& definition = definitions[static_cast<std::size_t>(local)];
        if (!definition.defined)
        {
            Fail(wxString::Format(_("a message of undefined type %d at byte %zu"), local,
                                  position - 1));
            return;
        }
        // Emptied but not released, which saves an allocation per message. The sink must therefore
        // copy what it wants to keep.
        values.clear();
        bool timestamped = false;
        for (const FieldLayout& field : definition.fields)
        {
            if (!Need(field.size, end))
                return;
            if (const auto value = NumericValue(field, bytes + position, definition.bigEndian))
            {
                values.emplace_back(field.number, *value);
                if (field.number == Fit::TimestampField)
                {
                    lastTimestamp = static_cast<std::uint32_t>(*value);
                    timestamped = true;
                }
            }
            // Moves on even when the field gave no value; otherwise the following fields would be
            // read from the wrong place.
            position += field.size;
        }
        if (!Need(definition.developerBytes, end))
            return;
        position += definition.developerBytes;
        // A timestamp from the record header is added only if the message has none of its own, so
        // Field never finds two competing ones.
        if (timestamp && !timestamped)
            values.emplace_back(Fit::TimestampField, *timestamp);
        sink(definition.global, values);
    }

    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t position = 0;
    std::array<Definition, 16> definitions;
    std::optional<std::uint32_t> lastTimestamp;
    const FitMessageSink& sink;
    /// The values of the message being read, reused from message to message.
    std::vector<FitValue> values;
    wxString error;
};
} // namespace

wxString VisitFit(const std::string& bytes, const FitMessageSink& sink)
{
    return Reader(bytes, sink).Read();
}

// Gathers all messages, or none: after an error both lists are emptied, so a caller never sees
// half a file.
FitFile DecodeFit(const std::string& bytes)
{
    FitFile file;
    file.error = VisitFit(bytes,
                          [&file](std::uint16_t number, const std::vector<FitValue>& values)
                          {
                              // The start is taken before the values are appended, so it points at
                              // this message's first one. The count fits 16 bits: at most 255
                              // defined fields plus one added timestamp.
                              file.messages.push_back(
                                  {number, static_cast<std::uint32_t>(file.values.size()),
                                   static_cast<std::uint16_t>(values.size())});
                              file.values.insert(file.values.end(), values.begin(), values.end());
                          });
    if (!file.error.empty())
    {
        file.messages.clear();
        file.values.clear();
    }
    return file;
}
