#pragma once

#include <wx/string.h>

#include <charconv>

/// Appends a whole number in plain digits: workout texts are made by the thousand, and the
/// toolkit's formatting goes through the C library's wide printf for each one.
inline void AppendInteger(wxString& text, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* c = digits; c != end; ++c)
        text += static_cast<wxChar>(*c);
}
