#pragma once

#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

// A toolkit assertion is a finding: abort at the first one instead of printing a stack
// trace and going on.
inline void AbortOnAssert(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg)
{
    std::fprintf(
        stderr, "wx assertion at %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
        line, static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
        static_cast<const char*>(msg.utf8_str()));
    std::abort();
}

inline void InitialiseWxForFuzzing()
{
    // Without TZ the C library checks the time-zone file again at every local-time
    // conversion: thousands of file checks a second that say nothing about the parsers.
    setenv("TZ", ":/etc/localtime", 0);
    static wxInitializer wx;
    wxLog::EnableLogging(false);
    wxSetAssertHandler(AbortOnAssert);
}

inline wxString FuzzText(const uint8_t* data, size_t size)
{
    return wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
}
