#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One data message of a FIT file: its global number and where its field values lie in the
/// file's list of values (FitFile::Field reads them).
struct FitMessage
{
    std::uint16_t number = 0;
    std::uint32_t firstValue = 0;
    std::uint16_t valueCount = 0;
};

/// The data messages of a FIT file and the values of their numeric fields that hold one
/// value (arrays, strings and developer fields are left out; a field holding its type's "no
/// value" pattern is absent). A message sent with a compressed timestamp has that timestamp
/// as field 253. The values of all messages are kept in one list: a watch's file holds
/// hundreds of thousands of messages.
struct FitFile
{
    std::vector<FitMessage> messages;
    std::vector<std::pair<std::uint8_t, std::int64_t>> values;

    std::optional<std::int64_t> Field(const FitMessage& message, std::uint8_t field) const;
    /// Empty when every byte was read and every checksum agreed; else why not, and then
    /// `messages` is empty: a file that fails is not half used.
    wxString error;
};

/// A field's number and its value.
using FitValue = std::pair<std::uint8_t, std::int64_t>;
/// Told of each data message in file order: its global number and its values.
using FitMessageSink =
    std::function<void(std::uint16_t number, const std::vector<FitValue>& values)>;

/// Decodes FIT files (several chained in one are read in turn): both headers, both
/// checksums, definition and data messages of either byte order, compressed timestamp
/// headers, developer fields skipped. Each message goes to `sink` as it is read; the
/// error, or empty. On an error the sink has seen messages of a file that fails: whoever
/// collects them drops them.
wxString VisitFit(const std::string& bytes, const FitMessageSink& sink);

/// The messages of VisitFit, kept.
FitFile DecodeFit(const std::string& bytes);
