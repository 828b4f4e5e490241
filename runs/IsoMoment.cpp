/*
 * Turns the ISO 8601 times of track files into epoch seconds, and separately tells which UTC
 * offset such a text wrote. ParseIsoMoment reads strictly from left to right, and anything left
 * over makes the text invalid. IsoMomentOffset lets it check the text first and then reads the
 * zone backwards from the end.
 */
#include "runs/IsoMoment.h"

#include "model/CivilDays.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
} // namespace

std::optional<std::int64_t> ParseIsoMoment(const char* text)
{
    if (!text)
        return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The count must be exactly 19 so that each field has its full width: "2026-1-14T07:00:00"
    // fills all six numbers but stops at 18 and is refused.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        used != 19)
        return std::nullopt;
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The comparison with February adds 1 in a leap year, so 29 passes in 2028 but not in 2026.
    // Second 60 is let through for leap seconds and counts as the first second of the next minute.
    if (year < 1900 || month < 1 || month > 12 || day < 1 ||
        day > monthDays[month - 1] + (month == 2 && IsLeap(year)) || hour > 23 || minute > 59 ||
        second > 60)
        return std::nullopt;
    const char* rest = text + used;
    // Fractions of a second are dropped: a track point's second is enough.
    if (*rest == '.' || *rest == ',')
    {
        ++rest;
        if (!std::isdigit(static_cast<unsigned char>(*rest)))
            return std::nullopt;
        while (std::isdigit(static_cast<unsigned char>(*rest)))
            ++rest;
    }
    std::int64_t offset = 0;
    if (*rest == 'Z' || *rest == 'z')
        ++rest;
    else if (*rest == '+' || *rest == '-')
    {
        int offsetHours = 0, offsetMinutes = 0, offsetUsed = 0;
        if (std::sscanf(rest + 1, "%2d:%2d%n", &offsetHours, &offsetMinutes, &offsetUsed) != 2 ||
            offsetUsed != 5 || offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        offset = (offsetHours * 3600 + offsetMinutes * 60) * (*rest == '-' ? -1 : 1);
        rest += 1 + offsetUsed;
    }
    while (std::isspace(static_cast<unsigned char>(*rest)))
        ++rest;
    if (*rest != '\0')
        return std::nullopt;
    // The offset is subtracted because local time is UTC plus offset: 08:00:00+01:00 becomes
    // 07:00:00 UTC.
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second - offset;
}

std::optional<std::int64_t> IsoMomentOffset(const char* text)
{
    const std::optional<std::int64_t> moment = ParseIsoMoment(text);
    if (!moment)
        return std::nullopt;
    // The zone is what follows the seconds and their fraction.
    const char* end = text + std::strlen(text);
    while (end > text && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
    // Without a zone, "T08:00:00" also has a colon third from the end, so the sign six from the
    // end decides.
    if (end - text < 6 || end[-3] != ':' || (end[-6] != '+' && end[-6] != '-'))
        return std::nullopt;
    const int hours = (end[-5] - '0') * 10 + (end[-4] - '0');
    const int minutes = (end[-2] - '0') * 10 + (end[-1] - '0');
    return (hours * 3600 + minutes * 60) * (end[-6] == '-' ? -1 : 1);
}
