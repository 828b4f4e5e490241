#pragma once

#include <wx/datetime.h>

#include <cstdint>

/// Days from 1970-01-01 to a civil date (month 1-12) of the proleptic Gregorian calendar, for
/// any year: UTC moments are worked out with it, free of any time zone's rules.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day);

/// The local calendar day of a moment as one number, 20270103, to key days by: a key of
/// clock time would move with summer time.
long CalendarDayKey(const wxDateTime& day);
