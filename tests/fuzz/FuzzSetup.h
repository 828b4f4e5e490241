#pragma once

#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>

inline void InitialiseWxForFuzzing()
{
    static wxInitializer wx;
    wxLog::EnableLogging(false);
}

inline wxString FuzzText(const uint8_t* data, size_t size)
{
    return wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
}
