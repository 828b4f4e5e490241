#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// One data message of a FIT file: its global number and the values of its numeric fields
/// that hold one value (arrays, strings and developer fields are left out; a field holding
/// its type's "no value" pattern is absent). A message sent with a compressed timestamp has
/// that timestamp as field 253.
struct FitMessage
{
    std::uint16_t number = 0;
    std::vector<std::pair<std::uint8_t, std::int64_t>> fields;

    std::optional<std::int64_t> Field(std::uint8_t field) const;
};

struct FitFile
{
    std::vector<FitMessage> messages;
    /// Empty when every byte was read and every checksum agreed; else why not, and then
    /// `messages` is empty: a file that fails is not half used.
    wxString error;
};

/// Decodes FIT files (several chained in one are read in turn): both headers, both
/// checksums, definition and data messages of either byte order, compressed timestamp
/// headers, developer fields skipped.
FitFile DecodeFit(const std::string& bytes);
