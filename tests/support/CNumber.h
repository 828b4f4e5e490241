#pragma once

#include <charconv>
#include <string>

/// A number as files write it, with a decimal point under any locale (printf and
/// std::to_string follow the locale's decimal comma).
inline std::string CNumber(double value, int decimals = 6)
{
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}
