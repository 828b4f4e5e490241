/*
 * Turns calendar dates into plain numbers by integer arithmetic.
 */
#include "model/CivilDays.h"

std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so a leap day comes last: 1970-01-01 is day 306 of year 1969,
    // and the result is 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

long CalendarDayKey(const wxDateTime& day)
{
    return day.GetYear() * 10000L + (static_cast<int>(day.GetMonth()) + 1) * 100L + day.GetDay();
}
